// GDI object wrappers: ownership, counters, creation failures, face names and
// the owner-or-temporary lookup of handles.
#include <gtest/gtest.h>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include "gdicounters.h"
#include "classlib/exceptions.h"

namespace {

// Checks who owns a GDI handle and that the live counters agree. A table pairs each kind of object
// with a factory and the counter and handle type it should show, so the same create, count and
// destroy steps run for them all. Further tests move handles between wrappers, refuse creations
// and look up wrappers by handle. Most compare a counter snapshot taken at the start with one
// taken at the end.
struct ObjectCase
{
    const char* name;
    OvGdiKind kind;
    DWORD dwType;
    // Returns a wrapper that already holds a handle; dropping the pointer runs the destructor
    // under test.
    std::function<std::unique_ptr<CGdiObject>()> make;
};

std::unique_ptr<CGdiObject> MakePen()
{
    return std::unique_ptr<CGdiObject>(new CPen(PS_DASH, 1, RGB(1, 2, 3)));
}

std::unique_ptr<CGdiObject> MakeBrush()
{
    return std::unique_ptr<CGdiObject>(new CBrush(RGB(4, 5, 6)));
}

std::unique_ptr<CGdiObject> MakeHatchBrush()
{
    return std::unique_ptr<CGdiObject>(new CBrush(HS_CROSS, RGB(4, 5, 6)));
}

std::unique_ptr<CGdiObject> MakeFont()
{
    std::unique_ptr<CFont> p(new CFont);
    p->CreateFont(-20, 0, 0, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, OUT_CHARACTER_PRECIS,
                  CLIP_CHARACTER_PRECIS, DEFAULT_QUALITY, FF_ROMAN, "Arial");
    return p;
}

std::unique_ptr<CGdiObject> MakeBitmap()
{
    std::unique_ptr<CBitmap> p(new CBitmap);
    p->CreateBitmap(8, 8, 1, 1, NULL);
    return p;
}

std::unique_ptr<CGdiObject> MakeRegion()
{
    std::unique_ptr<CRgn> p(new CRgn);
    POINT tri[3] = {{0, 0}, {10, 0}, {5, 8}};
    p->CreatePolygonRgn(tri, 3, ALTERNATE);
    return p;
}

std::unique_ptr<CGdiObject> MakePalette()
{
    // LOGPALETTE declares room for one entry only, so this struct repeats its layout with two and
    // is passed by cast.
    struct { WORD ver, n; PALETTEENTRY e[2]; } pal = {0x300, 2, {{255, 0, 0, 0}, {0, 0, 255, 0}}};
    std::unique_ptr<CPalette> p(new CPalette);
    p->CreatePalette(reinterpret_cast<LOGPALETTE*>(&pal));
    return p;
}

// Brushes appear twice because solid and hatched ones are created in different ways but share one
// counter.
const ObjectCase kObjectCases[] = {
    {"pen", OVGDI_PEN, OBJ_PEN, MakePen},
    {"solid brush", OVGDI_BRUSH, OBJ_BRUSH, MakeBrush},
    {"hatched brush", OVGDI_BRUSH, OBJ_BRUSH, MakeHatchBrush},
    {"font", OVGDI_FONT, OBJ_FONT, MakeFont},
    {"bitmap", OVGDI_BITMAP, OBJ_BITMAP, MakeBitmap},
    {"region", OVGDI_RGN, OBJ_REGION, MakeRegion},
    {"palette", OVGDI_PALETTE, OBJ_PAL, MakePalette},
};

} // namespace

TEST(GdiObjects, EachKindCountsItsHandleAndFreesItInTheDestructor)
{
    for (const ObjectCase& c : kObjectCases) {
        SCOPED_TRACE(c.name);
        GdiCounters before = GdiCounters::Now();
        std::unique_ptr<CGdiObject> p = c.make();
        // Copied out so that the handle can still be queried once the wrapper is gone.
        HGDIOBJ h = p->m_hObject;
        ASSERT_NE(h, nullptr);
        EXPECT_EQ(GetObjectType(h), c.dwType);
        EXPECT_EQ(OvGdiLiveCount(c.kind), before[c.kind] + 1);
        // The lambda adds up the snapshot, so the total must have grown by exactly one: no other
        // kind was counted by mistake.
        EXPECT_EQ(OvGdiLiveTotal(), [&] { long t = 0; for (long v : before.n) t += v; return t; }() + 1);
        p.reset();
        EXPECT_EQ(GetObjectType(h), 0u) << "handle not deleted";
        ExpectSameCounters(before, GdiCounters::Now());
    }
}

