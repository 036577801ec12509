/*
 * Moves a graph's general settings between the chart and the page's controls, with tables pairing
 * each radio group or check box with an active and a user member. FillPage fits the controls to
 * the kind of chart, LoadControls shows the active values, and StoreControls writes the user
 * copies. The titles have no such pair and are written straight back to the member they came from.
 * No page members stand in between: the controls hold the state until it is stored.
 */
#include "dialogs/generalpage.h"
#include "engine/basegrph.h"
#include "resources/resource.h"

IMPLEMENT_DYNAMIC(CGeneralPage, CCustomPage)

BEGIN_MESSAGE_MAP(CGeneralPage, CCustomPage)
END_MESSAGE_MAP()

namespace {

// A radio group and the setting it shows: the value in effect loads it, the
// index of the checked radio goes into the user copy.
struct RadioSetting {
    // The stored value is the radio's index within its group, so the order of the buttons must
    // agree with the values the graph uses.
    int nFirstID;
    int nCount;
    int BaseGrph::*pActive;
    int BaseGrph::*pUser;
};

const RadioSetting kRadios[] = {
    {IDC_GP_COLOR, 3, &BaseGrph::m_nActiveViewingStyle, &BaseGrph::m_nUserViewingStyle},
    {IDC_GP_LARGE, 3, &BaseGrph::m_nActiveFontSize, &BaseGrph::m_nUserFontSize},
    {IDC_GP_GRIDBOTH, 4, &BaseGrph::m_nActiveGridLines, &BaseGrph::m_nUserGridLines},
    {IDC_GP_PRECISION0, 4, &BaseGrph::m_nActivePrecision, &BaseGrph::m_nUserPrecision},
    {IDC_GP_GRAPH, 3, &BaseGrph::m_nActiveGraphOrTable, &BaseGrph::m_nUserGraphOrTable},
    {IDC_GP_GRAPHEDSUBSETS, 2, &BaseGrph::m_nActiveSubsetsToTable, &BaseGrph::m_nUserSubsetsToTable},
};

struct CheckSetting {
    int nID;
    int BaseGrph::*pActive;
    int BaseGrph::*pUser;
};

const CheckSetting kChecks[] = {
    {IDC_GP_GRIDINFRONT, &BaseGrph::m_bActiveGridInFront, &BaseGrph::m_bUserGridInFront},
    {IDC_GP_ANNOTATIONS, &BaseGrph::m_bActiveShowAnnotations, &BaseGrph::m_bUserShowAnnotations},
};

// The table's groups, which the scientific and the polar graph do not show.
const int kTableControls[] = {IDC_GP_DISPLAYGROUP, IDC_GP_GRAPH, IDC_GP_TABLE, IDC_GP_GRAPHANDTABLE,
                              IDC_GP_TABLESUBSETSGROUP, IDC_GP_GRAPHEDSUBSETS, IDC_GP_ALLSUBSETS};

// Both ends belong to the range; a single control is given as first and last.
struct HelpRange {
    int nFirstID, nLastID;
    WORD wContext;
};

const HelpRange kHelp[] = {
    {IDC_GP_COLOR, IDC_GP_MONOSYMBOLS, OVHELP_VIEWINGSTYLE},
    {IDC_GP_LARGE, IDC_GP_SMALL, OVHELP_FONTSIZE},
    {IDC_GP_GRAPH, IDC_GP_GRAPHANDTABLE, OVHELP_DISPLAY},
    {IDC_GP_GRAPHEDSUBSETS, IDC_GP_ALLSUBSETS, OVHELP_TABLESUBSETS},
    {IDC_GP_GRIDBOTH, IDC_GP_GRIDNONE, OVHELP_GRIDLINES},
    {IDC_GP_GRIDINFRONT, IDC_GP_GRIDINFRONT, OVHELP_GRIDINFRONT},
    {IDC_GP_PRECISION0, IDC_GP_PRECISION3, OVHELP_PRECISION},
    {IDC_GP_MAINTITLE, IDC_GP_SUBTITLE, OVHELP_TITLES},
    {IDC_GP_ANNOTATIONS, IDC_GP_ANNOTATIONS, OVHELP_ANNOTATIONS},
};

} // namespace

