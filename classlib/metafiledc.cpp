// CMetaFileDC: creating and closing a metafile recording.
#include "classlib/metafiledc.h"

CMetaFileDC::~CMetaFileDC()
{
    ReleaseAll();
}

BOOL CMetaFileDC::Create(LPCSTR lpszFilename)
{
    if (OwnedDC() || m_hDC || m_hAttribDC)
        return FALSE;
    HDC hDC = ::CreateMetaFileA(lpszFilename);
    if (!hDC)
        return FALSE;
    AdoptDC(hDC);
    // A recorder measures nothing by itself; SetAttribDC lends it a context.
    m_hAttribDC = NULL;
    return TRUE;
}

HMETAFILE CMetaFileDC::Close()
{
    HDC hRecording = OwnedDC();
    if (!hRecording)
        return NULL;
    // Selecting the originals back would only add records: leave them be.
    if (m_hDC == hRecording)
        m_origOutput = Originals();
    Detach();   // gives up the recording without releasing it
    HMETAFILE hMF = ::CloseMetaFile(hRecording);
    OvGdiTrackMetaFile(hMF);
    return hMF;
}

// A recording dropped without Close leaves no metafile behind.
void CMetaFileDC::ReleaseOwned(HDC hDC)
{
    if (HMETAFILE hMF = ::CloseMetaFile(hDC))
        ::DeleteMetaFile(hMF);
}
