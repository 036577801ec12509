// Codes of the subsets' point markers and line types, the values of
// m_aSubsetPointTypes and m_aSubsetLineTypes. Host-visible values: defined as
// the host header would define them, so both may be included together.
#pragma once

#define OVMARK_PLUS 0
#define OVMARK_CROSS 1
#define OVMARK_CIRCLE 2
#define OVMARK_FILLEDCIRCLE 3
#define OVMARK_SQUARE 4
#define OVMARK_FILLEDSQUARE 5
#define OVMARK_DIAMOND 6
#define OVMARK_FILLEDDIAMOND 7
#define OVMARK_TRIANGLEUP 8
#define OVMARK_FILLEDTRIANGLEUP 9
#define OVMARK_TRIANGLEDOWN 10
#define OVMARK_FILLEDTRIANGLEDOWN 11

#define OVLINE_SOLID 0
#define OVLINE_DASH 1
#define OVLINE_DOT 2
#define OVLINE_DASHDOT 3
#define OVLINE_DASHDOTDOT 4
#define OVLINE_WIDE 5
#define OVLINE_WIDER 6
