// The Subsets page of the graph kinds: which subsets are graphed and how
// many scroll per page.
#pragma once
#include "dialogs/custompage.h"

class BaseGrph;
class CScrollBar;

class CSubsetsPage : public CCustomPage {
    DECLARE_DYNAMIC(CSubsetsPage)
public:
    explicit CSubsetsPage(RBaseEnt* pChart);
    ~CSubsetsPage() override;

    static const int kMaxScrolling = 14;

    void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);

protected:
    void FillPage() override;
    void LoadControls() override;
    void StoreControls() override;
    UINT KeepFlags() const override;
    void OnSetFocusScrollCount();
    DECLARE_MESSAGE_MAP()

private:
    BaseGrph& Graph() const;
};
