/*
 * Edits the methods of all axes through two list boxes that show one axis at a time. LoadControls
 * copies the chart's active methods into m_nMethods and m_nComparisons; an axis radio shows that
 * axis's pair, a selection change writes the picked code back into the arrays, and StoreControls
 * hands the arrays to the chart's user members. Lists and arrays meet in a numeric code that the
 * entry's text ends with, so the string resources must carry it. FillPage has to fill the lists
 * before LoadControls can select anything in them.
 */
#include "dialogs/plotstylepage.h"
#include "resources/resource.h"
#include <cctype>
#include <cstring>

IMPLEMENT_DYNAMIC(CPlotStylePage, CCustomPage)

BEGIN_MESSAGE_MAP(CPlotStylePage, CCustomPage)
    ON_BN_CLICKED(IDC_PS_AXIS1, OnAxis1)
    ON_BN_CLICKED(IDC_PS_AXIS2, OnAxis2)
    ON_BN_CLICKED(IDC_PS_AXIS3, OnAxis3)
    ON_BN_CLICKED(IDC_PS_AXIS4, OnAxis4)
    ON_BN_CLICKED(IDC_PS_AXIS5, OnAxis5)
    ON_BN_CLICKED(IDC_PS_AXIS6, OnAxis6)
    ON_LBN_SELCHANGE(IDC_PS_METHODS, OnPlotMethodSelChange)
    ON_LBN_SELCHANGE(IDC_PS_COMPARISONMETHODS, OnComparisonMethodSelChange)
END_MESSAGE_MAP()

namespace {

// The code by which ShowAxisMethods finds the high-low entry it has to replace.
const int kHighLowCode = 11;
// Size of the text buffers, null included. LB_GETTEXT is given no buffer size, so each reader asks
// for the length first and passes over entries of 256 characters or more.
const int kEntryChars = 256;
const char kIllegalPlotType[] = "Illegal Plot Type";

// There is no value for the comparison list alone: each entry offered goes into the main list, and
// kBoth adds it to the other as well.
enum Lists { kMain = 1, kBoth = 3 };

// An entry of the lists, offered when the chart allows it.
struct MethodEntry {
    UINT nStringID;
    BOOL BaseGrph::*pAllowed;   // null: the stacking entries, offered unless m_bNoStacking
    // Offered only when IsGraph() holds, even if the chart's own flag allows the method.
    bool bGraphOnly;
    int nLists;
};

// Entries are added to the lists in this order.
const MethodEntry kEntries[] = {
    {IDS_METHOD_LINE, &BaseGrph::m_bAllowLine, false, kBoth},
    {IDS_METHOD_BAR, &BaseGrph::m_bAllowBar, false, kMain},
    {IDS_METHOD_HORZBAR, &BaseGrph::m_bAllowHorzBar, true, kMain},
    {IDS_METHOD_POINTS, &BaseGrph::m_bAllowPoint, false, kBoth},
    {IDS_METHOD_AREA, &BaseGrph::m_bAllowArea, false, kMain},
    {IDS_METHOD_AREASTACKED, nullptr, false, kMain},
    {IDS_METHOD_AREAPERCENT, nullptr, false, kMain},
    {IDS_METHOD_BARSTACKED, nullptr, false, kMain},
    {IDS_METHOD_BARPERCENT, nullptr, false, kMain},
    {IDS_METHOD_BESTFITLINE, &BaseGrph::m_bAllowBestFitLine, false, kBoth},
    {IDS_METHOD_BESTFITLINE2, &BaseGrph::m_bAllowBestFitLine2, true, kBoth},
    {IDS_METHOD_BESTFITCURVE, &BaseGrph::m_bAllowBestFitCurve, false, kBoth},
    {IDS_METHOD_BESTFITCURVE2, &BaseGrph::m_bAllowBestFitCurve2, true, kBoth},
    {IDS_METHOD_POINTSLINE, &BaseGrph::m_bAllowPointsLine, false, kBoth},
    {IDS_METHOD_POINTSSPLINE, &BaseGrph::m_bAllowPointsSpline, false, kBoth},
    {IDS_METHOD_SPLINE, &BaseGrph::m_bAllowSpline, false, kBoth},
    {IDS_METHOD_HISTOGRAM, &BaseGrph::m_bAllowHistogram, true, kMain},
};

// The high-low entry of a style when the list is first filled; 0 for the text
// of a style the lists do not know.
UINT FirstHighLowEntry(int nStyle)
{
    switch (nStyle) {
    case 1:
    case 2:
        return IDS_METHOD_HIGHLOW;
    case 3:
        return IDS_METHOD_HIGHLOWCLOSE;
    case 4:
        return IDS_METHOD_OHLC;
    case 5:
        return IDS_METHOD_BOXPLOT;
    default:
        return 0;
    }
}

// The high-low entry an axis shows in the graph's list.
UINT AxisHighLowEntry(int nStyle)
{
    // Unlike FirstHighLowEntry this has no "unknown" result: a style such as 7 gives the plain
    // high-low entry, so the caller can add the string without a test.
    switch (nStyle) {
    case 3:
        return IDS_METHOD_HIGHLOWCLOSE;
    case 4:
        return IDS_METHOD_OHLC;
    case 5:
        return IDS_METHOD_BOXPLOT;
    default:
        return IDS_METHOD_HIGHLOW;
    }
}

} // namespace

