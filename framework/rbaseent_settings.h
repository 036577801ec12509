// The customisable settings of RBaseEnt as tables of (host value, user copy,
// value in effect), so that applying or copying them is one loop per type.
#pragma once
#include "framework/rbaseent.h"

template <class T>
struct RBaseEntTriple {
    T RBaseEnt::*pHost;
    T RBaseEnt::*pUser;
    T RBaseEnt::*pActive;
};

template <class T>
struct RBaseEntTable {
    const RBaseEntTriple<T>* pEntries;
    int nCount;
    const RBaseEntTriple<T>* begin() const { return pEntries; }
    const RBaseEntTriple<T>* end() const { return pEntries + nCount; }
};

// One in-effect colour of each set and the current colour drawn with it.
struct RBaseEntCurrentColor {
    COLORREF RBaseEnt::*pActiveMono;
    COLORREF RBaseEnt::*pActiveColor;
    COLORREF RBaseEnt::*pCurrent;
};

// Integer and flag settings that ReinitializeCustoms applies unchanged: viewing
// style, font size, data shadows, the font style flags, mark data points, show
// annotations and the reserved setting (precision has its own check).
RBaseEntTable<int> RBaseEntPlainSettings();
// Integer and flag settings whose values in effect the popup commands copy
// into the user copies: subsets per page, viewing style, font size, precision,
// data shadows and the font style flags.
RBaseEntTable<int> RBaseEntCommandSettings();
// Faces of the main title, subtitle, label and table fonts.
RBaseEntTable<CTrimString> RBaseEntFaceSettings();
// The monochrome set (seven attributes) followed by the Color set.
RBaseEntTable<COLORREF> RBaseEntColorSettings();
// The seven attributes: in-effect mono, in-effect Color, current.
const RBaseEntCurrentColor* RBaseEntCurrentColors(int* pnCount);
