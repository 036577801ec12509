// The pieces of the data cursor's texts: numbers in the chart's format, dates
// in the date axis's style, and which axes a subset is plotted against.
#pragma once
#include "engine/basegrph.h"
#include <string>

namespace cursortext {

// A value in the chart's number format, at most 15 characters.
std::string Number(const BaseGrph& g, double value);
// A serial date of the X axis's date type in the date axis's label style.
std::string Date(BaseGrph& g, double serial);
// The X part of a value: a date when the X axis holds dates and the subset is
// not a top-X subset, else the number (times -1 on a negated axis).
std::string XPart(BaseGrph& g, double x, BOOL bTopX, BOOL bNegated);
// Copies text into a buffer of nSize bytes, cut and terminated.
void CopyOut(const std::string& text, LPSTR lpszOut, int nSize);

bool IsTopXSubset(const BaseGrph& g, int nSubset);
// The visible-axis position whose subsets hold the subset, -1 for none.
int VisiblePositionOf(const BaseGrph& g, int nSubset);
// Whether the subset is a right-axis subset of axis a.
bool IsRightAxisSubset(const BaseGrph& g, int nAxis, int nSubset);

} // namespace cursortext
