/* A C89 host of the header: it must compile with -std=c89 -pedantic -Wall
   -Wextra -Werror, link against the import library and run: it loads the
   library a second time by name, as a GetProcAddress host does, and draws a
   chart through both doors. Exit code 0 on success. */
#include <stdio.h>
#include "ovgraphs.h"

/* Through void (*)(void), which GCC's -Wcast-function-type accepts. */
#define ENTRY(type, name) ((type)(void (*)(void))GetProcAddress(hLib, name))

static int Fail(const char *lpszWhat)
{
    printf("failed: %s\n", lpszWhat);
    return 1;
}

int main(void)
{
    static const RECT rc = {0, 0, 400, 300};
    static const LONG aTypes[2] = {OVMARK_FILLEDDIAMOND, OVMARK_CROSS};
    HMODULE hLib;
    LPFNOVCREATE pfnCreate;
    LPFNOVGETMETA pfnGetMeta;
    LPFNOVDESTROY pfnDestroy;
    LPFNOVNSET pfnNset;
    HWND hChart;

    hChart = OVcreate(OVOT_GRAPH, 0, &rc, NULL, 1);
    if (!hChart)
        return Fail("OVcreate");
    if (!OVnset(hChart, OVP_nPLOTTINGMETHOD, OVPLOT_POINTSLINE)
        || !OVvset(hChart, OVP_naSUBSETPOINTTYPES, aTypes, 2)
        || !OVnset(hChart, OVP_nVIEWINGSTYLE, OVVIEW_MONOSYMBOLS))
        return Fail("settings");
    if (OVnget(hChart, OVP_nPLOTTINGMETHOD) != OVPLOT_POINTSLINE)
        return Fail("OVnget");
    if (!OVgetmeta(hChart))
        return Fail("OVgetmeta");
    OVdestroy(hChart);

    hLib = LoadLibraryA("OVGRAP32.dll");
    if (!hLib)
        return Fail("LoadLibrary");
    pfnCreate = ENTRY(LPFNOVCREATE, "OVcreate");
    pfnGetMeta = ENTRY(LPFNOVGETMETA, "OVgetmeta");
    pfnDestroy = ENTRY(LPFNOVDESTROY, "OVdestroy");
    pfnNset = ENTRY(LPFNOVNSET, "OVnset");
    if (!pfnCreate || !pfnGetMeta || !pfnDestroy || !pfnNset)
        return Fail("GetProcAddress");
    hChart = pfnCreate(OVOT_PIECHART, 0, &rc, NULL, 1);
    if (!hChart || !pfnNset(hChart, OVP_nFONTSIZE, OVFONT_SMALL) || !pfnGetMeta(hChart))
        return Fail("pie chart through the pointers");
    pfnDestroy(hChart);
    FreeLibrary(hLib);
    return 0;
}
