/*
 * Lets the user choose a printer and hands its names and settings block back to the caller.
 * OnInitDialog lists the printers, selects the default one and then, as every later selection
 * does, goes through TakeEntry and LoadPrinterCaps. TakeEntry splits an entry into device, driver
 * and port names; LoadPrinterCaps loads that device's settings, from which the orientation and
 * paper labels are drawn. Without usable settings OK and Setup are disabled. OnOK reads the print
 * mode and count from the controls before the window goes.
 */
#include "dialogs/printoptionsdlg.h"
#include "dialogs/dialogcommon.h"
#include "classlib/ctl3d.h"
#include "classlib/exceptions.h"
#include "classlib/app.h"
#include "framework/helpfile.h"
#include "resources/resource.h"
#include <winspool.h>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

const int kTitleChars = 48;
const WORD kCtl3dAllControls = 0xFFFF;
// DeviceCapabilities writes names into fixed-width slots, 64 characters for a paper and 24 for a
// bin, so these widths must match it.
const int kPaperNameChars = 64;
const int kBinNameChars = 24;

const int kHelpControls[] = {
    IDC_PO_PRINTER, IDC_PO_PRINTCURRENT, IDC_PO_PRINTREVOLVE, IDC_PO_REVOLVESCROLL,
    IDOK, IDCANCEL, IDC_PO_SETUP, IDC_PO_HELP,
};
const int kRevolveControls[] = {
    IDC_PO_REVOLVEGROUP, IDC_PO_PRINTCURRENT, IDC_PO_PRINTREVOLVE,
    IDC_PO_REVOLVECOUNT, IDC_PO_REVOLVESCROLL, IDC_PO_GRAPHS,
};
const int kHelpControlCount = sizeof kHelpControls / sizeof kHelpControls[0];

// The local and connected printers as entries "name,driver,port".
void AddSpoolerPrinters(CStringArray& aPrinters)
{
    const DWORD dwFlags = PRINTER_ENUM_LOCAL | PRINTER_ENUM_CONNECTIONS;
    DWORD cbNeeded = 0, nReturned = 0;
    ::SetLastError(0);
    // The call without a buffer is expected to fail and report the size needed; success here means
    // there is nothing to list.
    if (::EnumPrintersA(dwFlags, NULL, 2, NULL, 0, &cbNeeded, &nReturned) ||
        ::GetLastError() != ERROR_INSUFFICIENT_BUFFER || cbNeeded == 0)
        return;   // no printers
    void* pBuffer = ::VirtualAlloc(NULL, cbNeeded, MEM_COMMIT, PAGE_READWRITE);
    if (!pBuffer)
        return;
    if (::EnumPrintersA(dwFlags, NULL, 2, (LPBYTE)pBuffer, cbNeeded, &cbNeeded, &nReturned)) {
        const PRINTER_INFO_2A* pInfo = static_cast<const PRINTER_INFO_2A*>(pBuffer);
        // The buffer also holds the strings behind the structures, so this quotient is only an
        // upper bound; it keeps the index inside the buffer.
        const DWORD nFit = cbNeeded / sizeof(PRINTER_INFO_2A);
        for (DWORD i = 0; i < nReturned && i < nFit; ++i) {
            // The name pointers lead into pBuffer, so the text is copied before the release below.
            // A null name becomes an empty field, which keeps the later fields at their numbers.
            CString strEntry(pInfo[i].pPrinterName ? pInfo[i].pPrinterName : "");
            strEntry += ",";
            strEntry += pInfo[i].pDriverName ? pInfo[i].pDriverName : "";
            strEntry += ",";
            strEntry += pInfo[i].pPortName ? pInfo[i].pPortName : "";
            aPrinters.Add(strEntry);
        }
    }
    ::VirtualFree(pBuffer, 0, MEM_RELEASE);
}

} // namespace

