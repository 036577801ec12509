// Classes: CDC.
// Device context wrapper with an output context and an attribute context.
//
// The rule, for every member:
// - drawing goes to the output context m_hDC;
// - attribute changes (selected objects, colours, modes, alignment, mapping,
//   current position, clipping, saved states) go to the output context and,
//   when it is another handle, to the attribute context m_hAttribDC too
//   (a metafile recorder keeps its mapping changes to itself, metafiledc.h);
// - measurements and queries (text extents and metrics, device caps, current
//   colours and modes, coordinate conversion) read the attribute context;
//   without one they answer 0 (a metafile recorder cannot measure).
// Values returned by a change (previous object, colour, mode) come from the
// attribute context when there is one, else from the output context.
// A bitmap is selected into the output context only: it can be in one DC.
//
// The objects found in a context when this wrapper first selects into it are
// selected back before the wrapper lets go of that context (DeleteDC,
// Detach, ReleaseOutputDC/ReleaseAttribDC, the destructor), so that our own
// objects can be deleted afterwards. A context lent with SetOutputDC or
// SetAttribDC must outlive the wrapper's hold on it.
#pragma once
#include <windows.h>
#include "classlib/object.h"
#include "classlib/types.h"
#include "classlib/gdiobject.h"

class CDC : public CObject
{
public:
    HDC m_hDC;          // output context
    HDC m_hAttribDC;    // attribute context

    CDC();
    virtual ~CDC();
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;

    operator HDC() const { return m_hDC; }
    HDC GetSafeHdc() const { return m_hDC; }

    // Ownership: a context attached or created here is released by the wrapper.
    BOOL Attach(HDC hDC);
    HDC Detach();
    BOOL CreateCompatibleDC(CDC* pDC);   // null: compatible with the screen
    BOOL CreateDC(LPCSTR lpszDriverName, LPCSTR lpszDeviceName, LPCSTR lpszOutput,
                  const DEVMODEA* lpInitData);
    BOOL CreateIC(LPCSTR lpszDriverName, LPCSTR lpszDeviceName, LPCSTR lpszOutput,
                  const DEVMODEA* lpInitData);
    BOOL DeleteDC();

    // Lent contexts: the wrapper uses them but never releases them.
    virtual void SetOutputDC(HDC hDC);
    virtual void ReleaseOutputDC();
    virtual void SetAttribDC(HDC hDC);
    virtual void ReleaseAttribDC();

    // A wrapper for a handle the library did not make; it never releases it.
    // Temporaries live until DeleteTempMap (the application's idle time).
    static CDC* FromHandle(HDC hDC);
    static void DeleteTempMap();

    int GetDeviceCaps(int nIndex) const;

    // Objects: each returns the previous object (a temporary wrapper when no
    // wrapper owns it) or null.
    CPen* SelectObject(CPen* pPen);
    CBrush* SelectObject(CBrush* pBrush);
    CFont* SelectObject(CFont* pFont);
    CBitmap* SelectObject(CBitmap* pBitmap);
    CGdiObject* SelectObject(CGdiObject* pObject);
    int SelectObject(CRgn* pRgn);                 // region type, as SelectClipRgn
    HGDIOBJ SelectObject(HGDIOBJ hObject);
    CGdiObject* SelectStockObject(int nIndex);
    CPalette* SelectPalette(CPalette* pPalette, BOOL bForceBackground);
    UINT RealizePalette();

    int SaveDC();
    BOOL RestoreDC(int nSavedDC);

    // Mapping.
    int SetMapMode(int nMapMode);
    int GetMapMode() const;
    CPoint SetWindowOrg(int x, int y);
    CPoint SetWindowOrg(POINT point) { return SetWindowOrg(point.x, point.y); }
    CSize SetWindowExt(int cx, int cy);
    CSize SetWindowExt(SIZE size) { return SetWindowExt(size.cx, size.cy); }
    CPoint SetViewportOrg(int x, int y);
    CPoint SetViewportOrg(POINT point) { return SetViewportOrg(point.x, point.y); }
    CSize SetViewportExt(int cx, int cy);
    CSize SetViewportExt(SIZE size) { return SetViewportExt(size.cx, size.cy); }
    CPoint GetWindowOrg() const;
    CSize GetWindowExt() const;
    CPoint GetViewportOrg() const;
    CSize GetViewportExt() const;
    void LPtoDP(LPPOINT lpPoints, int nCount = 1) const;
    void LPtoDP(LPRECT lpRect) const;
    void DPtoLP(LPPOINT lpPoints, int nCount = 1) const;
    void DPtoLP(LPRECT lpRect) const;

