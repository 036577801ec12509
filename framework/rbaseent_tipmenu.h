// CTipMenu: the one-item owner-drawn popup that shows a short text at a point
// (the coordinate tip); every chart holds one. The item data is a pointer to
// the text.
#pragma once
#include "classlib/menu.h"

class CTipMenu : public CMenu {
public:
    CTipMenu() {}
    ~CTipMenu() override {}

    // The text's extent on the screen.
    void MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct) override;
    // A raised light-grey box with the text centred in black.
    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
};