CPlotStylePage::CPlotStylePage(RBaseEnt* pChart)
    : CCustomPage(IDD_PLOTSTYLEPAGE, pChart), m_nMethods{}, m_nComparisons{}
{
}

CPlotStylePage::~CPlotStylePage() = default;

// An unchecked cast: the chart given to the constructor must derive from BaseGrph.
BaseGrph& CPlotStylePage::Graph() const
{
    return *static_cast<BaseGrph*>(m_pChart);
}

BOOL CPlotStylePage::IsGraph() const
{
    return m_pChart->m_nObjectType == OV_KIND_GRAPH;
}

// Reads a code of one or two digits from the end of the text. An ending of "11" gives 11 and " 3"
// gives 3, while "x3", a last character that is no digit, a null pointer or a text under two
// characters gives -1.
int CPlotStylePage::EntryCode(LPCSTR lpszEntry)
{
    const size_t nLength = lpszEntry ? std::strlen(lpszEntry) : 0;
    if (nLength < 2)
        return -1;
    const char chTens = lpszEntry[nLength - 2];
    const char chUnits = lpszEntry[nLength - 1];
    // The cast is needed because isdigit is undefined for negative values, which a plain char
    // above 127 can be.
    if (!std::isdigit((unsigned char)chUnits))
        return -1;
    const int nUnits = chUnits - '0';
    if (chTens == ' ')
        return nUnits;
    return std::isdigit((unsigned char)chTens) ? (chTens - '0') * 10 + nUnits : -1;
}

void CPlotStylePage::AddText(int nListID, LPCSTR lpszText)
{
    ::SendDlgItemMessageA(m_hWnd, nListID, LB_ADDSTRING, 0, (LPARAM)lpszText);
}

void CPlotStylePage::AddEntry(int nListID, UINT nStringID)
{
    // A string that cannot be loaded adds no entry, so the list never gets an empty line from
    // here.
    CString strEntry;
    if (strEntry.LoadString(nStringID))
        AddText(nListID, strEntry);
}

void CPlotStylePage::FillLists()
{
    BaseGrph& g = Graph();
    for (const MethodEntry& entry : kEntries) {
        // The four stacking rows have no flag of their own and follow the inverse of m_bNoStacking
        // together.
        const BOOL bAllowed = entry.pAllowed ? g.*entry.pAllowed : !g.m_bNoStacking;
        if (!bAllowed || (entry.bGraphOnly && !IsGraph()))
            continue;
        AddEntry(IDC_PS_METHODS, entry.nStringID);
        if (entry.nLists == kBoth)
            AddEntry(IDC_PS_COMPARISONMETHODS, entry.nStringID);
    }
    // Only the style of axis 0 counts here. For a graph, ShowAxisMethods later exchanges the
    // high-low entry for each axis shown; for the other kinds this one stays. The "Illegal Plot
    // Type" text ends in no digits, so its code is -1 and picking it changes no method.
    if (const int nStyle = g.m_nHighLowStyle[0]) {
        if (const UINT nEntry = FirstHighLowEntry(nStyle))
            AddEntry(IDC_PS_METHODS, nEntry);
        else
            AddText(IDC_PS_METHODS, kIllegalPlotType);
    }
}

