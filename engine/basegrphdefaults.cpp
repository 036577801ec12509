// Defaults a new graph object gets from OVcreate: axis titles, limit captions,
// the sample data of each graph kind, and the point and line types of the subsets.
#include "engine/basegrph.h"
#include "engine/plotcodes.h"

namespace {

const float kScientificSampleX[] = {10.0f, 25.0f, 75.0f, 125.0f};
// The polar sample: X and Y alike.
const float kPolarSample[] = {0.0f, 0.1f, 1.0f, 10.0f};
// Circle values of the Smith grid; 0 ends the list.
const float kSmithCircles[] = {0.2f, 0.4f, 0.6f, 0.8f, 1.0f, 1.5f, 2.0f,
                               3.0f, 4.0f, 5.0f, 10.0f, 20.0f, 50.0f, 0.0f};

// Fourteen entries, twelve distinct markers: the last two repeat the first two. Keep the length in
// step with kSubsetLineTypes.
const UINT kSubsetPointTypes[] = {
    OVMARK_FILLEDCIRCLE, OVMARK_FILLEDTRIANGLEUP, OVMARK_FILLEDSQUARE,
    OVMARK_FILLEDTRIANGLEDOWN, OVMARK_CROSS, OVMARK_PLUS, OVMARK_CIRCLE,
    OVMARK_SQUARE, OVMARK_TRIANGLEUP, OVMARK_TRIANGLEDOWN, OVMARK_FILLEDDIAMOND,
    OVMARK_DIAMOND, OVMARK_FILLEDCIRCLE, OVMARK_FILLEDTRIANGLEUP};
// Seven styles listed twice, so entry 7 is solid again, like entry 0.
const UINT kSubsetLineTypes[] = {
    OVLINE_SOLID, OVLINE_DASH, OVLINE_DOT, OVLINE_DASHDOT, OVLINE_DASHDOTDOT, OVLINE_WIDE,
    OVLINE_WIDER, OVLINE_SOLID, OVLINE_DASH, OVLINE_DOT, OVLINE_DASHDOT, OVLINE_DASHDOTDOT,
    OVLINE_WIDE, OVLINE_WIDER};

// N is deduced from the array argument, so a table can grow without a count to update; a plain
// pointer will not compile.
template <class Array, class T, size_t N>
void AppendAll(Array& a, const T (&values)[N])
{
    for (const T& v : values)
        a.Add(v);
}

template <class Array, class T, size_t N>
void Replace(Array& a, const T (&values)[N])
{
    // Emptying first means a repeated call leaves one copy of the table, not two.
    a.RemoveAll();
    AppendAll(a, values);
}

} // namespace

// m_nObjectType must already hold the graph kind, since it selects the sample data; kinds not
// tested here get none from this method.
BOOL BaseGrph::SetDefaults()
{
    // The base class goes first; if it fails, nothing below is touched.
    if (!RBaseEnt::SetDefaults())
        return 0;
    try {
        m_szXAxisLabel = "X Axis";
        m_szTopXAxisLabel = "Top X Axis";
        for (int i = 0; i < OV_MAXAXES; ++i) {
            m_szYAxisLabel[i] = "Y Axis";
            m_szRightYAxisLabel[i] = "Right Y Axis";
        }
        m_szUpperLimitCaption = "Upper";
        m_szLowerLimitCaption = "Lower";
        m_szLeftLimitCaption = "Left";
        m_szRightLimitCaption = "Right";

        if (m_nObjectType == OV_KIND_SGRAPH)
            AppendAll(m_aXData, kScientificSampleX);
        if (m_nObjectType == OV_KIND_PGRAPH) {
            AppendAll(m_aXData, kPolarSample);
            // The bound works out to 4, so indexes 0 to 3 are written.
            for (int i = 0; i < (int)(sizeof kPolarSample / sizeof kPolarSample[0]); ++i)
                m_aYData.SetAtGrow(i, kPolarSample[i]);
            // The closing 0 is copied too, giving 14 elements for 13 circles.
            Replace(m_aZData, kSmithCircles);
        }

        // Left empty, unlike the two subset arrays below.
        m_aPointLabelSteps.RemoveAll();
        Replace(m_aSubsetPointTypes, kSubsetPointTypes);
        Replace(m_aSubsetLineTypes, kSubsetLineTypes);
        return 1;
    } catch (const CException&) {
        return 0;
    }
}
