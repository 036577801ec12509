// Codes of the subsets' point markers and line types, the values of
// m_aSubsetPointTypes and m_aSubsetLineTypes: the host header's OVMARK_ and
// OVLINE_ values.
#pragma once
#include "ovgraphs.h"
