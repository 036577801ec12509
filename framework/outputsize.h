// Output-size rules of an image rebuild that need no window: the fallback
// for a size that is still empty, positive sides, and the enlargement of
// sizes too small to lay out a chart on.
#pragma once

// A zero side gives nFallbackWidth x nFallbackHeight; negative sides become
// positive (the most negative int becomes the largest).
void OvSettleOutputSize(int& nWidth, int& nHeight, int nFallbackWidth, int nFallbackHeight);

// When both sides are below 100: both multiplied by the largest power of ten
// that keeps both below 100 (5 x 8 becomes 50 x 80). Otherwise unchanged.
void OvEnlargeSmallSize(int& nWidth, int& nHeight);
