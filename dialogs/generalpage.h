// The General page of the graph kinds: titles, viewing style, font size,
// precision, grid lines, graph or table, subsets to table, annotations.
#pragma once
#include "dialogs/custompage.h"

class BaseGrph;

class CGeneralPage : public CCustomPage {
    DECLARE_DYNAMIC(CGeneralPage)
public:
    explicit CGeneralPage(RBaseEnt* pChart);
    ~CGeneralPage() override;

    // Titles longer than this are cut when the page stores them.
    static const int kMaxTitle = 119;

protected:
    void FillPage() override;
    void LoadControls() override;
    void StoreControls() override;
    DECLARE_MESSAGE_MAP()

private:
    BaseGrph& Graph() const;
    void ShowPolarCaptions();
    CString TitleText(int nID) const;
};
