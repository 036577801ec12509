// Reaching the controls of a shown page of the sheet as the end user does:
// list selections and scroll steps with the notifications their controls send,
// and the texts of the chart's image.
#pragma once
#include <windows.h>
#include <initializer_list>
#include <string>
#include <vector>

class CPropSheet;

namespace sheettest {

CPropSheet* SheetOf(HWND hSheet);
// The page window of the tab with the caption, after clicking that tab.
HWND ShowTab(HWND hSheet, const std::string& caption);
// Selects exactly the entries (none for an empty list) and notifies the page.
void SelectEntries(HWND hPage, int nListID, std::initializer_list<int> entries);
std::vector<int> SelectedEntries(HWND hPage, int nListID);
std::vector<std::string> ListTexts(HWND hPage, int nListID);
// A scroll step of the page's horizontal bar, sent as the bar sends it.
void ScrollStep(HWND hPage, int nBarID, UINT nCode, int nThumb = 0);
std::string ControlText(HWND hPage, int nID);
// The texts of the chart's screen image.
std::vector<std::string> ImageTexts(HWND hChart);
bool HasText(const std::vector<std::string>& texts, const std::string& text);

} // namespace sheettest
