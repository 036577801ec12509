// The maximised view: a modal, screen-sized dialog holding a second, passive
// chart built from the source chart's state block; a click on its caption or
// Escape ends it, and nothing done in it reaches the source chart.
#pragma once
#include "classlib/dialog.h"

class CMaximizeDlg : public CDialog {
public:
    // Takes over hChartState (a movable block of a chart's whole state) at once.
    CMaximizeDlg(WORD nChartKind, HGLOBAL hChartState, CWnd* pOwner);
    ~CMaximizeDlg() override;

    // FALSE when it has given the focus to the view's chart, TRUE when no
    // chart could be made.
    BOOL OnInitDialog() override;

    HGLOBAL m_hChartState;   // freed exactly once: after loading, or on the way out
    HWND m_hViewChart;       // the second chart; 0 before it exists and after it ends
    WORD m_nChartKind;

protected:
    void OnNcLButtonDown(UINT nHitTest, CPoint point);
    void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    void FitToScreen();
    BOOL CreateViewChart();
    void MakePassive();
    void ReleaseViewChart();
    void ReleaseChartState();
};
