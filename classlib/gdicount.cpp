// Live-object counters of the GDI wrappers and the registry of metafiles
// handed out by CMetaFileDC::Close.
#include "classlib/gdicount.h"
#include "classlib/exceptions.h"
#include <set>

namespace {

// Keeps one counter per kind of GDI object, moved up and down by the wrappers, and a separate set
// of metafile handles. Metafiles can be deleted without any wrapper knowing, so their count comes
// from asking the system which recorded handles still live. A countdown shared by all creations
// serves the refusal hook.
long g_anLive[OVGDI_KINDS];
long g_nCreationsAllowed = -1;

std::set<HMETAFILE>& MetaFiles()
{
    static std::set<HMETAFILE> s_set;
    return s_set;
}

bool ValidKind(int nKind)
{
    return nKind >= 0 && nKind < OVGDI_KINDS;
}

// Forgets metafiles that have been deleted since they were handed out.
void PruneMetaFiles()
{
    std::set<HMETAFILE>& set = MetaFiles();
    for (auto it = set.begin(); it != set.end();)
        it = ::GetObjectType(*it) == OBJ_METAFILE ? std::next(it) : set.erase(it);
}

} // namespace

void OvGdiCountUp(OvGdiKind kind)
{
    if (ValidKind(kind))
        g_anLive[kind]++;
}

void OvGdiCountDown(OvGdiKind kind)
{
    if (ValidKind(kind))
        g_anLive[kind]--;
}

void OvGdiTrackMetaFile(HMETAFILE hMetaFile)
{
    if (!hMetaFile)
        return;
    // Dead handles go first, since the system may reuse their values; a handle recorded twice
    // still counts once.
    PruneMetaFiles();
    OvAllocGuard([hMetaFile]() { return MetaFiles().insert(hMetaFile).second; });
}

long OvGdiLiveCount(OvGdiKind kind)
{
    if (kind == OVGDI_METAFILE) {
        PruneMetaFiles();
        return static_cast<long>(MetaFiles().size());
    }
    return ValidKind(kind) ? g_anLive[kind] : 0;
}

long OvGdiLiveTotal()
{
    long nTotal = 0;
    for (int i = 0; i < OVGDI_KINDS; i++)
        nTotal += OvGdiLiveCount(static_cast<OvGdiKind>(i));
    return nTotal;
}

long OvGdiRefuseCreationAfter(long nAllowed)
{
    const long nPending = g_nCreationsAllowed;
    g_nCreationsAllowed = nAllowed < 0 ? -1 : nAllowed;
    return nPending;
}

bool OvGdiCreationRefused()
{
    if (g_nCreationsAllowed < 0)
        return false;
    // The refusal fires once and switches the hook off. After OvGdiRefuseCreationAfter(2) two
    // calls return false, the third returns true, and later ones false again.
    if (g_nCreationsAllowed == 0) {
        g_nCreationsAllowed = -1;
        return true;
    }
    --g_nCreationsAllowed;
    return false;
}
