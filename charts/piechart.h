// PieChart: the pie chart kind (kind code 302): one pie per subset, the points
// its slices; built on the chart window base alone.
#pragma once
#include "framework/rbaseent.h"
#include "ovgraphs.h"   // the slice label types, OVPIELABEL_

// Slice-list modes.
enum : int {
    OVSLICES_DEFAULT = 0,
    OVSLICES_CUSTOMEXPLODE = 1,
    OVSLICES_CUSTOMCHART = 2,
};

class PieChart : public RBaseEnt {
    DECLARE_SERIAL(PieChart)
public:
    PieChart();

    // The image of the pie shown (charts/piechartrender.cpp).
    BOOL ResetImage(int nAction, int nWidth, int nHeight) override;
    int LaunchPopupMenu(CPoint point) override;
    BOOL OnPopupMenuCommand(UINT nID) override;
    BOOL Reinitialize() override;
    BOOL ReinitializeCustoms() override;
    BOOL SetDefaults() override;
    void FindWidestValue() override;
    // The chart's data as text (charts/*textexport.cpp).
    int LaunchTextExport(BOOL bToFile, LPCSTR lpszFileName) override;
    // The common part, then the pie chart's own fields.
    void SerializeProperties(CArchive& ar, BOOL bPartial) override;

    // 1 when the pie gets its room; 0 after raising the font size step.
    BOOL FitPieLayout();
    // The pie of the subset shown, into the plot layer (charts/piechartdraw*.cpp).
    void DrawPie();
    // Shows the pie of a subset (1-based) and repaints the plot area.
    void SetCurrentSubset(int nSubset);
    // The subset whose pie is drawn: the scroll position within 1 .. subsets.
    int ShownSubset() const;
    // Index of slice p of a subset (1-based) in the data layout.
    int SliceIndex(int nSubset, int nPoint) const;

    HMENU m_hLabelTypeMenu = nullptr;     // "Data &Labels as", attached to the popup menu
    HMENU m_hGroupingMenu = nullptr;      // "&Group Percentages", attached to the popup menu
    int m_nPieLabelWidth = 0;             // label band beside the pie, image units (layout)
    int m_nGroupPercentages = 0;          // 3900: slices of at most this many percent merge; 0 none
    int m_nUserGroupPercentages = 0;      // 3905
    int m_nActiveGroupPercentages = 0;
    int m_nSliceLabelType = 0;            // 3910: OVPIELABEL_PCT 0, OVPIELABEL_VALUE 1
    int m_nUserSliceLabelType = 0;        // 3915
    int m_nActiveSliceLabelType = 0;
    int m_nUserSliceMode = 0;             // 0 every point, 1 custom explode, 2 custom chart
    int m_nActiveSliceMode = 0;           // 0 unless the user settings are in effect
    NCUIntArray m_aSlicesToChart;         // points charted in mode 2, in drawing order
    // The slices in effect: m_aSlicesToChart in mode 2, else m_aAllPoints; owns nothing.
    NCUIntArray* m_paActiveSlices = nullptr;
    NCUIntArray m_aSlicesToExplode;       // points drawn exploded in mode 1
    int m_nExplodeMode = 0;               // 3920: what a double click on a slice toggles

protected:
    // Subset scrolling and exploding slices (charts/piechartinteract.cpp).
    void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    void OnLButtonDblClk(UINT nFlags, CPoint point);
    DECLARE_MESSAGE_MAP()

private:
    void BuildPiePopupMenu();
    void KeepPreviousPopupMenu();
    void SetScrollBars();
    BOOL ToggleSlice(int nPoint);
    void RepaintPlotArea(BOOL bUpdateNow);
};
