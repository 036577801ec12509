/*
 * Offers two ways to choose points: picking them in a list, or a count set by a scroll bar.
 * EnableChoice enables the controls of one way and disables those of the other, on loading and on
 * each radio click. On saving, DoDataExchange checks the picks and StoreControls writes the user
 * members. The scroll range, the stepping and the reading of the count share the limits of
 * MinPointsToView and MaxPointsToView. With m_bLimitPointLists set, the list only displays labels:
 * its selection is neither set nor read.
 */
#include "dialogs/pointspage.h"
#include "classlib/app.h"
#include "classlib/ddx.h"
#include "dialogs/pagelists.h"
#include "dialogs/usercopies.h"
#include "engine/basegrph.h"
#include "resources/resource.h"

IMPLEMENT_DYNAMIC(CPointsPage, CCustomPage)

BEGIN_MESSAGE_MAP(CPointsPage, CCustomPage)
    ON_WM_HSCROLL()
    ON_BN_CLICKED(IDC_PT_SEQUENTIAL, OnSequential)
    ON_BN_CLICKED(IDC_PT_SELECTED, OnSelected)
    ON_EN_SETFOCUS(IDC_PT_COUNT, OnSetFocusPointCount)
END_MESSAGE_MAP()

namespace {

const int kChoiceRadios = 2;
const int kOrientationRadios = 3;
const int kHelpIds[] = {IDC_PT_SEQUENTIAL, IDC_PT_SELECTED, IDC_PT_SCROLL, IDC_PT_LIST,
                        IDC_PT_LABELAUTO, IDC_PT_LABELVERTICAL, IDC_PT_LABELHORIZONTAL};

} // namespace

CPointsPage::CPointsPage(RBaseEnt* pChart) : CCustomPage(IDD_POINTSPAGE, pChart) {}

CPointsPage::~CPointsPage() = default;

BaseGrph& CPointsPage::Graph() const
{
    return *static_cast<BaseGrph*>(m_pChart);
}

// The smaller of the chart's limit and its number of points, but at least 1: a limit of 50 with 12
// points gives 12, and no points give 1.
int CPointsPage::MaxPointsToView() const
{
    const BaseGrph& g = Graph();
    const int nMax = g.m_nMaxPointsToView < g.m_nPoints ? g.m_nMaxPointsToView : g.m_nPoints;
    return nMax < 1 ? 1 : nMax;
}

// The lower stop is 2, except when the upper one is 1; a fixed 2 would then turn the range upside
// down.
int CPointsPage::MinPointsToView() const
{
    return MaxPointsToView() == 1 ? 1 : 2;
}

void CPointsPage::FillPage()
{
    BaseGrph& g = Graph();
    HWND hList = ::GetDlgItem(m_hWnd, IDC_PT_LIST);
    // With limited lists both radios are disabled too, so the user cannot switch between the two
    // ways here.
    if (g.m_bLimitPointLists) {
        OvFillLabelList(hList, g.m_aPointLabels, g.m_nPoints < kLimitedLabels ? g.m_nPoints : kLimitedLabels);
        for (int nID : {IDC_PT_SEQUENTIAL, IDC_PT_SELECTED, IDC_PT_LIST})
            ::EnableWindow(::GetDlgItem(m_hWnd, nID), FALSE);
    } else {
        OvFillLabelList(hList, g.m_aPointLabels, g.m_nPoints);
    }
    SetHelpContext(0, OVHELP_SHEET);
    for (int nID : kHelpIds)
        SetHelpContext(nID, OVHELP_POINTS);
}

// The list for chosen points, or the count for consecutive ones.
void CPointsPage::EnableChoice(BOOL bSelected)
{
    // FillPage disabled a limited list for good; without this test, loading a chart with picked
    // points would enable it again.
    if (!Graph().m_bLimitPointLists)
        ::EnableWindow(::GetDlgItem(m_hWnd, IDC_PT_LIST), bSelected);
    ::EnableWindow(::GetDlgItem(m_hWnd, IDC_PT_COUNT), !bSelected);
    ::EnableWindow(::GetDlgItem(m_hWnd, IDC_PT_SCROLL), !bSelected);
}

