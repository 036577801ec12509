// Conversion between a client pixel of a graph's window and the data
// coordinates of its last image, in both directions.
#pragma once
#include "engine/basegrph.h"

struct OvPixelPoint {
    int nAxis;       // axis number (pixel to data) or visible position (data to pixel)
    int nX, nY;      // client pixels; image units after a pixel-to-data conversion
    double dX, dY;   // data; offsets from the ranges' lower ends after data to pixel
    bool bRightY, bTopX;
};

// Client pixels to data: fills the axis and the data values.
void OvPixelToGraph(const BaseGrph& graph, OvPixelPoint& pt);
// Data to client pixels; false (nothing written) for an axis position out of range.
bool OvGraphToPixel(const BaseGrph& graph, OvPixelPoint& pt);
