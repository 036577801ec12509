/* The sample host's parts: the export check, the sample charts, the files
   they are written to and the window that shows them. */
#ifndef OVSAMPLE_SAMPLE_H
#define OVSAMPLE_SAMPLE_H
#include <windows.h>

/* Checks the library's exports by name and by ordinal; the number that do not match. */
int ReportExports(HMODULE hLib);

/* One sample chart: its kind, the base name of its files and what fills it. */
struct SampleChart {
    DWORD nKind;
    const char *pszName;
    int (*pfnFill)(HWND hChart);   /* 0 when the chart took its data */
};
extern const struct SampleChart g_aSampleCharts[];
extern const int g_nSampleCharts;

/* A chart of the sample, filled and re-initialised; windowless when hParent
   is null. Null (with a message) when it cannot be made. */
HWND CreateSampleChart(const struct SampleChart *pSample, HWND hParent, const RECT *pRect);

/* Writes a chart as <name>.wmf (a placeable metafile of nWidth x nHeight
   hundredths of a millimetre, through OVcopymetatofile) and <name>.bmp (a
   bitmap of nPixelsX x nPixelsY, through OVcopybitmaptofile); 0 on success. */
int WriteSampleFiles(HWND hChart, const char *pszName, int nWidth, int nHeight, int nPixelsX,
                     int nPixelsY);

/* Shows every sample chart in one window until it is closed; 0 on success. */
int ShowSampleWindow(void);

#endif
