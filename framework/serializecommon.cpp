// The common part of the chart state block: RBaseEnt's stored fields, item by
// item in block order. The colour sets go graph, table, desk, shadow, which is
// not the order the fields are declared in.
#include "framework/serializecommon.h"
#include "framework/serializeitems.h"

namespace {

#define BOTH(expr) { OV_STATE_FIELD(RBaseEnt, expr), 0, nullptr }
#define FULL(expr) { OV_STATE_FIELD(RBaseEnt, expr), OV_ITEM_FULLONLY, nullptr }

// One colour set: graph fore and back, table fore and back, desk back and fore, shadow.
#define COLOR_SET(prefix) \
    BOTH(m_dw##prefix##GraphForeColor), BOTH(m_dw##prefix##GraphBackColor), \
    BOTH(m_dw##prefix##TableForeColor), BOTH(m_dw##prefix##TableBackColor), \
    BOTH(m_dw##prefix##DeskBackColor), BOTH(m_dw##prefix##DeskForeColor), \
    BOTH(m_dw##prefix##ShadowColor)

const StateItem<RBaseEnt> kCommonItems[] = {
    // 1-3: the data
    FULL(m_aXData), FULL(m_aYData), FULL(m_aZData),
    // 4-32: page, scrolling, permissions and the customisable settings
    BOTH(m_nPrintOrientation), BOTH(m_nSubsetScrollPos),
    BOTH(m_nScrollingSubsets), BOTH(m_nUserScrollingSubsets),
    BOTH(m_bAllowCustomization), BOTH(m_bAllowMaximization), BOTH(m_bAllowExporting),
    BOTH(m_bAllowPopup), BOTH(m_bAllowUserInterface), BOTH(m_bMonoSymbolsToggle),
    BOTH(m_nFontSize), BOTH(m_nUserFontSize), BOTH(m_nPrecision), BOTH(m_nUserPrecision),
    BOTH(m_b3DDialogs), BOTH(m_bDataShadows), BOTH(m_bUserDataShadows),
    BOTH(m_bUserSettingsExist), BOTH(m_nPageWidth), BOTH(m_nPageHeight),
    BOTH(m_rcPage.left), BOTH(m_rcPage.top), BOTH(m_rcPage.right), BOTH(m_rcPage.bottom),
    BOTH(m_nImageWidth), BOTH(m_nImageHeight), BOTH(m_nSubsets), BOTH(m_nPoints),
    BOTH(m_bCacheBitmap),
    // 33-41: titles, labels, subset colour tables, viewing style
    BOTH(m_szMainTitle), BOTH(m_szSubTitle),
    FULL(m_aPointLabels), FULL(m_aSubsetLabels),
    BOTH(m_aSubsetColors), BOTH(m_aMonoSubsetColors),
    BOTH(m_bUseUserSettings), BOTH(m_nViewingStyle), BOTH(m_nUserViewingStyle),
    // 42-68: fonts
    BOTH(m_szMainTitleFont), BOTH(m_bMainTitleBold), BOTH(m_bMainTitleItalic),
    BOTH(m_bMainTitleUnderline),
    BOTH(m_szUserMainTitleFont), BOTH(m_bUserMainTitleBold), BOTH(m_bUserMainTitleItalic),
    BOTH(m_bUserMainTitleUnderline),
    BOTH(m_szSubTitleFont), BOTH(m_bSubTitleBold), BOTH(m_bSubTitleItalic),
    BOTH(m_bSubTitleUnderline),
    BOTH(m_szUserSubTitleFont), BOTH(m_bUserSubTitleBold), BOTH(m_bUserSubTitleItalic),
    BOTH(m_bUserSubTitleUnderline),
    BOTH(m_szLabelFont), BOTH(m_bLabelBold), BOTH(m_bLabelItalic), BOTH(m_bLabelUnderline),
    BOTH(m_szUserLabelFont), BOTH(m_bUserLabelBold), BOTH(m_bUserLabelItalic),
    BOTH(m_bUserLabelUnderline),
    BOTH(m_szTableFont), BOTH(m_szUserTableFont), BOTH(m_nTableFontReserved),
    // 69-96: the host and user colour sets, monochrome before colour
    COLOR_SET(Mono), COLOR_SET(), COLOR_SET(UserMono), COLOR_SET(User),
    // 97-115: hot spots, cursor and annotation switches
    BOTH(m_bSubsetHotSpots), BOTH(m_bPointHotSpots), BOTH(m_bGraphHotSpot),
    BOTH(m_bTableHotSpot), BOTH(m_bDataHotSpots), BOTH(m_bCoordinateTip),
    BOTH(m_bMarkDataPoints), BOTH(m_bUserMarkDataPoints), BOTH(m_nCursorReserved),
    BOTH(m_bShowAnnotations), BOTH(m_bUserShowAnnotations), BOTH(m_bAnnotationsInFront),
    BOTH(m_bAllowAnnotationControl), BOTH(m_nAxisAnnotationSpan),
    BOTH(m_nReservedSetting), BOTH(m_nUserReservedSetting),
    BOTH(m_bShowGraphAnnotations), BOTH(m_nGraphAnnotationTextSize),
    BOTH(m_bGraphAnnotationHotSpots),
    // 116-126: graph annotations, legend annotations, extra title lines
    FULL(m_aGraphAnnotationColors), FULL(m_aGraphAnnotationTypes),
    FULL(m_aGraphAnnotationTexts), FULL(m_aLegendAnnotationTexts),
    FULL(m_aLegendSubsets), FULL(m_aLegendAnnotationTypes),
    FULL(m_aGraphAnnotationX), FULL(m_aGraphAnnotationY),
    FULL(m_aLegendAnnotationColors),
    FULL(m_aMultiSubTitles), FULL(m_aMultiBottomTitles),
    // 127-140: cursor, focus frame, scales, data layout
    BOTH(m_nCursorMode), BOTH(m_nCursorSubset), BOTH(m_nCursorPoint),
    BOTH(m_nCursorSubsetPos), BOTH(m_nCursorPointPos), BOTH(m_nCursorPrompt),
    BOTH(m_bMousePrompt), BOTH(m_bMouseCursorControl), BOTH(m_nCursorPageStep),
    BOTH(m_bFocusFrame), BOTH(m_fFontScale), BOTH(m_fTitleScale),
    BOTH(m_bSubsetMajor), BOTH(m_nReservedOption),
};

#undef COLOR_SET
#undef BOTH
#undef FULL

static_assert(sizeof kCommonItems / sizeof kCommonItems[0] == 140, "the common part has 140 items");

const StateSection<RBaseEnt> kCommonPart[] = { StateRun(kCommonItems) };

} // namespace

void RBaseEnt::SerializeProperties(CArchive& ar, BOOL bPartial)
{
    SerializeStatePart(ar, *this, kCommonPart, bPartial);
}

void SwapCommonPart(RBaseEnt& a, RBaseEnt& b, BOOL bPartial) noexcept
{
    SwapStatePart(a, b, kCommonPart, bPartial);
}
