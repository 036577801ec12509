// White-box fixture of the image tests: a re-initialised windowless pie chart
// (the library starts in module_env.cpp), destroyed after each test, and a
// reader for the metafiles the chart records.
#pragma once
#include <gtest/gtest.h>
#include <windows.h>
#include <string>
#include <vector>
#include "framework/rbaseent.h"
#include "framework/textmeasure.h"
#include "classlib/gdi.h"
#include "interface/chartlookup.h"
#include "support/metafilereader.h"
#include "ovgraphs.h"

class ImageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        static const RECT rc = {0, 0, 300, 200};
        m_hChart = OVcreate(OVOT_PIECHART, 0, &rc, NULL, 1);
        ASSERT_NE(m_hChart, (HWND)NULL);
        ASSERT_EQ(OVreinitialize(m_hChart), TRUE);
        m_pChart = FindRegisteredChart(m_hChart);
        ASSERT_NE(m_pChart, nullptr);
    }
    void TearDown() override
    {
        if (m_hChart)
            OVdestroy(m_hChart);
    }

    RBaseEnt& Chart() { return *m_pChart; }

    // The records of a metafile; fails the test when it cannot be read.
    static MetafileReader Read(HMETAFILE hMF)
    {
        MetafileReader reader;
        EXPECT_TRUE(reader.LoadHandle(hMF)) << reader.Error();
        return reader;
    }

    // Texts drawn by a metafile, in order.
    static std::vector<std::string> TextsOf(HMETAFILE hMF) { return Read(hMF).Texts(); }

    static void Mark(CDC* pDC, const char* lpszText)
    {
        ASSERT_NE(pDC, nullptr) << lpszText;
        pDC->TextOut(0, 0, lpszText, (int)strlen(lpszText));
    }

    HWND m_hChart = NULL;
    RBaseEnt* m_pChart = nullptr;
};
