// The library's start-up and shut-down around the plotting tests, as the DLL
// entry runs them for a host.
#include <gtest/gtest.h>
#include <windows.h>
#include "classlib/app.h"
#include "interface/chartapp.h"

namespace {

class ModuleEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        ASSERT_EQ(AfxGetApp(), static_cast<CWinApp*>(&theApp));
        ASSERT_TRUE(OvModuleStartup(GetModuleHandleA(NULL)));
    }
    void TearDown() override { OvModuleShutdown(); }
};

const auto* const s_pEnvironment = ::testing::AddGlobalTestEnvironment(new ModuleEnvironment);

} // namespace
