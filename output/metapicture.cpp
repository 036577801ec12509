/*
 * Prepares the two parts of a clipboard picture: a memory copy of the chart's export metafile,
 * then the record that refers to it.
 */
#include "output/metapicture.h"
#include "output/exportrender.h"

HMETAFILE OvCopyExportImage(RBaseEnt& chart)
{
    HMETAFILE hExport = OvTakeExportImage(chart);
    if (!hExport)
        return NULL;
    HMETAFILE hCopy = ::CopyMetaFileA(hExport, NULL);
    ::DeleteMetaFile(hExport);
    // The original is already deleted, so a failed copy leaves no export image.
    return hCopy;
}

HGLOBAL OvNewPictureBlock(int nWidth, int nHeight, HMETAFILE hMetaFile)
{
    HGLOBAL hBlock = ::GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, sizeof(METAFILEPICT));
    if (!hBlock)
        return NULL;
    METAFILEPICT* pPict = static_cast<METAFILEPICT*>(::GlobalLock(hBlock));
    if (!pPict) {
        ::GlobalFree(hBlock);
        return NULL;
    }
    pPict->mm = MM_ANISOTROPIC;
    pPict->xExt = nWidth;
    pPict->yExt = nHeight;
    // Only the handle is stored: freeing the block does not delete the metafile.
    pPict->hMF = hMetaFile;
    ::GlobalUnlock(hBlock);
    return hBlock;
}
