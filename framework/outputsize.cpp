// Output-size rules of an image rebuild.
#include "framework/outputsize.h"
#include <climits>

namespace {

const int kSmallSide = 100;

int PositiveSide(int n)
{
    // Negating INT_MIN would overflow an int.
    if (n == INT_MIN)
        return INT_MAX;
    return n < 0 ? -n : n;
}

} // namespace

void OvSettleOutputSize(int& nWidth, int& nHeight, int nFallbackWidth, int nFallbackHeight)
{
    if (nWidth == 0 || nHeight == 0) {
        nWidth = nFallbackWidth;
        nHeight = nFallbackHeight;
    }
    // Signs are settled after the fallback, so a negative fallback side turns positive too, while
    // a zero one stays zero.
    nWidth = PositiveSide(nWidth);
    nHeight = PositiveSide(nHeight);
}

void OvEnlargeSmallSize(int& nWidth, int& nHeight)
{
    // Zero times ten stays zero, so without this return a 0 x 0 size would loop forever.
    if (nWidth <= 0 || nHeight <= 0)
        return;
    while (nWidth * 10 < kSmallSide && nHeight * 10 < kSmallSide) {
        nWidth *= 10;
        nHeight *= 10;
    }
}