void CPlotStylePage::FillPage()
{
    BaseGrph& g = Graph();
    for (int i = 0; i < OV_MAXAXES; ++i) {
        const int nID = IDC_PS_AXIS1 + i;
        // An axis beyond the array or without subsets has its radio disabled and keeps the caption
        // of the dialog template.
        if (i < g.m_aSubsetsPerAxis.GetSize() && g.m_aSubsetsPerAxis.GetAt(i) != 0)
            ::SetDlgItemTextA(m_hWnd, nID, g.m_szYAxisLabel[i]);
        else
            ::EnableWindow(::GetDlgItem(m_hWnd, nID), FALSE);
    }
    FillLists();
    // The comparison subsets of axis 0 alone decide whether this box is enabled.
    if (g.m_aComparisonSubsets[0].GetSize() == 0)
        ::EnableWindow(::GetDlgItem(m_hWnd, IDC_PS_ASNORMAL), FALSE);
    SetHelpContext(0, OVHELP_SHEET);
    SetHelpContexts(IDC_PS_METHODS, IDC_PS_COMPARISONMETHODS, OVHELP_PLOTSTYLE);
    SetHelpContexts(IDC_PS_AXIS1, IDC_PS_AXIS6, OVHELP_PLOTSTYLE);
    SetHelpContext(IDC_PS_SHADOWS, OVHELP_SHADOW);
    SetHelpContext(IDC_PS_ASNORMAL, OVHELP_COMPARISONSNORMAL);
    SetHelpContext(IDC_PS_MARKPOINTS, OVHELP_SHEET);
}

void CPlotStylePage::LoadControls()
{
    BaseGrph& g = Graph();
    // Working copies: selections change these arrays, and the chart sees nothing of them until
    // StoreControls.
    for (int i = 0; i < OV_MAXAXES; ++i) {
        m_nMethods[i] = g.m_nActivePlottingMethod[i];
        m_nComparisons[i] = g.m_nActiveComparisonMethod[i];
    }
    CheckRadio(IDC_PS_AXIS1, OV_MAXAXES, 0);
    // Needs the arrays filled above, since it selects the entries by their codes.
    ShowAxisMethods(0);
    ::CheckDlgButton(m_hWnd, IDC_PS_SHADOWS, g.m_bActiveDataShadows ? BST_CHECKED : BST_UNCHECKED);
    // Must come after ShowAxisMethods, which enables the comparison list for an axis with
    // comparison subsets and would undo the disabling. With the radios disabled too, no axis click
    // can enable it again.
    if (!g.m_bAllowMethodChange) {
        for (int i = 0; i < OV_MAXAXES; ++i)
            ::EnableWindow(::GetDlgItem(m_hWnd, IDC_PS_AXIS1 + i), FALSE);
        ::EnableWindow(::GetDlgItem(m_hWnd, IDC_PS_METHODS), FALSE);
        ::EnableWindow(::GetDlgItem(m_hWnd, IDC_PS_COMPARISONMETHODS), FALSE);
    }
    ::CheckDlgButton(m_hWnd, IDC_PS_ASNORMAL, g.m_bActiveComparisonsAsNormal ? BST_CHECKED : BST_UNCHECKED);
    ::CheckDlgButton(m_hWnd, IDC_PS_MARKPOINTS, g.m_bActiveMarkDataPoints ? BST_CHECKED : BST_UNCHECKED);
}

void CPlotStylePage::ShowAxisMethods(int nAxis)
{
    // The method is public, so an axis outside the arrays is ignored rather than used as an index.
    if (nAxis < 0 || nAxis >= OV_MAXAXES)
        return;
    BaseGrph& g = Graph();
    // In a graph each axis may have its own high-low style, so the entry of the axis shown before
    // is deleted and the one for this axis added. An axis with style 0 gets none.
    if (IsGraph()) {
        const int nCount = (int)::SendDlgItemMessageA(m_hWnd, IDC_PS_METHODS, LB_GETCOUNT, 0, 0);
        char sz[kEntryChars];
        for (int i = 0; i < nCount; ++i) {
            if (::SendDlgItemMessageA(m_hWnd, IDC_PS_METHODS, LB_GETTEXTLEN, (WPARAM)i, 0) >= kEntryChars)
                continue;
            ::SendDlgItemMessageA(m_hWnd, IDC_PS_METHODS, LB_GETTEXT, (WPARAM)i, (LPARAM)sz);
            if (EntryCode(sz) == kHighLowCode) {
                ::SendDlgItemMessageA(m_hWnd, IDC_PS_METHODS, LB_DELETESTRING, (WPARAM)i, 0);
                // Deleting moves the later entries up by one, so the loop's index and count no
                // longer hold.
                break;
            }
        }
        if (g.m_nHighLowStyle[nAxis] != 0)
            AddEntry(IDC_PS_METHODS, AxisHighLowEntry(g.m_nHighLowStyle[nAxis]));
    }
    // Selects only now, because the method may be the high-low entry just added.
    SelectCode(IDC_PS_METHODS, m_nMethods[nAxis]);
    HWND hComparisons = ::GetDlgItem(m_hWnd, IDC_PS_COMPARISONMETHODS);
    // Without comparison subsets the list is only disabled; the axis's value in m_nComparisons is
    // kept and stored later.
    if (g.m_aComparisonSubsets[nAxis].GetSize() == 0) {
        ::EnableWindow(hComparisons, FALSE);
        return;
    }
    ::EnableWindow(hComparisons, TRUE);
    SelectCode(IDC_PS_COMPARISONMETHODS, m_nComparisons[nAxis]);
}

