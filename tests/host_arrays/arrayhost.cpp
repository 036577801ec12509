/*
 * Gives the tests a pending-mark probe that draws the chart and looks for a diagnostic, a sized
 * read with guard bytes behind the buffer, and a text that ends at a no-access page.
 */
#include "arrayhost.h"
#include <gtest/gtest.h>

namespace arrayhost {

bool ReinitializationWasPending(HWND hChart)
{
    const UINT kForcingBoth = 50026;
    TakeDiagnostics();
    OVgetmeta(hChart);
    return TakeDiagnostics().find(DiagnosticText(kForcingBoth)) != std::string::npos;
}

std::vector<BYTE> Read(HWND hChart, DWORD nId)
{
    const LONG nBytes = OVvget(hChart, nId, NULL);
    EXPECT_GE(nBytes, 0) << nId;
    if (nBytes <= 0)
        return {};
    std::vector<BYTE> bytes((size_t)nBytes + 16, 0xCD);   // the bytes past the size stay untouched
    EXPECT_EQ(OVvget(hChart, nId, bytes.data()), 0) << nId;
    for (size_t i = (size_t)nBytes; i < bytes.size(); i++)
        EXPECT_EQ(bytes[i], 0xCD) << "written past the size, id " << nId;
    bytes.resize((size_t)nBytes);
    return bytes;
}

PageEndText::PageEndText(const std::string& text)
{
    SYSTEM_INFO si;
    GetSystemInfo(&si);
    const size_t nPage = si.dwPageSize;
    // Rounds up and adds one, so an empty text still has a readable page before it. With 4096-byte
    // pages, 10 characters get two readable pages and start at byte 8182, right before the
    // no-access page.
    const size_t nPages = (text.size() + nPage - 1) / nPage + 1;
    m_pBase = static_cast<BYTE*>(VirtualAlloc(NULL, (nPages + 1) * nPage, MEM_COMMIT, PAGE_READWRITE));
    DWORD dwOld = 0;
    VirtualProtect(m_pBase + nPages * nPage, nPage, PAGE_NOACCESS, &dwOld);
    char* pText = reinterpret_cast<char*>(m_pBase + nPages * nPage - text.size());
    memcpy(pText, text.data(), text.size());
    m_pText = pText;
}

PageEndText::~PageEndText()
{
    VirtualFree(m_pBase, 0, MEM_RELEASE);
}

} // namespace arrayhost
