// Run-time class records: the load-time list, derivation and creation by name.
#include "classlib/collections.h"
#include "classlib/exceptions.h"
#include "classlib/file.h"
#include "classlib/string.h"
#include "classlib/types.h"
#include <gtest/gtest.h>
#include <memory>

namespace {

// Looks up class records by name and checks that each describes its class: schema, base, object
// size and whether it can create an instance. Exceptions are then thrown by value and identified
// through the same records when caught as the base class. The last test covers the rectangle,
// point and position types on their own, with emphasis on edges and sign handling.
TEST(RuntimeClass, RecordsAreRegisteredAtLoad)
{
    struct Case {
        const char* name;
        UINT schema;
        bool creatable;
    };
    // In these rows the classes with schema 0 can be created by name, and those with 0xFFFF
    // cannot. CPtrArray shows that being a collection is not enough.
    const Case cases[] = {
        {"CObject", 0xFFFF, false},         {"CException", 0xFFFF, false},
        {"CMemoryException", 0xFFFF, false}, {"CArchiveException", 0xFFFF, false},
        {"CDWordArray", 0, true},            {"CStringArray", 0, true},
        {"CPtrArray", 0xFFFF, false},        {"CMemFile", 0xFFFF, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CRuntimeClass* p = CRuntimeClass::FromName(c.name);
        ASSERT_NE(p, nullptr);
        EXPECT_STREQ(p->m_lpszClassName, c.name);
        EXPECT_EQ(p->m_wSchema, c.schema);
        // CreateObject returns null for a class that cannot be created; otherwise the caller owns
        // the object, hence the unique_ptr.
        std::unique_ptr<CObject> obj(p->CreateObject());
        EXPECT_EQ(obj != nullptr, c.creatable);
        if (obj) {
            // The same record must come back, not an equal copy, because derivation checks compare
            // record addresses.
            EXPECT_EQ(obj->GetRuntimeClass(), p);
        }
    }
    EXPECT_EQ(CRuntimeClass::FromName("NoSuchClass"), nullptr);
    EXPECT_EQ(CRuntimeClass::FromName(nullptr), nullptr);
}

TEST(RuntimeClass, DerivationFollowsTheBaseChain)
{
    CArchiveException e(CArchiveException::badIndex);
    EXPECT_TRUE(e.IsKindOf(RUNTIME_CLASS(CException)));
    EXPECT_TRUE(e.IsKindOf(RUNTIME_CLASS(CObject)));
    EXPECT_FALSE(e.IsKindOf(RUNTIME_CLASS(CMemoryException)));
    EXPECT_EQ(RUNTIME_CLASS(CMemFile)->m_pBaseClass, RUNTIME_CLASS(CFile));
    EXPECT_EQ(RUNTIME_CLASS(CMemFile)->m_nObjectSize, (int)sizeof(CMemFile));
    CDWordArray a;
    EXPECT_TRUE(a.IsSerializable());
    EXPECT_FALSE(e.IsSerializable());
}

TEST(Exceptions, ThrownByValueAndCaughtAsTheBase)
{
    try {
        AfxThrowArchiveException(CArchiveException::badIndex);
    } catch (CException& e) {
        // The kind is asserted before the static_cast below, which does no checking of its own.
        ASSERT_TRUE(e.IsKindOf(RUNTIME_CLASS(CArchiveException)));
        EXPECT_EQ(static_cast<CArchiveException&>(e).m_cause, CArchiveException::badIndex);
        e.Delete();
    }
    EXPECT_THROW(AfxThrowMemoryException(), CMemoryException);
    EXPECT_THROW(AfxThrowResourceException(), CResourceException);
    EXPECT_THROW(AfxThrowUserException(), CUserException);
    EXPECT_THROW(AfxThrowFileException(CFileException::diskFull), CFileException);
    EXPECT_EQ(CFileException::OsErrorToException(ERROR_FILE_NOT_FOUND), CFileException::fileNotFound);
    // An error code without a mapping of its own falls back to generic.
    EXPECT_EQ(CFileException::OsErrorToException(12345), CFileException::generic);
}

TEST(SmallTypes, RectanglesPointsAndPositions)
{
    CRect r(10, 20, 30, 40);
    EXPECT_EQ(r.Width(), 20);
    EXPECT_EQ(r.Height(), 20);
    // The left and top edges belong to the rectangle and the right and bottom do not: x = 30 and y
    // = 40 are already outside.
    EXPECT_TRUE(r.PtInRect(CPoint(10, 20)));
    EXPECT_FALSE(r.PtInRect(CPoint(30, 39)));
    EXPECT_FALSE(r.PtInRect(CPoint(29, 40)));
    // Zero width is enough to be empty, whatever the height.
    EXPECT_TRUE(CRect(5, 5, 5, 9).IsRectEmpty());
    CRect z(30, 40, 10, 20);
    z.NormalizeRect();
    EXPECT_TRUE(z == r);
    CRect i;
    EXPECT_TRUE(i.IntersectRect(r, CRect(25, 0, 100, 25)));
    // The overlap takes the larger left and top and the smaller right and bottom: max(10, 25),
    // max(20, 0), min(30, 100), min(40, 25).
    EXPECT_TRUE(i == CRect(25, 20, 30, 25));
    // The two share only the edge x = 30, which has no area, so the result is set to the null
    // rectangle.
    EXPECT_FALSE(i.IntersectRect(r, CRect(30, 20, 40, 40)));
    EXPECT_TRUE(i.IsRectNull());
    CPoint p(CPoint((DWORD)MAKELONG(-5, 7)));
    // The low word 0xFFFB must be sign-extended; read as unsigned it would give 65531.
    EXPECT_EQ(p.x, -5);
    EXPECT_EQ(p.y, 7);
    EXPECT_EQ((UINT_PTR)BEFORE_START_POSITION, ~(UINT_PTR)0);
    EXPECT_EQ(sizeof(POSITION), sizeof(void*));
}

}  // namespace
