// The library as the harness sees it: loaded by path, every export looked up
// by name, and the table of exports with the shape of their arguments that
// the campaigns call.
#pragma once
#include <windows.h>
#include "ovgraphs.h"

namespace fuzz {

struct Api {
    LPFNOVCREATE Create;
    LPFNOVDESTROY Destroy;
    LPFNOVNSET NSet;
    LPFNOVNGET NGet;
    LPFNOVVSET VSet;
    LPFNOVVGET VGet;
    LPFNOVVSETCELL VSetCell;
    LPFNOVVGETCELL VGetCell;
    LPFNOVVSETCELLEX VSetCellEx;
    LPFNOVVGETCELLEX VGetCellEx;
    LPFNOVSZSET SzSet;
    LPFNOVSZGET SzGet;
    LPFNOVSETGLOBAL SetGlobal;
    LPFNOVGETGLOBAL GetGlobal;
    LPFNOVVALIDATEPROPERTY ValidateProperty;
    LPFNOVSTORE Store;
    LPFNOVLOAD Load;
    LPFNOVSTOREPARTIAL StorePartial;
    LPFNOVLOADPARTIAL LoadPartial;
    LPFNOVREINITIALIZE Reinitialize;
    LPFNOVREINITIALIZECUSTOMS ReinitializeCustoms;
    LPFNOVRESETIMAGE ResetImage;
    LPFNOVGETMETA GetMeta;
    // The fuzz build's live GDI count; null when the DLL is the shipped one.
    LONG (WINAPI *GdiLive)();
};

// Loads the library and looks up every export; false (with a line on stdout)
// when the library or one of the exports above is missing.
bool LoadApi(const char* pszPath);
const Api& Lib();
HMODULE LibModule();

// How an export of the table is called. Every shape names what the harness
// passes: handles from the campaign's mix, records in guarded memory.
enum class Shape {
    Handle,             // f(HWND)
    HandleInt3,         // f(HWND, int, int)        OVresetimage
    HandleDcMode,       // f(HWND, HDC, int)        OVdrawcursor
    HandlePrint,        // f(HWND, HDC, int, int, int)  OVprintgraph, on a memory DC: never a real page
    HandleSize,         // f(HWND, SIZE*)           clipboard outputs
    HandleSizeFile,     // f(HWND, SIZE*, LPCSTR)   file outputs
    HandlePoint,        // f(HWND, POINT*)          OVlaunchpopupmenu
    HandleFlagFile,     // f(HWND, BOOL, LPCSTR)    OVlaunchtextexport
    HandleFlagSize,     // f(HWND, BOOL, SIZE*)     OVlaunchprintdialog
    HandleRecord,       // f(HWND, void*)           the graph records
    HandleGlobal,       // f(HWND, OVGLOBAL*)
    Msg,                // f(MSG*)                  OVfilterdllmsg
    Void,               // f(void)                  OVprocessdllidle
    Id,                 // f(DWORD)                 OVDebugOutput
    KindId,             // f(DWORD, DWORD)          OVValidateProperty
    SerialFromDate,     // f(double*, const OVDATETIME*, int)
    DateFromSerial,     // f(const double*, OVDATETIME*, int)
    PixelConv,          // OVconvpixeltograph
};

// Whether the export may be given a live chart. Exports that open a modal
// dialog, a menu or a message box wait for a user and are only tried on
// handles that are not charts (they must refuse those at once).
enum class Reach { LiveChart, DeadHandlesOnly };

struct ExportRow {
    const char* pszName;
    Shape shape;
    Reach reach;
    long nRefused;   // the result for a handle that names no chart (the record
                     // exports do nothing and always give 1)
};

// Every export of the interface but the property accessors, the state block
// and the lifecycle, which have campaigns of their own. A new export adds its
// row here.
extern const ExportRow kExports[];
extern const size_t kExportCount;

} // namespace fuzz