void CPointsPage::LoadControls()
{
    BaseGrph& g = Graph();
    EnableChoice(g.m_bActiveRandomPoints != 0);
    // Starts from the user's own picks once user settings are in use, and from the chart's picks
    // before that.
    if (!g.m_bLimitPointLists)
        OvSelectListItems(::GetDlgItem(m_hWnd, IDC_PT_LIST),
                          g.m_bUseUserSettings ? g.m_aUserRandomPointsToGraph : g.m_aRandomPointsToGraph);
    CheckRadio(IDC_PT_SEQUENTIAL, kChoiceRadios, g.m_bActiveRandomPoints ? 1 : 0);
    const int nMax = MaxPointsToView();
    // A stored 0 means as many points as possible. With stops 2 and 12, a stored 0 shows 12, 30
    // shows 12 and 1 shows 2.
    int nPos = g.m_nActivePointsToView == 0 ? nMax : g.m_nActivePointsToView;
    if (nPos > nMax)
        nPos = nMax;
    if (nPos < MinPointsToView())
        nPos = MinPointsToView();
    ::SetScrollRange(::GetDlgItem(m_hWnd, IDC_PT_SCROLL), SB_CTL, MinPointsToView(), nMax, FALSE);
    OvShowCount(m_hWnd, IDC_PT_SCROLL, IDC_PT_COUNT, nPos);
    CheckRadio(IDC_PT_LABELAUTO, kOrientationRadios, g.m_nActivePointLabelOrientation);
}

UINT CPointsPage::KeepFlags() const
{
    return OV_KEEP_SUBSET_LIST;
}

void CPointsPage::DoDataExchange(CDataExchange* pDX)
{
    CCustomPage::DoDataExchange(pDX);
    // The check below is for saving only, and a limited list has no selection to check.
    if (!pDX->m_bSaveAndValidate || Graph().m_bLimitPointLists)
        return;
    // Radio index 1 is "Selected"; consecutive points need no check, as OvReadCount holds their
    // count to the limits.
    if (CheckedRadio(IDC_PT_SEQUENTIAL, kChoiceRadios) == 1 &&
        OvListSelectionCount(::GetDlgItem(m_hWnd, IDC_PT_LIST)) < 2) {
        char szText[128] = {0};
        ::LoadStringA(AfxGetResourceHandle(), OVMSG_TWOPOINTS, szText, sizeof szText);
        ::MessageBoxA(m_hWnd, szText, "Error", MB_OK | MB_ICONEXCLAMATION);
        pDX->Fail();
    }
}

void CPointsPage::StoreControls()
{
    BaseGrph& g = Graph();
    g.m_bUserRandomPoints = CheckedRadio(IDC_PT_SEQUENTIAL, kChoiceRadios) == 1 ? 1 : 0;
    // For a limited list the user's stored picks stay untouched instead of being replaced by an
    // empty selection.
    if (!g.m_bLimitPointLists)
        OvReadListSelection(::GetDlgItem(m_hWnd, IDC_PT_LIST), g.m_aUserRandomPointsToGraph);
    const int nCount = OvReadCount(m_hWnd, IDC_PT_COUNT, MinPointsToView(), MaxPointsToView());
    // Showing every point is stored as 0, which LoadControls turns back into the maximum: 12 of 12
    // stores 0, but 50 of 80 stores 50.
    g.m_nUserPointsToView = nCount == g.m_nPoints ? 0 : nCount;
    const int nOrientation = CheckedRadio(IDC_PT_LABELAUTO, kOrientationRadios);
    if (nOrientation >= 0)
        g.m_nUserPointLabelOrientation = nOrientation;
}

void CPointsPage::OnSequential()
{
    EnableChoice(FALSE);
}

void CPointsPage::OnSelected()
{
    EnableChoice(TRUE);
}

void CPointsPage::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar*)
{
    // A scroll bar control does not move its own thumb; the position holds only because
    // OvShowCount sets it, together with the edit.
    HWND hScroll = ::GetDlgItem(m_hWnd, IDC_PT_SCROLL);
    const int nCurrent = ::GetScrollPos(hScroll, SB_CTL);
    OvShowCount(m_hWnd, IDC_PT_SCROLL, IDC_PT_COUNT,
                OvScrollStep(nSBCode, nPos, nCurrent, MinPointsToView(), MaxPointsToView()));
}

// Passes the focus on to the scroll bar, so the count is changed there and not typed.
void CPointsPage::OnSetFocusPointCount()
{
    ::SetFocus(::GetDlgItem(m_hWnd, IDC_PT_SCROLL));
}
