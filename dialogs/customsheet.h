// The customisation sheet: the pages of the chart's kind in tab order, with
// three buttons of its own beside OK, Cancel, Apply and Help: "Original"
// (back to the host's settings), "Export" and "Maximize".
#pragma once
#include "classlib/button.h"
#include "classlib/propsheet.h"
#include "dialogs/colorpage.h"
#include "dialogs/generalpage.h"
#include "dialogs/plotstylepage.h"

class CPropSheet : public CPropertySheet {
    DECLARE_DYNAMIC(CPropSheet)
public:
    // Pages of every kind, in member order.
    enum PageSlot { kGeneral, kPlotStyle, kSubsets, kPoints, kFont, kColor, kPieGeneral, kSlices };

    CPropSheet(CWnd* pOwner, RBaseEnt* pChart);
    ~CPropSheet() override;

    // The page object of a slot; null for a page this build does not have.
    CCustomPage* GetSlotPage(PageSlot nSlot);

    CGeneralPage m_GeneralPage;
    CPlotStylePage m_PlotStylePage;
    CColorPage m_ColorPage;
    CButton m_btnOriginal;
    CButton m_btnExport;
    CButton m_btnMaximize;
    RBaseEnt* m_pChart;

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    void OnOriginal();
    void OnExport();
    void OnMaximize();
    void OnHelp();
    void OnClose();
    // The extra buttons let go of their windows while these still exist.
    void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    void AddTabs();
    void PlaceButtons();
    BOOL MakeExtraButtons(HFONT hFont);
    void RegisterHelp();
    void ShowTitle();
    // The active page's leaving step, whatever it answers.
    void LeaveActivePageAnyway();
};
