// CRectArray: rectangles that texts already occupy in the image being drawn,
// so that further texts can be placed clear of them.
#pragma once
#include "classlib/collections.h"

class CRectArray : public OvArrayT<RECT> {
    DECLARE_DYNAMIC(CRectArray)
public:
    using OvArrayT<RECT>::Add;
    using OvArrayT<RECT>::GetAt;

    // Appends a rectangle and returns its index.
    int Add(int left, int top, int right, int bottom);
    // Copies rectangle i into *pRect; outside the array it reads as all zeros.
    void GetAt(int i, RECT* pRect) const;
};
