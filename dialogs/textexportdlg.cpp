/*
 * Asks what part of a chart's data to export as text and in which form, and writes the answers
 * into the caller's request. OnInitDialog sets up the data type buttons from the request and fills
 * the subset and point lists from the chart. The click handlers enable the controls that suit the
 * chosen range and style. OnOK copies list selections and radio choices into the request, so the
 * request and its selection arrays must outlive the dialog.
 */
#include "dialogs/textexportdlg.h"
#include "classlib/ctl3d.h"
#include "classlib/ddx.h"
#include "classlib/exceptions.h"
#include "engine/basegrph.h"
#include "framework/helpfile.h"
#include "framework/dialoghelp.h"
#include "resources/resource.h"
#include <cstdio>

namespace {

const int kTitleChars = 48;
const int kLimitedPoints = 15;
const WORD kCtl3dAllControls = 0xFFFF;
// Index i stands for bit i of the request's type mask and for its label i + 1, so the order
// matters.
const int kDataTypeRadios[] = {IDC_TE_DATATYPE1, IDC_TE_DATATYPE2, IDC_TE_DATATYPE3};

// The controls that carry the dialog's help context.
const int kHelpControls[] = {
    IDC_TE_ALLDATA, IDC_TE_SELECTEDDATA, IDC_TE_SUBSETLIST, IDC_TE_POINTLIST, IDC_TE_DATA,
    IDC_TE_DATAANDLABELS, IDC_TE_DATATYPE1, IDC_TE_DATATYPE2, IDC_TE_DATATYPE3, IDC_TE_TABLE,
    IDC_TE_LIST, IDC_TE_SUBSETSPOINTS, IDC_TE_POINTSSUBSETS, IDC_TE_TAB, IDC_TE_COMMA,
    IDC_TE_CURRENTPRECISION, IDC_TE_MAXIMUMPRECISION, IDOK, IDCANCEL, IDC_TE_HELP,
};

} // namespace

BEGIN_MESSAGE_MAP(CTextExportDlg, CDialog)
    ON_BN_CLICKED(IDC_TE_ALLDATA, OnAllData)
    ON_BN_CLICKED(IDC_TE_SELECTEDDATA, OnSelectedData)
    ON_BN_CLICKED(IDC_TE_TABLE, OnTable)
    ON_BN_CLICKED(IDC_TE_LIST, OnList)
    ON_BN_CLICKED(IDC_TE_HELP, OnHelp)
    ON_WM_CLOSE()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CTextExportDlg::CTextExportDlg(TEXTEXPORTREQ* pRequest, CWnd* pOwner, RBaseEnt* pChart)
    : CDialog(IDD_TEXTEXPORT, pOwner), m_b3DDialog(FALSE), m_pRequest(pRequest), m_pChart(pChart),
      m_nRange(0), m_nWhat(1), m_nOrder(0), m_nStyle(0), m_nDataType(0), m_nPrecision(0)
{
}

CTextExportDlg::~CTextExportDlg() = default;

void CTextExportDlg::DoDataExchange(CDataExchange* pDX)
{
    // DDX_Radio numbers the buttons of a group from 0. The order is missing here because its
    // buttons depend on the style; OnOK reads it directly.
    DDX_Radio(pDX, IDC_TE_ALLDATA, m_nRange);
    DDX_Radio(pDX, IDC_TE_DATA, m_nWhat);
    DDX_Radio(pDX, IDC_TE_TABLE, m_nStyle);
    DDX_Radio(pDX, IDC_TE_DATATYPE1, m_nDataType);
    DDX_Radio(pDX, IDC_TE_CURRENTPRECISION, m_nPrecision);
}

