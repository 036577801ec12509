// The export dialog's opening, data exchange, help and closing; the radio
// handlers are in exportdlgcontrols.cpp, the confirmation and Browse in
// exportdlgok.cpp.
#include "dialogs/exportdlg.h"
#include "classlib/ctl3d.h"
#include "classlib/ddx.h"
#include "classlib/dcwindow.h"
#include "classlib/exceptions.h"
#include "framework/dialoghelp.h"
#include "framework/helpfile.h"
#include "framework/rbaseent.h"
#include "framework/truncproduct.h"
#include "resources/resource.h"
#include <cstdio>

namespace {

const WORD kCtl3dAllControls = 0xFFFF;
// Longest part of the chart's title that the caption shows. SetTitle's buffer has 16 more, enough
// for "Exporting " and the end: 10 + 48 + 1 = 59 of 64.
const int kTitleChars = 48;
// A chart without a client width opens at the proportions of a square.
const float kOpeningWidth = 1000.0f;

// RegisterHelp and ForgetHelp take the same list, so what is registered for the window is also
// what is forgotten.
const int kHelpControls[] = {
    OVEXPORT_METAFILE, OVEXPORT_BITMAP, OVEXPORT_EMBEDDED, OVEXPORT_TEXTDATA, OVDEST_CLIPBOARD, OVDEST_FILE,
    OVDEST_PRINTER, IDC_EX_BROWSE, OVUNIT_NOSPECIFICSIZE, OVUNIT_MILLIMETERS, OVUNIT_INCHES, OVUNIT_POINTS,
    IDC_EX_WIDTH, IDC_EX_HEIGHT, IDOK, IDCANCEL, IDC_EX_HELP,
};

} // namespace

BEGIN_MESSAGE_MAP(CExportDlg, CDialog)
    ON_BN_CLICKED(OVEXPORT_METAFILE, OnMetaFile)
    ON_BN_CLICKED(OVEXPORT_BITMAP, OnBitmap)
    ON_BN_CLICKED(OVEXPORT_EMBEDDED, OnEmbeddedObject)
    ON_BN_CLICKED(OVEXPORT_TEXTDATA, OnTextData)
    ON_BN_CLICKED(OVDEST_CLIPBOARD, OnClipboard)
    ON_BN_CLICKED(OVDEST_FILE, OnFile)
    ON_BN_CLICKED(OVDEST_PRINTER, OnPrinter)
    ON_BN_CLICKED(IDC_EX_BROWSE, OnBrowse)
    ON_BN_CLICKED(OVUNIT_NOSPECIFICSIZE, OnNoSpecificSize)
    ON_BN_CLICKED(OVUNIT_MILLIMETERS, OnMillimeters)
    ON_BN_CLICKED(OVUNIT_INCHES, OnInches)
    ON_BN_CLICKED(OVUNIT_POINTS, OnPoints)
    ON_EN_KILLFOCUS(IDC_EX_WIDTH, OnKillFocusSize)
    ON_EN_KILLFOCUS(IDC_EX_HEIGHT, OnKillFocusSize)
    ON_EN_SETFOCUS(IDC_EX_FILENAME, OnSetFocusFileName)
    ON_BN_CLICKED(IDC_EX_HELP, OnHelp)
    ON_WM_CLOSE()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CExportDlg::CExportDlg(CWnd* pOwner, RBaseEnt* pChart)
    : CDialog(IDD_EXPORT, pOwner), m_fWidth(0), m_fHeight(0), m_pChart(pChart), m_fInitialWidth(0),
      m_fInitialHeight(0), m_nFormat(OVEXPORT_METAFILE), m_nDestination(OVDEST_CLIPBOARD),
      m_nUnit(OVUNIT_NOSPECIFICSIZE)
{
}

// OnOK's UpdateData(TRUE) comes here to read the three edits into the members. The radios are not
// exchanged: OnOK reads them through the Checked methods.
void CExportDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, IDC_EX_FILENAME, m_strExportFile);
    DDX_Text(pDX, IDC_EX_WIDTH, m_fWidth);
    DDX_Text(pDX, IDC_EX_HEIGHT, m_fHeight);
}

