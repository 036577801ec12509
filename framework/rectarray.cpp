// Rectangle array.
#include "framework/rectarray.h"

IMPLEMENT_DYNAMIC(CRectArray, CObject)

int CRectArray::Add(int left, int top, int right, int bottom)
{
    RECT rc = {left, top, right, bottom};
    return Add(rc);
}

void CRectArray::GetAt(int i, RECT* pRect) const
{
    // A null pRect is ignored; otherwise the inherited one-argument GetAt supplies the value
    // copied out.
    if (pRect)
        *pRect = GetAt(i);
}
