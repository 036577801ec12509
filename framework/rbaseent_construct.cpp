// RBaseEnt construction: every field starts at zero (in-class initialisers),
// then the constructor sets the defaults of the state tables.
#include "framework/rbaseent.h"
#include "framework/rbaseent_settings.h"

IMPLEMENT_SERIAL(RBaseEnt, CWnd, 1)

namespace {

const int kImageExtent = 5000;

// Host and user colour sets, in attribute order: desk background, desk
// foreground, shadow, graph foreground, graph background, table fore, table back.
const COLORREF kDefaultSetColors[7] = {
    0xFFFFFF, 0x000000, 0x808080, 0x000000, 0xFFFFFF, 0x000000, 0xFFFFFF,
};

} // namespace

RBaseEnt::RBaseEnt()
{
    m_nOutputWidth = kImageExtent;
    m_nOutputHeight = kImageExtent;
    m_nReservedOption = 1;
    m_bFocusFrame = TRUE;
    m_fFontScale = 1.0f;
    m_fTitleScale = 1.0f;
    m_bSubsetMajor = TRUE;

    m_dCursorX = 1.0;
    m_dCursorY = 1.0;
    m_nCursorPrompt = 2;
    m_nCursorPageStep = 20;

    m_bAutoRefresh = TRUE;

    m_nSubsetScrollPos = 1;
    m_fUnitsPerPixelX = m_fUnitsPerPixelY = 1.0f;
    m_fPixelsPerUnitX = m_fPixelsPerUnitY = 1.0f;
    m_fExportWidth = m_fExportHeight = 1.0f;
    m_nImageWidth = kImageExtent;
    m_nImageHeight = kImageExtent;
    m_fAspect = 1.0f;
    m_nPageWidth = 800;
    m_nPageHeight = 620;
    m_rcPage = RECT{5, 5, 785, 605};

    m_nSubsets = 1;
    m_nPoints = 4;
    m_b3DDialogs = TRUE;
    m_nPrintOrientation = 1;

    m_bReinitializing = TRUE;
    m_bAllowCustomization = TRUE;
    m_bAllowMaximization = TRUE;
    m_bAllowPopup = TRUE;
    m_bAllowExporting = TRUE;
    m_bAllowUserInterface = TRUE;

    m_bDataShadows = m_bUserDataShadows = TRUE;
    m_nFontSize = m_nUserFontSize = 1;
    m_nPrecision = m_nUserPrecision = 3;

    int i = 0;
    for (const auto& color : RBaseEntColorSettings()) {
        this->*color.pHost = kDefaultSetColors[i % 7];
        this->*color.pUser = kDefaultSetColors[i % 7];
        ++i;
    }

    m_bAnnotationsInFront = TRUE;
    m_nGraphAnnotationTextSize = 50;
    m_nAxisAnnotationSpan = 20;
}
