// What the print paths know of printers: printer entries ("name,driver,port")
// and their fields, the default printer, whether the spooler can use a
// printer, and the printer settings block with the chart's orientation.
#pragma once
#include <windows.h>
#include "classlib/string.h"

// Fields of a printer entry: 0 the name (before the first comma), 1 the driver
// (between the first and the last comma), 2 the port (after the last comma),
// 3 name + " on " + port, 4 driver + ".DRV". An entry without a comma, or an
// unknown field, leaves strOut as it was and gives FALSE.
BOOL OvGetEntryField(const CString& strEntry, int nField, CString& strOut);

// The "device" entry of the "windows" section of the system profile (at most
// 199 characters); empty when there is none.
CString OvDefaultPrinterEntry();

// TRUE when the spooler opens the printer (its name cut to 99 characters) and
// reports its level-2 information.
BOOL OvPrinterUsable(LPCSTR lpszDevice);

// The printer's current settings in a movable block, locked. Orientation: 0
// keeps the printer's, 2 portrait, any other value landscape.
class COvPrinterSettings {
public:
    COvPrinterSettings() = default;
    ~COvPrinterSettings() { Release(); }
    COvPrinterSettings(const COvPrinterSettings&) = delete;
    COvPrinterSettings& operator=(const COvPrinterSettings&) = delete;

    // Releases what is held, then asks the driver (hOwner its owner window,
    // may be null); FALSE, holding nothing, when the settings cannot be had.
    BOOL Load(LPCSTR lpszDevice, HWND hOwner, int nOrientation);
    void Release();
    DEVMODEA* Get() const { return m_pDevMode; }

    HGLOBAL m_hDevMode{};
    DEVMODEA* m_pDevMode{};
};

// Sets the orientation into the settings (with its field bit) as above.
void OvApplyOrientation(DEVMODEA* pDevMode, int nOrientation);
