// PGraph: the polar graph kind (kind code 308): angle and radius in a circle,
// or a Smith chart; one axis and a zoom of its own.
#pragma once
#include "engine/basegrph.h"

class PGraph : public BaseGrph {
    DECLARE_SERIAL(PGraph)
public:
    PGraph();

    // BaseGrph's re-initialisation, then the polar graph's popup menu.
    BOOL Reinitialize() override;
    // The image: panel, polar or Smith grid, data, legend and titles
    // (charts/pgraphrender.cpp).
    BOOL ResetImage(int nAction, int nWidth, int nHeight) override;
    // The kind's check marks before the common ones, and its commands
    // (charts/popupcommandkinds.cpp).
    int LaunchPopupMenu(CPoint point) override;
    BOOL OnPopupMenuCommand(UINT nID) override;
    // The chart's data as text (charts/*textexport.cpp).
    int LaunchTextExport(BOOL bToFile, LPCSTR lpszFileName) override;
    // The common part, the graph part (which repeats the common part), then the
    // polar graph's own fields.
    void SerializeProperties(CArchive& ar, BOOL bPartial) override;

    // The circular plot rectangle m_rcPolar inside the grid rectangle, round on
    // the output, moved and grown by the zoom (charts/pgraphlayout.cpp).
    BOOL FitPolarLayout();
    // The polar grid: circle, rim ticks, spokes, rings and their labels
    // (charts/polargrid.cpp).
    void DrawPolarGrid();
    // The Smith grid: resistance circles, reactance arcs, centre lines and
    // their labels (charts/smithgrid.cpp).
    void DrawSmithGrid();

    // Zoom state: the last zoom box, relative to the polar rectangle.
    int m_nPolarZoomLeft = 1;             // image units from its left
    int m_nPolarZoomTop = 1;              // image units from its top
    float m_fPolarZoomLeft = 1.0f;        // as a fraction of its width
    float m_fPolarZoomTop = 1.0f;         // as a fraction of its height
    float m_fPolarZoomExpansion = 1.0f;   // (grid width / box width - 1) / 2

protected:
    // Shift-drag zoom with its box and the coordinate prompt
    // (charts/polarzoom.cpp).
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    LRESULT OnCaptureChanged(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    // The box outline drawn inverting on the shown window; drawn twice it goes.
    void InvertZoomBox();
    void ApplyPolarZoom();
    void DrawMousePrompt(CPoint point);
};
