/*
 * Loads the library under test and keeps the two things the rest of the harness reaches it by: a
 * table of typed function pointers and the module handle. LoadApi must succeed before Lib() or
 * LibModule() is used, since both just hand out what it stored. The export table is plain data
 * that pairs a name with the argument shape, the handles it may be given and the result expected
 * on refusal.
 */
#include "fuzzapi.h"
#include <cstdio>

namespace fuzz {

namespace {

// Static storage starts zeroed, so an entry is null until LoadApi has found its export.
Api g_api;
HMODULE g_hModule = NULL;

// F is deduced from the field, so the pointer takes on the type declared in Api; nothing verifies
// that the export really has that type.
template <class F> bool Resolve(F& f, const char* pszName)
{
    f = reinterpret_cast<F>(reinterpret_cast<void*>(GetProcAddress(g_hModule, pszName)));
    if (!f)
        printf("the library has no export %s\n", pszName);
    return f != nullptr;
}

} // namespace

// The shape decides the function type the call is cast to, so a row with the wrong shape calls the
// export with the wrong arguments. nRefused differs even among similar exports: OVlaunchcustomize
// refuses with -1, OVlaunchexport with 0.
const ExportRow kExports[] = {
    { "OVresetimage", Shape::HandleInt3, Reach::LiveChart, 0 },
    { "OVreinitialize", Shape::Handle, Reach::LiveChart, 0 },
    { "OVreinitializecustoms", Shape::Handle, Reach::LiveChart, 0 },
    { "OVallocateindmemory", Shape::Handle, Reach::LiveChart, 0 },
    { "OVgetmeta", Shape::Handle, Reach::LiveChart, 0 },
    { "OVgethelpcontext", Shape::Handle, Reach::LiveChart, 0 },
    { "OVdrawcursor", Shape::HandleDcMode, Reach::LiveChart, 0 },
    { "OVprintgraph", Shape::HandlePrint, Reach::LiveChart, 0 },
    { "OVcopymetatoclipboard", Shape::HandleSize, Reach::LiveChart, 0 },
    { "OVcopymetatofile", Shape::HandleSizeFile, Reach::LiveChart, 0 },
    { "OVcopybitmaptoclipboard", Shape::HandleSize, Reach::LiveChart, 0 },
    { "OVcopybitmaptofile", Shape::HandleSizeFile, Reach::LiveChart, 0 },
    { "OVcopyoletoclipboard", Shape::HandleSize, Reach::LiveChart, 0 },
    { "OVgetgraph", Shape::HandleRecord, Reach::LiveChart, 1 },
    { "OVsetgraph", Shape::HandleRecord, Reach::LiveChart, 1 },
    { "OVgetsgraph", Shape::HandleRecord, Reach::LiveChart, 1 },
    { "OVsetsgraph", Shape::HandleRecord, Reach::LiveChart, 1 },
    { "OVgetpiechart", Shape::HandleRecord, Reach::LiveChart, 1 },
    { "OVsetpiechart", Shape::HandleRecord, Reach::LiveChart, 1 },
    { "OVgetglobal", Shape::HandleGlobal, Reach::LiveChart, 0 },
    { "OVsetglobal", Shape::HandleGlobal, Reach::LiveChart, 0 },
    { "OVconvpixeltograph", Shape::PixelConv, Reach::LiveChart, 0 },
    { "OVfilterdllmsg", Shape::Msg, Reach::LiveChart, 0 },
    { "OVprocessdllidle", Shape::Void, Reach::LiveChart, 0 },
    { "OVDebugOutput", Shape::Id, Reach::LiveChart, 0 },
    { "OVValidateProperty", Shape::KindId, Reach::LiveChart, 0 },
    { "OVcreateserialdate", Shape::SerialFromDate, Reach::LiveChart, 0 },
    { "OVdecipherserialdate", Shape::DateFromSerial, Reach::LiveChart, 0 },
    { "OVlaunchcustomize", Shape::Handle, Reach::DeadHandlesOnly, -1 },
    { "OVlaunchexport", Shape::Handle, Reach::DeadHandlesOnly, 0 },
    { "OVlaunchmaximize", Shape::Handle, Reach::DeadHandlesOnly, 0 },
    { "OVlaunchcolordialog", Shape::Handle, Reach::DeadHandlesOnly, -1 },
    { "OVlaunchfontdialog", Shape::Handle, Reach::DeadHandlesOnly, -1 },
    { "OVlaunchtextexport", Shape::HandleFlagFile, Reach::DeadHandlesOnly, 0 },
    { "OVlaunchprintdialog", Shape::HandleFlagSize, Reach::DeadHandlesOnly, 0 },
    { "OVlaunchpopupmenu", Shape::HandlePoint, Reach::DeadHandlesOnly, 0 },
};
// Derived from the array, so a new row is counted without further change.
const size_t kExportCount = sizeof kExports / sizeof kExports[0];

bool LoadApi(const char* pszPath)
{
    g_hModule = LoadLibraryA(pszPath);
    if (!g_hModule) {
        printf("cannot load %s (error %lu)\n", pszPath, (unsigned long)GetLastError());
        return false;
    }
    // A single & evaluates every operand, so one run prints all the missing exports. With && the
    // first miss would skip the remaining lookups and leave their entries null.
    bool ok = Resolve(g_api.Create, "OVcreate") & Resolve(g_api.Destroy, "OVdestroy") &
              Resolve(g_api.NSet, "OVnset") & Resolve(g_api.NGet, "OVnget") & Resolve(g_api.VSet, "OVvset") &
              Resolve(g_api.VGet, "OVvget") & Resolve(g_api.VSetCell, "OVvsetcell") &
              Resolve(g_api.VGetCell, "OVvgetcell") & Resolve(g_api.VSetCellEx, "OVvsetcellEx") &
              Resolve(g_api.VGetCellEx, "OVvgetcellEx") & Resolve(g_api.SzSet, "OVszset") &
              Resolve(g_api.SzGet, "OVszget") & Resolve(g_api.SetGlobal, "OVsetglobal") &
              Resolve(g_api.GetGlobal, "OVgetglobal") & Resolve(g_api.ValidateProperty, "OVValidateProperty") &
              Resolve(g_api.Store, "OVstore") & Resolve(g_api.Load, "OVload") &
              Resolve(g_api.StorePartial, "OVstorepartial") & Resolve(g_api.LoadPartial, "OVloadpartial") &
              Resolve(g_api.Reinitialize, "OVreinitialize") &
              Resolve(g_api.ReinitializeCustoms, "OVreinitializecustoms") &
              Resolve(g_api.ResetImage, "OVresetimage") & Resolve(g_api.GetMeta, "OVgetmeta");
    // Looked up without Resolve and left out of ok: its absence is no error, it only leaves the
    // pointer null, which Measure tests before calling.
    g_api.GdiLive = reinterpret_cast<LONG(WINAPI*)()>(
        reinterpret_cast<void*>(GetProcAddress(g_hModule, "OVfuzzGdiLive")));
    return ok;
}

// Handed out as const, so only this file's LoadApi fills the entries.
const Api& Lib()
{
    return g_api;
}

HMODULE LibModule()
{
    return g_hModule;
}

} // namespace fuzz
