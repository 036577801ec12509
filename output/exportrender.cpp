/*
 * Runs the export rendering and hands its metafile to the caller, who must then delete it.
 */
#include "output/exportrender.h"
#include "framework/rbaseent.h"
#include "ovgraphs.h"

void OvRenderForExport(RBaseEnt& chart, int nWidth, int nHeight)
{
    chart.ResetImage(OVRI_EXPORT, nWidth, nHeight);
    chart.ResetImage(OVRI_TOTAL, 0, 0);
}

HMETAFILE OvTakeExportImage(RBaseEnt& chart)
{
    HMETAFILE hImage = chart.m_hExportImage;
    chart.m_hExportImage = NULL;
    return hImage;
}
