// Module entry of OVGRAP32.dll: the class library's start-up and shut-down.
#include <windows.h>
#include "classlib/app.h"

extern "C" BOOL WINAPI DllMain(HINSTANCE hInstance, DWORD dwReason, LPVOID)
{
    switch (dwReason) {
    case DLL_PROCESS_ATTACH:
        return OvModuleStartup(hInstance);
    case DLL_PROCESS_DETACH:
        OvModuleShutdown();
        break;
    default:
        break;
    }
    return TRUE;
}
