// Where the annotations enter the graph kinds' drawing order: the group of
// axis and graph annotations behind or in front of the data, and the line
// annotations over the graph frame.
#pragma once
#include "engine/basegrph.h"

// nKinds: the OVANNOT_GROUP_ flags of the kind (charts/graphframe.h).
void OvDrawAnnotationGroup(BaseGrph& g, unsigned nKinds);
void OvDrawLineAnnotations(BaseGrph& g);
