// Classes: none (the OvGdiKind counters).
// Live-object counters of the GDI wrappers, so that tests can prove that no
// pen, brush, font, bitmap, region, palette, device context or metafile leaks.
#pragma once
#include <windows.h>

enum OvGdiKind
{
    OVGDI_PEN,
    OVGDI_BRUSH,
    OVGDI_FONT,
    OVGDI_BITMAP,
    OVGDI_RGN,
    OVGDI_PALETTE,
    OVGDI_OTHER,      // a handle of another object type attached to a CGdiObject
    OVGDI_DC,         // device contexts a CDC made, attached or got from a window
    OVGDI_METAFILE,   // metafiles closed by a CMetaFileDC and not yet deleted
    OVGDI_KINDS
};

// Handles of the kind that a wrapper owns now (created or attached, minus
// deleted or detached). OVGDI_METAFILE counts the metafiles handed out by
// CMetaFileDC::Close that are still alive, however they are deleted.
long OvGdiLiveCount(OvGdiKind kind);

// Sum over every kind.
long OvGdiLiveTotal();

// Test hook: the next nAllowed pens, brushes, fonts, bitmaps, regions or
// palettes are made and the one after is refused, as when the system runs out
// of GDI resources (its Create returns FALSE, a creating constructor throws
// CResourceException). A negative value switches the hook off. Returns the
// creations that were still to be made before the refusal, -1 when none was
// pending (the refusal has happened, or the hook was off).
long OvGdiRefuseCreationAfter(long nAllowed);

// Bookkeeping used by the wrappers only.
// True when the hook refuses the creation now under way.
bool OvGdiCreationRefused();
void OvGdiCountUp(OvGdiKind kind);
void OvGdiCountDown(OvGdiKind kind);
void OvGdiTrackMetaFile(HMETAFILE hMetaFile);
