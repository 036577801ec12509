/* The sample charts: a graph of three regions over twelve months, a
   scientific graph of two measured curves, a polar graph of two antenna
   patterns and a pie chart of one year's sales by product. */
#include <stdio.h>
#include <math.h>
#include <windows.h>
#include "ovgraphs.h"
#include "sample.h"

#define MONTHS 12
#define CURVE_POINTS 25
#define PATTERN_POINTS 37
#define SLICES 5

/* One row for each region, one column for each month. The rows lie one after another in memory, so
   FillGraph can pass the table as a flat run of 36 values. */
static const float kRegionSales[3][MONTHS] = {
    {42, 48, 55, 61, 58, 66, 73, 79, 74, 68, 60, 52},
    {30, 33, 31, 38, 45, 52, 57, 55, 49, 41, 36, 34},
    {18, 22, 27, 25, 31, 36, 34, 40, 46, 43, 39, 44},
};

/* The subset labels are one string with tabs between the entries, in the order of the subsets in
   the data. */
static void SetTitles(HWND hChart, const char *pszTitle, const char *pszSubtitle,
                      const char *pszSubsetLabels)
{
    OVszset(hChart, OVP_szMAINTITLE, pszTitle);
    OVszset(hChart, OVP_szSUBTITLE, pszSubtitle);
    OVszset(hChart, OVP_szaSUBSETLABELS, pszSubsetLabels);
}

/* Turns the library's nonzero for success into the 0 for success that pfnFill promises, and names
   the refused property in the message. */
static int SetData(HWND hChart, DWORD nProperty, const float *pValues, int nCount)
{
    if (!OVvset(hChart, nProperty, pValues, nCount)) {
        printf("the sample data (property %lu) were refused\n", (unsigned long)nProperty);
        return 1;
    }
    return 0;
}

static int FillGraph(HWND hChart)
{
    OVnset(hChart, OVP_nSUBSETS, 3);
    OVnset(hChart, OVP_nPOINTS, MONTHS);
    SetTitles(hChart, "Monthly Sales", "Three regions, one year", "North\tSouth\tWest");
    OVszset(hChart, OVP_szaPOINTLABELS, "Jan\tFeb\tMar\tApr\tMay\tJun\tJul\tAug\tSep\tOct\tNov\tDec");
    OVnset(hChart, OVP_nMARKDATAPOINTS, 1);
    /* The count has to agree with the subsets and points set above: 3 x 12 = 36 values, all of the
       first region before the second. */
    return SetData(hChart, OVP_faYDATA, &kRegionSales[0][0], 3 * MONTHS);
}

/* A damped and an undamped response over 0 .. 12 seconds. */
static int FillScientificGraph(HWND hChart)
{
    /* Both arrays hold the damped curve in elements 0 to 24 and the undamped one in 25 to 49. */
    float afX[2 * CURVE_POINTS], afY[2 * CURVE_POINTS];
    int i;
    for (i = 0; i < CURVE_POINTS; i++) {
        /* 25 points at steps of 0.5 end at 0.5 x 24 = 12 seconds; changing CURVE_POINTS changes
           the time span too. */
        const double t = 0.5 * i;
        /* Every subset has its own X values, so the shared times are stored twice. */
        afX[i] = afX[CURVE_POINTS + i] = (float)t;
        /* The exponential shrinks the swing with time: the curve starts at 10 for t = 0 and is at
           about 4.2 for t = 1. */
        afY[i] = (float)(10.0 * exp(-t / 4.0) * cos(t));
        afY[CURVE_POINTS + i] = (float)(6.0 * sin(t));
    }
    OVnset(hChart, OVP_nSUBSETS, 2);
    OVnset(hChart, OVP_nPOINTS, CURVE_POINTS);
    SetTitles(hChart, "Oscillator Response", "Displacement over time", "Damped\tUndamped");
    /* If the X values are refused, || skips the Y values and the result is 1; it is 0 only when
       both were taken. */
    return SetData(hChart, OVP_faXDATA, afX, 2 * CURVE_POINTS) ||
           SetData(hChart, OVP_faYDATA, afY, 2 * CURVE_POINTS);
}

