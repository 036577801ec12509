// A C++17 host of the header: it must compile with -std=c++17 -pedantic -Wall
// -Wextra -Werror, link against the import library and run. Exit code 0 on
// success.
#include <cstdio>
#include "ovgraphs.h"

namespace {

int Fail(const char* lpszWhat)
{
    std::printf("failed: %s\n", lpszWhat);
    return 1;
}

} // namespace

int main()
{
    constexpr RECT rc = {0, 0, 400, 300};
    const HWND hChart = OVcreate(OVOT_SGRAPH, 0, &rc, nullptr, 1);
    if (!hChart)
        return Fail("OVcreate");
    const double aLines[] = {25.0, 75.0};
    const LONG aLineTypes[] = {OVLINE_DASH, OVLINE_WIDER + OVANNOT_RIGHTAXIS};
    if (!OVvset(hChart, OVP_daHORZLINEANNOTATIONVALUES, aLines, 2)
        || !OVvset(hChart, OVP_naHORZLINEANNOTATIONTYPES, aLineTypes, 2)
        || !OVnset(hChart, OVP_nGRIDLINES, OVGRID_NONE)
        || !OVnset(hChart, OVP_nCURSORMODE, OVCURSOR_CROSS))
        return Fail("settings");
    OVGLOBAL global = {};
    static_assert(sizeof global == 776, "the record's size is part of the interface");
    if (!OVgetglobal(hChart, &global) || global.nObjectType != OVOT_SGRAPH)
        return Fail("OVgetglobal");
    const LPFNOVDEBUGOUTPUT pfnDebug = &OVDebugOutput;
    pfnDebug(OVDBG_BADHANDLE);
    if (!OVgetmeta(hChart))
        return Fail("OVgetmeta");
    return OVdestroy(hChart) ? 0 : Fail("OVdestroy");
}
