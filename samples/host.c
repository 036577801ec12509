/* Sample host of OVGRAP32.dll: loads the library the way a host program does,
   checks its exports by name and by ordinal, then draws a sample graph into
   the current folder (graph.bmp, graph.wmf). */
#include <stdio.h>
#include <string.h>
#include <windows.h>
#include "ovgraphs.h"
#include "sample.h"

struct ExportName { const char *pszName; WORD wOrdinal; };

static const struct ExportName kExports[] = {
    { "FaceNameCB", 1 }, { "OVdrawcursor", 2 }, { "OVvset", 3 }, { "OVvget", 4 },
    { "OVvsetcell", 5 }, { "OVvgetcell", 6 }, { "OVnset", 7 }, { "OVnget", 8 },
    { "OVszset", 9 }, { "OVszget", 10 }, { "OVgetglobal", 11 }, { "OVsetglobal", 12 },
    { "OVgetgraph", 13 }, { "OVsetgraph", 14 }, { "OVgetsgraph", 15 }, { "OVsetsgraph", 16 },
    { "OVgetpiechart", 17 }, { "OVsetpiechart", 18 }, { "OVcreate", 19 }, { "OVdestroy", 20 },
    { "OVload", 21 }, { "OVstore", 22 }, { "OVgetmeta", 23 }, { "OVresetimage", 24 },
    { "OVlaunchcustomize", 25 }, { "OVlaunchexport", 26 }, { "OVlaunchmaximize", 27 },
    { "OVlaunchtextexport", 28 }, { "OVlaunchprintdialog", 29 }, { "OVlaunchcolordialog", 30 },
    { "OVlaunchfontdialog", 31 }, { "OVlaunchpopupmenu", 32 }, { "OVreinitialize", 33 },
    { "OVreinitializecustoms", 34 }, { "OVgethelpcontext", 35 }, { "OVcopymetatoclipboard", 36 },
    { "OVcopymetatofile", 37 }, { "OVcopybitmaptoclipboard", 38 }, { "OVcopybitmaptofile", 39 },
    { "OVcopyoletoclipboard", 40 }, { "OVallocateindmemory", 41 }, { "OVfilterdllmsg", 42 },
    { "OVprocessdllidle", 43 }, { "OVDebugOutput", 44 }, { "OVValidateProperty", 45 },
    { "OVcreateserialdate", 46 }, { "OVdecipherserialdate", 47 }, { "OVprintgraph", 48 },
    { "OVconvpixeltograph", 49 }, { "OVvsetcellEx", 50 }, { "OVvgetcellEx", 51 },
    { "OVloadpartial", 52 }, { "OVstorepartial", 53 },
};

int ReportExports(HMODULE hLib)
{
    int nFound = 0, nMismatch = 0;
    size_t i;
    for (i = 0; i < sizeof kExports / sizeof kExports[0]; i++) {
        FARPROC pByName = GetProcAddress(hLib, kExports[i].pszName);
        FARPROC pByOrdinal = GetProcAddress(hLib, MAKEINTRESOURCEA(kExports[i].wOrdinal));
        if (!pByName)
            continue;
        nFound++;
        if (pByName != pByOrdinal) {
            nMismatch++;
            printf("  %-24s ordinal %2u does not match its name\n", kExports[i].pszName,
                   kExports[i].wOrdinal);
        } else {
            printf("  %-24s ordinal %2u\n", kExports[i].pszName, kExports[i].wOrdinal);
        }
    }
    printf("%d of %u exports present\n", nFound, (unsigned)(sizeof kExports / sizeof kExports[0]));
    return nMismatch;
}

int main(int argc, char **argv)
{
    char szPath[MAX_PATH] = {0};
    HMODULE hLib = LoadLibraryA("OVGRAP32.dll");
    int nMismatch;
    (void)argc; (void)argv;
    if (!hLib) {
        printf("OVGRAP32.dll could not be loaded (error %lu)\n", GetLastError());
        return 1;
    }
    GetModuleFileNameA(hLib, szPath, sizeof szPath - 1);
    printf("loaded %s\n", szPath);
    nMismatch = ReportExports(hLib);
    FreeLibrary(hLib);
    if (nMismatch)
        return 1;
    return WriteSampleGraph("graph.bmp", "graph.wmf", 800, 600);
}
