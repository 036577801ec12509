// White-box fixtures of the property tests: a chart registered under a handle
// for the length of a test (a new windowless chart of a kind, or an object of
// the test's own), and a chart that records the cursor moves asked of it.
#pragma once
#include <windows.h>
#include <vector>
#include "engine/basegrph.h"
#include "framework/rbaseent.h"

namespace propwhite {

class RegisteredChart {
public:
    explicit RegisteredChart(DWORD nKind);     // made by OVcreate, without a window
    explicit RegisteredChart(RBaseEnt* pChart); // registered under a free handle; owned from here
    ~RegisteredChart();
    RegisteredChart(const RegisteredChart&) = delete;
    RegisteredChart& operator=(const RegisteredChart&) = delete;

    HWND Handle() const { return m_h; }
    RBaseEnt* operator->() const { return m_pChart; }
    BaseGrph* Graph() const { return dynamic_cast<BaseGrph*>(m_pChart); }

private:
    HWND m_h = NULL;
    RBaseEnt* m_pChart = nullptr;
};

// A chart of its own kind that records the key codes MoveCursor receives.
class CursorProbe : public RBaseEnt {
public:
    CursorProbe() { m_nObjectType = 300; }
    void MoveCursor(int nCode) override { m_aKeys.push_back(nCode); }
    std::vector<int> m_aKeys;
};

} // namespace propwhite
