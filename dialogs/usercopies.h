// Keeping a chart's user copies in step with its values in effect before a
// customisation page writes its own, so that switching the chart to its user
// copies changes only what the page shows.
#pragma once
#include <windows.h>

class RBaseEnt;

enum : UINT {
    OV_KEEP_SUBSET_LIST = 1,   // graph kinds: the host subset list becomes the user list
    OV_KEEP_POINT_LIST = 2,    // graph kinds: the host point list becomes the user list
    OV_KEEP_SLICE_MODE = 4,    // pie chart: the slice mode in effect becomes the user copy
    OV_KEEP_BOTH_LISTS = OV_KEEP_SUBSET_LIST | OV_KEEP_POINT_LIST,
};

// Every user copy of the chart's kind takes its value in effect; while the
// chart does not use its user copies yet, the lists named in uKeep take the
// host lists.
void OvKeepUserCopiesInStep(RBaseEnt& chart, UINT uKeep);
