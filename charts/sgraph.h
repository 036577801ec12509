// SGraph: the scientific graph kind (kind code 304): points with their own X values.
#pragma once
#include "engine/basegrph.h"

class SGraph : public BaseGrph {
    DECLARE_SERIAL(SGraph)
public:
    SGraph();

    BOOL Reinitialize() override;
    // The image in the graph kinds' drawing order (charts/sgraphrender.cpp).
    BOOL ResetImage(int nAction, int nWidth, int nHeight) override;
    // The kind's check marks before the common ones, and its commands
    // (charts/popupcommandkinds.cpp).
    int LaunchPopupMenu(CPoint point) override;
    BOOL OnPopupMenuCommand(UINT nID) override;
    // The chart's data as text (charts/*textexport.cpp).
    int LaunchTextExport(BOOL bToFile, LPCSTR lpszFileName) override;
    // Moves the data cursor, scrolls it into view and redraws it (charts/sgraphcursor.cpp).
    void MoveCursor(int nCode) override;
};
