// Classes: CGdiObject, CPen, CBrush, CFont, CBitmap, CRgn, CPalette.
// GDI object wrappers: each owns its handle, frees it in its destructor and
// keeps the live-object counter of its kind (gdicount.h). Like the rest of
// the library they are used from the thread that runs the charts.
#pragma once
#include <windows.h>
#include <typeinfo>
#include "classlib/object.h"
#include "classlib/gdicount.h"

class CDC;

class CGdiObject : public CObject
{
public:
    HGDIOBJ m_hObject;

    CGdiObject();
    virtual ~CGdiObject();
    CGdiObject(const CGdiObject&) = delete;
    CGdiObject& operator=(const CGdiObject&) = delete;

    operator HGDIOBJ() const { return m_hObject; }
    HGDIOBJ GetSafeHandle() const { return m_hObject; }

    // Takes ownership of a handle; FALSE for a null handle or when one is held.
    BOOL Attach(HGDIOBJ hObject);
    // Gives up ownership without deleting.
    HGDIOBJ Detach();
    // Deletes the owned handle; the caller deselects it first.
    BOOL DeleteObject();

    int GetObject(int nCount, LPVOID pObject) const;
    UINT GetObjectType() const;

    // The wrapper of a handle: the owning one when there is one, else a
    // temporary that lives until DeleteTempMap (the application's idle time).
    static CGdiObject* FromHandle(HGDIOBJ hObject);
    static void DeleteTempMap();

protected:
    // Wraps a new handle from a Create function; FALSE when it is null.
    BOOL AttachNew(HGDIOBJ hObject);
    // For constructors that must create: throws CResourceException on failure.
    void AttachOrThrow(HGDIOBJ hObject);

    // Looks up the owner of a handle as class T, or makes a temporary T.
    template <class T> static T* FromHandleAs(HGDIOBJ hObject)
    {
        if (!hObject)
            return NULL;
        if (T* pOwner = dynamic_cast<T*>(LookupOwner(hObject)))
            return pOwner;
        return static_cast<T*>(LookupTemporary(hObject, &typeid(T), &MakeTemporary<T>));
    }

private:
    typedef CGdiObject* (*PFNMAKE)();
    template <class T> static CGdiObject* MakeTemporary() { return new T; }
    static CGdiObject* LookupOwner(HGDIOBJ hObject);
    static CGdiObject* LookupTemporary(HGDIOBJ hObject, const std::type_info* pType, PFNMAKE pfnMake);

    int m_nKind;   // counter kind of the owned handle; -1 for none (temporaries)
};

class CBitmap;

class CPen : public CGdiObject
{
public:
    CPen() {}
    CPen(int nPenStyle, int nWidth, COLORREF crColor);   // throws CResourceException
    BOOL CreatePen(int nPenStyle, int nWidth, COLORREF crColor);
    BOOL CreatePenIndirect(const LOGPEN* pLogPen);
    int GetLogPen(LOGPEN* pLogPen) const;
    operator HPEN() const { return static_cast<HPEN>(GetSafeHandle()); }
    static CPen* FromHandle(HPEN hPen) { return FromHandleAs<CPen>(hPen); }
};

class CBrush : public CGdiObject
{
public:
    CBrush() {}
    explicit CBrush(COLORREF crColor);          // these three throw CResourceException
    CBrush(int nIndex, COLORREF crColor);       // hatched
    explicit CBrush(CBitmap* pBitmap);          // pattern
    BOOL CreateSolidBrush(COLORREF crColor);
    BOOL CreateHatchBrush(int nIndex, COLORREF crColor);
    BOOL CreatePatternBrush(CBitmap* pBitmap);
    BOOL CreateBrushIndirect(const LOGBRUSH* pLogBrush);
    int GetLogBrush(LOGBRUSH* pLogBrush) const;
    operator HBRUSH() const { return static_cast<HBRUSH>(GetSafeHandle()); }
    static CBrush* FromHandle(HBRUSH hBrush) { return FromHandleAs<CBrush>(hBrush); }
};

class CFont : public CGdiObject
{
public:
    // The face is cut to the 31 characters a LOGFONT holds.
    BOOL CreateFont(int nHeight, int nWidth, int nEscapement, int nOrientation, int nWeight,
                    BYTE bItalic, BYTE bUnderline, BYTE cStrikeOut, BYTE nCharSet,
                    BYTE nOutPrecision, BYTE nClipPrecision, BYTE nQuality,
                    BYTE nPitchAndFamily, LPCSTR lpszFacename);
    BOOL CreateFontIndirect(const LOGFONTA* pLogFont);
    int GetLogFont(LOGFONTA* pLogFont) const;
    operator HFONT() const { return static_cast<HFONT>(GetSafeHandle()); }
    static CFont* FromHandle(HFONT hFont) { return FromHandleAs<CFont>(hFont); }
};

class CBitmap : public CGdiObject
{
public:
    BOOL CreateBitmap(int nWidth, int nHeight, UINT nPlanes, UINT nBitcount, const void* lpBits);
    BOOL CreateCompatibleBitmap(CDC* pDC, int nWidth, int nHeight);
    BOOL LoadBitmap(UINT nIDResource);   // from the library's resources
    BOOL LoadBitmap(HINSTANCE hInstance, UINT nIDResource);
    int GetBitmap(BITMAP* pBitMap) const;
    operator HBITMAP() const { return static_cast<HBITMAP>(GetSafeHandle()); }
    static CBitmap* FromHandle(HBITMAP hBitmap) { return FromHandleAs<CBitmap>(hBitmap); }
};

class CRgn : public CGdiObject
{
public:
    BOOL CreateRectRgn(int x1, int y1, int x2, int y2);
    BOOL CreateRectRgnIndirect(LPCRECT lpRect);
    BOOL CreateEllipticRgn(int x1, int y1, int x2, int y2);
    BOOL CreatePolygonRgn(const POINT* lpPoints, int nCount, int nPolyFillMode);
    // Makes this region from two others; the result type of ::CombineRgn.
    int CombineRgn(CRgn* pRgn1, CRgn* pRgn2, int nCombineMode);
    BOOL PtInRegion(int x, int y) const;
    int GetRgnBox(LPRECT lpRect) const;
    operator HRGN() const { return static_cast<HRGN>(GetSafeHandle()); }
    static CRgn* FromHandle(HRGN hRgn) { return FromHandleAs<CRgn>(hRgn); }
};

class CPalette : public CGdiObject
{
public:
    BOOL CreatePalette(const LOGPALETTE* lpLogPalette);
    int GetEntryCount() const;
    operator HPALETTE() const { return static_cast<HPALETTE>(GetSafeHandle()); }
    static CPalette* FromHandle(HPALETTE hPalette) { return FromHandleAs<CPalette>(hPalette); }
};
