// Exports of the graph engine's utilities: serial dates and the conversion
// between client pixels and data coordinates.
#include "engine/pixelconv.h"
#include "engine/serialdate.h"
#include "interface/chartlookup.h"
#include "ovgraphs.h"

// The functions below copy whole records between the two types with memcpy. This compares sizes
// only, so the order and types of the fields must be kept in step by hand.
static_assert(sizeof(OVDATETIME) == sizeof(OvDateTime), "one record, two names");

extern "C" void WINAPI OVcreateserialdate(double* pdSerial, const OVDATETIME* pDateTime, int nType)
{
    if (!pdSerial || !pDateTime)
        return;
    OvDateTime dt;
    memcpy(&dt, pDateTime, sizeof dt);
    OvCreateSerialDate(*pdSerial, dt, nType);
}

extern "C" void WINAPI OVdecipherserialdate(const double* pdSerial, OVDATETIME* pDateTime, int nType)
{
    if (!pdSerial || !pDateTime)
        return;
    OvDateTime dt;
    // The host's record is copied in first, so a field the conversion leaves alone goes back with
    // the host's value.
    memcpy(&dt, pDateTime, sizeof dt);
    OvDecipherSerialDate(*pdSerial, dt, nType);
    memcpy(pDateTime, &dt, sizeof dt);
}

extern "C" int WINAPI OVconvpixeltograph(HWND hObject, int* pnAxis, int* pnX, int* pnY, double* pdX,
                                         double* pdY, BOOL bRightY, BOOL bTopX, BOOL bToPixel)
{
    // The kind is tested before the cast to BaseGrph, so pie and polar charts do not reach it. A
    // pie chart gives 0 and a polar chart 1, both without touching the host's variables or
    // checking them for null.
    return WithChart(hObject, 0, [&](RBaseEnt& chart) -> int {
        if (chart.m_nObjectType == OV_KIND_PIECHART)
            return 0;
        if (chart.m_nObjectType == OV_KIND_PGRAPH)
            return 1;
        if (!pnAxis || !pnX || !pnY || !pdX || !pdY)
            return 0;
        const BaseGrph& graph = static_cast<const BaseGrph&>(chart);
        OvPixelPoint pt = {*pnAxis, *pnX, *pnY, *pdX, *pdY, bRightY != 0, bTopX != 0};
        if (bToPixel) {
            // The conversion works on the local pt, so a failure leaves all the host's variables
            // as they were.
            if (!OvGraphToPixel(graph, pt))
                return 0;
        } else {
            // Only this direction writes the axis back.
            OvPixelToGraph(graph, pt);
            *pnAxis = pt.nAxis;
        }
        *pnX = pt.nX;
        *pnY = pt.nY;
        *pdX = pt.dX;
        *pdY = pt.dY;
        return 1;
    });
}
