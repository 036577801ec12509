// Fixtures of the property tests at the host's door: the shared host charts
// and diagnostics. The library finds the pane by its title on the whole
// desktop, so these tests run one at a time.
#pragma once
#include "support/hostchart.h"

namespace prophost {

using namespace hostchart;

} // namespace prophost
