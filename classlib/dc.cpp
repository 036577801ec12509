// CDC: the two contexts, ownership, temporaries, selection of objects and the
// states that follow the attribute rule of dc.h.
#include "classlib/dc.h"
#include "classlib/exceptions.h"
#include <map>
#include <memory>

namespace {

// Temporary wrappers of contexts the library did not make, keyed by handle.
std::map<HDC, std::unique_ptr<CDC>>& TempDCs()
{
    static std::map<HDC, std::unique_ptr<CDC>> s_map;
    return s_map;
}

} // namespace

CDC::CDC() : m_hDC(NULL), m_hAttribDC(NULL), m_origOutput(), m_origAttrib(), m_hOwned(NULL) {}

CDC::~CDC()
{
    // Virtual calls made from here reach CDC's own versions. A derived class whose ReleaseOwned
    // differs has to call ReleaseAll in its own destructor; this second call then finds nothing
    // held.
    ReleaseAll();
}

// --- ownership -------------------------------------------------------------

void CDC::AdoptDC(HDC hDC)
{
    // One handle in both roles: DistinctOutput gives null, so each change is made once and the
    // originals go to m_origAttrib.
    m_hDC = m_hAttribDC = m_hOwned = hDC;
    OvGdiCountUp(OVGDI_DC);
}

void CDC::ReleaseOwned(HDC hDC)
{
    ::DeleteDC(hDC);
}

void CDC::ReleaseAll()
{
    // Originals go back before the context is released, so that none of our objects is still
    // selected when it dies. With one shared handle ReleaseOutputDC only clears m_hDC, and
    // ReleaseAttribDC then does the restoring.
    ReleaseOutputDC();
    ReleaseAttribDC();
    if (m_hOwned) {
        HDC hOwned = m_hOwned;
        m_hOwned = NULL;
        ReleaseOwned(hOwned);
        OvGdiCountDown(OVGDI_DC);
    }
}

BOOL CDC::Attach(HDC hDC)
{
    if (!hDC || m_hDC || m_hAttribDC || m_hOwned)
        return FALSE;
    AdoptDC(hDC);
    return TRUE;
}

HDC CDC::Detach()
{
    // Taken first, because ReleaseOutputDC clears m_hDC. The originals are still selected back,
    // but ReleaseOwned is not called: releasing the context passes to the caller.
    HDC hDC = m_hDC;
    ReleaseOutputDC();
    ReleaseAttribDC();
    if (m_hOwned) {
        m_hOwned = NULL;
        OvGdiCountDown(OVGDI_DC);
    }
    return hDC;
}

BOOL CDC::CreateCompatibleDC(CDC* pDC)
{
    if (m_hDC || m_hAttribDC || m_hOwned)
        return FALSE;
    // A wrapper without an output context counts as null here and gives a screen-compatible
    // context.
    HDC hDC = ::CreateCompatibleDC(pDC ? pDC->m_hDC : NULL);
    if (!hDC)
        return FALSE;
    AdoptDC(hDC);
    return TRUE;
}

BOOL CDC::CreateDC(LPCSTR lpszDriverName, LPCSTR lpszDeviceName, LPCSTR lpszOutput,
                   const DEVMODEA* lpInitData)
{
    if (m_hDC || m_hAttribDC || m_hOwned)
        return FALSE;
    HDC hDC = ::CreateDCA(lpszDriverName, lpszDeviceName, lpszOutput, lpInitData);
    if (!hDC)
        return FALSE;
    AdoptDC(hDC);
    return TRUE;
}

BOOL CDC::CreateIC(LPCSTR lpszDriverName, LPCSTR lpszDeviceName, LPCSTR lpszOutput,
                   const DEVMODEA* lpInitData)
{
    if (m_hDC || m_hAttribDC || m_hOwned)
        return FALSE;
    HDC hDC = ::CreateICA(lpszDriverName, lpszDeviceName, lpszOutput, lpInitData);
    if (!hDC)
        return FALSE;
    AdoptDC(hDC);
    return TRUE;
}

BOOL CDC::DeleteDC()
{
    // A context that was only lent, or wrapped by FromHandle, is refused and stays held.
    if (!m_hOwned)
        return FALSE;
    ReleaseAll();
    return TRUE;
}

// --- lent contexts ---------------------------------------------------------

void CDC::SetOutputDC(HDC hDC)
{
    ReleaseOutputDC();
    m_hDC = hDC;
}

void CDC::ReleaseOutputDC()
{
    // A shared handle is still in use as the attribute context, so its originals stay in
    // m_origAttrib until that role ends.
    if (m_hDC && m_hDC != m_hAttribDC)
        Restore(m_hDC, m_origOutput);
    m_origOutput = Originals();
    m_hDC = NULL;
}

