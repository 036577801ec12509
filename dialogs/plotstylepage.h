// The Plot Style page of the graph kinds: the plotting method and the
// comparison plotting method of each axis, data shadows, comparisons drawn
// as normal subsets and marks at the data points.
#pragma once
#include "dialogs/custompage.h"
#include "engine/basegrph.h"

class CListBox;

class CPlotStylePage : public CCustomPage {
    DECLARE_DYNAMIC(CPlotStylePage)
public:
    explicit CPlotStylePage(RBaseEnt* pChart);
    ~CPlotStylePage() override;

    // Shows the axis's methods in the two lists.
    void ShowAxisMethods(int nAxis);
    // The code an entry carries in its last two characters; -1 for none.
    static int EntryCode(LPCSTR lpszEntry);

    int m_nMethods[OV_MAXAXES];
    int m_nComparisons[OV_MAXAXES];

protected:
    void FillPage() override;
    void LoadControls() override;
    void StoreControls() override;
    void OnAxis1() { ShowAxisMethods(0); }
    void OnAxis2() { ShowAxisMethods(1); }
    void OnAxis3() { ShowAxisMethods(2); }
    void OnAxis4() { ShowAxisMethods(3); }
    void OnAxis5() { ShowAxisMethods(4); }
    void OnAxis6() { ShowAxisMethods(5); }
    void OnPlotMethodSelChange();
    void OnComparisonMethodSelChange();
    DECLARE_MESSAGE_MAP()

private:
    BaseGrph& Graph() const;
    BOOL IsGraph() const;
    void FillLists();
    void AddEntry(int nListID, UINT nStringID);
    void AddText(int nListID, LPCSTR lpszText);
    void SelectCode(int nListID, int nCode);
    // The code of the list's selected entry, -1 for none.
    int SelectedCode(int nListID) const;
};
