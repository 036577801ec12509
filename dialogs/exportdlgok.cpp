// The export dialog's confirmation, with its size and file-name checks in
// their order, and Browse, which chooses the file through the library's
// file dialog.
#include "dialogs/exportdlg.h"
#include "dialogs/fileselectdlg.h"
#include "classlib/app.h"
#include "classlib/exceptions.h"
#include "framework/rbaseent.h"
#include "resources/resource.h"
#include <memory>
#include <new>

namespace {

// The limits, both included, hold for the width and the height alike. nTextId is the message shown
// when either falls outside.
struct SizeRange {
    int nUnit;
    float fLowest, fHighest;
    UINT nTextId;
};

const SizeRange kBitmapRange = {OVUNIT_NOSPECIFICSIZE, 32.0f, 2000.0f, OVMSG_BITMAPSIZE};
// One row per unit radio. The physical rows describe about the same span: 17 inches are 1224
// points and 431.8 millimeters, rounded to 432.
const SizeRange kUnitRanges[] = {
    {OVUNIT_NOSPECIFICSIZE, 1.0f, 10000.0f, OVMSG_UNITSSIZE},
    {OVUNIT_INCHES, 1.0f, 17.0f, OVMSG_INCHESSIZE},
    {OVUNIT_MILLIMETERS, 25.0f, 432.0f, OVMSG_MILLIMETERSSIZE},
    {OVUNIT_POINTS, 72.0f, 1224.0f, OVMSG_POINTSSIZE},
};
const float kHighestRatio = 10.0f;
// Just under one third, so that a size of exactly 1 by 3 still passes.
const float kLowestRatio = 0.33333f;
const int kFilterChars = 79;

// Written so that a number that is not one (NaN) is outside every range.
bool Within(float f, const SizeRange& range)
{
    return f >= range.fLowest && f <= range.fHighest;
}

struct FileKind {
    int nFormat;
    const char* pszDefExt;
    UINT nFilterId;
};

const FileKind kFileKinds[] = {
    {OVEXPORT_METAFILE, "wmf", OVMSG_METAFILEFILTER},
    {OVEXPORT_BITMAP, "bmp", OVMSG_BITMAPFILTER},
};
// Used for a format that has no row above, such as text data.
const FileKind kOtherFiles = {0, "dat", OVMSG_DATAFILTER};

const FileKind& FileKindOf(int nFormat)
{
    for (const FileKind& kind : kFileKinds)
        if (kind.nFormat == nFormat)
            return kind;
    return kOtherFiles;
}

CString LoadFilter(UINT nId)
{
    char sz[kFilterChars + 1] = {0};
    ::LoadStringA(AfxGetResourceHandle(), nId, sz, sizeof sz);
    return CString(sz);
}

} // namespace

void CExportDlg::Refuse(UINT nTextId)
{
    char sz[256] = {0};
    ::LoadStringA(AfxGetResourceHandle(), nTextId, sz, sizeof sz);
    ::MessageBoxA(m_hWnd, sz, "Error", MB_OK | MB_ICONEXCLAMATION);
}

BOOL CExportDlg::CheckSize()
{
    const SizeRange* pRefused = nullptr;
    // Tested before the unit rows, because a bitmap has no physical unit and the wider 1 to 10000
    // row would let a width of 20 through. Once a range has refused the size, the loop leaves it
    // alone.
    if (m_nFormat == OVEXPORT_BITMAP && !(Within(m_fWidth, kBitmapRange) && Within(m_fHeight, kBitmapRange)))
        pRefused = &kBitmapRange;
    for (const SizeRange& range : kUnitRanges)
        if (!pRefused && range.nUnit == m_nUnit && !(Within(m_fWidth, range) && Within(m_fHeight, range)))
            pRefused = &range;
    UINT nTextId = pRefused ? pRefused->nTextId : 0;
    if (!pRefused) {
        // Reached only by a size no range refused; every row starts at 1 or more, so a matched row
        // rules out a zero height. 1000 by 80 gives 12.5, too wide; 100 by 400 gives 0.25, too
        // tall.
        const float fRatio = m_fWidth / m_fHeight;
        if (fRatio > kHighestRatio)
            nTextId = OVMSG_RATIOTOOWIDE;
        else if (fRatio < kLowestRatio)
            nTextId = OVMSG_RATIOTOOTALL;
    }
    if (nTextId == 0)
        return TRUE;
    Refuse(nTextId);
    ::SetFocus(::GetDlgItem(m_hWnd, IDC_EX_WIDTH));
    return FALSE;
}

void CExportDlg::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    // LaunchExport reads these members after the dialog has run, so the radios are copied while
    // their window still exists.
    m_nFormat = CheckedFormat();
    m_nDestination = CheckedDestination();
    m_nUnit = CheckedUnit();
    if (m_nFormat != OVEXPORT_TEXTDATA && !CheckSize())
        return;
    if (m_nDestination == OVDEST_FILE && m_strExportFile.IsEmpty()) {
        Refuse(OVMSG_FILENAMEREQUIRED);
        return;
    }
    EndDialog(IDOK);
}

// The name is chosen, not typed.
void CExportDlg::OnSetFocusFileName()
{
    ::SetFocus(::GetDlgItem(m_hWnd, IDC_EX_BROWSE));
    // The focus has already moved to Browse. Left on the edit, it would come back there when the
    // file dialog closes and open it again.
    OnBrowse();
}

void CExportDlg::OnBrowse()
{
    try {
        // The radios are asked because m_nFormat is not updated until OnOK.
        const FileKind& kind = FileKindOf(CheckedFormat());
        const CString strFilter = LoadFilter(kind.nFilterId);
        std::unique_ptr<CFileSelectDlg> pDialog(
            new CFileSelectDlg(FALSE, kind.pszDefExt, NULL, strFilter, m_pChart, this));
        if (pDialog->DoModal() != IDOK)
            return;
        ::SetDlgItemTextA(m_hWnd, IDC_EX_FILENAME, pDialog->m_strPath);
        m_strExportFile = pDialog->m_strPath;
    } catch (const CException&) {
    } catch (const std::bad_alloc&) {
    }
}