    // Drawing attributes.
    COLORREF SetTextColor(COLORREF crColor);
    COLORREF SetBkColor(COLORREF crColor);
    int SetBkMode(int nBkMode);
    UINT SetTextAlign(UINT nFlags);
    int SetROP2(int nDrawMode);
    int SetPolyFillMode(int nPolyFillMode);
    int SetStretchBltMode(int nStretchMode);
    COLORREF GetTextColor() const;
    COLORREF GetBkColor() const;
    int GetBkMode() const;
    UINT GetTextAlign() const;
    int GetROP2() const;
    int GetPolyFillMode() const;

    // Current position and lines.
    CPoint MoveTo(int x, int y);
    CPoint MoveTo(POINT point) { return MoveTo(point.x, point.y); }
    BOOL LineTo(int x, int y);
    BOOL LineTo(POINT point) { return LineTo(point.x, point.y); }
    CPoint GetCurrentPosition() const;
    BOOL Polyline(const POINT* lpPoints, int nCount);
    BOOL Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);

    // Shapes.
    BOOL Polygon(const POINT* lpPoints, int nCount);
    BOOL PolyPolygon(const POINT* lpPoints, const INT* lpPolyCounts, int nCount);
    BOOL Rectangle(int x1, int y1, int x2, int y2);
    BOOL Rectangle(LPCRECT lpRect);
    BOOL RoundRect(int x1, int y1, int x2, int y2, int x3, int y3);
    BOOL Ellipse(int x1, int y1, int x2, int y2);
    BOOL Ellipse(LPCRECT lpRect);
    BOOL Pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
    BOOL Chord(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);

    // Rectangles and bitmaps.
    void FillRect(LPCRECT lpRect, CBrush* pBrush);
    void FrameRect(LPCRECT lpRect, CBrush* pBrush);
    void InvertRect(LPCRECT lpRect);
    void DrawFocusRect(LPCRECT lpRect);
    BOOL PatBlt(int x, int y, int nWidth, int nHeight, DWORD dwRop);
    BOOL BitBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc,
                DWORD dwRop);
    BOOL StretchBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc,
                    int nSrcWidth, int nSrcHeight, DWORD dwRop);
    COLORREF SetPixel(int x, int y, COLORREF crColor);
    COLORREF GetPixel(int x, int y) const;
    BOOL PlayMetaFile(HMETAFILE hMF);

    // Clipping.
    int SelectClipRgn(CRgn* pRgn);   // null: no clipping
    int IntersectClipRect(int x1, int y1, int x2, int y2);
    int IntersectClipRect(LPCRECT lpRect);
    int GetClipBox(LPRECT lpRect) const;

    // Text output (output context) and measurement (attribute context).
    BOOL TextOut(int x, int y, LPCSTR lpszString, int nCount);
    BOOL ExtTextOut(int x, int y, UINT nOptions, LPCRECT lpRect, LPCSTR lpszString,
                    UINT nCount, const INT* lpDxWidths);
    int DrawText(LPCSTR lpszString, int nCount, LPRECT lpRect, UINT nFormat);
    CSize GetTextExtent(LPCSTR lpszString, int nCount) const;
    CSize GetOutputTextExtent(LPCSTR lpszString, int nCount) const;
    BOOL GetTextMetrics(LPTEXTMETRICA lpMetrics) const;
    BOOL GetOutputTextMetrics(LPTEXTMETRICA lpMetrics) const;
    int GetTextFace(int nCount, LPSTR lpszFacename) const;

    // Printing.
    int StartDoc(const DOCINFOA* lpDocInfo);
    int StartPage();
    int EndPage();
    int EndDoc();
    int AbortDoc();
    int SetAbortProc(ABORTPROC lpfn);

protected:
    // Takes ownership of a context made by a derived class (client, paint,
    // metafile); ReleaseOwned gives it back the way it was obtained.
    void AdoptDC(HDC hDC);
    HDC OwnedDC() const { return m_hOwned; }
    virtual void ReleaseOwned(HDC hDC);
    // Lets go of every context: originals back, owned context released.
    void ReleaseAll();
    // A metafile recorder keeps its mapping to itself (the measuring context
    // has its own); plain contexts pass it on.
    virtual bool MapsAttribDC() const { return true; }
    // The output context when it differs from the attribute context, else null.
    HDC DistinctOutput() const { return m_hDC != m_hAttribDC ? m_hDC : NULL; }

    enum { slotPen, slotBrush, slotFont, slotBitmap, slotPalette, slotCount };
    struct Originals { HGDIOBJ h[slotCount]; };
    HGDIOBJ SelectInto(HDC hDC, Originals& orig, HGDIOBJ hObject);
    static void Restore(HDC hDC, Originals& orig);
    Originals m_origOutput;
    Originals m_origAttrib;

private:
    static int SlotOf(HGDIOBJ hObject);
    HGDIOBJ SelectBoth(HGDIOBJ hObject);
    int SelectClip(HRGN hRgn);
    HGDIOBJ SelectOutputOnly(HGDIOBJ hObject);

    HDC m_hOwned;       // the context this wrapper releases, or null
};
