// The protocol every customisation page follows: a change reported by one of
// its controls marks it modified; activation loads it from the chart's values
// in effect; leaving a modified page writes its values into the chart's user
// copies (the others kept in step with the values in effect) and applies them.
#pragma once
#include "classlib/propsheet.h"
#include <vector>

class RBaseEnt;

class CCustomPage : public CPropertyPage {
    DECLARE_DYNAMIC(CCustomPage)
public:
    CCustomPage(UINT nIDTemplate, RBaseEnt* pChart);
    ~CCustomPage() override;

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;

    int m_nModified;     // set by any change on the page
    RBaseEnt* m_pChart;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnClose();
    DECLARE_MESSAGE_MAP()

    // The page's own filling when its window is made, after the 3-D look.
    virtual void FillPage() {}
    // Loads the controls from the chart's values in effect.
    virtual void LoadControls() = 0;
    // Writes the controls into the chart's user copies (and titles).
    virtual void StoreControls() = 0;
    // What the leaving step keeps in step beyond the values in effect
    // (OV_KEEP_ flags): by default both host lists and not the slice mode.
    virtual UINT KeepFlags() const;
    // Registers a help context for a control of the page (0: the page itself).
    void SetHelpContext(int nID, WORD wContext);
    void SetHelpContexts(int nFirstID, int nLastID, WORD wContext);
    // The index of the checked radio of ids nFirst .. nFirst + nCount - 1, or -1.
    int CheckedRadio(int nFirstID, int nCount) const;
    // Checks the radio of the index (none for an index outside the group).
    void CheckRadio(int nFirstID, int nCount, int nIndex);
    void SetModifiedState(BOOL bModified);

private:
    void ForgetHelpContexts();
    std::vector<HWND> m_helpWindows;
};
