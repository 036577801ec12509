// Text sizing of an image rebuild: the base text height and width from the
// image width, the output's aspect and the font-size step, and the shadow
// offsets and line widths derived from the same measure.
#include <cmath>
#include "framework/rbaseent.h"
#include "framework/truncproduct.h"

namespace {

// Character cells come out this wide for their height on the output.
const float kCellRatio = 0.425532f;

// Area factor of each font-size step; steps outside the table use the last.
const float kAreaFactors[] = {
    6.66667e-4f,   // OVFONT_LARGE, 1/1500
    3.33333e-4f,   // OVFONT_MEDIUM, 1/3000
    1.66667e-4f,   // OVFONT_SMALL, 1/6000
    8.33333e-5f,   // 1/12000
    3.33333e-5f,   // 1/30000
    1.66667e-5f,   // 1/60000
};
const int kStepCount = sizeof(kAreaFactors) / sizeof(kAreaFactors[0]);

float AreaFactor(int nStep)
{
    return (nStep >= 0 && nStep < kStepCount) ? kAreaFactors[nStep] : kAreaFactors[kStepCount - 1];
}

int Truncate(double value)
{
    return OvTruncProduct(value, 1.0f);
}

} // namespace

void RBaseEnt::ComputeTextSizes(int nWidth, int nHeight)
{
    const float fImageWidth = (float)m_nImageWidth;
    const float fArea = fImageWidth * fImageWidth * AreaFactor(m_nActiveFontSize);
    const float fAspect = (nWidth != 0 && nHeight != 0) ? (float)nWidth / (float)nHeight : 1.0f;
    const float k = kCellRatio / fAspect;

    m_nTextHeight = OvTruncProduct(std::sqrt((double)(float)(fArea / k)), m_fFontScale);
    m_nTextWidth = OvTruncProduct(std::sqrt((double)(float)(k * fArea)), m_fFontScale);

    const double s = std::sqrt((double)fImageWidth * 9.0 / (double)k);
    const double t = std::sqrt((double)fImageWidth * (double)k * 9.0);
    m_nShadowOffsetY = Truncate(s / 6.0);
    m_nShadowOffsetX = Truncate(s / 6.0 / (double)fAspect);
    m_nThinLineWidth = OvTruncProduct(t, 0.05f);
    m_nThickLineWidth = OvTruncProduct(t, 0.11f);
}