BOOL CTextExportDlg::OnInitDialog()
{
    if (m_b3DDialog)
        OvCtl3dSubclassDialog(m_hWnd, kCtl3dAllControls);
    SetTitle();
    // These are set before the base call, which moves the members into the radio buttons through
    // DoDataExchange.
    m_nStyle = 0;
    m_nOrder = 0;
    for (int i = 0; i < 3; ++i)
        if (m_pRequest->dwDataTypeMask & (1u << i))
            ::EnableWindow(::GetDlgItem(m_hWnd, kDataTypeRadios[i]), TRUE);
    CDialog::OnInitDialog();
    ::CheckRadioButton(m_hWnd, IDC_TE_SUBSETSPOINTS, IDC_TE_POINTSSUBSETS, IDC_TE_SUBSETSPOINTS);
    ::CheckRadioButton(m_hWnd, IDC_TE_TAB, IDC_TE_COMMA, IDC_TE_TAB);
    PlaceOnScreen();
    ShowDataTypes();
    m_SubsetList.Attach(::GetDlgItem(m_hWnd, IDC_TE_SUBSETLIST));
    m_PointList.Attach(::GetDlgItem(m_hWnd, IDC_TE_POINTLIST));
    if (!FillLists()) {
        // The result 3 tells the caller that the lists could not be filled, apart from OK and
        // Cancel.
        EndDialog(3);
        return TRUE;
    }
    RegisterHelp();
    return TRUE;
}

void CTextExportDlg::SetTitle()
{
    LPCSTR lpszTitle = m_pChart->m_szMainTitle.IsEmpty() ? (LPCSTR)m_pChart->m_szSubTitle
                                                         : (LPCSTR)m_pChart->m_szMainTitle;
    // "Export " and " Data" take 12 characters, the title at most 48 and the null 1, so 61 of the
    // 64 bytes suffice.
    char szCaption[kTitleChars + 16];
    std::snprintf(szCaption, sizeof szCaption, "Export %.*s Data", kTitleChars, lpszTitle ? lpszTitle : "");
    SetWindowText(szCaption);
}

void CTextExportDlg::PlaceOnScreen()
{
    RECT rc;
    GetWindowRect(&rc);
    const int cx = rc.right - rc.left;
    const int cy = rc.bottom - rc.top;
    // Centred across, with a third of the spare height above: a 400 by 300 dialog on a 1024 by 768
    // screen goes to 312, 156.
    const int x = (::GetSystemMetrics(SM_CXSCREEN) - cx) / 2;
    const int y = (::GetSystemMetrics(SM_CYSCREEN) - cy) / 3;
    ::SetWindowPos(m_hWnd, NULL, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOREDRAW | SWP_NOACTIVATE);
}

void CTextExportDlg::ShowDataTypes()
{
    const LPCSTR aLabels[] = {m_pRequest->lpszDataType1, m_pRequest->lpszDataType2,
                              m_pRequest->lpszDataType3};
    for (int i = 0; i < 3; ++i) {
        HWND hRadio = ::GetDlgItem(m_hWnd, kDataTypeRadios[i]);
        if (!aLabels[i])
            ::ShowWindow(hRadio, SW_HIDE);
        else
            ::SetWindowTextA(hRadio, aLabels[i]);
    }
}

BOOL CTextExportDlg::LimitsPointList() const
{
    // The kind is tested first because a pie chart is not a BaseGrph, and the cast would be
    // invalid for it.
    return m_pChart->m_nObjectType != OV_KIND_PIECHART &&
           static_cast<const BaseGrph*>(m_pChart)->m_bLimitPointLists;
}

BOOL CTextExportDlg::FillLists()
{
    try {
        for (int s = 0; s < m_pChart->m_nSubsets; ++s)
            if (m_SubsetList.AddString(m_pChart->m_aSubsetLabels.GetLabelText(s)) < 0)
                return FALSE;
        const BOOL bLimited = LimitsPointList();
        // With limited lists, 40 points show as 15 and 10 points as 10; the list is then disabled,
        // as it does not offer every point.
        const int nPoints = bLimited && m_pChart->m_nPoints > kLimitedPoints ? kLimitedPoints : m_pChart->m_nPoints;
        for (int p = 0; p < nPoints; ++p)
            if (m_PointList.AddString(m_pChart->m_aPointLabels.GetLabelText(p)) < 0)
                return FALSE;
        if (bLimited)
            m_PointList.EnableWindow(FALSE);
    } catch (const CMemoryException&) {
        return FALSE;
    }
    return TRUE;
}

void CTextExportDlg::RegisterHelp()
{
    OvRegisterDialogHelp(m_hWnd, OVHELP_TEXTEXPORT, kHelpControls);
}