TEST(GdiObjects, DeleteDetachAndAttachMoveTheCounter)
{
    GdiCounters before = GdiCounters::Now();
    CPen pen;
    // The wrapper is still empty, so there is no handle to delete and the counter must not drop.
    EXPECT_FALSE(pen.DeleteObject()) << "nothing to delete";
    ASSERT_TRUE(pen.CreatePen(PS_SOLID, 2, RGB(9, 9, 9)));
    EXPECT_FALSE(pen.CreatePen(PS_SOLID, 2, RGB(9, 9, 9))) << "a second handle is refused";
    EXPECT_EQ(OvGdiLiveCount(OVGDI_PEN), before[OVGDI_PEN] + 1) << "the refused one is not kept";

    // Hands the handle to the caller: the wrapper forgets it and stops counting it, but the pen
    // stays alive.
    HGDIOBJ h = pen.Detach();
    EXPECT_EQ(pen.m_hObject, nullptr);
    EXPECT_EQ(OvGdiLiveCount(OVGDI_PEN), before[OVGDI_PEN]);
    EXPECT_EQ(GetObjectType(h), (DWORD)OBJ_PEN) << "detaching does not delete";

    // A plain CGdiObject does not know its kind, so the counter has to be chosen from the handle.
    CGdiObject generic;
    ASSERT_TRUE(generic.Attach(h));
    EXPECT_EQ(OvGdiLiveCount(OVGDI_PEN), before[OVGDI_PEN] + 1) << "counted by the handle's type";
    // Refused because generic already holds h; replacing it would lose the only reference to that
    // pen.
    EXPECT_FALSE(generic.Attach(GetStockObject(BLACK_BRUSH)));
    EXPECT_FALSE(CGdiObject().Attach(NULL));
    // The base class deletes the pen and lowers the same counter that Attach raised.
    EXPECT_TRUE(generic.DeleteObject());
    EXPECT_EQ(GetObjectType(h), 0u);
    ExpectSameCounters(before, GdiCounters::Now());
}

TEST(GdiObjects, ThrowingConstructorsRaiseResourceExceptionAndLeakNothing)
{
    GdiCounters before = GdiCounters::Now();
    EXPECT_THROW(CBrush brush(static_cast<CBitmap*>(NULL)), CResourceException);
    // A wrapper without a handle: the pointer is valid, yet there is no bitmap to make a pattern
    // from.
    CBitmap empty;
    EXPECT_THROW(CBrush brush(&empty), CResourceException);
    // The same input that makes the constructor throw only gives FALSE here, since a Create call
    // has a result to report with.
    EXPECT_FALSE(CBrush().CreatePatternBrush(&empty));
    EXPECT_FALSE(CPen().CreatePenIndirect(NULL));
    EXPECT_FALSE(CFont().CreateFontIndirect(NULL));
    EXPECT_FALSE(CRgn().CreatePolygonRgn(NULL, 3, ALTERNATE));
    EXPECT_FALSE(CRgn().CreateRectRgnIndirect(NULL));
    EXPECT_FALSE(CPalette().CreatePalette(NULL));
    EXPECT_FALSE(CBitmap().LoadBitmap(GetModuleHandleA(NULL), 31999));
    ExpectSameCounters(before, GdiCounters::Now());

    CBitmap mono;
    ASSERT_TRUE(mono.CreateBitmap(8, 8, 1, 1, NULL));
    // The counterpart of the failures above: with a real bitmap the same constructor succeeds and
    // gives a pattern brush.
    CBrush pattern(&mono);
    LOGBRUSH lb = {};
    ASSERT_EQ(pattern.GetLogBrush(&lb), (int)sizeof(lb));
    EXPECT_EQ(lb.lbStyle, (UINT)BS_PATTERN);
}

