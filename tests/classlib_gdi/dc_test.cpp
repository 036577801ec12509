// CDC: the attribute rule (changes to both contexts, measurement on the
// attribute context), selection returning the previous object, originals
// selected back before a context is let go, and ownership of contexts.
#include <gtest/gtest.h>
#include "gdicounters.h"

namespace {

// Two raw memory contexts the test owns, lent to a CDC as output and attribute.
struct LentPair
{
    // Tests declare the pair before the CDC that borrows it, so the wrapper is destroyed first and
    // still finds valid handles when it selects the originals back.
    HDC hOut = CreateCompatibleDC(NULL);
    HDC hAttr = CreateCompatibleDC(NULL);
    ~LentPair()
    {
        DeleteDC(hOut);
        DeleteDC(hAttr);
    }
};

// Fills the caller's CFont, which keeps ownership of the handle. A negative height asks for that
// character height in device units, so tests can predict roughly how tall the text measures.
CFont* NewFont(CFont& font, int nHeight)
{
    font.CreateFont(nHeight, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, OUT_CHARACTER_PRECIS,
                    CLIP_CHARACTER_PRECIS, DEFAULT_QUALITY, FF_ROMAN, "Arial");
    return &font;
}

} // namespace

// Sets everything through the wrapper, then reads it back from the raw handles, so that a value
// cached in the wrapper cannot hide a change that missed one context.
TEST(GdiDC, AttributeChangesReachBothContexts)
{
    LentPair lent;
    CDC dc;
    dc.SetOutputDC(lent.hOut);
    dc.SetAttribDC(lent.hAttr);

    dc.SetTextColor(RGB(10, 20, 30));
    dc.SetBkColor(RGB(40, 50, 60));
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextAlign(TA_BASELINE | TA_CENTER);
    dc.SetROP2(R2_NOT);
    dc.SetPolyFillMode(WINDING);
    // Has to come before the extents: GDI ignores extent changes in the fixed mapping modes, and
    // the default mode is one of them.
    dc.SetMapMode(MM_ANISOTROPIC);
    dc.SetWindowExt(5000, 5000);
    dc.SetViewportExt(400, 300);
    dc.SetWindowOrg(7, 8);
    dc.MoveTo(11, 12);
    for (HDC h : {lent.hOut, lent.hAttr}) {
        SCOPED_TRACE(h == lent.hOut ? "output" : "attribute");
        EXPECT_EQ(GetTextColor(h), RGB(10, 20, 30));
        EXPECT_EQ(GetBkColor(h), RGB(40, 50, 60));
        EXPECT_EQ(GetBkMode(h), TRANSPARENT);
        EXPECT_EQ(GetTextAlign(h), (UINT)(TA_BASELINE | TA_CENTER));
        EXPECT_EQ(GetROP2(h), R2_NOT);
        EXPECT_EQ(GetPolyFillMode(h), WINDING);
        EXPECT_EQ(GetMapMode(h), MM_ANISOTROPIC);
        SIZE ext = {};
        GetWindowExtEx(h, &ext);
        EXPECT_EQ(ext.cx, 5000);
        POINT org = {}, cur = {};
        GetWindowOrgEx(h, &org);
        EXPECT_EQ(org.x, 7);
        GetCurrentPositionEx(h, &cur);
        EXPECT_EQ(cur.x, 11);
    }
    // Line drawing moves the attribute context's position along.
    dc.LineTo(90, 91);
    // The query reads the attribute context, where nothing is drawn, so LineTo has to move that
    // position as well as draw on the output.
    EXPECT_EQ(dc.GetCurrentPosition(), CPoint(90, 91));

    // Queries read the attribute context.
    SetTextColor(lent.hAttr, RGB(1, 1, 1));
    // The output still has RGB(10, 20, 30), so the answer shows which of the two contexts was
    // asked.
    EXPECT_EQ(dc.GetTextColor(), RGB(1, 1, 1));
    EXPECT_EQ(dc.GetWindowExt(), CSize(5000, 5000));
    dc.ReleaseOutputDC();
    dc.ReleaseAttribDC();
}

