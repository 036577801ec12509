// CTipMenu: the one-item owner-drawn popup that shows a short text at a point
// (the coordinate tip); every chart holds one.
#pragma once
#include "classlib/menu.h"

class CTipMenu : public CMenu {
public:
    CTipMenu() {}
};
