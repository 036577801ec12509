// Charts and diagnostics at the host's door: windowless charts of each kind,
// the identifier ranges of the kinds as the host knows them, and the
// diagnostics a host reads from its "Debug Window" pane.
#pragma once
#include <windows.h>
#include <string>
#include "ovgraphs.h"

namespace hostchart {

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

} // namespace hostchart