// Gives the two contexts fonts of very different height, so that each measurement reveals the
// context it came from.
TEST(GdiDC, TextIsMeasuredOnTheAttributeContextAndDrawnOnTheOutput)
{
    LentPair lent;
    CFont small, large;
    NewFont(small, -10);
    NewFont(large, -40);
    // The output holds the small font and the attribute context the large one.
    HGDIOBJ hOutOld = SelectObject(lent.hOut, small);
    // Selected with raw calls, behind the wrapper's back: going through CDC would put the same
    // font in both contexts.
    HGDIOBJ hAttrOld = SelectObject(lent.hAttr, large);
    {
        CDC dc;
        dc.SetOutputDC(lent.hOut);
        dc.SetAttribDC(lent.hAttr);
        CSize measured = dc.GetTextExtent("Measure", 7);
        CSize output = dc.GetOutputTextExtent("Measure", 7);
        // The limits sit well between the fonts: a 40-unit font is taller than 30 and a 10-unit
        // one lower than 20, whatever small differences rendering adds.
        EXPECT_GT(measured.cy, 30);
        EXPECT_LT(output.cy, 20);
        // The widths should differ by about four; asking for more than two leaves room for
        // rounding and hinting at the small size.
        EXPECT_GT(measured.cx, output.cx * 2);
        TEXTMETRICA tmAttr = {}, tmOut = {};
        ASSERT_TRUE(dc.GetTextMetrics(&tmAttr));
        ASSERT_TRUE(dc.GetOutputTextMetrics(&tmOut));
        EXPECT_GT(tmAttr.tmHeight, tmOut.tmHeight);
        // A null text or a negative count measures as nothing instead of reaching GDI.
        EXPECT_EQ(dc.GetTextExtent(NULL, 3), CSize(0, 0));
        EXPECT_EQ(dc.GetTextExtent("x", -1), CSize(0, 0));
        dc.ReleaseOutputDC();
        dc.ReleaseAttribDC();
    }
    // The old fonts go back while small and large still exist, because GDI does not want a font
    // deleted while it is selected.
    SelectObject(lent.hOut, hOutOld);
    SelectObject(lent.hAttr, hAttrOld);
}

TEST(GdiDC, SelectObjectGoesToBothAndReturnsThePrevious)
{
    LentPair lent;
    CDC dc;
    dc.SetOutputDC(lent.hOut);
    dc.SetAttribDC(lent.hAttr);

    CPen red(PS_SOLID, 1, RGB(255, 0, 0)), blue(PS_SOLID, 1, RGB(0, 0, 255));
    CPen* pFirst = dc.SelectObject(&red);
    ASSERT_NE(pFirst, nullptr);
    EXPECT_EQ(pFirst->m_hObject, GetStockObject(BLACK_PEN)) << "a temporary for the stock pen";
    EXPECT_EQ(GetCurrentObject(lent.hOut, OBJ_PEN), red.m_hObject);
    EXPECT_EQ(GetCurrentObject(lent.hAttr, OBJ_PEN), red.m_hObject);
    // This time the replaced handle belongs to a live CPen, and the lookup must find that object,
    // not make a temporary. Callers can then select the returned pointer back.
    EXPECT_EQ(dc.SelectObject(&blue), &red) << "the owning wrapper of the previous pen";

    CFont font;
    NewFont(font, -12);
    CBrush brush(RGB(1, 2, 3));
    dc.SelectObject(&font);
    dc.SelectObject(&brush);
    EXPECT_EQ(GetCurrentObject(lent.hOut, OBJ_FONT), font.m_hObject);
    EXPECT_EQ(GetCurrentObject(lent.hAttr, OBJ_BRUSH), brush.m_hObject);

    // A bitmap can be in one context only: the output.
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.CreateBitmap(4, 4, 1, 1, NULL));
    // GDI refuses to select a bitmap that is already selected in another context, so passing it to
    // both would fail for the second.
    dc.SelectObject(&bitmap);
    EXPECT_EQ(GetCurrentObject(lent.hOut, OBJ_BITMAP), bitmap.m_hObject);
    EXPECT_NE(GetCurrentObject(lent.hAttr, OBJ_BITMAP), bitmap.m_hObject);

    // Stock objects follow the same rule as owned ones: the previous object comes back, here the
    // wrapper brush.
    CGdiObject* pOldBrush = dc.SelectStockObject(WHITE_BRUSH);
    EXPECT_EQ(pOldBrush, &brush);
    EXPECT_EQ(GetCurrentObject(lent.hOut, OBJ_BRUSH), GetStockObject(WHITE_BRUSH));
    // The casts choose the overload. Null selects nothing and returns null, so a failed lookup can
    // be passed in without changing the context.
    EXPECT_EQ(dc.SelectObject(static_cast<CPen*>(NULL)), nullptr);
    EXPECT_EQ(dc.SelectObject(static_cast<HGDIOBJ>(NULL)), nullptr);

    // The pens, font, brush and bitmap are declared after dc and would be destroyed before it.
    // Releasing here deselects them while they still exist.
    dc.ReleaseOutputDC();
    dc.ReleaseAttribDC();
    // Frees temporaries such as pFirst, which must not be used after this.
    CGdiObject::DeleteTempMap();
}

