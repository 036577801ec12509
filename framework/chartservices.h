// The library's own chart exports, for the parts below them that build a
// chart of their own (the maximised view): the application registers them at
// start-up, so that no lower folder depends on the exports' folder.
#pragma once
#include <windows.h>
#include "ovgraphs.h"

struct OvChartServices {
    LPFNOVCREATE pfnCreate;
    LPFNOVLOAD pfnLoad;
    LPFNOVNSET pfnNSet;
    LPFNOVNGET pfnNGet;
    LPFNOVREINITIALIZE pfnReinitialize;
    LPFNOVRESETIMAGE pfnResetImage;
    LPFNOVDESTROY pfnDestroy;
};

// The table stays the caller's; null withdraws it (at shut-down).
void OvSetChartServices(const OvChartServices* pServices);
// Null until the application has registered the exports.
const OvChartServices* OvGetChartServices();
