// OVszset and OVszget: the text properties as zero-terminated single-byte
// texts, and three label lists as one tab-separated text.
#include <climits>
#include <cstring>
#include "interface/stringprops_table.h"
#include "interface/properties_frame.h"
#include "framework/rbaseent.h"
#include "ovgraphs.h"

namespace {

LONG NotServed()
{
    OVDebugOutput(OVDBG_UNKNOWNPROPERTY);
    return 0;
}

// The labels a list takes from a text, as the chart's dimensions give them.
int LabelsToTake(const RBaseEnt& chart, LabelCount count)
{
    switch (count) {
    case LabelCount::Subsets:
        return chart.m_nSubsets;
    case LabelCount::Points:
        return chart.m_nPoints;
    case LabelCount::Cells:
        break;
    }
    const long long n = (long long)chart.m_nSubsets * chart.m_nPoints;
    if (n > INT_MAX)
        AfxThrowMemoryException();
    return n < INT_MIN ? -1 : (int)n;
}

// The member of an entry: a list or a plain text; both null when the chart's
// class lacks it.
struct TextMember {
    NCLabelArray* pList;
    CTrimString* pText;
    explicit operator bool() const { return pList || pText; }
};

TextMember MemberOf(const StringProperty& entry, RBaseEnt& chart)
{
    return { entry.pfnList ? entry.pfnList(chart) : nullptr, entry.pfnText ? entry.pfnText(chart) : nullptr };
}

// Only as many characters of the host's text are read as the member keeps.
LONG SetText(const StringProperty& entry, RBaseEnt& chart, LPCSTR lpszText)
{
    const TextMember member = MemberOf(entry, chart);
    if (!member)
        return NotServed();
    if (member.pList)
        member.pList->SetFromBuffer(lpszText, LabelsToTake(chart, entry.count));
    else
        *member.pText = CString(lpszText, (int)strnlen(lpszText, (size_t)entry.nMaxChars));
    MarkForReinitialize(chart);
    return 1;
}

// Plain texts with their zero byte; lists each label followed by a tab, no zero byte.
LONG GetText(const StringProperty& entry, RBaseEnt& chart, LPSTR lpszDest)
{
    const TextMember member = MemberOf(entry, chart);
    if (!member)
        return NotServed();
    if (!lpszDest) {
        OVDebugOutput(OVDBG_NULLDESTINATION);
        return 0;
    }
    if (member.pList)
        member.pList->CopyTo(lpszDest, member.pList->GetBufferLength());
    else
        std::memcpy(lpszDest, (LPCSTR)*member.pText, (size_t)member.pText->GetLength() + 1);
    return 1;
}

LONG SetStringProperty(HWND hObject, DWORD nProperty, LPCSTR lpszText)
{
    RBaseEnt* pChart = LookupChart(hObject);
    if (!pChart || !AcceptsProperty(*pChart, nProperty))
        return 0;
    return RunGuardedSetter([&]() -> LONG {
        const StringProperty* pEntry = FindStringProperty(nProperty);
        if (!pEntry)
            return NotServed();
        return SetText(*pEntry, *pChart, lpszText ? lpszText : "");
    });
}

LONG GetStringProperty(HWND hObject, DWORD nProperty, LPSTR lpszDest)
{
    RBaseEnt* pChart = LookupChart(hObject);
    if (!pChart || !AcceptsProperty(*pChart, nProperty))
        return 0;
    const StringProperty* pEntry = FindStringProperty(nProperty);
    if (!pEntry)
        return NotServed();
    return GetText(*pEntry, *pChart, lpszDest);
}

} // namespace

extern "C" LONG WINAPI OVszset(HWND hObject, DWORD nProperty, LPCSTR lpszText)
{
    try {
        return SetStringProperty(hObject, nProperty, lpszText);
    } catch (...) {
        return 0;   // nothing may cross the library's edge
    }
}

extern "C" LONG WINAPI OVszget(HWND hObject, DWORD nProperty, LPSTR lpszDest)
{
    try {
        return GetStringProperty(hObject, nProperty, lpszDest);
    } catch (...) {
        OVDebugOutput(OVDBG_MEMORYEXCEPTION);   // a list too long to describe in a 32-bit size
        return 0;
    }
}
