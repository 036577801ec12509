// RBaseEnt::ReinitializeCustoms: the common settings in effect, taken from the
// user copies while they are in use, else from the host values.
#include "framework/rbaseent.h"
#include "framework/rbaseent_settings.h"
#include <cstdio>

namespace {

const UINT kMinAnnotationTextSize = 20;
const UINT kMaxAnnotationTextSize = 100;
const int kBoldWeight = 800;
const int kNormalWeight = 400;

int WeightOf(BOOL bBold)
{
    return bBold ? kBoldWeight : kNormalWeight;
}

} // namespace

BOOL RBaseEnt::ReinitializeCustoms()
{
    m_bReinitializePending = FALSE;

    // Compared unsigned, so a negative size ends at the upper limit.
    UINT nSize = (UINT)m_nGraphAnnotationTextSize;
    // The limits are inclusive: 10 becomes 20, 250 becomes 100, and 50 stays as it is.
    if (nSize < kMinAnnotationTextSize)
        nSize = kMinAnnotationTextSize;
    else if (nSize > kMaxAnnotationTextSize)
        nSize = kMaxAnnotationTextSize;
    m_nGraphAnnotationTextSize = (int)nSize;

    // This one flag picks the source for the plain settings, the precision, the faces and the
    // colours alike, so one pass never mixes host and user values.
    const bool bUser = m_bUseUserSettings != FALSE;
    for (const auto& setting : RBaseEntPlainSettings())
        this->*setting.pActive = this->*(bUser ? setting.pUser : setting.pHost);
    // A reference, so an out-of-range precision is replaced in the source field too: a user
    // precision of 7 leaves both m_nUserPrecision and m_nActivePrecision at 1.
    int& nSourcePrecision = bUser ? m_nUserPrecision : m_nPrecision;
    if (nSourcePrecision < 0 || nSourcePrecision > 3)
        nSourcePrecision = 1;
    m_nActivePrecision = nSourcePrecision;
    for (const auto& face : RBaseEntFaceSettings())
        this->*face.pActive = this->*(bUser ? face.pUser : face.pHost);
    for (const auto& color : RBaseEntColorSettings())
        this->*color.pActive = this->*(bUser ? color.pUser : color.pHost);

    int nColors = 0;
    const RBaseEntCurrentColor* pColors = RBaseEntCurrentColors(&nColors);
    const bool bColorStyle = m_nActiveViewingStyle == 0;
    for (int i = 0; i < nColors; ++i)
        this->*pColors[i].pCurrent = this->*(bColorStyle ? pColors[i].pActiveColor : pColors[i].pActiveMono);
    // Style 1 clears the toggle and any other nonzero style sets it; style 0 leaves its last value
    // alone.
    if (!bColorStyle)
        m_bMonoSymbolsToggle = m_nActiveViewingStyle == 1 ? FALSE : TRUE;

    m_nMainTitleWeight = WeightOf(m_bActiveMainTitleBold);
    m_nSubTitleWeight = WeightOf(m_bActiveSubTitleBold);
    m_nLabelWeight = WeightOf(m_bActiveLabelBold);

    char szFormat[8];
    // The doubled percent sign yields a literal one, so precision 2 gives "%.2f". One digit is
    // enough because the precision is already held to 0 through 3.
    std::snprintf(szFormat, sizeof szFormat, "%%.%cf", (char)('0' + m_nActivePrecision));
    m_szNumberFormat = szFormat;
    return TRUE;
}
