// The layout of a total rebuild of the graph kinds: retried while the layout
// steps the fonts down, a bounded number of times.
#include "charts/graphframe.h"
#include "engine/constants.h"
#include "framework/truncproduct.h"

namespace {

// The font size steps 0..5 and one pass beyond, where texts stop shrinking:
// a chart whose texts do not fit then is not drawn.
const int kMaxLayoutPasses = 8;

} // namespace

void OvStartGridLayout(BaseGrph& g, int nWidth, int nHeight)
{
    const int m = OvTruncProduct(static_cast<float>(g.m_nImageWidth), kGridMarginFactor);
    g.m_rcGrid = RECT{m, m, g.m_nImageWidth - m, g.m_nImageHeight - m};
    g.ComputeTextSizes(nWidth, nHeight);
    g.ComputeTitleSpace();
}

bool OvLayoutGraphArea(BaseGrph& g, int nWidth, int nHeight, void (*pfnScaleModes)(BaseGrph&))
{
    for (int nPass = 0; nPass < kMaxLayoutPasses; ++nPass) {
        OvStartGridLayout(g, nWidth, nHeight);
        pfnScaleModes(g);
        if (!g.SetupAxisExtents())
            return false;
        const int nLaidOut = g.ComputeLayout();
        if (nLaidOut != 0)
            return nLaidOut > 0;
    }
    return false;
}
