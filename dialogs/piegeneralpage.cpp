/*
 * Moves a pie chart's general settings between its members and the controls, mostly by walking two
 * constant tables: one ties each radio group to its members, the other ties control ids to help
 * contexts. LoadControls shows the active values, and StoreControls writes the user copies, so the
 * active ones are not changed here. The titles are the exception: the same two members are both
 * shown and overwritten.
 */
#include "dialogs/piegeneralpage.h"
#include "charts/piechart.h"
#include "resources/resource.h"

IMPLEMENT_DYNAMIC(CPieGeneralPage, CCustomPage)

BEGIN_MESSAGE_MAP(CPieGeneralPage, CCustomPage)
END_MESSAGE_MAP()

namespace {

// A radio group: the value in effect checks it, the checked radio's index
// goes into the user copy.
struct PieRadio {
    // A group is named by its first id and its size, so the ids of its radios have to be
    // consecutive. The value exchanged is the radio's index, from 0 to nCount - 1.
    int nFirstID;
    int nCount;
    int PieChart::*pActive;
    int PieChart::*pUser;
};

// nCount has to match the radios in the dialog template. With the third precision radio checked,
// index 2 goes into m_nUserPrecision.
const PieRadio kRadios[] = {
    {IDC_PG_COLOR, 2, &PieChart::m_nActiveViewingStyle, &PieChart::m_nUserViewingStyle},
    {IDC_PG_LARGE, 3, &PieChart::m_nActiveFontSize, &PieChart::m_nUserFontSize},
    {IDC_PG_PERCENTAGE, 2, &PieChart::m_nActiveSliceLabelType, &PieChart::m_nUserSliceLabelType},
    {IDC_PG_PRECISION0, 4, &PieChart::m_nActivePrecision, &PieChart::m_nUserPrecision},
    {IDC_PG_NOGROUPING, 6, &PieChart::m_nActiveGroupPercentages, &PieChart::m_nUserGroupPercentages},
};

// A single control is written as a range with equal ends, as in the shadows row.
struct HelpRange {
    int nFirstID, nLastID;
    WORD wContext;
};

const HelpRange kHelp[] = {
    {IDC_PG_COLOR, IDC_PG_MONOCHROME, OVHELP_PIEVIEWINGSTYLE},
    {IDC_PG_LARGE, IDC_PG_SMALL, OVHELP_PIEFONTSIZE},
    {IDC_PG_PERCENTAGE, IDC_PG_VALUE, OVHELP_PIELABELS},
    {IDC_PG_PRECISION0, IDC_PG_PRECISION3, OVHELP_PIELABELS},
    {IDC_PG_SHADOWS, IDC_PG_SHADOWS, OVHELP_PIESHADOW},
    {IDC_PG_NOGROUPING, IDC_PG_GROUP5, OVHELP_PIEGROUPING},
    {IDC_PG_MAINTITLE, IDC_PG_SUBTITLE, OVHELP_PIETITLES},
};

} // namespace

CPieGeneralPage::CPieGeneralPage(RBaseEnt* pChart) : CCustomPage(IDD_PIEGENERALPAGE, pChart) {}

CPieGeneralPage::~CPieGeneralPage() = default;

// The cast is not checked at run time, so the page must be constructed with a chart that is a
// PieChart.
PieChart& CPieGeneralPage::Pie() const
{
    return *static_cast<PieChart*>(m_pChart);
}

void CPieGeneralPage::FillPage()
{
    SetHelpContext(0, OVHELP_PIECHART);
    for (const HelpRange& range : kHelp)
        SetHelpContexts(range.nFirstID, range.nLastID, range.wContext);
}

void CPieGeneralPage::LoadControls()
{
    PieChart& pie = Pie();
    ::SetDlgItemTextA(m_hWnd, IDC_PG_MAINTITLE, pie.m_szMainTitle);
    ::SetDlgItemTextA(m_hWnd, IDC_PG_SUBTITLE, pie.m_szSubTitle);
    for (const PieRadio& radio : kRadios)
        CheckRadio(radio.nFirstID, radio.nCount, pie.*radio.pActive);
    ::CheckDlgButton(m_hWnd, IDC_PG_SHADOWS, pie.m_bActiveDataShadows ? BST_CHECKED : BST_UNCHECKED);
}

CString CPieGeneralPage::TitleText(int nID) const
{
    // Room for kMaxTitle characters and the terminating null; a title of 150 characters comes back
    // as its first 119, still terminated.
    char sz[kMaxTitle + 1] = {0};
    ::GetDlgItemTextA(m_hWnd, nID, sz, sizeof sz);
    return CString(sz);
}

// A group whose value in effect checked no radio (a monochrome style with
// symbols, a font size the layout raised) keeps that value.
void CPieGeneralPage::StoreControls()
{
    PieChart& pie = Pie();
    pie.m_szMainTitle = TitleText(IDC_PG_MAINTITLE);
    pie.m_szSubTitle = TitleText(IDC_PG_SUBTITLE);
    for (const PieRadio& radio : kRadios) {
        const int nIndex = CheckedRadio(radio.nFirstID, radio.nCount);
        if (nIndex >= 0)
            pie.*radio.pUser = nIndex;
    }
    // Stored as exactly 1 or 0, whatever other state the button might report.
    pie.m_bUserDataShadows = ::IsDlgButtonChecked(m_hWnd, IDC_PG_SHADOWS) == BST_CHECKED ? 1 : 0;
}
