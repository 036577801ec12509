/*
 * Builds the charts the tests customise and works the sheet's tab control through window messages.
 * NewChart stores the handle in m_h and fills the chart with data, and TearDown destroys that
 * handle and clears it. The fixture holds one chart at a time, so a test that needs several in a
 * row calls TearDown between them.
 */
#include "sheetfixture.h"
#include <commctrl.h>

namespace sheettest {

std::vector<std::string> TabCaptions(HWND hSheet)
{
    std::vector<std::string> captions;
    HWND hTab = GetDlgItem(hSheet, kTab);
    const int nCount = (int)SendMessageA(hTab, TCM_GETITEMCOUNT, 0, 0);
    for (int i = 0; i < nCount; ++i) {
        char sz[64] = {0};
        TCITEMA item = {};
        item.mask = TCIF_TEXT;
        item.pszText = sz;
        item.cchTextMax = sizeof sz;
        SendMessageA(hTab, TCM_GETITEMA, (WPARAM)i, (LPARAM)&item);
        captions.push_back(sz);
    }
    return captions;
}

void ClickTab(HWND hSheet, int nTab)
{
    HWND hTab = GetDlgItem(hSheet, kTab);
    RECT rc = {};
    ASSERT_TRUE(SendMessageA(hTab, TCM_GETITEMRECT, (WPARAM)nTab, (LPARAM)&rc));
    // The rectangle is in the tab control's own client coordinates, as the mouse messages need, so
    // its centre needs no conversion.
    const LPARAM lPoint = MAKELPARAM((rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);
    SendMessageA(hTab, WM_LBUTTONDOWN, MK_LBUTTON, lPoint);
    SendMessageA(hTab, WM_LBUTTONUP, 0, lPoint);
}

std::string MethodText(UINT nStringID)
{
    char sz[256] = {0};
    LoadStringA(GetModuleHandleA(NULL), nStringID, sz, sizeof sz);
    return sz;
}

void SheetTest::TearDown()
{
    if (m_h)
        OVdestroy(m_h);
    // Clearing the handle lets a test call this in a loop and the framework call it once more
    // afterwards.
    m_h = NULL;
}

RBaseEnt& SheetTest::NewChart(DWORD nKind, int nSubsets)
{
    static const RECT rc = {0, 0, 400, 300};
    m_h = OVcreate(nKind, 0, &rc, NULL, 1);
    RBaseEnt* pChart = FindRegisteredChart(m_h);
    EXPECT_NE(pChart, nullptr);
    OVszset(m_h, OVP_szMAINTITLE, "Sheet");
    OVnset(m_h, OVP_nSUBSETS, nSubsets);
    OVnset(m_h, OVP_nPOINTS, 4);
    std::vector<float> y;
    // The values cycle through 10, 17, 24, 31, 38; two subsets of four points get 10, 17, 24, 31
    // and 38, 10, 17, 24.
    for (int i = 0; i < nSubsets * 4; ++i)
        y.push_back((float)(10 + 7 * (i % 5)));
    OVvset(m_h, OVP_faYDATA, y.data(), (LONG)y.size());
    EXPECT_EQ(OVreinitialize(m_h), 1);
    return *pChart;
}

} // namespace sheettest
