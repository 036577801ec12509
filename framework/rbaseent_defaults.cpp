// RBaseEnt::SetDefaults: the sample data, titles, subset colour tables and faces
// of a new chart. Appends: it expects the empty lists of a new object.
#include "framework/rbaseent.h"
#include "classlib/exceptions.h"

namespace {

const float kSampleValues[] = {100.0f, 150.0f, 75.0f, 175.0f};

const COLORREF kMonoSubsetColors[] = {0xFFFFFF, 0xC0C0C0, 0x808080, 0x000000};

// COLORREF keeps red in the low byte, so 0x800000 is dark blue and 0x000080 dark red.
const COLORREF kSubsetColors[] = {
    0x008000, 0x800000, 0x000080, 0x800080, 0x008080, 0x808000, 0x808080, 0x00FF00,
    0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFF00, 0xFF0000, 0xC0C0C0, 0xFFFFFF, 0x505050,
};

const char kTitleFace[] = "Times New Roman";
const char kTextFace[] = "Arial";

} // namespace

BOOL RBaseEnt::SetDefaults()
{
    // Either exception type becomes a FALSE result. Values added before the failure stay in the
    // lists, so the object may then be partly filled.
    try {
        // Four values fit the constructor's counts of one subset and four points; this method
        // leaves those counts alone.
        for (float value : kSampleValues)
            m_aYData.Add(value);
        m_szMainTitle = "Main Title";
        m_szSubTitle = "Sub Title";
        for (COLORREF color : kMonoSubsetColors)
            m_aMonoSubsetColors.Add(color);
        for (COLORREF color : kSubsetColors)
            m_aSubsetColors.Add(color);
        m_szMainTitleFont = kTitleFace;
        m_szSubTitleFont = kTitleFace;
        m_szLabelFont = kTextFace;
        m_szTableFont = kTextFace;
        // The user copies get the same faces, so the starting fonts match whichever source is in
        // use.
        m_szUserMainTitleFont = kTitleFace;
        m_szUserSubTitleFont = kTitleFace;
        m_szUserLabelFont = kTextFace;
        m_szUserTableFont = kTextFace;
        return TRUE;
    } catch (const CException&) {
        return FALSE;
    } catch (const std::bad_alloc&) {
        return FALSE;
    }
}
