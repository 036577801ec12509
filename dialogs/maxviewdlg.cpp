// The maximised view's dialog: its second chart is made, loaded and switched
// to its passive form through the library's own exports.
#include "dialogs/maxviewdlg.h"
#include "classlib/msgmap.h"
#include "framework/chartservices.h"
#include "resources/resource.h"

namespace {

const UINT kViewChartId = 100;

// Properties the view switches off, in order, by chart kind.
const DWORD kEveryKind[] = {OVP_nALLOWMAXIMIZATION, OVP_nSUBSETHOTSPOTS};
const DWORD kGraphOff[] = {
    OVP_nNOSUBSETSCROLLING, OVP_nGRAPHHOTSPOT, OVP_nTABLEHOTSPOT, OVP_nPOINTHOTSPOTS,
    OVP_nGRAPHANNOTATIONHOTSPOTS, OVP_nVERTLINEANNOTATIONHOTSPOTS, OVP_nHORZLINEANNOTATIONHOTSPOTS,
    OVP_nXAXISANNOTATIONHOTSPOTS, OVP_nYAXISANNOTATIONHOTSPOTS,
};
const DWORD kSGraphOff[] = {
    OVP_nNOSUBSETSCROLLING, OVP_nGRAPHHOTSPOT, OVP_nGRAPHANNOTATIONHOTSPOTS,
    OVP_nVERTLINEANNOTATIONHOTSPOTS, OVP_nHORZLINEANNOTATIONHOTSPOTS,
    OVP_nXAXISANNOTATIONHOTSPOTS, OVP_nYAXISANNOTATIONHOTSPOTS,
};
const DWORD kPieOff[] = {OVP_nPOINTHOTSPOTS};
const DWORD kPolarOff[] = {OVP_nNOSUBSETSCROLLING, OVP_nGRAPHHOTSPOT, OVP_nGRAPHANNOTATIONHOTSPOTS};

struct PassiveForm {
    WORD nKind;
    const DWORD* pProperties;
    size_t nProperties;
    bool bGraphKind;   // keeps its data hot spots only for the coordinate tip
};

#define OV_LIST(a) a, sizeof a / sizeof a[0]
const PassiveForm kPassiveForms[] = {
    {OVOT_GRAPH, OV_LIST(kGraphOff), true},
    {OVOT_SGRAPH, OV_LIST(kSGraphOff), true},
    {OVOT_PIECHART, OV_LIST(kPieOff), false},
    {OVOT_PGRAPH, OV_LIST(kPolarOff), true},
};
#undef OV_LIST

const PassiveForm* FindPassiveForm(WORD nKind)
{
    for (const PassiveForm& form : kPassiveForms)
        if (form.nKind == nKind)
            return &form;
    return nullptr;
}

void SetAllOff(const OvChartServices& ov, HWND hChart, const DWORD* pProperties, size_t nProperties)
{
    for (size_t i = 0; i < nProperties; ++i)
        ov.pfnNSet(hChart, pProperties[i], 0);
}

} // namespace

BEGIN_MESSAGE_MAP(CMaximizeDlg, CDialog)
    ON_WM_NCLBUTTONDOWN()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CMaximizeDlg::CMaximizeDlg(WORD nChartKind, HGLOBAL hChartState, CWnd* pOwner)
    : CDialog(IDD_MAXIMIZE, pOwner), m_hChartState(hChartState), m_hViewChart(NULL),
      m_nChartKind(nChartKind)
{
}

CMaximizeDlg::~CMaximizeDlg()
{
    ReleaseViewChart();
    ReleaseChartState();
}

BOOL CMaximizeDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    FitToScreen();
    if (!CreateViewChart()) {
        ReleaseChartState();
        return TRUE;   // the empty client area shows until the user leaves
    }
    const OvChartServices& ov = *OvGetChartServices();
    // A block that does not load leaves the chart with its defaults.
    ov.pfnLoad(m_hViewChart, &m_hChartState);
    ReleaseChartState();
    MakePassive();
    ov.pfnReinitialize(m_hViewChart);
    ov.pfnResetImage(m_hViewChart, 0, 0);
    ::ShowWindow(m_hViewChart, SW_SHOW);
    ::SetFocus(m_hViewChart);
    return FALSE;
}

// The whole screen, its frame's borders included, without repainting.
void CMaximizeDlg::FitToScreen()
{
    const int cx = ::GetSystemMetrics(SM_CXSCREEN) + 2 * ::GetSystemMetrics(SM_CXBORDER);
    const int cy = ::GetSystemMetrics(SM_CYSCREEN);
    ::SetWindowPos(m_hWnd, NULL, 0, 0, cx, cy, SWP_NOZORDER | SWP_NOREDRAW);
}

BOOL CMaximizeDlg::CreateViewChart()
{
    const OvChartServices* pServices = OvGetChartServices();
    if (!pServices)
        return FALSE;
    RECT rc;
    ::GetClientRect(m_hWnd, &rc);
    m_hViewChart = pServices->pfnCreate(m_nChartKind, WS_CHILD, &rc, m_hWnd, kViewChartId);
    return m_hViewChart != NULL;
}

// No hot spots, no second maximised view; a graph kind keeps its data-point
// hot spots only where the coordinate tip of a double click needs them.
void CMaximizeDlg::MakePassive()
{
    const OvChartServices& ov = *OvGetChartServices();
    SetAllOff(ov, m_hViewChart, kEveryKind, sizeof kEveryKind / sizeof kEveryKind[0]);
    const PassiveForm* pForm = FindPassiveForm(m_nChartKind);
    if (!pForm)
        return;
    SetAllOff(ov, m_hViewChart, pForm->pProperties, pForm->nProperties);
    if (!pForm->bGraphKind)
        return;
    const bool bTipNeedsThem = ov.pfnNGet(m_hViewChart, OVP_nDATAHOTSPOTS) != 0 &&
                               ov.pfnNGet(m_hViewChart, OVP_nCOORDINATETIP) != 0;
    if (!bTipNeedsThem)
        ov.pfnNSet(m_hViewChart, OVP_nDATAHOTSPOTS, 0);
}

void CMaximizeDlg::OnNcLButtonDown(UINT nHitTest, CPoint point)
{
    if (nHitTest == HTCAPTION)
        EndDialog(IDCANCEL);
    CDialog::OnNcLButtonDown(nHitTest, point);
}

void CMaximizeDlg::OnDestroy()
{
    ReleaseViewChart();
    ReleaseChartState();
    CDialog::OnDestroy();
}

void CMaximizeDlg::ReleaseViewChart()
{
    if (!m_hViewChart)
        return;
    const HWND hChart = m_hViewChart;
    m_hViewChart = NULL;
    if (const OvChartServices* pServices = OvGetChartServices())
        pServices->pfnDestroy(hChart);
}

void CMaximizeDlg::ReleaseChartState()
{
    if (!m_hChartState)
        return;
    const HGLOBAL hBlock = m_hChartState;
    m_hChartState = NULL;
    ::GlobalFree(hBlock);
}
