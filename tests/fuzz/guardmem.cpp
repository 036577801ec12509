/*
 * Places a buffer of any size, 0 included, against the end of its committed pages and takes all
 * access away from the page behind it.
 */
#include "guardmem.h"
#include <cstdio>
#include <cstdlib>

namespace fuzz {

namespace {

size_t PageSize()
{
    SYSTEM_INFO info;
    GetSystemInfo(&info);
    return info.dwPageSize;
}

} // namespace

GuardBuffer::GuardBuffer(size_t nBytes) : m_nBytes(nBytes)
{
    const size_t nPage = PageSize();
    const size_t nPages = (nBytes + nPage - 1) / nPage;
    m_nReserved = (nPages + 1) * nPage;
    m_pBase = static_cast<BYTE*>(VirtualAlloc(NULL, m_nReserved, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE));
    DWORD dwOld = 0;
    if (!m_pBase || !VirtualProtect(m_pBase + nPages * nPage, nPage, PAGE_NOACCESS, &dwOld)) {
        printf("guarded memory of %zu bytes cannot be made\n", nBytes);
        exit(2);
    }
    // With 4096-byte pages, 5000 bytes take two pages and start at offset 3192.
    m_pData = m_pBase + nPages * nPage - nBytes;
}

GuardBuffer::~GuardBuffer()
{
    VirtualFree(m_pBase, 0, MEM_RELEASE);
}

} // namespace fuzz
