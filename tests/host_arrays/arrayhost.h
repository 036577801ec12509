// Fixtures of the array, cell and text property tests at the host's door:
// windowless charts, the diagnostics a host reads from its debug pane, and the
// needs-re-initialisation mark as a host sees it.
#pragma once
#include <windows.h>
#include <string>
#include <vector>
#include "ovgraphs.h"

namespace arrayhost {

const DWORD kKinds[] = { OVOT_GRAPH, OVOT_PIECHART, OVOT_SGRAPH, OVOT_PGRAPH };

const UINT kBadHandle = 50009;
const UINT kNullData = 50010;
const UINT kNullDestination = 50011;
const UINT kUnknownProperty = 50012;
const UINT kMemory = 50013;

// Whether a chart of the kind accepts the identifier at all.
bool KindAccepts(DWORD nKind, DWORD nId);

// A windowless chart of a kind, destroyed with the object.
class Chart {
public:
    explicit Chart(DWORD nKind);
    ~Chart();
    Chart(const Chart&) = delete;
    Chart& operator=(const Chart&) = delete;
    HWND Handle() const { return m_h; }
    operator HWND() const { return m_h; }
    LONG Get(DWORD nId) const { return OVnget(m_h, nId); }
    LONG Set(DWORD nId, LONG nValue) const { return OVnset(m_h, nId, nValue); }

private:
    HWND m_h = NULL;
};

// The diagnostics written since the last call, as the host's pane shows them
// (the pane is set up once per process and the debug switch turned on).
std::string TakeDiagnostics();
// The text of one diagnostic, as the string table holds it.
std::string DiagnosticText(UINT nId);
// Whether the diagnostics since the last call are exactly this one (0: none).
bool OnlyDiagnostic(UINT nId);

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
