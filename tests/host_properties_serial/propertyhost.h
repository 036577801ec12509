// Fixtures of the property tests at the host's door: windowless charts of each
// kind, the identifier ranges of the kinds as the host knows them, and the
// diagnostics a host reads from its debug pane.
#pragma once
#include <windows.h>
#include <string>
#include "ovgraphs.h"

namespace prophost {

const DWORD kKinds[] = { OVOT_GRAPH, OVOT_PIECHART, OVOT_SGRAPH, OVOT_PGRAPH };

// The diagnostics these tests expect.
const UINT kBadHandle = 50009;
const UINT kNullData = 50010;
const UINT kNullDestination = 50011;
const UINT kUnknownProperty = 50012;

// Whether a chart of the kind accepts the identifier at all.
bool KindAccepts(DWORD nKind, DWORD nId);

// A windowless chart, destroyed with the object.
class Chart {
public:
    explicit Chart(DWORD nKind);
    ~Chart();
    Chart(const Chart&) = delete;
    Chart& operator=(const Chart&) = delete;
    HWND Handle() const { return m_h; }
    LONG Get(DWORD nId) const { return OVnget(m_h, nId); }
    LONG Set(DWORD nId, LONG nValue) const { return OVnset(m_h, nId, nValue); }

private:
    HWND m_h = NULL;
};

// The diagnostics written since the last call, as the host's pane shows them.
// The pane is set up once per process (a windowed chart finds it when it is
// re-initialised) and the debug switch is turned on. The library finds the
// pane by its title on the whole desktop, so these tests run one at a time.
std::string TakeDiagnostics();

// The text of one diagnostic, as the string table holds it.
std::string DiagnosticText(UINT nId);

} // namespace prophost