// While both members hold one handle, its originals are kept in m_origAttrib.
void CDC::SetAttribDC(HDC hDC)
{
    ReleaseAttribDC();
    m_hAttribDC = hDC;
    if (hDC && hDC == m_hDC) {
        m_origAttrib = m_origOutput;
        m_origOutput = Originals();
    }
}

void CDC::ReleaseAttribDC()
{
    if (m_hAttribDC && m_hAttribDC == m_hDC)
        m_origOutput = m_origAttrib;   // still the output: it keeps them
    else if (m_hAttribDC)
        Restore(m_hAttribDC, m_origAttrib);
    m_origAttrib = Originals();
    m_hAttribDC = NULL;
}

CDC* CDC::FromHandle(HDC hDC)
{
    if (!hDC)
        return NULL;
    return OvAllocGuard([hDC]() -> CDC* {
        // operator[] inserts an empty slot for a new handle; a known handle gets its existing
        // wrapper back.
        std::unique_ptr<CDC>& slot = TempDCs()[hDC];
        if (!slot) {
            slot.reset(new CDC);
            // Set directly instead of through AdoptDC: m_hOwned stays null, so the wrapper does
            // not delete the context.
            slot->m_hDC = slot->m_hAttribDC = hDC;
        }
        return slot.get();
    });
}

void CDC::DeleteTempMap()
{
    // A temporary borrowed its context: it forgets it without selecting back,
    // because the context may be gone by now.
    for (auto& entry : TempDCs()) {
        entry.second->m_origOutput = Originals();
        entry.second->m_origAttrib = Originals();
        entry.second->m_hDC = entry.second->m_hAttribDC = NULL;
    }
    // Pointers handed out by FromHandle are invalid from here on.
    TempDCs().clear();
}

int CDC::GetDeviceCaps(int nIndex) const
{
    return m_hAttribDC ? ::GetDeviceCaps(m_hAttribDC, nIndex) : 0;
}

// --- objects ---------------------------------------------------------------

int CDC::SlotOf(HGDIOBJ hObject)
{
    // Both pen types share a slot because selecting either replaces the same pen. Types not
    // listed, such as regions, give -1 and are not recorded.
    static const struct { DWORD dwType; int nSlot; } s_slots[] = {
        {OBJ_PEN, slotPen}, {OBJ_EXTPEN, slotPen}, {OBJ_BRUSH, slotBrush},
        {OBJ_FONT, slotFont}, {OBJ_BITMAP, slotBitmap}, {OBJ_PAL, slotPalette},
    };
    DWORD dwType = ::GetObjectType(hObject);
    for (const auto& entry : s_slots)
        if (entry.dwType == dwType)
            return entry.nSlot;
    return -1;
}

HGDIOBJ CDC::SelectInto(HDC hDC, Originals& orig, HGDIOBJ hObject)
{
    HGDIOBJ hPrev = ::SelectObject(hDC, hObject);
    int nSlot = SlotOf(hObject);
    // Only the first previous object is kept. If the context held font F0, selecting A records F0;
    // selecting B returns A but leaves F0 in the slot, and Restore goes back to F0.
    if (hPrev && nSlot >= 0 && !orig.h[nSlot])
        orig.h[nSlot] = hPrev;
    return hPrev;
}

void CDC::Restore(HDC hDC, Originals& orig)
{
    for (int i = 0; i < slotCount; i++) {
        if (!orig.h[i])
            continue;
        // GDI does not accept a palette in ::SelectObject, so this slot needs its own call.
        if (i == slotPalette)
            ::SelectPalette(hDC, static_cast<HPALETTE>(orig.h[i]), FALSE);
        else
            ::SelectObject(hDC, orig.h[i]);
        orig.h[i] = NULL;
    }
}

HGDIOBJ CDC::SelectBoth(HGDIOBJ hObject)
{
    HGDIOBJ hPrevOut = NULL;
    HGDIOBJ hPrevAttr = NULL;
    if (HDC hOut = DistinctOutput())
        hPrevOut = SelectInto(hOut, m_origOutput, hObject);
    if (m_hAttribDC)
        hPrevAttr = SelectInto(m_hAttribDC, m_origAttrib, hObject);
    return m_hAttribDC ? hPrevAttr : hPrevOut;
}

HGDIOBJ CDC::SelectOutputOnly(HGDIOBJ hObject)
{
    if (!m_hDC)
        return NULL;
    // A shared handle has its originals in m_origAttrib, so the previous bitmap must be recorded
    // there for ReleaseAttribDC to put it back.
    return SelectInto(m_hDC, m_hDC == m_hAttribDC ? m_origAttrib : m_origOutput, hObject);
}

