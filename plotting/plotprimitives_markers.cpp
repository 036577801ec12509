// The twelve point-marker shapes, drawn from a table of vertices in units of
// the half width and half height around the centre.
#include "plotting/plotprimitives.h"
#include "classlib/gdi.h"

namespace {

const int kMarkerShapes = 12;
const int kMarkerCodes = 36;
const int kMaxVertices = 5;

enum MarkerDraw {
    MARKER_STROKES,   // pen strokes through the vertices, in pairs when bPairs
    MARKER_POLYGON,   // filled polygon through the vertices
    MARKER_ARC,       // elliptic arc of the box, all the way round from its left
    MARKER_ELLIPSE,   // filled ellipse of the box
    MARKER_RECTANGLE, // filled rectangle of the box
};

struct Vertex {
    signed char dx, dy;   // -1, 0 or 1 times the half width and half height
};

struct MarkerShape {
    MarkerDraw draw;
    bool bPairs;          // strokes: two separate strokes of two vertices each
    int nVertices;
    Vertex aVertices[kMaxVertices];
};

const MarkerShape kShapes[kMarkerShapes] = {
    {MARKER_STROKES, true, 4, {{0, -1}, {0, 1}, {-1, 0}, {1, 0}}},                   // plus
    {MARKER_STROKES, true, 4, {{-1, -1}, {1, 1}, {1, -1}, {-1, 1}}},                 // cross
    {MARKER_ARC, false, 0, {}},                                                      // circle
    {MARKER_ELLIPSE, false, 0, {}},                                                  // filled circle
    {MARKER_STROKES, false, 5, {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}, {-1, -1}}},      // square
    {MARKER_RECTANGLE, false, 0, {}},                                                // filled square
    {MARKER_STROKES, false, 5, {{0, -1}, {1, 0}, {0, 1}, {-1, 0}, {0, -1}}},         // diamond
    {MARKER_POLYGON, false, 5, {{0, -1}, {1, 0}, {0, 1}, {-1, 0}, {0, -1}}},         // filled diamond
    {MARKER_STROKES, false, 4, {{0, -1}, {1, 1}, {-1, 1}, {0, -1}}},                 // triangle up
    {MARKER_POLYGON, false, 4, {{0, -1}, {1, 1}, {-1, 1}, {0, -1}}},                 // filled triangle up
    {MARKER_STROKES, false, 4, {{-1, -1}, {1, -1}, {0, 1}, {-1, -1}}},               // triangle down
    {MARKER_POLYGON, false, 4, {{-1, -1}, {1, -1}, {0, 1}, {-1, -1}}},               // filled triangle down
};

void Stroke(CDC& dc, const POINT* pPoints, int nCount)
{
    dc.MoveTo(pPoints[0]);
    for (int i = 1; i < nCount; ++i)
        dc.LineTo(pPoints[i]);
}

} // namespace

void BaseGrph::DrawPointMarker(int nCode, CDC* pDC, int x, int y, int dx, int dy)
{
    if (!pDC || nCode < 0 || nCode >= kMarkerCodes)
        return;
    const MarkerShape& shape = kShapes[nCode % kMarkerShapes];
    CDC& dc = *pDC;
    POINT aPoints[kMaxVertices];
    for (int i = 0; i < shape.nVertices; ++i)
        aPoints[i] = POINT{x + shape.aVertices[i].dx * dx, y + shape.aVertices[i].dy * dy};

    switch (shape.draw) {
    case MARKER_STROKES:
        if (shape.bPairs) {
            Stroke(dc, aPoints, 2);
            Stroke(dc, aPoints + 2, 2);
        } else {
            Stroke(dc, aPoints, shape.nVertices);
        }
        break;
    case MARKER_POLYGON:
        dc.Polygon(aPoints, shape.nVertices);
        break;
    case MARKER_ARC:
        dc.Arc(x - dx, y - dy, x + dx, y + dy, x - dx, y, x - dx, y);
        break;
    case MARKER_ELLIPSE:
        dc.Ellipse(x - dx, y - dy, x + dx, y + dy);
        break;
    case MARKER_RECTANGLE:
        dc.Rectangle(x - dx, y - dy, x + dx, y + dy);
        break;
    }
}
