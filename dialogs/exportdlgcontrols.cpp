// The export dialog's controls: which radios are checked, what the format
// and destination enable, the size captions and the physical size shown in
// and read from the size edits.
#include "dialogs/exportdlg.h"
#include "framework/rbaseent.h"
#include "resources/resource.h"
#include <cstdlib>
#include <cstring>

namespace {

// These lists drive both CheckedOf's search and the loops that show or enable a whole group. A
// radio added to the dialog must be added to its list too.
const int kFormats[] = {OVEXPORT_METAFILE, OVEXPORT_BITMAP, OVEXPORT_EMBEDDED, OVEXPORT_TEXTDATA};
const int kDestinations[] = {OVDEST_CLIPBOARD, OVDEST_FILE, OVDEST_PRINTER};
const int kUnits[] = {OVUNIT_NOSPECIFICSIZE, OVUNIT_MILLIMETERS, OVUNIT_INCHES, OVUNIT_POINTS};
const int kPhysicalUnits[] = {OVUNIT_MILLIMETERS, OVUNIT_INCHES, OVUNIT_POINTS};
// The size's labels and edits, hidden for a whole page.
const int kSizeFields[] = {IDC_EX_WIDTHLABEL, IDC_EX_WIDTH, IDC_EX_HEIGHTLABEL, IDC_EX_HEIGHT, IDC_EX_UNITLABEL};

// The chart keeps the physical size in inches; these factors convert it for the edits and back.
const float kMillimetersPerInch = 25.4f;
const float kPointsPerInch = 72.0f;
const int kSizeChars = 9;
const int kSignificantDigits = 7;

// SetSizeCaption tells the three captions apart by their first letter alone, so P, F and N must
// stay different.
const char kPixels[] = "Pixels                   ";
const char kFullPage[] = "Full Page                 ";
const char kNoSpecificSize[] = "No Specific Size                 ";

// Reads at most kSizeChars characters. Text that does not start with a number gives 0, and what
// follows a number is ignored: "12.5 mm" reads as 12.5.
float ReadSizeEdit(HWND hDlg, int nId)
{
    char sz[kSizeChars + 1] = {0};
    ::GetDlgItemTextA(hDlg, nId, sz, sizeof sz);
    return (float)std::atof(sz);
}

void ShowNumber(HWND hDlg, int nId, double value)
{
    char sz[_CVTBUFSIZE];
    // Seven digits hide the rounding of a float factor: 5 inches times 25.4f is about 126.999998,
    // which rounds to 127.
    _gcvt(value, kSignificantDigits, sz);
    ::SetDlgItemTextA(hDlg, nId, sz);
}

} // namespace

// Asks the buttons themselves rather than a member, so the answer is current even in the middle of
// a handler. If several were checked, the first in list order would win.
int CExportDlg::CheckedOf(const int* pnIds, int nIds) const
{
    for (int i = 0; i < nIds; ++i)
        if (::IsDlgButtonChecked(m_hWnd, pnIds[i]) == BST_CHECKED)
            return pnIds[i];
    return 0;
}

int CExportDlg::CheckedFormat() const
{
    return CheckedOf(kFormats, (int)(sizeof kFormats / sizeof kFormats[0]));
}

int CExportDlg::CheckedDestination() const
{
    return CheckedOf(kDestinations, (int)(sizeof kDestinations / sizeof kDestinations[0]));
}

int CExportDlg::CheckedUnit() const
{
    return CheckedOf(kUnits, (int)(sizeof kUnits / sizeof kUnits[0]));
}

void CExportDlg::Enable(int nId, BOOL bEnable)
{
    ::EnableWindow(::GetDlgItem(m_hWnd, nId), bEnable);
}

void CExportDlg::Show(int nId, BOOL bShow)
{
    ::ShowWindow(::GetDlgItem(m_hWnd, nId), bShow ? SW_SHOW : SW_HIDE);
}

void CExportDlg::SetCheck(int nId, BOOL bChecked)
{
    ::CheckDlgButton(m_hWnd, nId, bChecked ? BST_CHECKED : BST_UNCHECKED);
}

