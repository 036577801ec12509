// CString, its archive form, and CStringArray.
#include "classlib/string.h"
#include "classlib/file.h"
#include "classlib/app.h"
#include <algorithm>
#include <climits>
#include <cstring>

namespace {

LPCSTR Safe(LPCSTR lpsz) { return lpsz ? lpsz : ""; }

char FoldAscii(char ch, bool bUpper)
{
    if (bUpper ? (ch >= 'a' && ch <= 'z') : (ch >= 'A' && ch <= 'Z'))
        return (char)(ch ^ 0x20);
    return ch;
}

}  // namespace

CString::CString(const CString& other)
{
    OvAllocGuard([&] { m_str = other.m_str; });
}

CString::CString(LPCSTR lpsz)
{
    OvAllocGuard([&] { m_str = Safe(lpsz); });
}

CString::CString(LPCSTR lpch, int nLength)
{
    if (lpch && nLength > 0)
        OvAllocGuard([&] { m_str.assign(lpch, (size_t)nLength); });
}

CString::CString(char ch, int nRepeat)
{
    if (nRepeat > 0)
        OvAllocGuard([&] { m_str.assign((size_t)nRepeat, ch); });
}

CString& CString::operator=(const CString& other)
{
    if (this != &other)
        OvAllocGuard([&] { m_str = other.m_str; });
    return *this;
}

CString& CString::operator=(LPCSTR lpsz)
{
    // The source may lie inside this text: copy first.
    std::string copy = OvAllocGuard([&] { return std::string(Safe(lpsz)); });
    m_str.swap(copy);
    return *this;
}

CString& CString::operator=(char ch)
{
    OvAllocGuard([&] { m_str.assign(1, ch); });
    return *this;
}

void CString::SetAt(int i, char ch)
{
    if (i >= 0 && i < GetLength())
        m_str[(size_t)i] = ch;
}

CString& CString::operator+=(const CString& s)
{
    OvAllocGuard([&] { m_str += s.m_str; });
    return *this;
}

CString& CString::operator+=(LPCSTR lpsz)
{
    std::string copy = OvAllocGuard([&] { return std::string(Safe(lpsz)); });
    OvAllocGuard([&] { m_str += copy; });
    return *this;
}

CString& CString::operator+=(char ch)
{
    OvAllocGuard([&] { m_str += ch; });
    return *this;
}

CString operator+(const CString& a, const CString& b)
{
    CString r(a);
    r += b;
    return r;
}

CString operator+(const CString& a, LPCSTR b)
{
    CString r(a);
    r += b;
    return r;
}

CString operator+(LPCSTR a, const CString& b)
{
    CString r(a);
    r += b;
    return r;
}

CString operator+(const CString& a, char b)
{
    CString r(a);
    r += b;
    return r;
}

CString operator+(char a, const CString& b)
{
    CString r(a);
    r += b;
    return r;
}

int CString::Compare(LPCSTR lpsz) const
{
    return std::strcmp(m_str.c_str(), Safe(lpsz));
}

int CString::CompareNoCase(LPCSTR lpsz) const
{
    const unsigned char* a = reinterpret_cast<const unsigned char*>(m_str.c_str());
    const unsigned char* b = reinterpret_cast<const unsigned char*>(Safe(lpsz));
    for (;; ++a, ++b) {
        int ca = (unsigned char)FoldAscii((char)*a, false);
        int cb = (unsigned char)FoldAscii((char)*b, false);
        if (ca != cb || ca == 0)
            return ca - cb;
    }
}

CString CString::Mid(int nFirst, int nCount) const
{
    int len = GetLength();
    nFirst = std::max(0, std::min(nFirst, len));
    nCount = std::max(0, std::min(nCount, len - nFirst));
    return CString(m_str.data() + nFirst, nCount);
}

CString CString::Mid(int nFirst) const
{
    return Mid(nFirst, GetLength());
}

CString CString::Left(int nCount) const
{
    return Mid(0, nCount);
}

CString CString::Right(int nCount) const
{
    nCount = std::max(0, std::min(nCount, GetLength()));
    return Mid(GetLength() - nCount, nCount);
}

int CString::Find(char ch, int nStart) const
{
    if (nStart < 0 || nStart >= GetLength())
        return -1;
    size_t pos = m_str.find(ch, (size_t)nStart);
    return pos == std::string::npos ? -1 : (int)pos;
}

int CString::Find(LPCSTR lpszSub, int nStart) const
{
    if (nStart < 0 || nStart > GetLength())
        return -1;
    size_t pos = m_str.find(Safe(lpszSub), (size_t)nStart);
    return pos == std::string::npos ? -1 : (int)pos;
}

int CString::ReverseFind(char ch) const
{
    size_t pos = m_str.rfind(ch);
    return pos == std::string::npos ? -1 : (int)pos;
}

void CString::MakeLower()
{
    for (char& ch : m_str)
        ch = FoldAscii(ch, false);
}

void CString::MakeUpper()
{
    for (char& ch : m_str)
        ch = FoldAscii(ch, true);
}

BOOL CString::LoadString(UINT nID)
{
    HINSTANCE hInst = AfxGetResourceHandle();
    // String-table entries hold at most 4095 characters.
    char buf[4096];
    int n = ::LoadStringA(hInst, nID, buf, (int)sizeof(buf));
    if (n <= 0) {
        Empty();
        return FALSE;
    }
    *this = CString(buf, n);
    return TRUE;
}

