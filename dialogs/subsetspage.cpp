/*
 * Shows which subsets are graphed and how many scroll along, and stores both as the user's own
 * settings on the graph. The scroll bar is the only way to change the count, as the count field
 * hands its focus to the bar. StoreControls reads the count back from the field, so bar and field
 * must be updated together through OvShowCount.
 */
#include "dialogs/subsetspage.h"
#include "dialogs/pagelists.h"
#include "dialogs/usercopies.h"
#include "engine/basegrph.h"
#include "resources/resource.h"

IMPLEMENT_DYNAMIC(CSubsetsPage, CCustomPage)

BEGIN_MESSAGE_MAP(CSubsetsPage, CCustomPage)
    ON_WM_HSCROLL()
    ON_EN_SETFOCUS(IDC_SP_COUNT, OnSetFocusScrollCount)
END_MESSAGE_MAP()

CSubsetsPage::CSubsetsPage(RBaseEnt* pChart) : CCustomPage(IDD_SUBSETSPAGE, pChart) {}

CSubsetsPage::~CSubsetsPage() = default;

BaseGrph& CSubsetsPage::Graph() const
{
    return *static_cast<BaseGrph*>(m_pChart);
}

void CSubsetsPage::FillPage()
{
    BaseGrph& g = Graph();
    OvFillLabelList(::GetDlgItem(m_hWnd, IDC_SP_LIST), g.m_aSubsetLabels, g.m_nSubsets);
    SetHelpContext(0, OVHELP_SHEET);
    SetHelpContext(IDC_SP_LIST, OVHELP_SUBSETS);
    SetHelpContext(IDC_SP_SCROLL, OVHELP_SUBSETS);
}

void CSubsetsPage::LoadControls()
{
    BaseGrph& g = Graph();
    HWND hScroll = ::GetDlgItem(m_hWnd, IDC_SP_SCROLL);
    ::SetScrollRange(hScroll, SB_CTL, 0, kMaxScrolling, FALSE);
    OvShowCount(m_hWnd, IDC_SP_SCROLL, IDC_SP_COUNT, g.m_nActiveScrollingSubsets);
    HWND hList = ::GetDlgItem(m_hWnd, IDC_SP_LIST);
    // Controls are only ever disabled here: a zoomed graph with more than one axis group locks all
    // three, while a graph without subset scrolling still lets the subsets be chosen.
    if (g.m_aSubsetsPerAxis.GetSize() > 1 && g.m_bZoomed)
        for (int nID : {IDC_SP_LIST, IDC_SP_COUNT, IDC_SP_SCROLL})
            ::EnableWindow(::GetDlgItem(m_hWnd, nID), FALSE);
    if (g.m_bNoSubsetScrolling)
        for (int nID : {IDC_SP_COUNT, IDC_SP_SCROLL})
            ::EnableWindow(::GetDlgItem(m_hWnd, nID), FALSE);
    // The user's selection is shown only once user settings are in use; until then the graph's own
    // list is the starting point.
    OvSelectListItems(hList, g.m_bUseUserSettings ? g.m_aUserRandomSubsetsToGraph : g.m_aRandomSubsetsToGraph);
}

UINT CSubsetsPage::KeepFlags() const
{
    return OV_KEEP_POINT_LIST;
}

void CSubsetsPage::StoreControls()
{
    BaseGrph& g = Graph();
    OvReadListSelection(::GetDlgItem(m_hWnd, IDC_SP_LIST), g.m_aUserRandomSubsetsToGraph);
    g.m_nUserScrollingSubsets = OvReadCount(m_hWnd, IDC_SP_COUNT, 0, kMaxScrolling);
}

void CSubsetsPage::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar*)
{
    HWND hScroll = ::GetDlgItem(m_hWnd, IDC_SP_SCROLL);
    const int nCurrent = ::GetScrollPos(hScroll, SB_CTL);
    // The new position is kept within 0 to 14, the same limits that StoreControls applies.
    OvShowCount(m_hWnd, IDC_SP_SCROLL, IDC_SP_COUNT, OvScrollStep(nSBCode, nPos, nCurrent, 0, kMaxScrolling));
}

void CSubsetsPage::OnSetFocusScrollCount()
{
    ::SetFocus(::GetDlgItem(m_hWnd, IDC_SP_SCROLL));
}
