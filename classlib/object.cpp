// Run-time class records, the process list and CObject's base behaviour.
#include "classlib/object.h"
#include "classlib/exceptions.h"
#include <cstdlib>
#include <cstring>

// Constant-initialised, so records may register from any static initialiser.
static CRuntimeClass* s_pFirstClass = nullptr;

CRuntimeClass CObject::classCObject = {"CObject", (int)sizeof(CObject), 0xFFFF, nullptr, nullptr, nullptr};
static const AFX_CLASSINIT s_init_CObject(&CObject::classCObject);

AFX_CLASSINIT::AFX_CLASSINIT(CRuntimeClass* pNewClass)
{
    // New records go to the front: registering A, then B gives B, A. A record may be registered
    // just once, since a second time would make the list circular and FromName could loop forever.
    pNewClass->m_pNextClass = s_pFirstClass;
    s_pFirstClass = pNewClass;
}

CObject* CRuntimeClass::CreateObject() const
{
    return m_pfnCreateObject ? m_pfnCreateObject() : nullptr;
}

BOOL CRuntimeClass::IsDerivedFrom(const CRuntimeClass* pBaseClass) const
{
    // Bounded walk: a corrupt chain cannot hang.
    const CRuntimeClass* p = this;
    // The class itself is tested at depth 0, so it counts as derived from itself. At most 256
    // records are visited, and a null pBaseClass matches none.
    for (int depth = 0; p && depth < 256; ++depth, p = p->m_pBaseClass) {
        if (p == pBaseClass)
            return TRUE;
    }
    return FALSE;
}

CRuntimeClass* CRuntimeClass::GetFirstClass()
{
    return s_pFirstClass;
}

CRuntimeClass* CRuntimeClass::FromName(LPCSTR lpszClassName)
{
    if (!lpszClassName)
        return nullptr;
    for (CRuntimeClass* p = s_pFirstClass; p; p = p->m_pNextClass) {
        // Names are compared case-sensitively; if two records share one, the latest registered is
        // found.
        if (std::strcmp(p->m_lpszClassName, lpszClassName) == 0)
            return p;
    }
    return nullptr;
}

CRuntimeClass* CObject::GetRuntimeClass() const
{
    return &classCObject;
}

void CObject::Serialize(CArchive&)
{
}

BOOL CObject::IsKindOf(const CRuntimeClass* pClass) const
{
    // GetRuntimeClass is virtual, so the walk starts at the record of the most derived class that
    // overrides it.
    return GetRuntimeClass()->IsDerivedFrom(pClass);
}

BOOL CObject::IsSerializable() const
{
    return GetRuntimeClass()->m_wSchema != 0xFFFF;
}

void* CObject::operator new(size_t nSize)
{
    return OvAlloc(nSize ? nSize : 1);
}

void* CObject::operator new[](size_t nSize)
{
    // An empty array still asks for one byte.
    return OvAlloc(nSize ? nSize : 1);
}

void CObject::operator delete(void* p) noexcept
{
    OvFree(p);
}

void CObject::operator delete[](void* p) noexcept
{
    OvFree(p);
}
