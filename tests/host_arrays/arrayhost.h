// Fixtures of the array, cell and text property tests at the host's door:
// the shared host charts and diagnostics, the needs-re-initialisation mark as a
// host sees it, sized reads and texts at the end of a readable page.
#pragma once
#include <windows.h>
#include <string>
#include <vector>
#include <cstring>
#include "support/hostchart.h"

namespace arrayhost {

using namespace hostchart;

// Whether the chart's next image needed a re-initialisation first (automatic
// refresh reports it); the chart is left re-initialised.
bool ReinitializationWasPending(HWND hChart);

// The bytes OVvget writes, sized by its own size query.
std::vector<BYTE> Read(HWND hChart, DWORD nId);

template <class T> std::vector<T> ReadAs(HWND hChart, DWORD nId)
{
    std::vector<BYTE> bytes = Read(hChart, nId);
    std::vector<T> values(bytes.size() / sizeof(T));
    if (!values.empty())
        memcpy(values.data(), bytes.data(), values.size() * sizeof(T));
    return values;
}

// A text's characters at the very end of a readable page: reading past them
// faults, so a call that reads beyond the characters it keeps crashes the test.
class PageEndText {
public:
    explicit PageEndText(const std::string& text);   // no terminating zero
    ~PageEndText();
    PageEndText(const PageEndText&) = delete;
    PageEndText& operator=(const PageEndText&) = delete;
    LPCSTR Text() const { return m_pText; }

private:
    BYTE* m_pBase = nullptr;
    LPCSTR m_pText = nullptr;
};

} // namespace arrayhost
