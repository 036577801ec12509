/*
 * Edits seven chart colours through sixteen swatches. A radio click goes to SelectAttribute, which
 * marks the swatch holding that attribute's edited colour; a swatch that gets the focus reports
 * back to OnSwatchFocus, which puts its colour into m_crEdited under the checked radio. The chart
 * stays untouched until StoreControls copies the edited colours into its user members.
 * LoadControls refills both arrays at each activation, so edits that were not stored are lost
 * there.
 */
#include "dialogs/colorpage.h"
#include "dialogs/usercopies.h"
#include "framework/rbaseent.h"
#include "resources/resource.h"

IMPLEMENT_DYNAMIC(CColorPage, CCustomPage)

BEGIN_MESSAGE_MAP(CColorPage, CCustomPage)
    ON_MESSAGE(OVM_SWATCHSELECTED, OnSwatchFocus)
    ON_BN_CLICKED(IDC_CP_DESKFORE, OnDeskForeground)
    ON_BN_CLICKED(IDC_CP_DESKBACK, OnDeskBackground)
    ON_BN_CLICKED(IDC_CP_SHADOW, OnShadowColor)
    ON_BN_CLICKED(IDC_CP_GRAPHFORE, OnGraphForeground)
    ON_BN_CLICKED(IDC_CP_GRAPHBACK, OnGraphBackground)
    ON_BN_CLICKED(IDC_CP_TABLEFORE, OnTableForeground)
    ON_BN_CLICKED(IDC_CP_TABLEBACK, OnTableBackground)
END_MESSAGE_MAP()