BEGIN_MESSAGE_MAP(CPrintOptionsDlg, CDialog)
    ON_CBN_SELCHANGE(IDC_PO_PRINTER, OnPrinterSelChange)
    ON_BN_CLICKED(IDC_PO_SETUP, OnSetup)
    ON_BN_CLICKED(IDC_PO_PRINTCURRENT, OnPrintCurrent)
    ON_BN_CLICKED(IDC_PO_PRINTREVOLVE, OnPrintRevolve)
    ON_EN_SETFOCUS(IDC_PO_REVOLVECOUNT, OnSetFocusRevolveCount)
    ON_WM_HSCROLL()
    ON_BN_CLICKED(IDC_PO_HELP, OnHelp)
    ON_WM_CLOSE()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CPrintOptionsDlg::CPrintOptionsDlg(LPCSTR lpszTitle, BOOL bRevolveOffered, int nRevolveMax,
                                   int nOrientation, CWnd* pOwner)
    : CDialog(IDD_PRINTOPTIONS, pOwner), m_b3DDialog(TRUE), m_pszTitle(lpszTitle),
      m_bRevolveOffered(bRevolveOffered), m_nRevolveMax(nRevolveMax), m_nPrintMode(0),
      m_nRevolveCount(0), m_nOrientation(nOrientation), m_pfnDeviceCapabilities(NULL)
{
}

// The settings block goes with the object only when the caller has not
// taken it; the caller releases it after printing.
CPrintOptionsDlg::~CPrintOptionsDlg() = default;

BOOL CPrintOptionsDlg::OnInitDialog()
{
    if (m_b3DDialog)
        OvCtl3dSubclassDialog(m_hWnd, kCtl3dAllControls);
    CDialog::OnInitDialog();
    OvPlaceDialogOnScreen(m_hWnd);
    SetTitle();
    SetUpRevolve();
    m_aPrinters.RemoveAll();
    m_aPrinters.Add(OvDefaultPrinterEntry());
    ListPrinters();
    FillPrinterList();
    SelectDefaultPrinter();
    // Empty names send LoadPrinterCaps into its unavailable branch, so the dialog still opens,
    // with OK disabled.
    if (!TakeEntry(m_strSelected))
        m_strDevice = m_strDriver = m_strPort = CString();
    LoadPrinterCaps();
    OvRegisterDialogHelp(m_hWnd, OVHELP_PRINT, kHelpControls, kHelpControlCount);
    return TRUE;
}

void CPrintOptionsDlg::SetTitle()
{
    // "Printing " takes 9 characters, the title at most 48 and the null 1, so at most 58 of the 64
    // bytes are used.
    char szCaption[kTitleChars + 16];
    std::snprintf(szCaption, sizeof szCaption, "Printing %.*s", kTitleChars, m_pszTitle ? m_pszTitle : "");
    SetWindowText(szCaption);
}

void CPrintOptionsDlg::SetUpRevolve()
{
    if (!m_bRevolveOffered) {
        for (int nId : kRevolveControls)
            ::ShowWindow(::GetDlgItem(m_hWnd, nId), SW_HIDE);
        return;
    }
    ::CheckRadioButton(m_hWnd, IDC_PO_PRINTCURRENT, IDC_PO_PRINTREVOLVE, IDC_PO_PRINTCURRENT);
    // The count runs from 1 to the maximum and starts at the top: with a maximum of 5, bar and
    // field both open at 5.
    HWND hBar = ::GetDlgItem(m_hWnd, IDC_PO_REVOLVESCROLL);
    ::SetScrollRange(hBar, SB_CTL, 1, m_nRevolveMax, FALSE);
    ::SetScrollPos(hBar, SB_CTL, m_nRevolveMax, FALSE);
    ::SetDlgItemInt(m_hWnd, IDC_PO_REVOLVECOUNT, (UINT)m_nRevolveMax, TRUE);
}

void CPrintOptionsDlg::ListPrinters()
{
    AddSpoolerPrinters(m_aPrinters);
}

CString CPrintOptionsDlg::ShownName(const CString& strEntry) const
{
    // Field 3 is the joined form: "Laser" on "LPT1:" is shown as "Laser on LPT1:", while an entry
    // with "LPT1:" as both name and port is shown as "LPT1:".
    CString strName, strPort, strShown;
    OvGetEntryField(strEntry, 0, strName);
    OvGetEntryField(strEntry, 2, strPort);
    OvGetEntryField(strEntry, strName == strPort ? 0 : 3, strShown);
    return strShown;
}

void CPrintOptionsDlg::FillPrinterList()
{
    HWND hList = ::GetDlgItem(m_hWnd, IDC_PO_PRINTER);
    // The lines must keep the order of the array, because a selection is turned back into an entry
    // by its position alone.
    for (int i = 1; i < m_aPrinters.GetSize(); ++i)
        ::SendMessageA(hList, CB_ADDSTRING, 0, (LPARAM)(LPCSTR)ShownName(m_aPrinters[i]));
}

