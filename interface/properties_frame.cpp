// The accessor steps shared by every property family (see properties_frame.h).
#include "interface/properties_frame.h"
#include "framework/rbaseent.h"
#include "ovgraphs.h"

bool AcceptsProperty(const RBaseEnt& chart, DWORD nProperty)
{
    DWORD nKind = (WORD)chart.m_nObjectType;   // the 16-bit kind, widened with zeros
    return OVValidateProperty(nKind, nProperty) != FALSE;
}

void MarkForReinitialize(RBaseEnt& chart)
{
    chart.m_bReinitializePending = TRUE;
}