// Selects the first entry whose text carries nCode; if none does, the selection stays as it was.
// LB_SETCURSEL sends no LBN_SELCHANGE, so showing an axis does not write back into the arrays.
void CPlotStylePage::SelectCode(int nListID, int nCode)
{
    const int nCount = (int)::SendDlgItemMessageA(m_hWnd, nListID, LB_GETCOUNT, 0, 0);
    char sz[kEntryChars];
    for (int i = 0; i < nCount; ++i) {
        if (::SendDlgItemMessageA(m_hWnd, nListID, LB_GETTEXTLEN, (WPARAM)i, 0) >= kEntryChars)
            continue;
        ::SendDlgItemMessageA(m_hWnd, nListID, LB_GETTEXT, (WPARAM)i, (LPARAM)sz);
        if (EntryCode(sz) == nCode) {
            ::SendDlgItemMessageA(m_hWnd, nListID, LB_SETCURSEL, (WPARAM)i, 0);
            return;
        }
    }
}

int CPlotStylePage::SelectedCode(int nListID) const
{
    const int nSel = (int)::SendDlgItemMessageA(m_hWnd, nListID, LB_GETCURSEL, 0, 0);
    // No selection and an entry too long for the buffer both give -1, the same result as a text
    // without a code.
    if (nSel < 0 || ::SendDlgItemMessageA(m_hWnd, nListID, LB_GETTEXTLEN, (WPARAM)nSel, 0) >= kEntryChars)
        return -1;
    char sz[kEntryChars] = {0};
    ::SendDlgItemMessageA(m_hWnd, nListID, LB_GETTEXT, (WPARAM)nSel, (LPARAM)sz);
    return EntryCode(sz);
}

void CPlotStylePage::OnPlotMethodSelChange()
{
    // The index of the checked axis radio is also the index into the arrays. If either value is
    // -1, the axis keeps its method.
    const int nAxis = CheckedRadio(IDC_PS_AXIS1, OV_MAXAXES);
    const int nCode = SelectedCode(IDC_PS_METHODS);
    if (nAxis >= 0 && nCode >= 0)
        m_nMethods[nAxis] = nCode;
}

void CPlotStylePage::OnComparisonMethodSelChange()
{
    const int nAxis = CheckedRadio(IDC_PS_AXIS1, OV_MAXAXES);
    const int nCode = SelectedCode(IDC_PS_COMPARISONMETHODS);
    if (nAxis >= 0 && nCode >= 0)
        m_nComparisons[nAxis] = nCode;
}

void CPlotStylePage::StoreControls()
{
    BaseGrph& g = Graph();
    g.m_bUserDataShadows = ::IsDlgButtonChecked(m_hWnd, IDC_PS_SHADOWS) == BST_CHECKED;
    g.m_bUserComparisonsAsNormal = ::IsDlgButtonChecked(m_hWnd, IDC_PS_ASNORMAL) == BST_CHECKED;
    g.m_bUserMarkDataPoints = ::IsDlgButtonChecked(m_hWnd, IDC_PS_MARKPOINTS) == BST_CHECKED;
    // Covers disabled axes as well: an axis nobody touched passes its active methods on to the
    // user copies.
    for (int i = 0; i < OV_MAXAXES; ++i) {
        g.m_nUserPlottingMethod[i] = m_nMethods[i];
        g.m_nUserComparisonMethod[i] = m_nComparisons[i];
    }
}
