// The metafile picture of the clipboard outputs: a memory copy of the export
// image in a METAFILEPICT record whose extents are the export size.
#pragma once
#include <windows.h>

class RBaseEnt;

// A memory metafile copy of the export image, which is deleted; null when
// there is no export image or it cannot be copied.
HMETAFILE OvCopyExportImage(RBaseEnt& chart);

// The picture record (MM_ANISOTROPIC, the extents in hundredths of a
// millimetre, the metafile) in a movable zero-initialised block; null when it
// cannot be allocated. The metafile stays the caller's until the block is
// handed over.
HGLOBAL OvNewPictureBlock(int nWidth, int nHeight, HMETAFILE hMetaFile);