LPSTR CString::GetBuffer(int nMinBufLength)
{
    size_t n = std::max<size_t>(m_str.size(), nMinBufLength > 0 ? (size_t)nMinBufLength : 0);
    OvAllocGuard([&] { m_str.resize(n); });
    return &m_str[0];
}

void CString::ReleaseBuffer(int nNewLength)
{
    size_t n = nNewLength < 0 ? strnlen(m_str.c_str(), m_str.size())
                              : std::min(m_str.size(), (size_t)nNewLength);
    m_str.resize(n);
}

LPSTR CString::GetBufferSetLength(int nNewLength)
{
    int n = std::max(0, nNewLength);
    OvAllocGuard([&] { m_str.resize((size_t)n); });
    return &m_str[0];
}

// ---- archive form ----

namespace {

void WriteLength(CArchive& ar, DWORD n)
{
    if (n < 0xFF) {
        ar << (BYTE)n;
    } else if (n < 0xFFFE) {
        ar << (BYTE)0xFF << (WORD)n;
    } else {
        ar << (BYTE)0xFF << (WORD)0xFFFF << n;
    }
}

// A length prefix; bWide receives whether the 16-bit form was announced.
DWORD ReadLength(CArchive& ar, bool& bWide)
{
    bWide = false;
    BYTE b = 0;
    ar >> b;
    if (b < 0xFF)
        return b;
    WORD w = 0;
    ar >> w;
    if (w == 0xFFFE) {
        bWide = true;
        return 0;
    }
    if (w < 0xFFFF)
        return w;
    DWORD dw = 0;
    ar >> dw;
    return dw;
}

CString ReadWide(CArchive& ar, DWORD nChars)
{
    if (nChars > (DWORD)INT_MAX / 2)
        AfxThrowArchiveException(CArchiveException::badIndex);
    size_t nBytes = (size_t)nChars * sizeof(WCHAR);
    ar.EnsureAvailable(nBytes);
    if (nChars == 0)
        return CString();
    std::vector<WCHAR> wide = OvAllocGuard([&] { return std::vector<WCHAR>(nChars); });
    ar.Read(wide.data(), (UINT)nBytes);
    int nOut = ::WideCharToMultiByte(CP_ACP, 0, wide.data(), (int)nChars, nullptr, 0, nullptr, nullptr);
    CString s;
    if (nOut > 0) {
        LPSTR p = s.GetBufferSetLength(nOut);
        ::WideCharToMultiByte(CP_ACP, 0, wide.data(), (int)nChars, p, nOut, nullptr, nullptr);
    }
    return s;
}

}  // namespace

CArchive& operator<<(CArchive& ar, const CString& s)
{
    DWORD n = (DWORD)s.GetLength();
    WriteLength(ar, n);
    ar.Write((LPCSTR)s, n);
    return ar;
}

CArchive& operator>>(CArchive& ar, CString& s)
{
    bool bWide = false;
    DWORD n = ReadLength(ar, bWide);
    if (bWide) {
        bool bNested = false;
        DWORD nChars = ReadLength(ar, bNested);
        if (bNested)
            AfxThrowArchiveException(CArchiveException::generic);
        s = ReadWide(ar, nChars);
        return ar;
    }
    ar.EnsureAvailable(n);
    if (n > (DWORD)INT_MAX)
        AfxThrowArchiveException(CArchiveException::badIndex);
    CString t;
    if (n > 0)
        ar.Read(t.GetBufferSetLength((int)n), n);
    s = std::move(t);
    return ar;
}

// ---- CStringArray ----

IMPLEMENT_SERIAL(CStringArray, CObject, 0)

const CString CStringArray::s_empty;

void CStringArray::SetSize(int nNewSize, int nGrowBy)
{
    if (nNewSize < 0)
        return;
    if (nGrowBy != -1)
        m_nGrowBy = nGrowBy;
    OvAllocGuard([&] { m_aStrings.resize((size_t)nNewSize); });
    if (nNewSize == 0)
        m_aStrings.shrink_to_fit();
}

void CStringArray::RemoveAll()
{
    SetSize(0);
}

const CString& CStringArray::GetAt(int i) const
{
    return (i >= 0 && i < GetSize()) ? m_aStrings[(size_t)i] : s_empty;
}

void CStringArray::SetAt(int i, const CString& s)
{
    if (i >= 0 && i < GetSize())
        m_aStrings[(size_t)i] = s;
}

void CStringArray::SetAtGrow(int i, const CString& s)
{
    if (i < 0)
        return;
    CString copy(s);   // s may be an element that growth moves
    if (i >= GetSize()) {
        if (i == INT_MAX)
            AfxThrowMemoryException();
        SetSize(i + 1);
    }
    m_aStrings[(size_t)i] = std::move(copy);
}

int CStringArray::Add(const CString& s)
{
    int nIndex = GetSize();
    SetAtGrow(nIndex, s);
    return nIndex;
}

void CStringArray::InsertAt(int i, const CString& s, int nCount)
{
    if (i < 0 || nCount <= 0)
        return;
    CString copy(s);
    if (i > GetSize())
        SetSize(i);
    OvAllocGuard([&] { m_aStrings.insert(m_aStrings.begin() + i, (size_t)nCount, copy); });
}

void CStringArray::RemoveAt(int i, int nCount)
{
    if (i < 0 || i >= GetSize() || nCount <= 0)
        return;
    int nLast = std::min(GetSize(), i + std::min(nCount, GetSize()));
    m_aStrings.erase(m_aStrings.begin() + i, m_aStrings.begin() + nLast);
}
