// The pie chart's Slices page: every slice drawn normally, chosen slices
// exploded, or only chosen slices charted.
#pragma once
#include "dialogs/custompage.h"
#include "framework/valuearrays.h"

class CDataExchange;
class PieChart;

class CSlicesPage : public CCustomPage {
    DECLARE_DYNAMIC(CSlicesPage)
public:
    explicit CSlicesPage(RBaseEnt* pChart);
    ~CSlicesPage() override;

    static const char kTooFewSlices[];

    // The selection of each custom mode while the user switches modes.
    NCUIntArray m_aWorkSlicesToChart;
    NCUIntArray m_aWorkSlicesToExplode;

protected:
    void FillPage() override;
    void LoadControls() override;
    void StoreControls() override;
    // Takes the list's selection, then falls back to the default behaviour
    // (or refuses) when fewer than two slices are to be charted.
    void DoDataExchange(CDataExchange* pDX) override;
    void OnDefaultBehavior();
    void OnCustomExplode();
    void OnCustomChart();
    void OnKillFocusSliceList();
    DECLARE_MESSAGE_MAP()

private:
    PieChart& Pie() const;
    int Mode() const;
    // The working list of a custom mode, null for the default behaviour.
    NCUIntArray* WorkList(int nMode);
    void ShowWorkList(int nMode);
};