// The list line of the default printer, compared by the rule of each entry.
void CPrintOptionsDlg::SelectDefaultPrinter()
{
    const CString& strDefault = m_aPrinters[0];
    for (int i = 1; i < m_aPrinters.GetSize(); ++i) {
        CString strName, strPort;
        OvGetEntryField(m_aPrinters[i], 0, strName);
        OvGetEntryField(m_aPrinters[i], 2, strPort);
        // The field is chosen by the listed entry and then read from both sides, so a printer of
        // the same name on another port does not match by name alone.
        const int nField = strName == strPort ? 0 : 3;
        CString strMine, strTheirs;
        OvGetEntryField(m_aPrinters[i], nField, strMine);
        OvGetEntryField(strDefault, nField, strTheirs);
        if (strMine == strTheirs) {
            m_strSelected = m_aPrinters[i];
            ::SendDlgItemMessageA(m_hWnd, IDC_PO_PRINTER, CB_SETCURSEL, (WPARAM)(i - 1), 0);
            return;
        }
    }
}

BOOL CPrintOptionsDlg::TakeEntry(const CString& strEntry)
{
    try {
        // Reading into local copies means that a missing device name, or a failed allocation while
        // reading, leaves the three names as a matching set.
        CString strDevice = m_strDevice, strDriver = m_strDriver, strPort = m_strPort;
        if (!OvGetEntryField(strEntry, 0, strDevice))
            return FALSE;
        OvGetEntryField(strEntry, 1, strDriver);
        OvGetEntryField(strEntry, 2, strPort);
        m_strDevice = strDevice;
        m_strDriver = strDriver;
        m_strPort = strPort;
    } catch (const CMemoryException&) {
        return FALSE;
    }
    return TRUE;
}

void CPrintOptionsDlg::OnPrinterSelChange()
{
    const int nSel = (int)::SendDlgItemMessageA(m_hWnd, IDC_PO_PRINTER, CB_GETCURSEL, 0, 0);
    const int nEntry = nSel + 1;
    if (nEntry >= 0 && nEntry < m_aPrinters.GetSize()) {
        try {
            m_strSelected = m_aPrinters[nEntry];
        } catch (const CMemoryException&) {
        }
    }
    TakeEntry(m_strSelected);
    LoadPrinterCaps();
}

BOOL CPrintOptionsDlg::LoadPrinterCaps()
{
    // The block belongs to the printer chosen before, so it goes first; a failure below then
    // cannot leave another printer's settings in place.
    m_Settings.Release();
    m_pfnDeviceCapabilities = NULL;
    if (!m_strDevice.IsEmpty() && OvPrinterUsable(m_strDevice))
        m_pfnDeviceCapabilities = ::DeviceCapabilitiesA;
    if (!m_pfnDeviceCapabilities) {
        ShowPrinterUnavailable();
        return FALSE;
    }
    if (!LoadDevMode()) {
        // The function pointer is kept only together with loaded settings, since the label code
        // needs both.
        m_pfnDeviceCapabilities = NULL;
        ShowPrinterUnavailable();
        return FALSE;
    }
    UpdatePaperLabels();
    return TRUE;
}

BOOL CPrintOptionsDlg::LoadDevMode()
{
    return m_Settings.Load(m_strDevice, m_hWnd, m_nOrientation);
}

void CPrintOptionsDlg::UpdatePaperLabels()
{
    const DEVMODEA* pDevMode = m_Settings.Get();
    if (!m_pfnDeviceCapabilities || !pDevMode)
        return;
    ::EnableWindow(::GetDlgItem(m_hWnd, IDOK), TRUE);
    ::EnableWindow(::GetDlgItem(m_hWnd, IDC_PO_SETUP), TRUE);
    // DC_ORIENTATION gives the angle between portrait and landscape, such as 90 or 270, and 0 when
    // there is no landscape. On 0 or a failed query portrait is shown, even if the settings say
    // landscape.
    const int nLandscape = (int)m_pfnDeviceCapabilities(m_strDevice, m_strPort, DC_ORIENTATION, NULL, pDevMode);
    if (nLandscape <= 0 || pDevMode->dmOrientation == DMORIENT_PORTRAIT)
        ShowPortrait();
    else
        ShowLandscape();
    ShowPaperName(IDC_PO_PAPERSIZE, DC_PAPERNAMES, DC_PAPERS, kPaperNameChars, pDevMode->dmPaperSize);
    ShowPaperName(IDC_PO_PAPERSOURCE, DC_BINNAMES, DC_BINS, kBinNameChars, pDevMode->dmDefaultSource);
}

