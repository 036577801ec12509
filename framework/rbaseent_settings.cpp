/*
 * Describes chart settings as rows of member pointers, so one loop can work on whichever chart it
 * is given. The triple tables name a setting's host value, user copy and value in effect, with one
 * table per element type or use. The last table ties the mono and colour values in effect to the
 * current drawing colour. No chart data lives here: the tables are constant, and the functions at
 * the end hand them out.
 */
#include "framework/rbaseent_settings.h"

namespace {

// Fills a triple by position: host, user, active. The three members share one type, so swapped
// names would still compile.
#define OV_TRIPLE(host, user, active) {&RBaseEnt::host, &RBaseEnt::user, &RBaseEnt::active}

// BOOL is a typedef of int, so flags and numbers can share this table. Precision and subsets per
// page are absent, so a loop over these 15 rows leaves both untouched.
const RBaseEntTriple<int> kPlainSettings[] = {
    OV_TRIPLE(m_nViewingStyle, m_nUserViewingStyle, m_nActiveViewingStyle),
    OV_TRIPLE(m_nFontSize, m_nUserFontSize, m_nActiveFontSize),
    OV_TRIPLE(m_bDataShadows, m_bUserDataShadows, m_bActiveDataShadows),
    OV_TRIPLE(m_bMainTitleBold, m_bUserMainTitleBold, m_bActiveMainTitleBold),
    OV_TRIPLE(m_bMainTitleItalic, m_bUserMainTitleItalic, m_bActiveMainTitleItalic),
    OV_TRIPLE(m_bMainTitleUnderline, m_bUserMainTitleUnderline, m_bActiveMainTitleUnderline),
    OV_TRIPLE(m_bSubTitleBold, m_bUserSubTitleBold, m_bActiveSubTitleBold),
    OV_TRIPLE(m_bSubTitleItalic, m_bUserSubTitleItalic, m_bActiveSubTitleItalic),
    OV_TRIPLE(m_bSubTitleUnderline, m_bUserSubTitleUnderline, m_bActiveSubTitleUnderline),
    OV_TRIPLE(m_bLabelBold, m_bUserLabelBold, m_bActiveLabelBold),
    OV_TRIPLE(m_bLabelItalic, m_bUserLabelItalic, m_bActiveLabelItalic),
    OV_TRIPLE(m_bLabelUnderline, m_bUserLabelUnderline, m_bActiveLabelUnderline),
    OV_TRIPLE(m_bMarkDataPoints, m_bUserMarkDataPoints, m_bActiveMarkDataPoints),
    OV_TRIPLE(m_bShowAnnotations, m_bUserShowAnnotations, m_bActiveShowAnnotations),
    OV_TRIPLE(m_nReservedSetting, m_nUserReservedSetting, m_nActiveReservedSetting),
};

// Twelve rows repeat kPlainSettings; this table adds subsets per page and precision, and omits
// mark data points, show annotations and the reserved setting. A setting that belongs in both must
// be entered twice.
const RBaseEntTriple<int> kCommandSettings[] = {
    OV_TRIPLE(m_nScrollingSubsets, m_nUserScrollingSubsets, m_nActiveScrollingSubsets),
    OV_TRIPLE(m_nViewingStyle, m_nUserViewingStyle, m_nActiveViewingStyle),
    OV_TRIPLE(m_nFontSize, m_nUserFontSize, m_nActiveFontSize),
    OV_TRIPLE(m_nPrecision, m_nUserPrecision, m_nActivePrecision),
    OV_TRIPLE(m_bDataShadows, m_bUserDataShadows, m_bActiveDataShadows),
    OV_TRIPLE(m_bMainTitleBold, m_bUserMainTitleBold, m_bActiveMainTitleBold),
    OV_TRIPLE(m_bMainTitleItalic, m_bUserMainTitleItalic, m_bActiveMainTitleItalic),
    OV_TRIPLE(m_bMainTitleUnderline, m_bUserMainTitleUnderline, m_bActiveMainTitleUnderline),
    OV_TRIPLE(m_bSubTitleBold, m_bUserSubTitleBold, m_bActiveSubTitleBold),
    OV_TRIPLE(m_bSubTitleItalic, m_bUserSubTitleItalic, m_bActiveSubTitleItalic),
    OV_TRIPLE(m_bSubTitleUnderline, m_bUserSubTitleUnderline, m_bActiveSubTitleUnderline),
    OV_TRIPLE(m_bLabelBold, m_bUserLabelBold, m_bActiveLabelBold),
    OV_TRIPLE(m_bLabelItalic, m_bUserLabelItalic, m_bActiveLabelItalic),
    OV_TRIPLE(m_bLabelUnderline, m_bUserLabelUnderline, m_bActiveLabelUnderline),
};

// The rows hold pointers to members, not strings, so no CTrimString is constructed here.
const RBaseEntTriple<CTrimString> kFaceSettings[] = {
    OV_TRIPLE(m_szMainTitleFont, m_szUserMainTitleFont, m_szActiveMainTitleFont),
    OV_TRIPLE(m_szSubTitleFont, m_szUserSubTitleFont, m_szActiveSubTitleFont),
    OV_TRIPLE(m_szLabelFont, m_szUserLabelFont, m_szActiveLabelFont),
    OV_TRIPLE(m_szTableFont, m_szUserTableFont, m_szActiveTableFont),
};

// Rows 0 to 6 are monochrome and rows 7 to 13 colour, with the attributes in the same order: row 2
// is the mono shadow and row 2 + 7 = 9 the colour shadow.
const RBaseEntTriple<COLORREF> kColorSettings[] = {
    OV_TRIPLE(m_dwMonoDeskBackColor, m_dwUserMonoDeskBackColor, m_dwActiveMonoDeskBackColor),
    OV_TRIPLE(m_dwMonoDeskForeColor, m_dwUserMonoDeskForeColor, m_dwActiveMonoDeskForeColor),
    OV_TRIPLE(m_dwMonoShadowColor, m_dwUserMonoShadowColor, m_dwActiveMonoShadowColor),
    OV_TRIPLE(m_dwMonoGraphForeColor, m_dwUserMonoGraphForeColor, m_dwActiveMonoGraphForeColor),
    OV_TRIPLE(m_dwMonoGraphBackColor, m_dwUserMonoGraphBackColor, m_dwActiveMonoGraphBackColor),
    OV_TRIPLE(m_dwMonoTableForeColor, m_dwUserMonoTableForeColor, m_dwActiveMonoTableForeColor),
    OV_TRIPLE(m_dwMonoTableBackColor, m_dwUserMonoTableBackColor, m_dwActiveMonoTableBackColor),
    OV_TRIPLE(m_dwDeskBackColor, m_dwUserDeskBackColor, m_dwActiveDeskBackColor),
    OV_TRIPLE(m_dwDeskForeColor, m_dwUserDeskForeColor, m_dwActiveDeskForeColor),
    OV_TRIPLE(m_dwShadowColor, m_dwUserShadowColor, m_dwActiveShadowColor),
    OV_TRIPLE(m_dwGraphForeColor, m_dwUserGraphForeColor, m_dwActiveGraphForeColor),
    OV_TRIPLE(m_dwGraphBackColor, m_dwUserGraphBackColor, m_dwActiveGraphBackColor),
    OV_TRIPLE(m_dwTableForeColor, m_dwUserTableForeColor, m_dwActiveTableForeColor),
    OV_TRIPLE(m_dwTableBackColor, m_dwUserTableBackColor, m_dwActiveTableBackColor),
};

#undef OV_TRIPLE

#define OV_CURRENT(mono, color, current) {&RBaseEnt::mono, &RBaseEnt::color, &RBaseEnt::current}

// Row i pairs the active members of rows i and i + 7 of kColorSettings, so those must be up to
// date before a current colour is taken from them.
const RBaseEntCurrentColor kCurrentColors[] = {
    OV_CURRENT(m_dwActiveMonoDeskBackColor, m_dwActiveDeskBackColor, m_dwCurrentDeskBackColor),
    OV_CURRENT(m_dwActiveMonoDeskForeColor, m_dwActiveDeskForeColor, m_dwCurrentDeskForeColor),
    OV_CURRENT(m_dwActiveMonoShadowColor, m_dwActiveShadowColor, m_dwCurrentShadowColor),
    OV_CURRENT(m_dwActiveMonoGraphForeColor, m_dwActiveGraphForeColor, m_dwCurrentGraphForeColor),
    OV_CURRENT(m_dwActiveMonoGraphBackColor, m_dwActiveGraphBackColor, m_dwCurrentGraphBackColor),
    OV_CURRENT(m_dwActiveMonoTableForeColor, m_dwActiveTableForeColor, m_dwCurrentTableForeColor),
    OV_CURRENT(m_dwActiveMonoTableBackColor, m_dwActiveTableBackColor, m_dwCurrentTableBackColor),
};

#undef OV_CURRENT

// N is deduced from the array, so adding a row changes the count by itself: kFaceSettings gives N
// = 4.
template <class T, int N>
RBaseEntTable<T> TableOf(const RBaseEntTriple<T> (&entries)[N])
{
    // Points at the static array without copying it, so the result stays valid for the whole run.
    return RBaseEntTable<T>{entries, N};
}

} // namespace

RBaseEntTable<int> RBaseEntPlainSettings() { return TableOf(kPlainSettings); }
RBaseEntTable<int> RBaseEntCommandSettings() { return TableOf(kCommandSettings); }
RBaseEntTable<CTrimString> RBaseEntFaceSettings() { return TableOf(kFaceSettings); }
RBaseEntTable<COLORREF> RBaseEntColorSettings() { return TableOf(kColorSettings); }

const RBaseEntCurrentColor* RBaseEntCurrentColors(int* pnCount)
{
    // The count is optional; the 7 rows above give 7. The array has no end marker, so a caller
    // passing null must know the length already.
    if (pnCount)
        *pnCount = (int)(sizeof kCurrentColors / sizeof kCurrentColors[0]);
    return kCurrentColors;
}
