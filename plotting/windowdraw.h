// Drawing straight onto the window that shows a graph, outside painting: the
// mouse coordinate prompt at the top left corner and the zoom band.
#pragma once
#include "engine/basegrph.h"

// The host window when one is set, else the chart window.
HWND OvShownWindow(const BaseGrph& g);
// The text at client pixel (6, 3), opaque in the desk colours, in the label
// face at the prompt height.
void OvDrawCornerPrompt(const BaseGrph& g, LPCSTR lpszText);
// The polyline through the points, inverting what lies under it, so that
// drawing it twice removes it.
void OvInvertPolyline(const BaseGrph& g, const POINT* pPoints, int nPoints);
