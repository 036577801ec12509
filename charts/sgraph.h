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
    // The chart's data as text (charts/*textexport.cpp).
    int LaunchTextExport(BOOL bToFile, LPCSTR lpszFileName) override;
    // Moves the data cursor, scrolls it into view and redraws it (charts/sgraphcursor.cpp).
    void MoveCursor(int nCode) override;
};