TEST(GdiObjects, FaceNamesAreCutToWhatALogFontHolds)
{
    const std::string longFace = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnop";   // 42 characters
    const std::string exactFace = longFace.substr(0, 31);
    // The field has 32 characters including the terminator, so 31 is the longest name that fits.
    // The rows try a short name, 42 characters, exactly 31, an empty name and null.
    struct { const char* face; std::string expected; } cases[] = {
        {"Arial", "Arial"},
        {longFace.c_str(), longFace.substr(0, 31)},
        {exactFace.c_str(), exactFace},
        {"", ""},
        {NULL, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        CFont font;
        ASSERT_TRUE(font.CreateFont(-10, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0,
                                    c.face));
        LOGFONTA lf = {};
        ASSERT_EQ(font.GetLogFont(&lf), (int)sizeof(lf));
        EXPECT_EQ(std::string(lf.lfFaceName), c.expected);
    }

    // A LOGFONT whose face fills all 32 characters without a terminator.
    LOGFONTA lf = {};
    lf.lfHeight = -10;
    // Filling the whole array means that a plain string copy would read past its end; the wrapper
    // has to stop by itself.
    memset(lf.lfFaceName, 'x', sizeof(lf.lfFaceName));
    CFont font;
    ASSERT_TRUE(font.CreateFontIndirect(&lf));
    LOGFONTA back = {};
    font.GetLogFont(&back);
    // The last of the 32 characters gives way to the terminator, leaving 31.
    EXPECT_EQ(std::string(back.lfFaceName), std::string(31, 'x'));
}

TEST(GdiObjects, FromHandleGivesTheOwnerOrATemporaryThatNeverDeletes)
{
    CPen pen(PS_SOLID, 1, RGB(1, 1, 1));
    // The lookup finds the owning object itself, through the derived class and through the base
    // class alike.
    EXPECT_EQ(CPen::FromHandle(pen), &pen);
    EXPECT_EQ(CGdiObject::FromHandle(pen.m_hObject), &pen);
    EXPECT_EQ(CPen::FromHandle(NULL), nullptr);

    GdiCounters before = GdiCounters::Now();
    // Made by a raw call, so no wrapper owns it and the counters do not include it.
    HPEN hRaw = CreatePen(PS_SOLID, 1, RGB(2, 2, 2));
    CPen* pTemp = CPen::FromHandle(hRaw);
    ASSERT_NE(pTemp, nullptr);
    EXPECT_EQ(pTemp->m_hObject, hRaw);
    EXPECT_EQ(CPen::FromHandle(hRaw), pTemp) << "one temporary per handle";
    EXPECT_FALSE(pTemp->DeleteObject()) << "a temporary only borrows";
    ExpectSameCounters(before, GdiCounters::Now());
    // pTemp is gone after this, so only the raw handle is used below.
    CGdiObject::DeleteTempMap();
    EXPECT_EQ(GetObjectType(hRaw), (DWORD)OBJ_PEN) << "freeing temporaries keeps the handle";
    DeleteObject(hRaw);
}

TEST(GdiObjects, AThousandCyclesOfEveryKindLeaveTheCountersAtTheStart)
{
    GdiCounters before = GdiCounters::Now();
    for (int i = 0; i < 1000; i++) {
        // The returned pointer is dropped at once, so each pass creates and frees one object of
        // every kind.
        for (const ObjectCase& c : kObjectCases)
            c.make();
        CMetaFileDC mf;
        ASSERT_TRUE(mf.Create());
        // Width and colour vary, with widths from 0 to 6, so the passes do not all ask for the
        // same pen.
        CPen pen(PS_SOLID, i % 7, RGB(i % 256, 0, 0));
        CPen* pOld = mf.SelectObject(&pen);
        mf.LineTo(i, i);
        // pen is destroyed before mf, being declared later, so the old pen must be selected back
        // first.
        mf.SelectObject(pOld);
        // Close ends the recording and hands the metafile to the caller, who has to delete it.
        DeleteMetaFile(mf.Close());
    }
    ExpectSameCounters(before, GdiCounters::Now());
    CGdiObject::DeleteTempMap();
}

namespace {

TEST(GdiObjects, TheRefusalHookFailsOneCreationAndLeavesNoHandle)
{
    const long nLive = OvGdiLiveTotal();
    // Lets one creation succeed and fails the next. The return value is the count pending before,
    // with -1 for none.
    EXPECT_EQ(OvGdiRefuseCreationAfter(1), -1);
    CPen made;
    EXPECT_TRUE(made.CreatePen(PS_SOLID, 1, RGB(1, 2, 3)));
    CBrush refused;
    EXPECT_FALSE(refused.CreateSolidBrush(RGB(1, 2, 3)));
    EXPECT_EQ(refused.GetSafeHandle(), (HGDIOBJ)NULL);
    // Only made holds a handle; the refused brush left nothing behind.
    EXPECT_EQ(OvGdiLiveTotal(), nLive + 1);
    // With 0 the very next creation fails, this time inside a constructor, which reports it by
    // throwing.
    OvGdiRefuseCreationAfter(0);
    EXPECT_THROW(CPen(PS_SOLID, 1, RGB(0, 0, 0)), CResourceException);
    CBrush after(RGB(4, 5, 6));   // once only
    EXPECT_EQ(OvGdiRefuseCreationAfter(-1), -1);
    // The two survivors are made and after; the refused brush and the pen that threw add nothing.
    EXPECT_EQ(OvGdiLiveTotal(), nLive + 2);
}

} // namespace
