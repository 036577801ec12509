/*
 * Routes scroll messages to ProbeChart's logging handlers, and the rest to RBaseEnt.
 */
#include "probechart.h"

BEGIN_MESSAGE_MAP(ProbeChart, RBaseEnt)
    ON_WM_VSCROLL()
    ON_WM_HSCROLL()
END_MESSAGE_MAP()
