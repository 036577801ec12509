// Registration of a chart window's help context in the process-wide map.
#include "framework/rbaseent.h"
#include "framework/helpmap.h"

void RBaseEnt::RegisterHelpContext()
{
    WORD wContext = GetHelpContext();
    if (wContext && g_pHelpContextMap)
        g_pHelpContextMap->SetAt(m_hWnd, wContext);
}