// The name whose number is the wanted one; the label stays as it was without one.
void CPrintOptionsDlg::ShowPaperName(int nId, WORD wNamesCap, WORD wNumbersCap, int nNameChars, int nWanted)
{
    const DEVMODEA* pDevMode = m_Settings.Get();
    // Without a buffer the function returns only the number of items, which sizes the buffers
    // below.
    const int nNames = m_pfnDeviceCapabilities(m_strDevice, m_strPort, wNamesCap, NULL, pDevMode);
    const int nNumbers = m_pfnDeviceCapabilities(m_strDevice, m_strPort, wNumbersCap, NULL, pDevMode);
    if (nNames <= 0 || nNumbers <= 0)
        return;
    try {
        std::vector<char> aNames((size_t)nNames * nNameChars + 1, '\0');
        std::vector<WORD> aNumbers((size_t)nNumbers, 0);
        m_pfnDeviceCapabilities(m_strDevice, m_strPort, wNamesCap, aNames.data(), pDevMode);
        m_pfnDeviceCapabilities(m_strDevice, m_strPort, wNumbersCap, (LPSTR)aNumbers.data(), pDevMode);
        for (int i = 0; i < nNumbers && i < nNames; ++i) {
            // The settings hold the number as a signed short, the driver lists unsigned words:
            // 0x8001 arrives as -32767 and the cast makes it 0x8001 again.
            if (aNumbers[i] != (WORD)nWanted)
                continue;
            // Slot i starts at i * nNameChars, so paper name 2 starts at 128. A name that fills
            // its slot has no null, and strnlen keeps it from running into the next one.
            const CString strName(&aNames[(size_t)i * nNameChars],
                                  (int)strnlen(&aNames[(size_t)i * nNameChars], nNameChars));
            ::SetDlgItemTextA(m_hWnd, nId, strName);
            return;
        }
    } catch (const std::bad_alloc&) {
    } catch (const CMemoryException&) {
    }
}

void CPrintOptionsDlg::ShowPrinterUnavailable()
{
    ::EnableWindow(::GetDlgItem(m_hWnd, IDOK), FALSE);
    ::EnableWindow(::GetDlgItem(m_hWnd, IDC_PO_SETUP), FALSE);
    ::SendDlgItemMessageA(m_hWnd, IDC_PO_ICON, STM_SETICON, (WPARAM)::LoadIconA(NULL, IDI_QUESTION), 0);
    for (int nId : {IDC_PO_ORIENTATION, IDC_PO_PAPERSIZE, IDC_PO_PAPERSOURCE})
        ::SetDlgItemTextA(m_hWnd, nId, "Unknown");
}

void CPrintOptionsDlg::ShowOrientation(UINT nIcon, LPCSTR lpszName)
{
    HICON hIcon = ::LoadIconA(AfxGetResourceHandle(), MAKEINTRESOURCEA(nIcon));
    ::SendDlgItemMessageA(m_hWnd, IDC_PO_ICON, STM_SETICON, (WPARAM)hIcon, 0);
    ::SetDlgItemTextA(m_hWnd, IDC_PO_ORIENTATION, lpszName);
}

void CPrintOptionsDlg::ShowPortrait()
{
    ShowOrientation(IDI_OVPORTRAIT, "Portrait");
}

void CPrintOptionsDlg::ShowLandscape()
{
    ShowOrientation(IDI_OVLANDSCAPE, "Landscape");
}

