// Defaults of a new pie chart: one pie of four sample slices, none exploded.
#include "charts/piechart.h"
#include "classlib/exceptions.h"

namespace {
const float kSampleSlices[] = {100.0f, 150.0f, 75.0f, 175.0f};
}

BOOL PieChart::SetDefaults()
{
    if (!RBaseEnt::SetDefaults())
        return FALSE;
    try {
        m_aXData.RemoveAll();
        for (float value : kSampleSlices)
            m_aXData.Add(value);
        m_aYData.RemoveAll();   // the explode flags
        return TRUE;
    } catch (const CException&) {
        return FALSE;
    }
}
