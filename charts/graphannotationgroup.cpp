// Which annotation families a graph kind draws at its places in the drawing
// order: each family by its own show switch, or while annotations are shown
// when its lists hold something.
#include "charts/graphannotationgroup.h"
#include "charts/graphframe.h"

namespace {

bool Shown(const BaseGrph& g, BOOL bShowFamily, bool bHasContent)
{
    return bShowFamily || (g.m_bActiveShowAnnotations && bHasContent);
}

bool HasValuesAndTexts(const NCDoubleArray& aValues, const NCLabelArray& aTexts)
{
    return aValues.GetSize() > 0 && aTexts.GetSize() > 0;
}

} // namespace

void OvDrawAnnotationGroup(BaseGrph& g, unsigned nKinds)
{
    // The axis annotations stand along the normal layout's axes only.
    if ((nKinds & OVANNOT_GROUP_AXIS) && !g.m_bHorzBarLayout) {
        if (Shown(g, g.m_bShowXAxisAnnotations, HasValuesAndTexts(g.m_aXAxisAnnotationValues, g.m_aXAxisAnnotationTexts)))
            g.DrawAxisAnnotations(TRUE);
        if (Shown(g, g.m_bShowYAxisAnnotations, HasValuesAndTexts(g.m_aYAxisAnnotationValues, g.m_aYAxisAnnotationTexts)))
            g.DrawAxisAnnotations(FALSE);
    }
    if ((nKinds & OVANNOT_GROUP_GRAPH) && Shown(g, g.m_bShowGraphAnnotations, g.m_aGraphAnnotationX.GetSize() > 0))
        g.DrawGraphAnnotations();
}

void OvDrawLineAnnotations(BaseGrph& g)
{
    if (Shown(g, g.m_bShowHorzLineAnnotations, g.m_aHorzLineAnnotationValues.GetSize() > 0))
        g.DrawHorzLineAnnotations();
    if (Shown(g, g.m_bShowVertLineAnnotations, g.m_aVertLineAnnotationValues.GetSize() > 0))
        g.DrawVertLineAnnotations();
}
