// White-box fixture: a private debug pane with the diagnostics switch on, and
// access to the chart behind a handle (the library starts in module_env.cpp).
#pragma once
#include <gtest/gtest.h>
#include <windows.h>
#include <stdexcept>
#include <string>
#include "support/handedpane.h"
#include "framework/rbaseent.h"
#include "interface/chartlookup.h"
#include "interface/globals.h"
#include "ovgraphs.h"


class ChartTest : public ::testing::Test {
protected:

    // A windowless chart of the kind and its object; a failed creation ends
    // the test (rather than handing out a null object).
    RBaseEnt& NewWindowless(DWORD nKind, HWND* phChart = nullptr)
    {
        static const RECT rc = {0, 0, 300, 200};
        HWND hChart = OVcreate(nKind, 0, &rc, NULL, 1);
        if (phChart)
            *phChart = hChart;
        RBaseEnt* pChart = FindRegisteredChart(hChart);
        if (!pChart)
            throw std::runtime_error("no chart of kind " + std::to_string(nKind));
        return *pChart;
    }

    std::string PaneText() const { return m_pane.Text(); }
    void ClearPane() { m_pane.Clear(); }

    HandedPane m_pane;
};