void CTextExportDlg::ForgetHelp()
{
    OvForgetDialogHelp(m_hWnd, kHelpControls);
}

void CTextExportDlg::OnAllData()
{
    m_SubsetList.EnableWindow(FALSE);
    m_PointList.EnableWindow(FALSE);
}

void CTextExportDlg::OnSelectedData()
{
    m_SubsetList.EnableWindow(TRUE);
    // A limited point list stays disabled even when selected data is exported.
    if (!LimitsPointList())
        m_PointList.EnableWindow(TRUE);
}

void CTextExportDlg::OnTable()
{
    // Each style has its own pair of order buttons; the other pair is disabled but keeps its
    // choice for when the user switches back.
    for (int nId : {IDC_TE_SUBSETSPOINTS, IDC_TE_POINTSSUBSETS})
        ::EnableWindow(::GetDlgItem(m_hWnd, nId), TRUE);
    for (int nId : {IDC_TE_TAB, IDC_TE_COMMA})
        ::EnableWindow(::GetDlgItem(m_hWnd, nId), FALSE);
}

void CTextExportDlg::OnList()
{
    for (int nId : {IDC_TE_SUBSETSPOINTS, IDC_TE_POINTSSUBSETS})
        ::EnableWindow(::GetDlgItem(m_hWnd, nId), FALSE);
    for (int nId : {IDC_TE_TAB, IDC_TE_COMMA})
        ::EnableWindow(::GetDlgItem(m_hWnd, nId), TRUE);
}

void CTextExportDlg::OnHelp()
{
    OvShowHelpContext(m_pParentWnd ? m_pParentWnd->GetSafeHwnd() : m_hWnd, OVHELP_TEXTEXPORT);
}

void CTextExportDlg::OnClose()
{
    ForgetHelp();
    CDialog::OnClose();
}

// Ended with Export or Cancel the dialog sees no close message: its help
// contexts go with its window.
void CTextExportDlg::OnDestroy()
{
    ForgetHelp();
    CDialog::OnDestroy();
}

int CTextExportDlg::ReadSelection(CListBox& list, int* pnItems, int nCapacity)
{
    // GetSelCount gives -1 for a list without multiple selection, which ends as 0 items; a count
    // above the capacity is cut to what the caller's array holds.
    int nCount = list.GetSelCount();
    if (nCount > nCapacity)
        nCount = nCapacity;
    return nCount > 0 ? list.GetSelItems(nCount, pnItems) : 0;
}

void CTextExportDlg::OnOK()
{
    // Zero counts stand for all data, so they are set before the range is looked at.
    m_pRequest->nSubsetSel = 0;
    m_pRequest->nPointSel = 0;
    if (::IsDlgButtonChecked(m_hWnd, IDC_TE_SELECTEDDATA) == BST_CHECKED) {
        // The request's arrays need room for one int per subset and one per point, since those
        // totals are the capacities passed.
        m_pRequest->nSubsetSel = ReadSelection(m_SubsetList, m_pRequest->pnSubsetSel, m_pChart->m_nSubsets);
        m_pRequest->nPointSel = ReadSelection(m_PointList, m_pRequest->pnPointSel, m_pChart->m_nPoints);
    }
    // A failed exchange keeps the dialog open, with the selections already written; the next OK
    // starts them again from zero.
    if (!UpdateData(TRUE))
        return;
    const bool bList = m_nStyle == 1;
    // One order field serves both styles: 1 means comma for a list, and points before subsets for
    // a table.
    const int nSecond = bList ? IDC_TE_COMMA : IDC_TE_POINTSSUBSETS;
    m_nOrder = ::IsDlgButtonChecked(m_hWnd, nSecond) == BST_CHECKED ? 1 : 0;
    m_pRequest->nRange = m_nRange;
    m_pRequest->nWhat = m_nWhat;
    m_pRequest->nOrder = m_nOrder;
    m_pRequest->nStyle = m_nStyle;
    m_pRequest->nDataType = m_nDataType;
    m_pRequest->nPrecision = m_nPrecision;
    EndDialog(IDOK);
}
