// The pie chart's General page: titles, viewing style, font size, numeric
// precision, what the slice labels show, grouping of small slices and data
// shadows.
#pragma once
#include "dialogs/custompage.h"

class PieChart;

class CPieGeneralPage : public CCustomPage {
    DECLARE_DYNAMIC(CPieGeneralPage)
public:
    explicit CPieGeneralPage(RBaseEnt* pChart);
    ~CPieGeneralPage() override;

    // Titles longer than this are cut when the page stores them.
    static const int kMaxTitle = 119;

protected:
    void FillPage() override;
    void LoadControls() override;
    void StoreControls() override;
    DECLARE_MESSAGE_MAP()

private:
    PieChart& Pie() const;
    CString TitleText(int nID) const;
};
