#include "output/placeableheader.h"

namespace {

const DWORD kPlaceableKey = 0x9AC6CDD7;
const WORD kUnitsPerInch = 1000;
const float kMmPerInchTenths = 2.54f;   // hundredths of a millimetre per thousandth of an inch

void PutWord(BYTE* p, WORD w)
{
    p[0] = (BYTE)(w & 0xFF);
    p[1] = (BYTE)(w >> 8);
}

} // namespace

BOOL OvThousandthsOfInch(int nHundredthsMm, short& nInchUnits)
{
    const float fInch = (float)nHundredthsMm / kMmPerInchTenths;
    if (!(fInch > -32769.0f && fInch < 32768.0f))
        return FALSE;
    nInchUnits = (short)(int)fInch;
    return TRUE;
}

void OvBuildPlaceableHeader(short nRight, short nBottom, BYTE (&aHeader)[OV_PLACEABLE_HEADER_SIZE])
{
    // key, handle, left, top, right, bottom, units per inch, reserved (two words)
    const WORD aWords[10] = {
        (WORD)(kPlaceableKey & 0xFFFF), (WORD)(kPlaceableKey >> 16), 0, 0, 0,
        (WORD)nRight, (WORD)nBottom, kUnitsPerInch, 0, 0,
    };
    WORD wChecksum = 0;
    for (int i = 0; i < 10; ++i) {
        PutWord(aHeader + 2 * i, aWords[i]);
        wChecksum ^= aWords[i];
    }
    PutWord(aHeader + 20, wChecksum);
}
