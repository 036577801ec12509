/*
 * Splits a "name,driver,port" printer entry into its parts and uses the Windows spooler to test a
 * printer and fetch its settings. Each spooler query opens the printer by a bounded copy of its
 * name and closes it on every return, so no printer handle outlives a call. Loaded settings sit in
 * one locked global block owned by the settings object, and the orientation is written in after
 * the driver has filled it. A failed load leaves that object empty.
 */
#include "output/printdevice.h"
#include <winspool.h>
#include <cstdio>
#include <cstring>

namespace {

const int kDefaultEntryChars = 199;
const int kDeviceNameChars = 99;
const WORD kRequestSpecVersion = 0x400;
const WORD kRequestSize = 148;

// The device name as the spooler calls take it: a bounded, terminated copy.
struct DeviceName {
    // Names beyond 99 characters are cut and null becomes empty text. The copy also supplies the
    // writable string that OpenPrinterA and DocumentPropertiesA take.
    explicit DeviceName(LPCSTR lpszDevice)
    {
        std::snprintf(sz, sizeof sz, "%.*s", kDeviceNameChars, lpszDevice ? lpszDevice : "");
    }
    char sz[kDeviceNameChars + 1];
};

// A printer opened through the spooler for the lifetime of the object.
class OpenedPrinter {
public:
    explicit OpenedPrinter(LPSTR lpszDevice)
    {
        if (!::OpenPrinterA(lpszDevice, &m_hPrinter, NULL))
            m_hPrinter = NULL;
    }
    ~OpenedPrinter()
    {
        if (m_hPrinter)
            ::ClosePrinter(m_hPrinter);
    }
    OpenedPrinter(const OpenedPrinter&) = delete;
    OpenedPrinter& operator=(const OpenedPrinter&) = delete;
    HANDLE Handle() const { return m_hPrinter; }

private:
    HANDLE m_hPrinter{};
};

// The size of the printer's settings as its driver reports it; 0 or less for none.
LONG SettingsSize(LPSTR lpszDevice, HWND hOwner)
{
    OpenedPrinter printer(lpszDevice);
    if (!printer.Handle())
        return 0;
    // With mode 0 and no buffers the call returns the byte count needed, including the driver's
    // private data behind the public structure.
    return ::DocumentPropertiesA(hOwner, printer.Handle(), lpszDevice, NULL, NULL, 0);
}

// The printer's current settings copied out; the request record goes along
// but is not merged.
LONG CopySettings(LPSTR lpszDevice, HWND hOwner, DEVMODEA* pDevMode)
{
    DEVMODEA request = {};
    std::snprintf((char*)request.dmDeviceName, sizeof request.dmDeviceName, "%s", lpszDevice);
    request.dmSpecVersion = kRequestSpecVersion;
    request.dmSize = kRequestSize;
    OpenedPrinter printer(lpszDevice);
    if (!printer.Handle())
        return -1;
    return ::DocumentPropertiesA(hOwner, printer.Handle(), lpszDevice, pDevMode, &request, DM_OUT_BUFFER);
}

} // namespace

BOOL OvGetEntryField(const CString& strEntry, int nField, CString& strOut)
{
    const int nFirst = strEntry.Find(',');
    const int nLast = strEntry.ReverseFind(',');
    if (nFirst < 0)
        return FALSE;
    const CString strName = strEntry.Left(nFirst);
    // With a single comma, as in "Laser,LPT1:", both positions are 5, so the driver is empty and
    // the port is "LPT1:"; the check keeps the length from becoming -1.
    const CString strDriver = nLast > nFirst ? strEntry.Mid(nFirst + 1, nLast - nFirst - 1) : CString();
    const CString strPort = strEntry.Mid(nLast + 1);
    switch (nField) {
    case 0: strOut = strName; break;
    case 1: strOut = strDriver; break;
    case 2: strOut = strPort; break;
    case 3: strOut = strName + " on " + strPort; break;
    case 4: strOut = strDriver + ".DRV"; break;
    default: return FALSE;
    }
    return TRUE;
}

CString OvDefaultPrinterEntry()
{
    char szEntry[kDefaultEntryChars + 1] = "";
    ::GetProfileStringA("windows", "device", "", szEntry, sizeof szEntry);
    return CString(szEntry);
}

BOOL OvPrinterUsable(LPCSTR lpszDevice)
{
    DeviceName name(lpszDevice);
    OpenedPrinter printer(name.sz);
    if (!printer.Handle())
        return FALSE;
    // The first query passes no buffer and is expected to fail; it is made only for the size it
    // stores here.
    DWORD cbNeeded = 0;
    ::GetPrinterA(printer.Handle(), 2, NULL, 0, &cbNeeded);
    if (cbNeeded == 0)
        return FALSE;
    void* pInfo = ::VirtualAlloc(NULL, cbNeeded, MEM_COMMIT, PAGE_READWRITE);
    if (!pInfo)
        return FALSE;
    const BOOL bGot = ::GetPrinterA(printer.Handle(), 2, (LPBYTE)pInfo, cbNeeded, &cbNeeded);
    ::VirtualFree(pInfo, 0, MEM_RELEASE);
    return bGot;
}

BOOL COvPrinterSettings::Load(LPCSTR lpszDevice, HWND hOwner, int nOrientation)
{
    Release();
    DeviceName name(lpszDevice);
    const LONG cbSettings = SettingsSize(name.sz, hOwner);
    if (cbSettings <= 0)
        return FALSE;
    m_hDevMode = ::GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, (SIZE_T)cbSettings);
    m_pDevMode = m_hDevMode ? static_cast<DEVMODEA*>(::GlobalLock(m_hDevMode)) : NULL;
    // The driver writes through the locked pointer, so locking comes first. A negative result
    // discards the block, and callers never see partly filled settings.
    if (!m_pDevMode || CopySettings(name.sz, hOwner, m_pDevMode) < 0) {
        Release();
        return FALSE;
    }
    OvApplyOrientation(m_pDevMode, nOrientation);
    return TRUE;
}

void COvPrinterSettings::Release()
{
    if (m_pDevMode)
        ::GlobalUnlock(m_hDevMode);
    if (m_hDevMode)
        ::GlobalFree(m_hDevMode);
    m_pDevMode = NULL;
    m_hDevMode = NULL;
}

void OvApplyOrientation(DEVMODEA* pDevMode, int nOrientation)
{
    if (!pDevMode || nOrientation == 0)
        return;
    pDevMode->dmOrientation = nOrientation == 2 ? DMORIENT_PORTRAIT : DMORIENT_LANDSCAPE;
    // The driver heeds dmOrientation only when its bit is set here.
    pDevMode->dmFields |= DM_ORIENTATION;
}
