// Classes: none of its own (gathers gdicount.h, gdiobject.h, dc.h, dcwindow.h, metafiledc.h).
// The class library's GDI part: object wrappers, device contexts, window
// contexts, the metafile recorder and the live-object counters.
#pragma once
#include "classlib/gdicount.h"
#include "classlib/gdiobject.h"
#include "classlib/dc.h"
#include "classlib/dcwindow.h"
#include "classlib/metafiledc.h"