TEST(GdiDC, OriginalsAreSelectedBackBeforeAContextIsLetGo)
{
    // Wine keeps a selected object alive until it is deselected, so a handle
    // that is gone right after its wrapper's destructor was not selected any more.
    struct Case { const char* name; void (*letGo)(CDC&); };
    // The second row does nothing on purpose: the context is then let go by dc's destructor at the
    // end of its block.
    const Case cases[] = {
        {"release", [](CDC& dc) { dc.ReleaseOutputDC(); dc.ReleaseAttribDC(); }},
        {"destructor", [](CDC&) {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LentPair lent;
        // Taken before any wrapper sees the contexts, as the reference for the checks after
        // letting go.
        HGDIOBJ hOrigPen = GetCurrentObject(lent.hOut, OBJ_PEN);
        HGDIOBJ hOrigFont = GetCurrentObject(lent.hAttr, OBJ_FONT);
        HGDIOBJ hOrigBitmap = GetCurrentObject(lent.hOut, OBJ_BITMAP);
        HGDIOBJ hPen, hFont, hBitmap;
        {
            CPen pen(PS_SOLID, 3, RGB(0, 255, 0));
            CFont font;
            NewFont(font, -30);
            CBitmap bitmap;
            ASSERT_TRUE(bitmap.CreateBitmap(4, 4, 1, 1, NULL));
            // Raw copies that outlive the wrappers, so the handles can be asked about after the
            // destructors have run.
            hPen = pen, hFont = font, hBitmap = bitmap;
            {
                CDC dc;
                dc.SetOutputDC(lent.hOut);
                dc.SetAttribDC(lent.hAttr);
                // Declared after dc, so it is destroyed first; by then pen has replaced it in both
                // contexts and it is no longer selected.
                CPen other(PS_SOLID, 1, RGB(0, 0, 9));
                dc.SelectObject(&pen);
                dc.SelectObject(&other);   // the original is the first one replaced
                // Three pen selections in a row. If each one overwrote the remembered original,
                // the context would get other or pen back instead of the pen it started with.
                dc.SelectObject(&pen);
                dc.SelectObject(&font);
                dc.SelectObject(&bitmap);
                c.letGo(dc);
            }
            // Checked while pen, font and bitmap are still alive, so what is read is the work of
            // the CDC alone.
            EXPECT_EQ(GetCurrentObject(lent.hOut, OBJ_PEN), hOrigPen);
            EXPECT_EQ(GetCurrentObject(lent.hAttr, OBJ_PEN), hOrigPen);
            EXPECT_EQ(GetCurrentObject(lent.hAttr, OBJ_FONT), hOrigFont);
            EXPECT_EQ(GetCurrentObject(lent.hOut, OBJ_BITMAP), hOrigBitmap);
        }
        // A type of 0 means the handle no longer exists, that is, its destructor really could
        // delete it.
        EXPECT_EQ(GetObjectType(hPen), 0u);
        EXPECT_EQ(GetObjectType(hFont), 0u);
        EXPECT_EQ(GetObjectType(hBitmap), 0u);
    }
}

// Here the wrapper creates the context itself, so it must also delete it, after taking its objects
// out.
TEST(GdiDC, AnOwnedContextIsDeletedWithItsObjectsDeselected)
{
    GdiCounters before = GdiCounters::Now();
    HGDIOBJ hPen;
    HDC hDC;
    {
        CPen pen(PS_SOLID, 1, RGB(5, 5, 5));
        hPen = pen;
        CDC dc;
        ASSERT_TRUE(dc.CreateCompatibleDC(NULL));
        // Kept because DeleteDC clears the member, and the test needs the old value to see that
        // the handle is gone.
        hDC = dc.m_hDC;
        // A context made by the wrapper serves as output and attribute at once, yet it must be
        // counted and deleted only once.
        EXPECT_EQ(dc.m_hAttribDC, hDC);
        EXPECT_EQ(OvGdiLiveCount(OVGDI_DC), before[OVGDI_DC] + 1);
        EXPECT_FALSE(dc.CreateCompatibleDC(NULL)) << "one context per wrapper";
        dc.SelectObject(&pen);
        EXPECT_GT(dc.GetDeviceCaps(LOGPIXELSX), 0);
        // The pen has to be deselected before the context goes, or its own deletion at the end of
        // the block would fail the check below.
        EXPECT_TRUE(dc.DeleteDC());
        EXPECT_EQ(dc.m_hDC, nullptr);
        EXPECT_EQ(GetObjectType(hDC), 0u);
        // A second delete finds no context and reports that without touching the counters.
        EXPECT_FALSE(dc.DeleteDC());
    }
    EXPECT_EQ(GetObjectType(hPen), 0u);
    ExpectSameCounters(before, GdiCounters::Now());
}

TEST(GdiDC, AttachDetachAndTemporariesNeverDeleteTheCallersContext)
{
    // Created before the snapshot, so the pen is part of the starting count and does not disturb
    // the comparisons.
    CPen pen(PS_SOLID, 1, RGB(5, 5, 5));
    GdiCounters before = GdiCounters::Now();
    // A raw GDI call does not move the counter; only the attached wrapper does, as the next checks
    // show.
    HDC hDC = CreateCompatibleDC(NULL);
    HGDIOBJ hOrigPen = GetCurrentObject(hDC, OBJ_PEN);
    {
        CDC dc;
        ASSERT_TRUE(dc.Attach(hDC));
        EXPECT_EQ(OvGdiLiveCount(OVGDI_DC), before[OVGDI_DC] + 1);
        dc.SelectObject(&pen);
        // Detach also undoes the selection, so the caller's context no longer refers to the pen.
        EXPECT_EQ(dc.Detach(), hDC);
        EXPECT_EQ(GetCurrentObject(hDC, OBJ_PEN), hOrigPen) << "handed back as it was given";
        EXPECT_EQ(OvGdiLiveCount(OVGDI_DC), before[OVGDI_DC]);
    }
    EXPECT_EQ(GetObjectType(hDC), (DWORD)OBJ_MEMDC);

    // Without an owning wrapper the lookup makes a temporary one, and a second lookup of the same
    // handle has to return that same object.
    CDC* pTemp = CDC::FromHandle(hDC);
    ASSERT_NE(pTemp, nullptr);
    EXPECT_EQ(pTemp->m_hDC, hDC);
    EXPECT_EQ(pTemp->m_hAttribDC, hDC);
    EXPECT_EQ(CDC::FromHandle(hDC), pTemp);
    EXPECT_EQ(CDC::FromHandle(NULL), nullptr);
    pTemp->SetTextColor(RGB(3, 3, 3));
    // Destroys pTemp but not the context behind it. The colour set through the temporary stays,
    // since it was written to the real context.
    CDC::DeleteTempMap();
    EXPECT_EQ(GetObjectType(hDC), (DWORD)OBJ_MEMDC);
    EXPECT_EQ(GetTextColor(hDC), RGB(3, 3, 3));
    ExpectSameCounters(before, GdiCounters::Now());
    // The context was the test's own all along, so the test deletes it.
    DeleteDC(hDC);
}

// Runs the calls in two rounds: first with no context at all, then with a valid one and bad
// arguments, so each failure has a single cause.
TEST(GdiDC, CallsWithoutAContextOrWithBadArgumentsFailQuietly)
{
    CDC dc;
    POINT pts[2] = {{0, 0}, {1, 1}};
    RECT rc = {0, 0, 5, 5};
    EXPECT_FALSE(dc.TextOut(0, 0, "x", 1));
    EXPECT_FALSE(dc.Polyline(pts, 2));
    EXPECT_FALSE(dc.Rectangle(&rc));
    EXPECT_FALSE(dc.LineTo(1, 1));
    EXPECT_EQ(dc.GetDeviceCaps(HORZRES), 0);
    EXPECT_EQ(dc.GetTextExtent("abc", 3), CSize(0, 0));
    EXPECT_EQ(dc.SelectStockObject(BLACK_PEN), nullptr);
    // Returns nothing to check; getting past the line is the test.
    dc.FillRect(&rc, NULL);

    ASSERT_TRUE(dc.CreateCompatibleDC(NULL));
    EXPECT_FALSE(dc.Polyline(NULL, 2));
    // A polygon without points is refused, as is a negative text length below.
    EXPECT_FALSE(dc.Polygon(pts, 0));
    EXPECT_FALSE(dc.PolyPolygon(pts, NULL, 1));
    EXPECT_FALSE(dc.TextOut(0, 0, NULL, 3));
    EXPECT_FALSE(dc.TextOut(0, 0, "abc", -2));
    EXPECT_EQ(dc.DrawText(NULL, -1, &rc, 0), 0);
    // For clipping calls the failure value is the region code ERROR, not FALSE.
    EXPECT_EQ(dc.IntersectClipRect(NULL), ERROR);
    dc.FillRect(NULL, NULL);
}

TEST(GdiDC, DrawingReachesTheOutputBitmap)
{
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(NULL));
    CBitmap bitmap;
    CClientDC screen((HWND)NULL);
    // The bitmap is made to match the screen because a fresh memory context holds a monochrome
    // bitmap; one compatible with dc could not show red or blue.
    ASSERT_TRUE(bitmap.CreateCompatibleBitmap(&screen, 40, 40));
    // Until a bitmap is selected, the memory context has only a single pixel to draw on.
    CBitmap* pOld = dc.SelectObject(&bitmap);
    ASSERT_NE(pOld, nullptr);

    CBrush white(RGB(255, 255, 255)), red(RGB(255, 0, 0));
    RECT all = {0, 0, 40, 40};
    dc.FillRect(&all, &white);
    CBrush* pOldBrush = dc.SelectObject(&red);
    // With the null pen there is no outline, so the rectangle is brush colour only.
    CPen* pOldPen = dc.SelectObject(CPen::FromHandle((HPEN)GetStockObject(NULL_PEN)));
    dc.Rectangle(10, 10, 30, 30);
    EXPECT_EQ(dc.GetPixel(20, 20), RGB(255, 0, 0));
    EXPECT_EQ(dc.GetPixel(5, 5), RGB(255, 255, 255));
    dc.SetPixel(1, 1, RGB(0, 0, 255));
    EXPECT_EQ(dc.GetPixel(1, 1), RGB(0, 0, 255));

    // Clipping follows the rule too.
    dc.IntersectClipRect(0, 0, 20, 40);
    RECT box = {};
    EXPECT_NE(dc.GetClipBox(&box), ERROR);
    // The bitmap is 40 wide and the clip ends at 20, so the visible box does too.
    EXPECT_EQ(box.right, 20);
    // A null region removes the clip, giving the whole bitmap back.
    dc.SelectClipRgn(NULL);

    CDC copy;
    ASSERT_TRUE(copy.CreateCompatibleDC(&dc));
    CBitmap target;
    ASSERT_TRUE(target.CreateCompatibleBitmap(&screen, 40, 40));
    copy.SelectObject(&target);
    EXPECT_TRUE(copy.BitBlt(0, 0, 40, 40, &dc, 0, 0, SRCCOPY));
    EXPECT_EQ(copy.GetPixel(20, 20), RGB(255, 0, 0));
    // Halves the picture on both axes, so the source point (20, 20) lands on (10, 10).
    EXPECT_TRUE(copy.StretchBlt(0, 0, 20, 20, &dc, 0, 0, 40, 40, SRCCOPY));
    EXPECT_EQ(copy.GetPixel(10, 10), RGB(255, 0, 0));

    // The originals go back before the brushes and the bitmap are destroyed, and before
    // DeleteTempMap frees the temporaries these pointers may refer to.
    dc.SelectObject(pOldPen);
    dc.SelectObject(pOldBrush);
    dc.SelectObject(pOld);
    CGdiObject::DeleteTempMap();
}
