// Host memory that ends exactly at a page the process may not touch, so that
// a read or write one byte past what the host handed over faults at once.
#pragma once
#include <windows.h>
#include <cstddef>

namespace fuzz {

class GuardBuffer {
public:
    explicit GuardBuffer(size_t nBytes);
    ~GuardBuffer();
    GuardBuffer(const GuardBuffer&) = delete;
    GuardBuffer& operator=(const GuardBuffer&) = delete;

    BYTE* Data() const { return m_pData; }
    size_t Size() const { return m_nBytes; }
    // The first byte that faults.
    BYTE* End() const { return m_pData + m_nBytes; }

private:
    BYTE* m_pBase = nullptr;
    size_t m_nReserved = 0;
    BYTE* m_pData = nullptr;
    size_t m_nBytes = 0;
};

} // namespace fuzz