/* Two antenna patterns, angle in degrees and gain, every 10 degrees. */
static int FillPolarGraph(HWND hChart)
{
    const double kDegree = 3.14159265358979 / 180.0;
    float afX[2 * PATTERN_POINTS], afY[2 * PATTERN_POINTS];
    int i;
    /* 37 points at 10 degrees run from 0 to 360, so the last repeats the first direction and the
       curve closes. */
    for (i = 0; i < PATTERN_POINTS; i++) {
        const double a = 10.0 * i;
        afX[i] = afX[PATTERN_POINTS + i] = (float)a;
        /* The gain falls from 9 at 0 degrees to 1 at 180, so it stays positive all the way round. */
        afY[i] = (float)(5.0 + 4.0 * cos(a * kDegree));
        /* The absolute value folds the negative halves up, giving four equal lobes between 5 and
           8. Their peaks lie at 45, 135, 225 and 315 degrees, between the sampled angles, so the
           largest stored value is about 7.95. */
        afY[PATTERN_POINTS + i] = (float)(5.0 + 3.0 * fabs(sin(2.0 * a * kDegree)));
    }
    OVnset(hChart, OVP_nSUBSETS, 2);
    OVnset(hChart, OVP_nPOINTS, PATTERN_POINTS);
    SetTitles(hChart, "Antenna Patterns", "Gain by direction", "Cardioid\tFour lobes");
    return SetData(hChart, OVP_faXDATA, afX, 2 * PATTERN_POINTS) ||
           SetData(hChart, OVP_faYDATA, afY, 2 * PATTERN_POINTS);
}

/* A pie's slices are its X values. */
static int FillPieChart(HWND hChart)
{
    /* The values add up to 900, so the first slice is 340 / 900, about 38 percent of the pie. The
       point labels below follow the same order. */
    static const float kProducts[SLICES] = {340, 215, 160, 120, 65};
    OVnset(hChart, OVP_nSUBSETS, 1);
    OVnset(hChart, OVP_nPOINTS, SLICES);
    SetTitles(hChart, "Sales by Product", "One year", "This year");
    OVszset(hChart, OVP_szaPOINTLABELS, "Tables\tChairs\tLamps\tShelves\tRugs");
    return SetData(hChart, OVP_faXDATA, kProducts, SLICES);
}

/* The order here is the order in which the files are written and in which the window's cells are
   filled. The names become the base names of the files, so they have to differ. */
const struct SampleChart g_aSampleCharts[] = {
    { OVOT_GRAPH, "graph", FillGraph },
    { OVOT_SGRAPH, "sgraph", FillScientificGraph },
    { OVOT_PGRAPH, "pgraph", FillPolarGraph },
    { OVOT_PIECHART, "piechart", FillPieChart },
};
/* The count is taken here because the header declares the array without a size, and sizeof needs
   the full definition. */
const int g_nSampleCharts = sizeof g_aSampleCharts / sizeof g_aSampleCharts[0];

/* The caller owns the chart it gets and ends it with OVdestroy. On failure nothing is left to
   release. */
HWND CreateSampleChart(const struct SampleChart *pSample, HWND hParent, const RECT *pRect)
{
    HWND hChart = OVcreate(pSample->nKind, hParent ? WS_CHILD | WS_VISIBLE : 0, pRect, hParent, 1);
    if (!hChart) {
        printf("no %s could be created\n", pSample->pszName);
        return NULL;
    }
    /* The chart is re-initialised only after its data were taken. Refused data therefore print two
       messages, the one from SetData and this one. */
    if (pSample->pfnFill(hChart) != 0 || !OVreinitialize(hChart)) {
        printf("the %s could not be re-initialised\n", pSample->pszName);
        OVdestroy(hChart);
        return NULL;
    }
    return hChart;
}

/* The metafile is written first. If it fails, the bitmap is not tried; if only the bitmap fails,
   the metafile stays on disk and the result is still 1. */
int WriteSampleFiles(HWND hChart, const char *pszName, int nWidth, int nHeight, int nPixelsX,
                     int nPixelsY)
{
    char szMetafile[MAX_PATH], szBitmap[MAX_PATH];
    SIZE size, pixels;
    size.cx = nWidth;
    size.cy = nHeight;
    pixels.cx = nPixelsX;
    pixels.cy = nPixelsY;
    snprintf(szMetafile, sizeof szMetafile, "%s.wmf", pszName);
    snprintf(szBitmap, sizeof szBitmap, "%s.bmp", pszName);
    if (!OVcopymetatofile(hChart, &size, szMetafile)) {
        printf("%s could not be written\n", szMetafile);
        return 1;
    }
    if (!OVcopybitmaptofile(hChart, &pixels, szBitmap)) {
        printf("%s could not be written\n", szBitmap);
        return 1;
    }
    printf("wrote %s (%d x %d hundredths of a millimetre) and %s (%d x %d pixels)\n", szMetafile, nWidth,
           nHeight, szBitmap, nPixelsX, nPixelsY);
    return 0;
}
