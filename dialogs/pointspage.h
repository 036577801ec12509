// The Points page of the graph: a window of consecutive points or a chosen
// set of points, and the orientation of the point labels.
#pragma once
#include "dialogs/custompage.h"

class BaseGrph;
class CDataExchange;
class CScrollBar;

class CPointsPage : public CCustomPage {
    DECLARE_DYNAMIC(CPointsPage)
public:
    explicit CPointsPage(RBaseEnt* pChart);
    ~CPointsPage() override;

    // With limited point lists only this many labels are listed.
    static const int kLimitedLabels = 15;

    void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    // The points scroll bar's upper stop.
    int MaxPointsToView() const;

protected:
    void FillPage() override;
    void LoadControls() override;
    void StoreControls() override;
    UINT KeepFlags() const override;
    // Refuses to leave "Selected" with fewer than two points.
    void DoDataExchange(CDataExchange* pDX) override;
    void OnSequential();
    void OnSelected();
    void OnSetFocusPointCount();
    DECLARE_MESSAGE_MAP()

private:
    BaseGrph& Graph() const;
    void EnableChoice(BOOL bSelected);
    int MinPointsToView() const;
};
