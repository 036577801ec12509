// The one export the fuzz build of the DLL adds: how many GDI handles the
// class library's wrappers own now.
#include <windows.h>
#include "classlib/gdicount.h"

extern "C" LONG WINAPI OVfuzzGdiLive()
{
    return OvGdiLiveTotal();
}
