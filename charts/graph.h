// Graph: the graph kind (kind code 300): subsets over points, X the point number.
#pragma once
#include "engine/basegrph.h"

class Graph : public BaseGrph {
    DECLARE_SERIAL(Graph)
public:
    Graph();

    BOOL Reinitialize() override;
    // The image in the graph's drawing order (charts/graphrender.cpp).
    BOOL ResetImage(int nAction, int nWidth, int nHeight) override;
    // The kind's check marks before the common ones, and its commands
    // (charts/popupcommandkinds.cpp).
    int LaunchPopupMenu(CPoint point) override;
    BOOL OnPopupMenuCommand(UINT nID) override;
    // The chart's data as text (charts/*textexport.cpp).
    int LaunchTextExport(BOOL bToFile, LPCSTR lpszFileName) override;
    // Moves the data cursor, scrolls it into view and redraws it (charts/graphcursor.cpp).
    void MoveCursor(int nCode) override;
    // The stacked-area methods: bands of the shown subsets, as shares of the
    // point totals when nPercent is 1 (charts/stackedarea.cpp).
    void PlotStackedArea(int nPercent);
};
