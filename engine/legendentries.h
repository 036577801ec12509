// The subset legend's entries in drawing order, shared by the legend's layout
// (which counts them) and its drawer (which places and draws them), so that
// both see the same entries under the same filter.
#pragma once
#include "engine/basegrph.h"

// Entry numbers from this value on are legend annotations (1000 + index).
const int OV_LEGEND_ANNOTATION_ENTRY = 1000;

struct OvLegendEntry {
    int nPosition;     // visible-axis position
    int nAxis;         // axis number
    int nEntry;        // subset number, or OV_LEGEND_ANNOTATION_ENTRY + annotation index
    int nSampleKind;   // OVLEGEND_ of a subset entry
    bool bComparison;  // subset entry of a comparison subset
};

class OvLegendVisitor {
public:
    virtual ~OvLegendVisitor() = default;
    // A visible-axis position begins: its colours start over.
    virtual void BeginPosition(int /*nPosition*/) {}
    // A colour of the cycle is used up without an entry.
    virtual void SkipColor() {}
    virtual void Entry(const OvLegendEntry& entry) = 0;
};

// The sample kind of subset s of axis a (comparison or normal subsets').
int OvLegendSampleKind(const BaseGrph& g, int nAxis, UINT s);

// Walks every visible-axis position: its subsets past a High/Low group, then
// its legend annotations.
void OvEnumerateLegendEntries(const BaseGrph& g, OvLegendVisitor& visitor);

// Pitch of the legend entries: the X axis length by the first row's entries,
// by 3 when that row holds one entry; 0 without a legend. The drawer and the
// legend's repaint area both use it.
int OvLegendPitch(const BaseGrph& g);
// The base line of the legend's lower row, over the top X axis rows (over the
// X axis rows when the X axes are swapped).
int OvLegendBaseLine(const BaseGrph& g);
