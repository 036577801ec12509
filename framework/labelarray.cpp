// Label lists: numbered labels, the tab-separated exchange and the archive form.
#include "framework/labelarray.h"
#include "classlib/file.h"
#include <climits>
#include <cstdio>
#include <cstring>

namespace {

// The next label of a tab-separated text: skips leading tabs, returns the start
// and length of the label and moves p past it; null at the end of the text.
LPCSTR NextLabel(LPCSTR& p, int& nLength)
{
    while (*p == '\t')
        ++p;
    if (*p == '\0')
        return nullptr;
    LPCSTR start = p;
    while (*p != '\0' && *p != '\t')
        ++p;
    nLength = (int)(p - start);
    return start;
}

// Bytes of the numbered labels i = nFrom .. nTo - 1 with their tabs: the prefix,
// the digits of i and a tab each, counted by runs of equal digit counts.
size_t NumberedLabelBytes(size_t nPrefix, long long nFrom, long long nTo)
{
    size_t nTotal = 0;
    long long nRunEnd = 10;
    for (int nDigits = 1; nFrom < nTo; ++nDigits, nRunEnd *= 10) {
        if (nFrom >= nRunEnd)
            continue;
        const long long nEnd = nTo < nRunEnd ? nTo : nRunEnd;
        nTotal = OvCheckedAdd(nTotal, OvCheckedMul((size_t)(nEnd - nFrom), nPrefix + nDigits + 1));
        nFrom = nEnd;
    }
    return nTotal;
}

}  // namespace

CString NCLabelArray::GetLabel(int i) const
{
    return GetAt(i);
}

LPCSTR NCLabelArray::GetLabelText(int i)
{
    if (i < 0)
        return m_szEmpty;
    if (i < GetSize())
        return m_aStrings[(size_t)i];
    char digits[16];
    std::snprintf(digits, sizeof(digits), "%d", i);
    m_szNumbered = m_szNumberPrefix + digits;
    return m_szNumbered;
}

int NCLabelArray::GetReportedCount() const
{
    return m_nLabelCount != 0 ? m_nLabelCount : GetSize();
}

int NCLabelArray::GetBufferLength()
{
    size_t nTotal = 0;
    const int n = GetReportedCount();
    const int nHeld = n < GetSize() ? n : GetSize();
    for (int i = 0; i < nHeld; ++i)
        nTotal = OvCheckedAdd(nTotal, (size_t)m_aStrings[(size_t)i].GetLength() + 1);
    // Numbered labels are counted, not built: a count read from a block can be
    // far larger than anything the list holds.
    if (n > nHeld)
        nTotal = OvCheckedAdd(nTotal, NumberedLabelBytes((size_t)m_szNumberPrefix.GetLength(), nHeld, n));
    if (nTotal > (size_t)INT_MAX)
        AfxThrowMemoryException();
    return (int)nTotal;
}

int NCLabelArray::CopyTo(LPSTR pBuffer, int nBufferSize)
{
    if (!pBuffer || nBufferSize <= 0)
        return 0;
    int nDone = 0;
    const int n = GetReportedCount();
    for (int i = 0; i < n && nDone < nBufferSize; ++i) {
        LPCSTR text = GetLabelText(i);
        int nLen = (int)std::strlen(text);
        int nCopy = nLen < nBufferSize - nDone ? nLen : nBufferSize - nDone;
        std::memcpy(pBuffer + nDone, text, (size_t)nCopy);
        nDone += nCopy;
        if (nDone < nBufferSize)
            pBuffer[nDone++] = '\t';
    }
    return nDone;
}

void NCLabelArray::SetFromBuffer(LPCSTR lpszText, int n)
{
    if (n < 0)
        return;
    // Built aside: a list that cannot be made leaves the labels held as they were.
    NCLabelArray fresh;
    if (n > 0)
        fresh.SetSize(n);
    LPCSTR p = lpszText ? lpszText : "";
    int nFound = 0;
    int nLength = 0;
    while (nFound < n) {
        LPCSTR label = NextLabel(p, nLength);
        if (!label)
            break;
        fresh.m_aStrings[(size_t)nFound++] = CString(label, nLength < kMaxTextLabel ? nLength : kMaxTextLabel);
    }
    if (nFound > 0 && nFound < n)
        fresh.SetSize(nFound);
    m_aStrings.swap(fresh.m_aStrings);
}

void NCLabelArray::ShiftAppend(LPCSTR lpszText, int nNewCount, BOOL bAtEnd)
{
    const int nHeld = GetSize();
    if (nNewCount < 1 || nNewCount >= nHeld)
        return;
    NCLabelArray fresh;
    fresh.SetFromBuffer(lpszText, nNewCount);
    const int nKeep = nHeld - nNewCount;
    if (bAtEnd) {
        for (int i = 0; i < nKeep; ++i)
            m_aStrings[(size_t)i] = std::move(m_aStrings[(size_t)(i + nNewCount)]);
        for (int j = 0; j < nNewCount; ++j)
            m_aStrings[(size_t)(nKeep + j)] = fresh.GetLabel(j);
    } else {
        for (int i = nHeld - 1; i >= nNewCount; --i)
            m_aStrings[(size_t)i] = std::move(m_aStrings[(size_t)(i - nNewCount)]);
        for (int j = 0; j < nNewCount; ++j)
            m_aStrings[(size_t)j] = fresh.GetLabel(j);
    }
}

void NCLabelArray::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        // A 16-bit count cannot describe more; a cut count would corrupt the stream.
        if (GetSize() > 0xFFFF)
            AfxThrowArchiveException(CArchiveException::badIndex);
        ar << (WORD)GetSize();
        for (const CString& s : m_aStrings)
            ar << s;
        ar << (LONG)m_nLabelCount;
        ar << m_szNumberPrefix;
        return;
    }
    WORD nCount = 0;
    ar >> nCount;
    ar.EnsureAvailable(nCount);   // each label takes at least its one-byte prefix
    RemoveAll();
    SetSize(nCount);
    for (CString& s : m_aStrings)
        ar >> s;
    LONG nLabelCount = 0;
    ar >> nLabelCount;
    m_nLabelCount = nLabelCount;
    ar >> m_szNumberPrefix;
}
