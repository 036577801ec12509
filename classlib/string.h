// Classes: CString, CStringArray.
// Counted single-byte text with value semantics (CString), its archive form,
// and the growable array of texts (CStringArray).
#pragma once
#include "classlib/object.h"
#include "classlib/exceptions.h"
#include <string>
#include <utility>
#include <vector>

class CArchive;

// Allocation failures raise CMemoryException. A null text counts as the empty text.
class CString {
public:
    CString() {}
    CString(const CString& other);
    CString(CString&& other) noexcept : m_str(std::move(other.m_str)) {}
    CString(LPCSTR lpsz);
    // The first nLength characters of lpch (the text may hold zeros).
    CString(LPCSTR lpch, int nLength);
    CString(char ch, int nRepeat = 1);
    ~CString() {}

    CString& operator=(const CString& other);
    CString& operator=(CString&& other) noexcept { m_str = std::move(other.m_str); return *this; }
    CString& operator=(LPCSTR lpsz);
    CString& operator=(char ch);

    int GetLength() const { return (int)m_str.size(); }
    BOOL IsEmpty() const { return m_str.empty(); }
    void Empty() { m_str.clear(); m_str.shrink_to_fit(); }
    operator LPCSTR() const { return m_str.c_str(); }

    // Character i, or 0 outside the text.
    char GetAt(int i) const { return (i >= 0 && i < GetLength()) ? m_str[(size_t)i] : '\0'; }
    char operator[](int i) const { return GetAt(i); }
    // Ignored outside the text.
    void SetAt(int i, char ch);

    CString& operator+=(const CString& s);
    CString& operator+=(LPCSTR lpsz);
    CString& operator+=(char ch);
    friend CString operator+(const CString& a, const CString& b);
    friend CString operator+(const CString& a, LPCSTR b);
    friend CString operator+(LPCSTR a, const CString& b);
    friend CString operator+(const CString& a, char b);
    friend CString operator+(char a, const CString& b);

    // strcmp order; CompareNoCase folds ASCII letters only.
    int Compare(LPCSTR lpsz) const;
    int CompareNoCase(LPCSTR lpsz) const;
    bool operator==(LPCSTR lpsz) const { return Compare(lpsz) == 0; }
    bool operator!=(LPCSTR lpsz) const { return Compare(lpsz) != 0; }
    bool operator<(LPCSTR lpsz) const { return Compare(lpsz) < 0; }
    bool operator>(LPCSTR lpsz) const { return Compare(lpsz) > 0; }
    bool operator==(const CString& s) const { return m_str == s.m_str; }
    bool operator!=(const CString& s) const { return m_str != s.m_str; }
    friend bool operator==(LPCSTR a, const CString& b) { return b.Compare(a) == 0; }
    friend bool operator!=(LPCSTR a, const CString& b) { return b.Compare(a) != 0; }

    // Pieces are clamped to the text: counts below 0 give the empty text.
    CString Left(int nCount) const;
    CString Mid(int nFirst) const;
    CString Mid(int nFirst, int nCount) const;
    CString Right(int nCount) const;

    // Index of the first (last) occurrence, or -1.
    int Find(char ch, int nStart = 0) const;
    int Find(LPCSTR lpszSub, int nStart = 0) const;
    int ReverseFind(char ch) const;

    void MakeLower();
    void MakeUpper();

    // Loads a string-table text of the library's resource module; FALSE when absent.
    BOOL LoadString(UINT nID);

    // Writable buffer of at least nMinBufLength characters plus a terminator;
    // ReleaseBuffer sets the length (-1: up to the first zero).
    LPSTR GetBuffer(int nMinBufLength);
    void ReleaseBuffer(int nNewLength = -1);
    LPSTR GetBufferSetLength(int nNewLength);

private:
    std::string m_str;
};

// Archive form: a length prefix (one byte below 255; 0xFF and a 16-bit length
// below 0xFFFE; else 0xFF, 0xFFFF and a 32-bit length), then the bytes.
// Loading also accepts 0xFF 0xFFFE, a second prefix and that many 16-bit characters.
CArchive& operator<<(CArchive& ar, const CString& s);
CArchive& operator>>(CArchive& ar, CString& s);

// Growable array of texts with bounded access: a read outside gives the empty
// text, a write outside is ignored.
class CStringArray : public CObject {
    DECLARE_SERIAL(CStringArray)
public:
    CStringArray() {}

    int GetSize() const { return (int)m_aStrings.size(); }
    int GetCount() const { return GetSize(); }
    int GetUpperBound() const { return GetSize() - 1; }
    BOOL IsEmpty() const { return m_aStrings.empty(); }

    // New elements are empty; a negative size is ignored.
    void SetSize(int nNewSize, int nGrowBy = -1);
    void RemoveAll();

    const CString& GetAt(int i) const;
    void SetAt(int i, const CString& s);
    // Grows to i + 1 elements when needed; a negative index is ignored.
    void SetAtGrow(int i, const CString& s);
    // Unchecked: callers stay within 0 .. size - 1.
    CString& ElementAt(int i) { return m_aStrings[(size_t)i]; }
    CString& operator[](int i) { return ElementAt(i); }
    const CString& operator[](int i) const { return GetAt(i); }
    int Add(const CString& s);
    // Inserts nCount copies at i (i up to the size; beyond it the array grows first).
    void InsertAt(int i, const CString& s, int nCount = 1);
    // Removes up to nCount elements from i; the indexes outside are ignored.
    void RemoveAt(int i, int nCount = 1);
    // Exchanges the texts and growth step with other; never raises.
    void Swap(CStringArray& other) noexcept
    {
        m_aStrings.swap(other.m_aStrings);
        std::swap(m_nGrowBy, other.m_nGrowBy);
    }

protected:
    static const CString s_empty;
    std::vector<CString> m_aStrings;
    int m_nGrowBy = 0;
};
