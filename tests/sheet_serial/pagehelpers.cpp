/*
 * Works the open property sheet through window messages and reads back what its controls and the
 * chart's image hold. A test first calls ShowTab and passes the page handle it returns to the
 * functions that address a control by id. ImageTexts takes a chart window instead, and HasText
 * searches a list of texts such as it returns.
 */
#include "pagehelpers.h"
#include "dialogs/customsheet.h"
#include "sheetfixture.h"
#include "ovgraphs.h"
#include "support/metafilereader.h"
#include <algorithm>

namespace sheettest {

CPropSheet* SheetOf(HWND hSheet)
{
    // Only a window already attached to an MFC object is found; otherwise the result is null.
    return dynamic_cast<CPropSheet*>(CWnd::FromHandlePermanent(hSheet));
}

HWND ShowTab(HWND hSheet, const std::string& caption)
{
    const int nTab = TabOf(hSheet, caption);
    if (nTab < 0)
        return NULL;
    ClickTab(hSheet, nTab);
    CPropSheet* pSheet = SheetOf(hSheet);
    // The click may be refused, so the active index is checked before the page is handed out.
    if (!pSheet || pSheet->GetActiveIndex() != nTab)
        return NULL;
    return pSheet->GetActivePage()->GetSafeHwnd();
}

void SelectEntries(HWND hPage, int nListID, std::initializer_list<int> entries)
{
    HWND hList = GetDlgItem(hPage, nListID);
    // Index -1 addresses every entry, so the old selection is cleared first.
    SendMessageA(hList, LB_SETSEL, FALSE, -1);
    for (int i : entries)
        SendMessageA(hList, LB_SETSEL, TRUE, i);
    // LB_SETSEL sends no notification, so the page is told once, after the last entry.
    SendMessageA(hPage, WM_COMMAND, MAKEWPARAM(nListID, LBN_SELCHANGE), (LPARAM)hList);
}

std::vector<int> SelectedEntries(HWND hPage, int nListID)
{
    HWND hList = GetDlgItem(hPage, nListID);
    std::vector<int> selected;
    const int nCount = (int)SendMessageA(hList, LB_GETCOUNT, 0, 0);
    for (int i = 0; i < nCount; ++i)
        if (SendMessageA(hList, LB_GETSEL, i, 0) > 0)
            selected.push_back(i);
    return selected;
}

std::vector<std::string> ListTexts(HWND hPage, int nListID)
{
    HWND hList = GetDlgItem(hPage, nListID);
    std::vector<std::string> texts;
    const int nCount = (int)SendMessageA(hList, LB_GETCOUNT, 0, 0);
    for (int i = 0; i < nCount; ++i) {
        char sz[256] = {0};
        // The length excludes the terminator, so at most 255 characters fit; a longer entry is
        // returned as an empty string.
        if (SendMessageA(hList, LB_GETTEXTLEN, i, 0) < (LRESULT)sizeof sz)
            SendMessageA(hList, LB_GETTEXT, i, (LPARAM)sz);
        texts.push_back(sz);
    }
    return texts;
}

void ScrollStep(HWND hPage, int nBarID, UINT nCode, int nThumb)
{
    SendMessageA(hPage, WM_HSCROLL, MAKEWPARAM(nCode, nThumb), (LPARAM)GetDlgItem(hPage, nBarID));
}

std::string ControlText(HWND hPage, int nID)
{
    char sz[256] = {0};
    GetDlgItemTextA(hPage, nID, sz, sizeof sz);
    return sz;
}

std::vector<std::string> ImageTexts(HWND hChart)
{
    MetafileReader reader;
    HMETAFILE hMF = OVgetmeta(hChart);
    if (!hMF || !reader.LoadHandle(hMF))
        return {};
    return reader.Texts();
}

bool HasText(const std::vector<std::string>& texts, const std::string& text)
{
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

} // namespace sheettest
