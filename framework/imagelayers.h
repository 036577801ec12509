// The four layers of the screen image: which metafile and recorder each one
// has and which reset-image actions re-record it.
#pragma once
#include "framework/rbaseent.h"

struct OvImageLayer {
    HMETAFILE RBaseEnt::*phMetaFile;
    CMetaFileDC* RBaseEnt::*ppRecorder;
    bool (*pfnRebuiltBy)(int nAction);
};

enum OvLayerIndex { OVLAYER_TITLES, OVLAYER_LEGEND, OVLAYER_POINTLABELS, OVLAYER_PLOT, OVLAYER_COUNT };

// In recording order: titles-and-axes, legend, point labels, plot.
extern const OvImageLayer g_aImageLayers[OVLAYER_COUNT];
// The order in which the layers are played into the composite: each later
// one is drawn over the earlier ones.
extern const OvLayerIndex g_aLayerPlayOrder[OVLAYER_COUNT];

// One metafile of the frame's first nLead records, the layers' records in
// order, then the rest of the frame's records. Every metafile's object slots
// are renumbered the way playback of the joined file fills its table, so each
// draws with its own objects whatever the ones before it left open. NULL when
// a metafile cannot be read or holds region or old bitmap records; the caller
// then copies the records one by one.
HMETAFILE OvJoinMetafiles(HMETAFILE hFrame, int nLead, const HMETAFILE* ahLayers, int nLayers);