// The radios are checked before UpdateControls, which derives captions and visibility from them.
// The opening size is written after the base class call, so that a data exchange made there cannot
// put the zero members over it.
BOOL CExportDlg::OnInitDialog()
{
    if (m_pChart->m_b3DDialogs)
        OvCtl3dSubclassDialog(m_hWnd, kCtl3dAllControls);
    CDialog::OnInitDialog();
    PlaceOnScreen();
    SetTitle();
    ::CheckRadioButton(m_hWnd, OVEXPORT_METAFILE, OVEXPORT_TEXTDATA, OVEXPORT_METAFILE);
    ::CheckRadioButton(m_hWnd, OVDEST_CLIPBOARD, OVDEST_PRINTER, OVDEST_CLIPBOARD);
    ::CheckRadioButton(m_hWnd, OVUNIT_NOSPECIFICSIZE, OVUNIT_POINTS, OVUNIT_NOSPECIFICSIZE);
    // The clipboard is the opening destination. While disabled, the edit cannot take the focus,
    // which would open Browse.
    EnableFileName(FALSE);
    Show(OVEXPORT_EMBEDDED, FALSE);
    ShowOpeningSize();
    UpdateControls();
    try {
        RegisterHelp();
    } catch (const CException&) {
        // 3 is not IDOK, so LaunchExport does not dispatch an export for a dialog that ended this
        // way.
        EndDialog(3);
    }
    return TRUE;
}

void CExportDlg::PlaceOnScreen()
{
    RECT rc;
    GetWindowRect(&rc);
    // Centred across, with a third of the free height above. On a 1024 by 768 screen a 400 by 300
    // dialog goes to x = 312, y = 156.
    const int x = (::GetSystemMetrics(SM_CXSCREEN) - (rc.right - rc.left)) / 2;
    const int y = (::GetSystemMetrics(SM_CYSCREEN) - (rc.bottom - rc.top)) / 3;
    ::SetWindowPos(m_hWnd, NULL, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOREDRAW | SWP_NOACTIVATE);
}

void CExportDlg::SetTitle()
{
    // The subtitle stands in when the main title is empty; the precision in the format below cuts
    // either one to kTitleChars.
    LPCSTR lpszTitle = m_pChart->m_szMainTitle.IsEmpty() ? (LPCSTR)m_pChart->m_szSubTitle
                                                         : (LPCSTR)m_pChart->m_szMainTitle;
    char szCaption[kTitleChars + 16];
    std::snprintf(szCaption, sizeof szCaption, "Exporting %.*s", kTitleChars, lpszTitle ? lpszTitle : "");
    SetWindowText(szCaption);
}

// The client's proportions as 1000 by the height they give; the chart also
// records its client size in inches for the physical units.
void CExportDlg::ShowOpeningSize()
{
    try {
        CClientDC dc(m_pChart->m_hWnd);
        m_pChart->ComputeClientInches(&dc);
    } catch (const CResourceException&) {
        // Without a device context the inches cannot be computed, so only the client extent is
        // asked for.
        m_pChart->GetClientExtent();
    }
    m_fInitialWidth = (float)m_pChart->m_nClientWidth;
    m_fInitialHeight = (float)m_pChart->m_nClientHeight;
    if (m_fInitialWidth > 0) {
        const float r = 1.0f / m_fInitialWidth;
        // The height per 1000 of width: a client of 1024 by 768 gives 768 / 1024 * 1000 = 750,
        // shown as 1000 by 750. The test above keeps a zero width out of the division.
        m_fInitialHeight = (float)OvTruncToInt((double)m_fInitialHeight * (double)r * 1000.0);
    } else {
        m_fInitialHeight = kOpeningWidth;
    }
    m_fInitialWidth = kOpeningWidth;
    ::SetDlgItemInt(m_hWnd, IDC_EX_WIDTH, (UINT)OvTruncToInt(m_fInitialWidth), FALSE);
    ::SetDlgItemInt(m_hWnd, IDC_EX_HEIGHT, (UINT)OvTruncToInt(m_fInitialHeight), FALSE);
}

void CExportDlg::RegisterHelp()
{
    OvRegisterDialogHelp(m_hWnd, OVHELP_EXPORT, kHelpControls);
}

// Called from OnClose and from OnDestroy, so a dialog that gets a close message passes here twice
// before it is gone.
void CExportDlg::ForgetHelp()
{
    OvForgetDialogHelp(m_hWnd, kHelpControls);
}

void CExportDlg::OnHelp()
{
    // Help is shown for the parent's window if there is one, and for the dialog's own window
    // otherwise.
    OvShowHelpContext(m_pParentWnd ? m_pParentWnd->GetSafeHwnd() : m_hWnd, OVHELP_EXPORT);
}

void CExportDlg::OnClose()
{
    ForgetHelp();
    CDialog::OnClose();
}

// Ended with Export or Cancel the dialog sees no close message: its help
// contexts go with its window.
void CExportDlg::OnDestroy()
{
    ForgetHelp();
    CDialog::OnDestroy();
}
