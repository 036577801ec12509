/* Sample host of OVGRAP32.dll: loads the library the way a host program does,
   checks its exports by name and by ordinal, then writes each sample chart
   into the current folder as a placeable metafile (<name>.wmf) and a bitmap
   (<name>.bmp), or with --window shows them. */
#include <stdio.h>
#include <string.h>
#include <windows.h>
#include "ovgraphs.h"
#include "sample.h"

struct ExportName { const char *pszName; WORD wOrdinal; };

/* The ordinals run from 1 to 53 without a gap, and each pair is one check for ReportExports. */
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

/* Looks each export up twice, by name and by ordinal, and compares the two addresses. The return
   value counts only the pairs that differ; the number of names found is just printed. */
int ReportExports(HMODULE hLib)
{
    int nFound = 0, nMismatch = 0;
    size_t i;
    for (i = 0; i < sizeof kExports / sizeof kExports[0]; i++) {
        FARPROC pByName = GetProcAddress(hLib, kExports[i].pszName);
        /* MAKEINTRESOURCEA passes the ordinal in place of a string pointer, which GetProcAddress
           recognises by its zero high part. */
        FARPROC pByOrdinal = GetProcAddress(hLib, MAKEINTRESOURCEA(kExports[i].wOrdinal));
        /* A name that is not exported lowers the printed count but is not a mismatch. */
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

/* 8 x 6 inches for the metafiles, 800 x 600 pixels for the bitmaps. */
#define SAMPLE_WIDTH_MM100 20320
/* An inch is 2540 hundredths of a millimetre, so 8 x 2540 = 20320 and 6 x 2540 = 15240. Both pairs
   of sizes have the ratio 4 : 3. */
#define SAMPLE_HEIGHT_MM100 15240
#define SAMPLE_WIDTH_PX 800
#define SAMPLE_HEIGHT_PX 600

/* A chart that fails is counted and the loop goes on, so one failure does not keep the remaining
   samples from being written. The result is 1 if there was at least one failure. */
static int WriteSamples(void)
{
    /* This is only the rectangle the charts are created with; the sizes of the files are passed to
       WriteSampleFiles separately. */
    static const RECT rc = {0, 0, 400, 300};
    int i, nFailed = 0;
    for (i = 0; i < g_nSampleCharts; i++) {
        HWND hChart = CreateSampleChart(&g_aSampleCharts[i], NULL, &rc);
        if (!hChart) {
            nFailed++;
            continue;
        }
        /* WriteSampleFiles returns 0 or 1, so the sum counts charts, not files. The chart is
           destroyed after either result. */
        nFailed += WriteSampleFiles(hChart, g_aSampleCharts[i].pszName, SAMPLE_WIDTH_MM100,
                                    SAMPLE_HEIGHT_MM100, SAMPLE_WIDTH_PX, SAMPLE_HEIGHT_PX);
        OVdestroy(hChart);
    }
    return nFailed ? 1 : 0;
}

/* The export check comes first, and a mismatch ends the program with 1 before a chart is made.
   Otherwise the exit code is that of the window or of the file writer. */
int main(int argc, char **argv)
{
    char szPath[MAX_PATH] = {0};
    HMODULE hLib = LoadLibraryA("OVGRAP32.dll");
    const int bWindow = argc > 1 && strcmp(argv[1], "--window") == 0;
    int nMismatch;
    if (!hLib) {
        printf("OVGRAP32.dll could not be loaded (error %lu)\n", GetLastError());
        return 1;
    }
    /* The buffer starts zeroed and its last byte is held back, so the path ends in a null even if
       it is cut short. */
    GetModuleFileNameA(hLib, szPath, sizeof szPath - 1);
    printf("loaded %s\n", szPath);
    nMismatch = ReportExports(hLib);
    /* ReportExports keeps none of the addresses it looked up, so this reference to the library can
       be given back here. */
    FreeLibrary(hLib);
    if (nMismatch)
        return 1;
    return bWindow ? ShowSampleWindow() : WriteSamples();
}