void CExportDlg::EnableFileName(BOOL bEnable)
{
    Enable(IDC_EX_BROWSE, bEnable);
    Enable(IDC_EX_FILENAME, bEnable);
}

void CExportDlg::SetSizeCaption(char chFirst, LPCSTR lpszCaption)
{
    HWND hRadio = ::GetDlgItem(m_hWnd, OVUNIT_NOSPECIFICSIZE);
    // Room for one character and the end, which is all the comparison needs.
    char sz[2] = {0};
    ::GetWindowTextA(hRadio, sz, sizeof sz);
    // The caption is already the right one, so the radio is not repainted. Otherwise drawing is
    // held off while the text changes, and the control is then painted at once.
    if (sz[0] == chFirst)
        return;
    ::SendMessageA(hRadio, WM_SETREDRAW, FALSE, 0);
    ::SetWindowTextA(hRadio, lpszCaption);
    ::SendMessageA(hRadio, WM_SETREDRAW, TRUE, 0);
    ::InvalidateRect(hRadio, NULL, TRUE);
    ::UpdateWindow(hRadio);
}

// Brings the dialog in line with the checked radios and is the last step of the radio handlers.
// They must set checks and enabling first, because the state is read here at the start.
void CExportDlg::UpdateControls()
{
    const int nFormat = CheckedFormat();
    const int nDestination = CheckedDestination();
    const int nUnit = CheckedUnit();
    const BOOL bPrinter = nDestination == OVDEST_PRINTER;
    const BOOL bText = nFormat == OVEXPORT_TEXTDATA;
    ::SetDlgItemTextA(m_hWnd, IDOK, bPrinter ? "Print..." : bText ? "Export..." : "Export");
    // Text data has no size, so the whole size group is hidden and the captions are left for the
    // next format that shows them.
    if (bText) {
        for (int nId : kUnits)
            Show(nId, FALSE);
        for (int nId : kSizeFields)
            Show(nId, FALSE);
        Show(IDC_EX_SIZEGROUP, FALSE);
        return;
    }
    if (nFormat == OVEXPORT_BITMAP) {
        SetSizeCaption('P', kPixels);
        // Bitmaps are sized in pixels only. CheckDlgButton changes just the button it is given, so
        // the physical units are unchecked one by one as well as disabled.
        SetCheck(OVUNIT_NOSPECIFICSIZE, TRUE);
        for (int nId : kPhysicalUnits) {
            SetCheck(nId, FALSE);
            Enable(nId, FALSE);
        }
        ::SetDlgItemTextA(m_hWnd, IDC_EX_UNITLABEL, "Pixels");
    } else {
        if (bPrinter)
            SetSizeCaption('F', kFullPage);
        else
            SetSizeCaption('N', kNoSpecificSize);
        // This label stays when no physical unit is checked; the tests below replace it with the
        // unit's name.
        LPCSTR lpszLabel = bPrinter ? " " : "Units";
        if (nUnit == OVUNIT_MILLIMETERS)
            lpszLabel = "Millimeters";
        else if (nUnit == OVUNIT_INCHES)
            lpszLabel = "Inches";
        else if (nUnit == OVUNIT_POINTS)
            lpszLabel = "Points";
        ::SetDlgItemTextA(m_hWnd, IDC_EX_UNITLABEL, lpszLabel);
        // Undoes the disabling that the bitmap format leaves behind.
        for (int nId : kPhysicalUnits)
            Enable(nId, TRUE);
    }
    // Undoes the hiding done for text data or for a full page, before the test below decides about
    // the page again.
    for (int nId : kUnits)
        Show(nId, TRUE);
    for (int nId : kSizeFields)
        Show(nId, TRUE);
    Show(IDC_EX_SIZEGROUP, TRUE);
    // The unit is asked for again because the bitmap branch may have changed it since nUnit was
    // read. A printer without a physical unit fills the page, so there is no size to type.
    if (bPrinter && CheckedUnit() == OVUNIT_NOSPECIFICSIZE)
        for (int nId : kSizeFields)
            Show(nId, FALSE);
}

