// Fractional constants of the graph kinds, each typed as the arithmetic that
// uses it holds it: single-precision factors stay float and are widened only
// where they are used, so their exact single values take part.
#pragma once

// Margin of the grid rectangle on every side, per image width (5000 -> 24).
constexpr float kGridMarginFactor = 0.005f;

// Line-gap threshold of a new graph: the single-precision 1e37, kept in a
// double; anything from 1e30 up switches the line-gap test off.
constexpr float kLineGapThresholdDefault = 1e37f;
constexpr double kLineGapThresholdOff = 1e30;

// The scientific graph's pan scale: 30000 steps; a cursor move pans by a
// tenth (single precision) of the zoom window's share of it.
constexpr double kPanScaleSteps = 30000.0;
constexpr float kPanCursorShare = 0.1f;
