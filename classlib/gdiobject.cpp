// CGdiObject: ownership of a handle, its counter, and the handle maps that
// give the owning wrapper or a temporary one for a handle.
#include "classlib/gdiobject.h"
#include "classlib/exceptions.h"
#include <map>
#include <memory>
#include <typeindex>
#include <unordered_map>

namespace {

// Handles owned by a wrapper, to their owner.
std::unordered_map<HGDIOBJ, CGdiObject*>& Owners()
{
    static std::unordered_map<HGDIOBJ, CGdiObject*> s_map;
    return s_map;
}

// Temporary wrappers, one per handle and wrapper class.
typedef std::map<std::pair<HGDIOBJ, std::type_index>, std::unique_ptr<CGdiObject>> TempMap;
// The class is part of the key because one handle may be asked for as CGdiObject and as CPen;
// FromHandleAs casts the result statically and relies on the match.
TempMap& Temporaries()
{
    static TempMap s_map;
    return s_map;
}

OvGdiKind KindOf(HGDIOBJ hObject)
{
    static const struct { DWORD dwType; OvGdiKind kind; } s_kinds[] = {
        {OBJ_PEN, OVGDI_PEN},       {OBJ_EXTPEN, OVGDI_PEN},   {OBJ_BRUSH, OVGDI_BRUSH},
        {OBJ_FONT, OVGDI_FONT},     {OBJ_BITMAP, OVGDI_BITMAP}, {OBJ_REGION, OVGDI_RGN},
        {OBJ_PAL, OVGDI_PALETTE},
    };
    DWORD dwType = ::GetObjectType(hObject);
    for (const auto& entry : s_kinds)
        if (entry.dwType == dwType)
            return entry.kind;
    // Types outside the table, and handles the system does not recognise, are counted as
    // OVGDI_OTHER.
    return OVGDI_OTHER;
}

} // namespace

CGdiObject::CGdiObject() : m_hObject(NULL), m_nKind(-1) {}

CGdiObject::~CGdiObject()
{
    DeleteObject();
}

BOOL CGdiObject::Attach(HGDIOBJ hObject)
{
    if (!hObject || m_hObject)
        return FALSE;
    // The map entry comes first because it alone can raise; the wrapper and the counter are then
    // still unchanged.
    OvAllocGuard([this, hObject]() { return Owners()[hObject] = this; });
    m_hObject = hObject;
    m_nKind = KindOf(hObject);
    OvGdiCountUp(static_cast<OvGdiKind>(m_nKind));
    return TRUE;
}

HGDIOBJ CGdiObject::Detach()
{
    HGDIOBJ hObject = m_hObject;
    if (hObject && m_nKind >= 0) {
        auto it = Owners().find(hObject);
        // Another wrapper may have attached the same handle later and replaced the entry; only
        // this wrapper's own entry is removed.
        if (it != Owners().end() && it->second == this)
            Owners().erase(it);
        OvGdiCountDown(static_cast<OvGdiKind>(m_nKind));
    }
    m_hObject = NULL;
    m_nKind = -1;
    return hObject;
}

BOOL CGdiObject::DeleteObject()
{
    if (!m_hObject)
        return FALSE;
    // Read before Detach, which resets the kind to -1.
    bool bOwned = m_nKind >= 0;
    HGDIOBJ hObject = Detach();
    // A temporary only borrowed its handle.
    return bOwned ? ::DeleteObject(hObject) : FALSE;
}

// Takes charge of the new handle whatever happens: it ends up attached or deleted, so callers
// never free it after a failure.
BOOL CGdiObject::AttachNew(HGDIOBJ hObject)
{
    if (!hObject)
        return FALSE;
    if (OvGdiCreationRefused()) {
        ::DeleteObject(hObject);
        return FALSE;
    }
    try {
        if (Attach(hObject))
            return TRUE;
    } catch (...) {
        ::DeleteObject(hObject);
        throw;
    }
    ::DeleteObject(hObject);   // this wrapper already holds one
    return FALSE;
}

void CGdiObject::AttachOrThrow(HGDIOBJ hObject)
{
    if (!AttachNew(hObject))
        AfxThrowResourceException();
}

int CGdiObject::GetObject(int nCount, LPVOID pObject) const
{
    // A zero count with a null buffer is let through; the system then answers with the size
    // needed.
    if (!m_hObject || nCount < 0 || (nCount > 0 && !pObject))
        return 0;
    return ::GetObjectA(m_hObject, nCount, pObject);
}

UINT CGdiObject::GetObjectType() const
{
    return m_hObject ? ::GetObjectType(m_hObject) : 0;
}

CGdiObject* CGdiObject::LookupOwner(HGDIOBJ hObject)
{
    auto it = Owners().find(hObject);
    return it != Owners().end() ? it->second : NULL;
}

CGdiObject* CGdiObject::LookupTemporary(HGDIOBJ hObject, const std::type_info* pType,
                                        PFNMAKE pfnMake)
{
    return OvAllocGuard([=]() -> CGdiObject* {
        // If pfnMake raises, the slot stays in the map empty and the next lookup fills it.
        std::unique_ptr<CGdiObject>& slot = Temporaries()[{hObject, std::type_index(*pType)}];
        if (!slot) {
            slot.reset(pfnMake());
            slot->m_hObject = hObject;   // borrowed: no owner entry, no count
        }
        return slot.get();
    });
}

CGdiObject* CGdiObject::FromHandle(HGDIOBJ hObject)
{
    return FromHandleAs<CGdiObject>(hObject);
}

void CGdiObject::DeleteTempMap()
{
    // Destroys the temporaries, so pointers to them from FromHandle end here; the borrowed handles
    // themselves are not deleted, as their kind is -1.
    Temporaries().clear();
}