void CPrintOptionsDlg::OnSetup()
{
    DEVMODEA* pDevMode = m_Settings.Get();
    if (!pDevMode || m_strDevice.IsEmpty())
        return;
    char szDevice[100];
    std::snprintf(szDevice, sizeof szDevice, "%.99s", (LPCSTR)m_strDevice);
    HANDLE hPrinter = NULL;
    if (!::OpenPrinterA(szDevice, &hPrinter, NULL))
        return;
    // One block is both input and output: the driver's sheet opens with the present settings and
    // writes the user's choice over them, so the labels must be read again after OK.
    const LONG nResult = ::DocumentPropertiesA(m_hWnd, hPrinter, szDevice, pDevMode, pDevMode,
                                               DM_IN_BUFFER | DM_IN_PROMPT | DM_OUT_BUFFER);
    ::ClosePrinter(hPrinter);
    if (nResult == IDOK)
        UpdatePaperLabels();
}

void CPrintOptionsDlg::EnableRevolve(BOOL bEnable)
{
    ::EnableWindow(::GetDlgItem(m_hWnd, IDC_PO_REVOLVECOUNT), bEnable);
    ::EnableWindow(::GetDlgItem(m_hWnd, IDC_PO_REVOLVESCROLL), bEnable);
}

void CPrintOptionsDlg::OnPrintCurrent()
{
    EnableRevolve(FALSE);
}

void CPrintOptionsDlg::OnPrintRevolve()
{
    EnableRevolve(TRUE);
}

// Passing the focus to the scroll bar keeps the count from being typed, so it stays within the
// bar's range.
void CPrintOptionsDlg::OnSetFocusRevolveCount()
{
    ::SetFocus(::GetDlgItem(m_hWnd, IDC_PO_REVOLVESCROLL));
}

// Bar and field are set together, because OnOK reads the bar while the user sees the field.
void CPrintOptionsDlg::SetRevolvePosition(int nPos)
{
    ::SetScrollPos(::GetDlgItem(m_hWnd, IDC_PO_REVOLVESCROLL), SB_CTL, nPos, TRUE);
    ::SetDlgItemInt(m_hWnd, IDC_PO_REVOLVECOUNT, (UINT)nPos, TRUE);
}

void CPrintOptionsDlg::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar*)
{
    HWND hBar = ::GetDlgItem(m_hWnd, IDC_PO_REVOLVESCROLL);
    const int nCurrent = ::GetScrollPos(hBar, SB_CTL);
    switch (nSBCode) {
    case SB_LINELEFT:
    // A page move counts as a single step, and a step past either end is ignored: at 1, moving
    // left changes nothing.
    case SB_PAGELEFT:
        if (nCurrent > 1)
            SetRevolvePosition(nCurrent - 1);
        break;
    case SB_LINERIGHT:
    case SB_PAGERIGHT:
        if (nCurrent < m_nRevolveMax)
            SetRevolvePosition(nCurrent + 1);
        break;
    case SB_ENDSCROLL:
        SetRevolvePosition(nCurrent);
        break;
    default:
        SetRevolvePosition((int)nPos);
        break;
    }
}

void CPrintOptionsDlg::OnOK()
{
    const int nChecked = ::IsDlgButtonChecked(m_hWnd, IDC_PO_PRINTREVOLVE) == BST_CHECKED ? IDC_PO_PRINTREVOLVE
                         : ::IsDlgButtonChecked(m_hWnd, IDC_PO_PRINTCURRENT) == BST_CHECKED ? IDC_PO_PRINTCURRENT
                                                                                             : 0;
    // The mode is the distance between two ids, so IDC_PO_PRINTREVOLVE must be IDC_PO_PRINTCURRENT
    // + 1 to give 1 for revolve.
    m_nPrintMode = nChecked - IDC_PO_PRINTCURRENT;
    // The position is read whichever mode is chosen, and before the base class ends the dialog.
    m_nRevolveCount = ::GetScrollPos(::GetDlgItem(m_hWnd, IDC_PO_REVOLVESCROLL), SB_CTL);
    CDialog::OnOK();
}

void CPrintOptionsDlg::OnHelp()
{
    OvShowHelpContext(m_pParentWnd ? m_pParentWnd->GetSafeHwnd() : m_hWnd, OVHELP_PRINT);
}

void CPrintOptionsDlg::OnClose()
{
    OvForgetDialogHelp(m_hWnd, kHelpControls, kHelpControlCount);
    CDialog::OnClose();
}

// Ended with OK or Cancel the dialog sees no close message: its help
// contexts go with its window.
void CPrintOptionsDlg::OnDestroy()
{
    OvForgetDialogHelp(m_hWnd, kHelpControls, kHelpControlCount);
    CDialog::OnDestroy();
}