namespace {

// The chart's colours of each attribute, named: the page's order is not the
// order the members are declared in.
struct AttributeColors {
    // LoadControls reads through the two active members and StoreControls writes through the two
    // user members; the viewing style picks one of each pair.
    COLORREF RBaseEnt::*pActiveMono;
    COLORREF RBaseEnt::*pActiveColor;
    COLORREF RBaseEnt::*pUserMono;
    COLORREF RBaseEnt::*pUserColor;
};

// The initialisers follow the field order of AttributeColors: ShadowColor gives
// m_dwActiveMonoShadowColor, m_dwActiveShadowColor, m_dwUserMonoShadowColor, m_dwUserShadowColor.
#define OV_ATTRIBUTE(name) \
    {&RBaseEnt::m_dwActiveMono##name, &RBaseEnt::m_dwActive##name, &RBaseEnt::m_dwUserMono##name, \
     &RBaseEnt::m_dwUser##name}

// Indexed by radio id minus IDC_CP_DESKFORE, so the rows must stay in the order of the radio ids.
const AttributeColors kAttributeColors[CColorPage::kAttributes] = {
    OV_ATTRIBUTE(DeskForeColor),  OV_ATTRIBUTE(DeskBackColor),  OV_ATTRIBUTE(ShadowColor),
    OV_ATTRIBUTE(GraphForeColor), OV_ATTRIBUTE(GraphBackColor), OV_ATTRIBUTE(TableForeColor),
    OV_ATTRIBUTE(TableBackColor),
};

#undef OV_ATTRIBUTE

// A COLORREF holds blue in its high byte and red in its low one: 0xFF0000 is blue, 0x0000FF red.
// Entry i belongs to the swatch IDC_CP_FIRSTSWATCH + i.
const COLORREF kPalette[CColorPage::kSwatches] = {
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0x808080,
    0xFFFFFF, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xC0C0C0,
};

} // namespace

CColorPage::CColorPage(RBaseEnt* pChart) : CCustomPage(IDD_COLORPAGE, pChart), m_crWorking{}, m_crEdited{}
{
}

CColorPage::~CColorPage() = default;

ColorControl* CColorPage::Swatch(int nID)
{
    const int i = nID - IDC_CP_FIRSTSWATCH;
    return i >= 0 && i < kSwatches ? &m_aSwatches[i] : nullptr;
}

BOOL CColorPage::EditsMonochrome() const
{
    return m_pChart->m_nActiveViewingStyle != 0;
}

void CColorPage::FillPage()
{
    for (int i = 0; i < kSwatches; ++i) {
        // Set before subclassing, so the swatch has its colour by the time it is first asked to
        // draw.
        m_aSwatches[i].m_crColor = kPalette[i];
        m_aSwatches[i].SubclassDlgItem(IDC_CP_FIRSTSWATCH + i, this);
    }
    ::CheckRadioButton(m_hWnd, IDC_CP_DESKFORE, IDC_CP_TABLEBACK, IDC_CP_DESKFORE);
    // On the first fill m_crEdited is still zero, which selects the black swatch until
    // LoadControls brings the chart's colours.
    SelectAttribute(IDC_CP_DESKFORE);
    if (m_pChart->m_nObjectType != OV_KIND_GRAPH)
        for (int nID : {IDC_CP_TABLEFORE, IDC_CP_TABLEBACK})
            ::EnableWindow(::GetDlgItem(m_hWnd, nID), FALSE);
    SetHelpContext(0, OVHELP_COLOR);
    SetHelpContexts(IDC_CP_DESKFORE, IDC_CP_TABLEBACK, OVHELP_COLOR);
    SetHelpContexts(IDC_CP_FIRSTSWATCH, IDC_CP_LASTSWATCH, OVHELP_COLOR);
}

void CColorPage::LoadControls()
{
    const BOOL bMono = EditsMonochrome();
    for (int i = 0; i < kAttributes; ++i) {
        const AttributeColors& a = kAttributeColors[i];
        m_crWorking[i] = m_pChart->*(bMono ? a.pActiveMono : a.pActiveColor);
        m_crEdited[i] = m_crWorking[i];
    }
    ::CheckRadioButton(m_hWnd, IDC_CP_DESKFORE, IDC_CP_TABLEBACK, IDC_CP_DESKFORE);
    SelectAttribute(IDC_CP_DESKFORE);
}

// The other set has already taken its colours in effect.
void CColorPage::StoreControls()
{
    const BOOL bMono = EditsMonochrome();
    for (int i = 0; i < kAttributes; ++i) {
        m_crWorking[i] = m_crEdited[i];
        const AttributeColors& a = kAttributeColors[i];
        m_pChart->*(bMono ? a.pUserMono : a.pUserColor) = m_crWorking[i];
    }
}

UINT CColorPage::KeepFlags() const
{
    return OV_KEEP_BOTH_LISTS | OV_KEEP_SLICE_MODE;
}

void CColorPage::SelectAttribute(int nRadioID)
{
    // The radio ids must be consecutive, as their distance from the first is the array index.
    const int nAttribute = nRadioID - IDC_CP_DESKFORE;
    if (nAttribute < 0 || nAttribute >= kAttributes)
        return;
    for (int i = 0; i < kSwatches; ++i) {
        // An edited colour of 0x0000FF matches entry 12 and so selects IDC_CP_FIRSTSWATCH + 12.
        if (kPalette[i] == m_crEdited[nAttribute]) {
            SelectSwatch(IDC_CP_FIRSTSWATCH, IDC_CP_LASTSWATCH, IDC_CP_FIRSTSWATCH + i);
            return;
        }
    }
}

void CColorPage::SelectSwatch(int nFirstID, int nLastID, int nID)
{
    for (int n = nFirstID; n <= nLastID; ++n) {
        ColorControl* pSwatch = Swatch(n);
        // Only a swatch whose state really changes is repainted.
        if (!pSwatch || n == nID || !pSwatch->m_bSelected)
            continue;
        pSwatch->m_bSelected = FALSE;
        // The flag may change without a window, but repainting needs one.
        if (pSwatch->m_hWnd) {
            pSwatch->Invalidate(TRUE);
            pSwatch->UpdateWindow();
        }
    }
    ColorControl* pChosen = Swatch(nID);
    if (!pChosen || pChosen->m_bSelected)
        return;
    pChosen->m_bSelected = TRUE;
    if (pChosen->m_hWnd) {
        pChosen->Invalidate(TRUE);
        pChosen->UpdateWindow();
    }
}

LRESULT CColorPage::OnSwatchFocus(WPARAM wParam, LPARAM)
{
    const int nID = (int)wParam;
    ColorControl* pSwatch = Swatch(nID);
    if (!pSwatch)
        return 1;
    SelectSwatch(IDC_CP_FIRSTSWATCH, IDC_CP_LASTSWATCH, nID);
    const int nAttribute = CheckedRadio(IDC_CP_DESKFORE, kAttributes);
    // With no radio checked the index is -1: the frame moves, but no colour is stored.
    if (nAttribute >= 0)
        m_crEdited[nAttribute] = pSwatch->m_crColor;
    return 1;
}
