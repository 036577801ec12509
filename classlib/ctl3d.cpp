// The 3-D control library's entry points, looked up when the module starts.
#include "classlib/ctl3d.h"

namespace {

typedef BOOL(WINAPI* InstanceFn)(HINSTANCE);
typedef BOOL(WINAPI* SubclassDlgExFn)(HWND, DWORD);

struct Ctl3dLibrary {
    HMODULE hModule;
    InstanceFn pfnRegister;
    InstanceFn pfnUnregister;
    SubclassDlgExFn pfnSubclassDlgEx;
};

// A null hModule means the library is not loaded. The table is filled only once both required
// entry points are found, and emptied at shutdown.
Ctl3dLibrary g_ctl3d = {};

template <class F>
F EntryPoint(HMODULE hModule, LPCSTR lpszName)
{
    return reinterpret_cast<F>(reinterpret_cast<void*>(::GetProcAddress(hModule, lpszName)));
}

} // namespace

BOOL OvCtl3dStartup(HINSTANCE hInstance)
{
    // A repeated start succeeds without registering again; starts are not counted, so one shutdown
    // ends them all.
    if (g_ctl3d.hModule)
        return TRUE;
    HMODULE hModule = ::LoadLibraryA("ctl3d32.dll");
    if (!hModule)
        return FALSE;
    Ctl3dLibrary lib = {hModule, EntryPoint<InstanceFn>(hModule, "Ctl3dRegister"),
                        EntryPoint<InstanceFn>(hModule, "Ctl3dUnregister"),
                        EntryPoint<SubclassDlgExFn>(hModule, "Ctl3dSubclassDlgEx")};
    // Ctl3dSubclassDlgEx is optional: without it the start still succeeds and
    // OvCtl3dSubclassDialog answers FALSE.
    if (!lib.pfnRegister || !lib.pfnUnregister) {
        ::FreeLibrary(hModule);
        return FALSE;
    }
    g_ctl3d = lib;
    g_ctl3d.pfnRegister(hInstance);
    return TRUE;
}

void OvCtl3dShutdown(HINSTANCE hInstance)
{
    if (!g_ctl3d.hModule)
        return;
    // Unregister while the library is still mapped; after FreeLibrary the pointer would lead
    // nowhere.
    g_ctl3d.pfnUnregister(hInstance);
    ::FreeLibrary(g_ctl3d.hModule);
    g_ctl3d = Ctl3dLibrary{};
}

BOOL OvCtl3dLoaded()
{
    return g_ctl3d.hModule != NULL;
}

BOOL OvCtl3dSubclassDialog(HWND hDlg, WORD wFlags)
{
    return g_ctl3d.pfnSubclassDlgEx ? g_ctl3d.pfnSubclassDlgEx(hDlg, wFlags) : FALSE;
}