CGeneralPage::CGeneralPage(RBaseEnt* pChart) : CCustomPage(IDD_GENERALPAGE, pChart) {}

CGeneralPage::~CGeneralPage() = default;

// The cast is not checked, so the page may be made only for charts that derive from BaseGrph.
BaseGrph& CGeneralPage::Graph() const
{
    return *static_cast<BaseGrph*>(m_pChart);
}

void CGeneralPage::FillPage()
{
    // The limit holds for typing, not for text set by the program; a longer title is shown in full
    // by LoadControls and cut in TitleText.
    for (int nID : {IDC_GP_MAINTITLE, IDC_GP_SUBTITLE})
        ::SendDlgItemMessageA(m_hWnd, nID, EM_LIMITTEXT, kMaxTitle, 0);
    const short nKind = m_pChart->m_nObjectType;
    if (nKind == OV_KIND_SGRAPH || nKind == OV_KIND_PGRAPH)
        for (int nID : kTableControls)
            ::ShowWindow(::GetDlgItem(m_hWnd, nID), SW_HIDE);
    // The box is disabled but not hidden: it still shows the value in effect, and StoreControls
    // still reads it.
    if (!m_pChart->m_bAllowAnnotationControl)
        ::EnableWindow(::GetDlgItem(m_hWnd, IDC_GP_ANNOTATIONS), FALSE);
    // Polar graphs use the same grid controls with other captions, chosen by whether the chart is
    // a Smith chart.
    if (nKind == OV_KIND_PGRAPH)
        ShowPolarCaptions();
    SetHelpContext(0, OVHELP_SHEET);
    for (const HelpRange& range : kHelp)
        SetHelpContexts(range.nFirstID, range.nLastID, range.wContext);
}

void CGeneralPage::ShowPolarCaptions()
{
    const BOOL bSmith = Graph().m_bSmithChart;
    ::SetDlgItemTextA(m_hWnd, IDC_GP_GRIDY, bSmith ? "R" : "D");
    ::SetDlgItemTextA(m_hWnd, IDC_GP_GRIDX, bSmith ? "X" : "R");
    ::SetDlgItemTextA(m_hWnd, IDC_GP_GRIDINFRONT, bSmith ? "R Ring Labels" : "Radius Labels");
}

// Sets the controls directly, reading the active members and not the user copies.
void CGeneralPage::LoadControls()
{
    BaseGrph& g = Graph();
    ::SetDlgItemTextA(m_hWnd, IDC_GP_MAINTITLE, g.m_szMainTitle);
    ::SetDlgItemTextA(m_hWnd, IDC_GP_SUBTITLE, g.m_szSubTitle);
    for (const RadioSetting& radio : kRadios)
        CheckRadio(radio.nFirstID, radio.nCount, g.*radio.pActive);
    for (const CheckSetting& check : kChecks)
        ::CheckDlgButton(m_hWnd, check.nID, g.*check.pActive ? BST_CHECKED : BST_UNCHECKED);
}

CString CGeneralPage::TitleText(int nID) const
{
    // The size passed includes the closing null, so 120 bytes hold a title of 119 characters.
    char sz[kMaxTitle + 1] = {0};
    ::GetDlgItemTextA(m_hWnd, nID, sz, sizeof sz);
    return CString(sz);
}

// A group whose value in effect selected no radio keeps that value (the
// user copy has taken it already).
void CGeneralPage::StoreControls()
{
    BaseGrph& g = Graph();
    g.m_szMainTitle = TitleText(IDC_GP_MAINTITLE);
    g.m_szSubTitle = TitleText(IDC_GP_SUBTITLE);
    // Hidden groups are stored as well. The user cannot change them there, so a loaded selection
    // goes back as the value that was in effect.
    for (const RadioSetting& radio : kRadios) {
        const int nIndex = CheckedRadio(radio.nFirstID, radio.nCount);
        // A negative index means that no radio is checked; storing it would put an invalid choice
        // into the user copy.
        if (nIndex >= 0)
            g.*radio.pUser = nIndex;
    }
    for (const CheckSetting& check : kChecks)
        g.*check.pUser = ::IsDlgButtonChecked(m_hWnd, check.nID) == BST_CHECKED ? 1 : 0;
}
