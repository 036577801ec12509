// The annotation drawers join here once they exist; until then the drawing
// order keeps their places and draws nothing there.
#include "charts/graphannotationgroup.h"

void OvDrawAnnotationGroup(BaseGrph&, unsigned)
{
}

void OvDrawLineAnnotations(BaseGrph&)
{
}
