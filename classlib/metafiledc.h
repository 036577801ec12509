// Classes: CMetaFileDC.
// Recorder of a Windows metafile (in memory or in a file). It has no
// attribute context of its own, so it measures nothing until SetAttribDC
// lends it one; objects selected and drawing done on it are recorded.
// Mapping changes are recorded only and never reach the lent context, whose
// own mapping turns image units into the output size.
#pragma once
#include "classlib/dc.h"

class CMetaFileDC : public CDC
{
public:
    CMetaFileDC() {}
    ~CMetaFileDC() override;

    // null: a memory metafile. FALSE when one is being recorded already.
    BOOL Create(LPCSTR lpszFilename = NULL);
    // Ends the recording; the caller owns the metafile (::DeleteMetaFile).
    // The lent attribute context, if any, is given back as well.
    HMETAFILE Close();

protected:
    void ReleaseOwned(HDC hDC) override;
    bool MapsAttribDC() const override { return false; }
};
