/*
 * Edits the pie chart's slice mode and its two slice selections through working copies, so the
 * chart stays unchanged until StoreControls runs. LoadControls fills the copies, and one list box
 * shows whichever copy belongs to the checked radio button. The list is read back into that copy
 * when it loses the focus and again in DoDataExchange, which also checks the number of charted
 * slices.
 */
#include "dialogs/slicespage.h"
#include "charts/piechart.h"
#include "classlib/app.h"
#include "classlib/ddx.h"
#include "dialogs/pagelists.h"
#include "resources/resource.h"

IMPLEMENT_DYNAMIC(CSlicesPage, CCustomPage)

BEGIN_MESSAGE_MAP(CSlicesPage, CCustomPage)
    ON_BN_CLICKED(IDC_SL_DEFAULT, OnDefaultBehavior)
    ON_BN_CLICKED(IDC_SL_EXPLODE, OnCustomExplode)
    ON_BN_CLICKED(IDC_SL_CHART, OnCustomChart)
    ON_LBN_KILLFOCUS(IDC_SL_LIST, OnKillFocusSliceList)
END_MESSAGE_MAP()

const char CSlicesPage::kTooFewSlices[] =
    "Not enough custom slices included in piechart.  Switching slice parameters to default behavior.";

namespace {

const int kModeRadios = 3;

} // namespace

CSlicesPage::CSlicesPage(RBaseEnt* pChart) : CCustomPage(IDD_SLICESPAGE, pChart) {}

CSlicesPage::~CSlicesPage() = default;

PieChart& CSlicesPage::Pie() const
{
    // The cast is unchecked, so the page may only be created for a pie chart.
    return *static_cast<PieChart*>(m_pChart);
}

int CSlicesPage::Mode() const
{
    const int nMode = CheckedRadio(IDC_SL_DEFAULT, kModeRadios);
    // The button's offset serves as the mode, so the three buttons must stand in the order of the
    // OVSLICES values; with none checked the default applies.
    return nMode < 0 ? OVSLICES_DEFAULT : nMode;
}

NCUIntArray* CSlicesPage::WorkList(int nMode)
{
    switch (nMode) {
    case OVSLICES_CUSTOMEXPLODE:
        return &m_aWorkSlicesToExplode;
    case OVSLICES_CUSTOMCHART:
        return &m_aWorkSlicesToChart;
    default:
        return nullptr;
    }
}

void CSlicesPage::FillPage()
{
    PieChart& pie = Pie();
    OvFillLabelList(::GetDlgItem(m_hWnd, IDC_SL_LIST), pie.m_aPointLabels, pie.m_nPoints);
    SetHelpContext(0, OVHELP_PIECHART);
    SetHelpContexts(IDC_SL_DEFAULT, IDC_SL_CHART, OVHELP_SLICES);
    SetHelpContext(IDC_SL_LIST, OVHELP_SLICES);
}

void CSlicesPage::LoadControls()
{
    PieChart& pie = Pie();
    m_aWorkSlicesToExplode.Copy(pie.m_aSlicesToExplode);
    m_aWorkSlicesToChart.Copy(pie.m_aSlicesToChart);
    CheckRadio(IDC_SL_DEFAULT, kModeRadios, pie.m_nActiveSliceMode);
    ShowWorkList(Mode());
}

// The list enabled with the mode's working list selected, or disabled and
// cleared for the default behaviour.
void CSlicesPage::ShowWorkList(int nMode)
{
    HWND hList = ::GetDlgItem(m_hWnd, IDC_SL_LIST);
    const NCUIntArray* pWork = WorkList(nMode);
    ::EnableWindow(hList, pWork != nullptr);
    // Selecting adds to what is already selected, so the other mode's slices must be cleared
    // first.
    OvClearListSelection(hList);
    if (pWork)
        OvSelectListItems(hList, *pWork);
}

void CSlicesPage::OnDefaultBehavior()
{
    ShowWorkList(OVSLICES_DEFAULT);
}

void CSlicesPage::OnCustomExplode()
{
    ShowWorkList(OVSLICES_CUSTOMEXPLODE);
}

void CSlicesPage::OnCustomChart()
{
    ShowWorkList(OVSLICES_CUSTOMCHART);
}

// Clicking another mode takes the focus from the list before the radio button changes, so Mode()
// still names the copy that the selection belongs to.
void CSlicesPage::OnKillFocusSliceList()
{
    if (NCUIntArray* pWork = WorkList(Mode()))
        OvReadListSelection(::GetDlgItem(m_hWnd, IDC_SL_LIST), *pWork);
}

void CSlicesPage::DoDataExchange(CDataExchange* pDX)
{
    CCustomPage::DoDataExchange(pDX);
    if (!pDX->m_bSaveAndValidate)
        return;
    OnKillFocusSliceList();   // left by keyboard, the list may still hold the focus
    // Only the charting mode needs two slices: with one selected the user is asked, while
    // exploding one slice passes.
    if (Mode() != OVSLICES_CUSTOMCHART || m_aWorkSlicesToChart.GetSize() >= 2)
        return;
    CWinApp* pApp = AfxGetApp();
    if (::MessageBoxA(m_hWnd, kTooFewSlices, pApp ? pApp->m_pszAppName : "", MB_OKCANCEL | MB_ICONEXCLAMATION) !=
        IDOK)
        pDX->Fail();
    // The short selection stays in its working copy; only the mode falls back.
    CheckRadio(IDC_SL_DEFAULT, kModeRadios, OVSLICES_DEFAULT);
    ShowWorkList(OVSLICES_DEFAULT);
}

void CSlicesPage::StoreControls()
{
    PieChart& pie = Pie();
    pie.m_nUserSliceMode = Mode();
    pie.m_aSlicesToExplode.Copy(m_aWorkSlicesToExplode);
    pie.m_aSlicesToChart.Copy(m_aWorkSlicesToChart);
}
