// Charts to customise and the sheet's tabs as the end user reaches them.
#pragma once
#include <gtest/gtest.h>
#include <windows.h>
#include <string>
#include <vector>
#include "engine/basegrph.h"
#include "interface/chartlookup.h"
#include "ovgraphs.h"

namespace sheettest {

const char kCaption[] = "Sheet Customization";
const UINT kTab = 0x3020;
const UINT kApply = 0x3021;

// The captions of the sheet's tabs.
std::vector<std::string> TabCaptions(HWND hSheet);
// Clicks the tab as the mouse does (the sheet's leaving and activation steps run).
void ClickTab(HWND hSheet, int nTab);
// The text of a plotting-method entry of the string table.
std::string MethodText(UINT nStringID);

class SheetTest : public ::testing::Test {
protected:
    void TearDown() override;
    // A windowless chart of two subsets of four points, re-initialised, titled "Sheet".
    RBaseEnt& NewChart(DWORD nKind, int nSubsets = 2);
    BaseGrph& NewGraph(DWORD nKind = OVOT_GRAPH, int nSubsets = 2)
    {
        return static_cast<BaseGrph&>(NewChart(nKind, nSubsets));
    }
    HWND m_h = NULL;
};

} // namespace sheettest
