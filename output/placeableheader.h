// The 22-byte placeable-metafile header that goes ahead of a metafile file's
// bits: the bounding box in thousandths of an inch, 1000 units per inch.
#pragma once
#include <windows.h>

const int OV_PLACEABLE_HEADER_SIZE = 22;

// Hundredths of a millimetre to thousandths of an inch, truncated; FALSE when
// the result does not fit the header's signed 16-bit fields.
BOOL OvThousandthsOfInch(int nHundredthsMm, short& nInchUnits);

// The header for a box of nRight x nBottom thousandths of an inch.
void OvBuildPlaceableHeader(short nRight, short nBottom, BYTE (&aHeader)[OV_PLACEABLE_HEADER_SIZE]);