HGDIOBJ CDC::SelectObject(HGDIOBJ hObject)
{
    if (!hObject)
        return NULL;
    switch (::GetObjectType(hObject)) {
    case OBJ_BITMAP:
        return SelectOutputOnly(hObject);
    case OBJ_REGION:   // as ::SelectObject: the region type
        return reinterpret_cast<HGDIOBJ>(static_cast<INT_PTR>(SelectClip(static_cast<HRGN>(hObject))));
    default:
        return SelectBoth(hObject);
    }
}

CPen* CDC::SelectObject(CPen* pPen)
{
    if (!pPen || !pPen->m_hObject)
        return NULL;
    return CPen::FromHandle(static_cast<HPEN>(SelectBoth(pPen->m_hObject)));
}

CBrush* CDC::SelectObject(CBrush* pBrush)
{
    if (!pBrush || !pBrush->m_hObject)
        return NULL;
    return CBrush::FromHandle(static_cast<HBRUSH>(SelectBoth(pBrush->m_hObject)));
}

CFont* CDC::SelectObject(CFont* pFont)
{
    if (!pFont || !pFont->m_hObject)
        return NULL;
    return CFont::FromHandle(static_cast<HFONT>(SelectBoth(pFont->m_hObject)));
}

CBitmap* CDC::SelectObject(CBitmap* pBitmap)
{
    if (!pBitmap || !pBitmap->m_hObject)
        return NULL;
    return CBitmap::FromHandle(static_cast<HBITMAP>(SelectOutputOnly(pBitmap->m_hObject)));
}

CGdiObject* CDC::SelectObject(CGdiObject* pObject)
{
    if (!pObject || !pObject->m_hObject)
        return NULL;
    // Selecting a region yields a region type and no previous object, so null here does not mean
    // failure.
    if (::GetObjectType(pObject->m_hObject) == OBJ_REGION) {
        SelectClip(static_cast<HRGN>(pObject->m_hObject));
        return NULL;
    }
    return CGdiObject::FromHandle(SelectObject(pObject->m_hObject));
}

int CDC::SelectObject(CRgn* pRgn)
{
    // A null pointer is an error here, but a CRgn holding no handle passes NULL on and removes the
    // clipping.
    return pRgn ? SelectClip(static_cast<HRGN>(pRgn->m_hObject)) : ERROR;
}

CGdiObject* CDC::SelectStockObject(int nIndex)
{
    HGDIOBJ hStock = ::GetStockObject(nIndex);
    return hStock ? CGdiObject::FromHandle(SelectObject(hStock)) : NULL;
}

CPalette* CDC::SelectPalette(CPalette* pPalette, BOOL bForceBackground)
{
    if (!pPalette || !pPalette->m_hObject)
        return NULL;
    HPALETTE hPal = static_cast<HPALETTE>(pPalette->m_hObject);
    HPALETTE hPrevOut = NULL;
    HPALETTE hPrevAttr = NULL;
    if (HDC hOut = DistinctOutput()) {
        hPrevOut = ::SelectPalette(hOut, hPal, bForceBackground);
        // Same first-only recording as SelectInto, which cannot be used because it calls
        // ::SelectObject.
        if (hPrevOut && !m_origOutput.h[slotPalette])
            m_origOutput.h[slotPalette] = hPrevOut;
    }
    if (m_hAttribDC) {
        hPrevAttr = ::SelectPalette(m_hAttribDC, hPal, bForceBackground);
        if (hPrevAttr && !m_origAttrib.h[slotPalette])
            m_origAttrib.h[slotPalette] = hPrevAttr;
    }
    return CPalette::FromHandle(m_hAttribDC ? hPrevAttr : hPrevOut);
}

UINT CDC::RealizePalette()
{
    return m_hDC ? ::RealizePalette(m_hDC) : 0;
}

int CDC::SaveDC()
{
    int nOut = 0;
    if (HDC hOut = DistinctOutput())
        nOut = ::SaveDC(hOut);
    // With two contexts the output's level is dropped and the attribute context's returned.
    // RestoreDC passes one number to both, so their save depths have to match unless the number is
    // relative, as -1 is.
    return m_hAttribDC ? ::SaveDC(m_hAttribDC) : nOut;
}

BOOL CDC::RestoreDC(int nSavedDC)
{
    BOOL bOk = TRUE;
    if (HDC hOut = DistinctOutput())
        bOk = ::RestoreDC(hOut, nSavedDC);
    // The call stands before && so that a failure on the output context does not keep the
    // attribute context from being restored.
    if (m_hAttribDC)
        bOk = ::RestoreDC(m_hAttribDC, nSavedDC) && bOk;
    return bOk;
}
