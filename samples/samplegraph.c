/* The sample graph: three regions over twelve months, drawn by the library
   and written out as the host sees it (the screen image of OVgetmeta). */
#include <stdio.h>
#include <windows.h>
#include "ovgraphs.h"
#include "sample.h"

/* These two size the table, set the chart's counts and give the number of values passed, so the
   three cannot drift apart. */
#define SAMPLE_SUBSETS 3
#define SAMPLE_POINTS 12

static const float kSampleValues[SAMPLE_SUBSETS][SAMPLE_POINTS] = {
    {42, 48, 55, 61, 58, 66, 73, 79, 74, 68, 60, 52},
    {30, 33, 31, 38, 45, 52, 57, 55, 49, 41, 36, 34},
    {18, 22, 27, 25, 31, 36, 34, 40, 46, 43, 39, 44},
};

/* Returns 0 once the data are taken and the chart is re-initialised. On failure it leaves the
   chart alone, since WriteSampleGraph destroys it on every path after creation. */
static int FillSampleGraph(HWND hChart)
{
    OVnset(hChart, OVP_nSUBSETS, SAMPLE_SUBSETS);
    OVnset(hChart, OVP_nPOINTS, SAMPLE_POINTS);
    OVszset(hChart, OVP_szMAINTITLE, "Monthly Sales");
    OVszset(hChart, OVP_szSUBTITLE, "Three regions, one year");
    OVszset(hChart, OVP_szaSUBSETLABELS, "North\tSouth\tWest");
    OVszset(hChart, OVP_szaPOINTLABELS, "Jan\tFeb\tMar\tApr\tMay\tJun\tJul\tAug\tSep\tOct\tNov\tDec");
    OVnset(hChart, OVP_nMARKDATAPOINTS, 1);
    if (!OVvset(hChart, OVP_faYDATA, kSampleValues, SAMPLE_SUBSETS * SAMPLE_POINTS)) {
        printf("the sample data were refused\n");
        return 1;
    }
    if (!OVreinitialize(hChart)) {
        printf("the sample graph could not be re-initialised\n");
        return 1;
    }
    return 0;
}

/* Draws a windowless graph at nWidth x nHeight and writes the bitmap first, then the metafile. The
   result is 0 only when both files were made; a failed bitmap means that no metafile is tried. */
int WriteSampleGraph(const char *pszBitmap, const char *pszMetafile, int nWidth, int nHeight)
{
    static const RECT rc = {0, 0, 400, 300};
    HWND hChart = OVcreate(OVOT_GRAPH, 0, &rc, NULL, 1);
    HMETAFILE hImage;
    int nResult = 1;
    if (!hChart) {
        printf("no graph could be created\n");
        return 1;
    }
    /* The order matters: the image is drawn from the filled chart, and OVgetmeta is asked only
       after the drawing succeeded. */
    if (FillSampleGraph(hChart) == 0 && OVresetimage(hChart, nWidth, nHeight)) {
        hImage = OVgetmeta(hChart);
        if (!hImage) {
            printf("the graph has no image\n");
        } else if (WriteMetafileAsBitmap(hImage, nWidth, nHeight, pszBitmap) == 0) {
            /* CopyMetaFileA writes the file and returns a handle to the copy. Deleting that handle
               frees its memory and leaves the file on disk. */
            HMETAFILE hCopy = CopyMetaFileA(hImage, pszMetafile);
            if (hCopy)
                DeleteMetaFile(hCopy);
            printf("wrote %s (%d x %d) and %s\n", pszBitmap, nWidth, nHeight,
                   hCopy ? pszMetafile : "no metafile");
            nResult = hCopy ? 0 : 1;
        }
    } else {
        printf("the graph image could not be drawn\n");
    }
    /* This comes after the last use of hImage, which was obtained from the chart. */
    OVdestroy(hChart);
    return nResult;
}
