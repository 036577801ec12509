// The library's start-up and shut-down around a white-box test binary, as the
// DLL entry runs them for a host. A binary opts in with one line in one source:
//     OV_TEST_MODULE_ENVIRONMENT();
#pragma once
#include <gtest/gtest.h>
#include <windows.h>
#include "classlib/app.h"
#include "interface/chartapp.h"

class OvModuleEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        // Naming theApp here also links the application object into the binary.
        ASSERT_EQ(AfxGetApp(), static_cast<CWinApp*>(&theApp));
        ASSERT_TRUE(OvModuleStartup(GetModuleHandleA(NULL)));
    }
    void TearDown() override { OvModuleShutdown(); }
};

#define OV_TEST_MODULE_ENVIRONMENT()                                              \
    static const ::testing::Environment* const s_pOvModuleEnvironment =            \
        ::testing::AddGlobalTestEnvironment(new OvModuleEnvironment)
