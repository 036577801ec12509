// OVsetglobal and OVgetglobal: the common settings of a chart exchanged as one
// OVGLOBAL record, field by field.
#include <cstddef>
#include <cstring>
#include <algorithm>
#include "interface/properties_frame.h"
#include "interface/properties_field.h"
#include "framework/rbaseent.h"
#include "ovgraphs.h"

namespace {

using namespace propfield;

// One length serves every text field. A field of another size would leave a gap or an overlap that
// TablesCoverRecord rejects.
constexpr size_t kTextBytes = sizeof(OVGLOBAL::szMainTitle);
const int kTextChars = (int)kTextBytes - 1;   // room for the terminating zero

// One row moves one 32-bit field: the offset finds it in the record, and the two functions,
// instantiated for a single chart member, exchange it as a LONG.
struct IntField {
    size_t nOffset;
    bool (*pfnGet)(RBaseEnt& chart, LONG& nValue);
    bool (*pfnSet)(RBaseEnt& chart, LONG nValue);
};

// A text row needs no functions, because the member pointer serves both reading and writing
// through chart.*pMember.
struct TextField {
    size_t nOffset;
    CTrimString RBaseEnt::*pMember;
};

// The f argument names the record's field and m the chart's member. The coverage check sees
// offsets only, so the right pairing of the two rests on each row.
#define INT_FIELD(f, m)  { offsetof(OVGLOBAL, f), &Get<&RBaseEnt::m>, &Set<&RBaseEnt::m> }
#define TEXT_FIELD(f, m) { offsetof(OVGLOBAL, f), &RBaseEnt::m }

// Every 32-bit field but the chart kind, which is read only.
constexpr IntField kIntFields[] = {
    INT_FIELD(nSubsets, m_nSubsets),
    INT_FIELD(nPoints, m_nPoints),
    INT_FIELD(bMonoSymbolsToggle, m_bMonoSymbolsToggle),
    INT_FIELD(nPrintOrientation, m_nPrintOrientation),
    INT_FIELD(bCacheBitmap, m_bCacheBitmap),
    INT_FIELD(b3DDialogs, m_b3DDialogs),
    INT_FIELD(bDataShadows, m_bDataShadows),
    INT_FIELD(bAllowCustomization, m_bAllowCustomization),
    INT_FIELD(bAllowExporting, m_bAllowExporting),
    INT_FIELD(bAllowMaximization, m_bAllowMaximization),
    INT_FIELD(bAllowPopup, m_bAllowPopup),
    INT_FIELD(bAllowUserInterface, m_bAllowUserInterface),
    INT_FIELD(nPageWidth, m_nPageWidth),
    INT_FIELD(nPageHeight, m_nPageHeight),
    INT_FIELD(bUseUserSettings, m_bUseUserSettings),
    INT_FIELD(nViewingStyle, m_nViewingStyle),
    INT_FIELD(nUserViewingStyle, m_nUserViewingStyle),
    INT_FIELD(dwMonoDeskBackColor, m_dwMonoDeskBackColor),
    INT_FIELD(dwMonoDeskForeColor, m_dwMonoDeskForeColor),
    INT_FIELD(dwMonoShadowColor, m_dwMonoShadowColor),
    INT_FIELD(dwMonoGraphForeColor, m_dwMonoGraphForeColor),
    INT_FIELD(dwMonoGraphBackColor, m_dwMonoGraphBackColor),
    INT_FIELD(dwMonoTableForeColor, m_dwMonoTableForeColor),
    INT_FIELD(dwMonoTableBackColor, m_dwMonoTableBackColor),
    INT_FIELD(dwUserMonoDeskBackColor, m_dwUserMonoDeskBackColor),
    INT_FIELD(dwUserMonoDeskForeColor, m_dwUserMonoDeskForeColor),
    INT_FIELD(dwUserMonoShadowColor, m_dwUserMonoShadowColor),
    INT_FIELD(dwUserMonoGraphForeColor, m_dwUserMonoGraphForeColor),
    INT_FIELD(dwUserMonoGraphBackColor, m_dwUserMonoGraphBackColor),
    INT_FIELD(dwUserMonoTableForeColor, m_dwUserMonoTableForeColor),
    INT_FIELD(dwUserMonoTableBackColor, m_dwUserMonoTableBackColor),
    INT_FIELD(dwDeskBackColor, m_dwDeskBackColor),
    INT_FIELD(dwDeskForeColor, m_dwDeskForeColor),
    INT_FIELD(dwShadowColor, m_dwShadowColor),
    INT_FIELD(dwGraphForeColor, m_dwGraphForeColor),
    INT_FIELD(dwGraphBackColor, m_dwGraphBackColor),
    INT_FIELD(dwTableForeColor, m_dwTableForeColor),
    INT_FIELD(dwTableBackColor, m_dwTableBackColor),
    INT_FIELD(dwUserDeskBackColor, m_dwUserDeskBackColor),
    INT_FIELD(dwUserDeskForeColor, m_dwUserDeskForeColor),
    INT_FIELD(dwUserShadowColor, m_dwUserShadowColor),
    INT_FIELD(dwUserGraphForeColor, m_dwUserGraphForeColor),
    INT_FIELD(dwUserGraphBackColor, m_dwUserGraphBackColor),
    INT_FIELD(dwUserTableForeColor, m_dwUserTableForeColor),
    INT_FIELD(dwUserTableBackColor, m_dwUserTableBackColor),
    INT_FIELD(nPrecision, m_nPrecision),
    INT_FIELD(nUserPrecision, m_nUserPrecision),
    INT_FIELD(nFontSize, m_nFontSize),
    INT_FIELD(nUserFontSize, m_nUserFontSize),
    INT_FIELD(bMainTitleBold, m_bMainTitleBold),
    INT_FIELD(bMainTitleItalic, m_bMainTitleItalic),
    INT_FIELD(bMainTitleUnderline, m_bMainTitleUnderline),
    INT_FIELD(bUserMainTitleBold, m_bUserMainTitleBold),
    INT_FIELD(bUserMainTitleItalic, m_bUserMainTitleItalic),
    INT_FIELD(bUserMainTitleUnderline, m_bUserMainTitleUnderline),
    INT_FIELD(bSubTitleBold, m_bSubTitleBold),
    INT_FIELD(bSubTitleItalic, m_bSubTitleItalic),
    INT_FIELD(bSubTitleUnderline, m_bSubTitleUnderline),
    INT_FIELD(bUserSubTitleBold, m_bUserSubTitleBold),
    INT_FIELD(bUserSubTitleItalic, m_bUserSubTitleItalic),
    INT_FIELD(bUserSubTitleUnderline, m_bUserSubTitleUnderline),
    INT_FIELD(bLabelBold, m_bLabelBold),
    INT_FIELD(bLabelItalic, m_bLabelItalic),
    INT_FIELD(bLabelUnderline, m_bLabelUnderline),
    INT_FIELD(bUserLabelBold, m_bUserLabelBold),
    INT_FIELD(bUserLabelItalic, m_bUserLabelItalic),
    INT_FIELD(bUserLabelUnderline, m_bUserLabelUnderline),
    INT_FIELD(bSubsetHotSpots, m_bSubsetHotSpots),
    INT_FIELD(bPointHotSpots, m_bPointHotSpots),
};

// Each row stands for kTextBytes bytes of the record, and the order of the rows does not affect
// the result.
constexpr TextField kTextFields[] = {
    TEXT_FIELD(szMainTitle, m_szMainTitle),
    TEXT_FIELD(szSubTitle, m_szSubTitle),
    TEXT_FIELD(szMainTitleFont, m_szMainTitleFont),
    TEXT_FIELD(szUserMainTitleFont, m_szUserMainTitleFont),
    TEXT_FIELD(szSubTitleFont, m_szSubTitleFont),
    TEXT_FIELD(szUserSubTitleFont, m_szUserSubTitleFont),
    TEXT_FIELD(szLabelFont, m_szLabelFont),
    TEXT_FIELD(szUserLabelFont, m_szUserLabelFont),
    TEXT_FIELD(szTableFont, m_szTableFont),
    TEXT_FIELD(szUserTableFont, m_szUserTableFont),
};

#undef INT_FIELD
#undef TEXT_FIELD

// Every byte of the record belongs to exactly one field of the tables, the
// chart kind or the page rectangle.
constexpr bool MarkWords(bool* pUsed, size_t nOffset, size_t nBytes)
{
    // Counts in 32-bit words: offset 8 with 4 bytes marks word 2 alone. A word that is already
    // marked means two rows claim the same bytes.
    for (size_t i = nOffset / 4; i < (nOffset + nBytes) / 4; i++) {
        if (pUsed[i])
            return false;
        pUsed[i] = true;
    }
    return true;
}

constexpr bool TablesCoverRecord()
{
    // One flag for each 4 bytes of the record. The kind and the page rectangle are marked first
    // because ApplyRecord and FillRecord treat them outside the tables.
    bool aUsed[sizeof(OVGLOBAL) / 4] = {};
    bool bOk = MarkWords(aUsed, offsetof(OVGLOBAL, nObjectType), 4)
        && MarkWords(aUsed, offsetof(OVGLOBAL, rcPage), sizeof(RECT));
    for (const IntField& field : kIntFields)
        bOk = bOk && MarkWords(aUsed, field.nOffset, 4);
    for (const TextField& field : kTextFields)
        bOk = bOk && MarkWords(aUsed, field.nOffset, kTextBytes);
    // A word still unmarked here belongs to a field that no row carries.
    for (bool bUsed : aUsed)
        bOk = bOk && bUsed;
    return bOk;
}
// Evaluated while compiling, so a field added to OVGLOBAL stops the build until it has a row or is
// marked like the kind and the rectangle.
static_assert(TablesCoverRecord(), "a field of OVGLOBAL is missing or mapped twice");

// A text field of the host's record: read up to its zero byte or its end,
// trailing blanks and control characters removed, cut to what a field holds.
CString TextFromField(const char* pField)
{
    // The bounded length keeps the read inside the field even when the host filled it without a
    // zero byte.
    CTrimString text(CString(pField, (int)strnlen(pField, kTextBytes)));
    return text.TrimmedRight().Left(kTextChars);
}

void TextToField(char* pField, const CString& text)
{
    // Clearing the whole field first supplies the terminating zero and removes what the host's
    // buffer held behind a shorter text.
    memset(pField, 0, kTextBytes);
    // At most kTextChars bytes are copied, so the last byte of the field stays zero however long
    // the chart's text is.
    memcpy(pField, (const char*)text, std::min(text.GetLength(), kTextChars));
}

// Copies the record into the chart: numbers first, then the page rectangle, then the texts. The
// record's nObjectType is not read, so a host cannot change a chart's kind this way. The setters'
// results are not looked at, so 1 means that the whole record was gone through, not that each
// value was accepted.
LONG ApplyRecord(RBaseEnt& chart, const OVGLOBAL& record)
{
    const BYTE* pRecord = reinterpret_cast<const BYTE*>(&record);
    for (const IntField& field : kIntFields) {
        LONG nValue;
        // Fields are reached by byte offset and differ in declared type, so the 32 bits are copied
        // rather than read through a cast pointer.
        memcpy(&nValue, pRecord + field.nOffset, sizeof nValue);
        field.pfnSet(chart, nValue);
    }
    chart.m_rcPage = record.rcPage;
    for (const TextField& field : kTextFields)
        chart.*field.pMember = TextFromField(reinterpret_cast<const char*>(pRecord + field.nOffset));
    return 1;
}

// The counterpart of ApplyRecord, driven by the same tables, so a row added there is both set and
// returned. The kind is written here only.
void FillRecord(RBaseEnt& chart, OVGLOBAL& record)
{
    BYTE* pRecord = reinterpret_cast<BYTE*>(&record);
    record.nObjectType = ToLong(chart.m_nObjectType);
    for (const IntField& field : kIntFields) {
        // The host receives this 0 if the getter leaves the value unset.
        LONG nValue = 0;
        field.pfnGet(chart, nValue);
        memcpy(pRecord + field.nOffset, &nValue, sizeof nValue);
    }
    record.rcPage = chart.m_rcPage;
    for (const TextField& field : kTextFields)
        TextToField(reinterpret_cast<char*>(pRecord + field.nOffset), chart.*field.pMember);
}

LONG SetGlobal(HWND hObject, const OVGLOBAL* pRecord)
{
    // Tested before the handle, so a call with both a null record and an unknown handle reports
    // only the null record.
    if (!pRecord) {
        OVDebugOutput(OVDBG_NULLDATA);
        return 0;
    }
    RBaseEnt* pChart = LookupChart(hObject);
    // LookupChart has already reported the unknown handle, so 0 is returned without a second
    // diagnostic.
    if (!pChart)
        return 0;
    // Raised before anything is applied: a record that fails half-way still
    // leaves the chart to be re-initialised.
    MarkForReinitialize(*pChart);
    return RunGuardedSetter([&] { return ApplyRecord(*pChart, *pRecord); });
}

LONG GetGlobal(HWND hObject, OVGLOBAL* pRecord)
{
    if (!pRecord) {
        OVDebugOutput(OVDBG_NULLDESTINATION);
        return 0;
    }
    RBaseEnt* pChart = LookupChart(hObject);
    if (!pChart)
        return 0;
    // The tables, the kind and the rectangle cover every byte of the record, so the host need not
    // clear it beforehand.
    FillRecord(*pChart, *pRecord);
    return 1;
}

} // namespace

extern "C" LONG WINAPI OVsetglobal(HWND hObject, const OVGLOBAL* pRecord)
{
    // No C++ exception may cross into the host, which may be written in another language. The 0 is
    // shared with a null record and an unknown handle.
    try {
        return SetGlobal(hObject, pRecord);
    } catch (...) {
        return 0;
    }
}

extern "C" LONG WINAPI OVgetglobal(HWND hObject, OVGLOBAL* pRecord)
{
    // After an exception the host's record may be partly filled, so its contents count only when
    // the result is 1.
    try {
        return GetGlobal(hObject, pRecord);
    } catch (...) {
        return 0;
    }
}
