// PGraph: the polar graph kind (kind code 308): angle and radius in a circle,
// or a Smith chart; one axis and a zoom of its own.
#pragma once
#include "engine/basegrph.h"

class PGraph : public BaseGrph {
    DECLARE_SERIAL(PGraph)
public:
    PGraph();

    BOOL Reinitialize() override;
    // Titles, panel and desk until the kind's own renderer exists.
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

    // Zoom state: the last zoom box, relative to the polar rectangle.
    int m_nPolarZoomLeft = 1;             // image units from its left
    int m_nPolarZoomTop = 1;              // image units from its top
    float m_fPolarZoomLeft = 1.0f;        // as a fraction of its width
    float m_fPolarZoomTop = 1.0f;         // as a fraction of its height
    float m_fPolarZoomExpansion = 1.0f;   // (grid width / box width - 1) / 2
};