void CExportDlg::OnMetaFile()
{
    // A metafile can go to every destination; this lifts the limits set by the other formats. The
    // checked destination does not change, so the file name controls keep their state.
    for (int nId : kDestinations)
        Enable(nId, TRUE);
    UpdateControls();
}

void CExportDlg::LeavePrinter()
{
    Enable(OVDEST_CLIPBOARD, TRUE);
    Enable(OVDEST_FILE, TRUE);
    // An export bound for the printer is moved to a file. This must come before the printer is
    // unchecked, and before the next line, which reads the File radio to set the file name
    // controls.
    if (::IsDlgButtonChecked(m_hWnd, OVDEST_PRINTER) == BST_CHECKED)
        SetCheck(OVDEST_FILE, TRUE);
    EnableFileName(::IsDlgButtonChecked(m_hWnd, OVDEST_FILE) == BST_CHECKED);
    SetCheck(OVDEST_PRINTER, FALSE);
    Enable(OVDEST_PRINTER, FALSE);
    UpdateControls();
}

void CExportDlg::OnBitmap()
{
    LeavePrinter();
}

void CExportDlg::OnTextData()
{
    LeavePrinter();
}

// An embedded object goes to the clipboard only: that radio is checked, and the other two are
// unchecked and disabled until another format enables them again.
void CExportDlg::OnEmbeddedObject()
{
    Enable(OVDEST_CLIPBOARD, TRUE);
    SetCheck(OVDEST_CLIPBOARD, TRUE);
    for (int nId : {OVDEST_FILE, OVDEST_PRINTER}) {
        SetCheck(nId, FALSE);
        Enable(nId, FALSE);
    }
    EnableFileName(FALSE);
    UpdateControls();
}

void CExportDlg::OnClipboard()
{
    EnableFileName(FALSE);
    UpdateControls();
}

void CExportDlg::OnFile()
{
    EnableFileName(TRUE);
    UpdateControls();
}

void CExportDlg::OnPrinter()
{
    EnableFileName(FALSE);
    UpdateControls();
}

// Turns the chart's inches into the unit of fFactor: a width of 4 inches with 72 points per inch
// shows as 288. UpdateControls then brings back size fields hidden for a full page.
void CExportDlg::ShowPhysicalSize(float fFactor)
{
    ShowNumber(m_hWnd, IDC_EX_WIDTH, (double)m_pChart->m_fExportWidth * (double)fFactor);
    ShowNumber(m_hWnd, IDC_EX_HEIGHT, (double)m_pChart->m_fExportHeight * (double)fFactor);
    UpdateControls();
}

void CExportDlg::OnMillimeters()
{
    ShowPhysicalSize(kMillimetersPerInch);
}

void CExportDlg::OnInches()
{
    ShowPhysicalSize(1.0f);
}

void CExportDlg::OnPoints()
{
    ShowPhysicalSize(kPointsPerInch);
}

void CExportDlg::OnNoSpecificSize()
{
    UpdateControls();
}

// The size typed in a physical unit is kept in inches, so another unit can
// show it.
void CExportDlg::OnKillFocusSize()
{
    const float fWidth = ReadSizeEdit(m_hWnd, IDC_EX_WIDTH);
    const float fHeight = ReadSizeEdit(m_hWnd, IDC_EX_HEIGHT);
    // A click on another unit takes the focus from the edit before the radio changes, so the
    // number is still converted by the unit it was typed in: 144 points are kept as 2 inches.
    switch (CheckedUnit()) {
    case OVUNIT_MILLIMETERS:
        m_pChart->m_fExportWidth = fWidth / kMillimetersPerInch;
        m_pChart->m_fExportHeight = fHeight / kMillimetersPerInch;
        break;
    case OVUNIT_INCHES:
        m_pChart->m_fExportWidth = fWidth;
        m_pChart->m_fExportHeight = fHeight;
        break;
    case OVUNIT_POINTS:
        m_pChart->m_fExportWidth = fWidth / kPointsPerInch;
        m_pChart->m_fExportHeight = fHeight / kPointsPerInch;
        break;
    // A size without a physical unit leaves the chart's inches alone, so an opening width of 1000
    // is not taken for 1000 inches.
    default:
        break;
    }
}
