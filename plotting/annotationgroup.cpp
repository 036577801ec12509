// When the renderers draw each annotation family: the show switches, the
// lists that must hold something while annotations are shown, and never in
// histogram mode.
#include "plotting/annotations.h"

namespace {

// The family's own switch is enough by itself, even with empty lists; the general annotation
// switch counts only when the family has content.
bool Shown(const BaseGrph& g, BOOL bShowFamily, bool bHasContent)
{
    return bShowFamily || (g.m_bActiveShowAnnotations && bHasContent);
}

// The stored flag is turned into a bool before the comparison, so any nonzero value means in
// front. Outside histogram mode exactly one of the two passes, front or behind, gets true; in
// histogram mode neither does.
bool GroupHere(const BaseGrph& g, bool bInFront)
{
    return !g.m_bHistogram && (g.m_bAnnotationsInFront != FALSE) == bInFront;
}

bool GraphAnnotationsShown(const BaseGrph& g)
{
    return Shown(g, g.m_bShowGraphAnnotations, g.m_aGraphAnnotationX.GetSize() > 0);
}

} // namespace

void OvDrawAnnotationGroup(BaseGrph& g, bool bInFront)
{
    if (!GroupHere(g, bInFront))
        return;
    const bool bXTexts = g.m_aXAxisAnnotationValues.GetSize() > 0 && g.m_aXAxisAnnotationTexts.GetSize() > 0;
    const bool bYTexts = g.m_aYAxisAnnotationValues.GetSize() > 0 && g.m_aYAxisAnnotationTexts.GetSize() > 0;
    // The horizontal bar layout drops both axis families but not the graph annotations below.
    if (!g.m_bHorzBarLayout && Shown(g, g.m_bShowXAxisAnnotations, bXTexts))
        g.DrawAxisAnnotations(TRUE);
    if (!g.m_bHorzBarLayout && Shown(g, g.m_bShowYAxisAnnotations, bYTexts))
        g.DrawAxisAnnotations(FALSE);
    if (GraphAnnotationsShown(g))
        g.DrawGraphAnnotations();
}

void OvDrawPolarAnnotations(BaseGrph& g, bool bInFront)
{
    if (GroupHere(g, bInFront) && GraphAnnotationsShown(g))
        g.DrawGraphAnnotations();
}

// There is no front or behind argument here: m_bAnnotationsInFront has no say over the line
// annotations.
void OvDrawLineAnnotations(BaseGrph& g)
{
    if (g.m_bHistogram)
        return;
    if (Shown(g, g.m_bShowHorzLineAnnotations, g.m_aHorzLineAnnotationValues.GetSize() > 0))
        g.DrawHorzLineAnnotations();
    if (Shown(g, g.m_bShowVertLineAnnotations, g.m_aVertLineAnnotationValues.GetSize() > 0))
        g.DrawVertLineAnnotations();
}
