// Module entry of OVGRAP32.dll.
#include <windows.h>
#include "interface/globals.h"

extern "C" BOOL WINAPI DllMain(HINSTANCE hInstance, DWORD dwReason, LPVOID)
{
    if (dwReason == DLL_PROCESS_ATTACH)
        g_hResourceInstance = hInstance;
    return TRUE;
}
