// Diagnostics: texts of the string table at the pane's caret only while the
// switch is on, and the search for the host's pane.
#include <gtest/gtest.h>
#include <windows.h>
#include <string>
#include <vector>
#include "interface/diagnostics.h"
#include "interface/globals.h"
#include "support/debugoutput.h"
#include "support/debugpane.h"

namespace {

class Diagnostics : public ::testing::Test {
protected:
    // The switch and the pane handle are globals. Without this reset they would carry over into
    // the next test, with the handle naming a window that the test's DebugPane has already taken
    // down.
    void TearDown() override
    {
        g_bDebugOutput = FALSE;
        g_hWndDebugPane = NULL;
    }
};

TEST_F(Diagnostics, TextsGoToThePaneOnlyWhileTheSwitchIsOn)
{
    DebugPane pane;
    g_hWndDebugPane = pane.Edit();
    OVDebugOutput(OVDBG_BADHANDLE);
    EXPECT_EQ(pane.Text(), "");
    g_bDebugOutput = TRUE;
    OVDebugOutput(OVDBG_BADHANDLE);
    OVDebugOutput(OVDBG_RESETIMAGEACTION);   // never emitted by the library, but has its text
    // The text sent while the switch was off is absent, so it was dropped and not held back for
    // later. The two others follow each other in the order of the calls.
    const std::string sExpected = "OVGRAPHS.DLL Invalid object handle.\n"
                                  "OVGRAPHS.DLL Invalid OVresetimage action, assuming OVRI_TOTAL.\n";
    EXPECT_EQ(pane.Text(), sExpected);
    g_bDebugOutput = FALSE;
    OVDebugOutput(OVDBG_BADHANDLE);
    EXPECT_EQ(pane.Text(), sExpected);
}

TEST_F(Diagnostics, TextsGoToTheDebuggerOutputOnlyWhileTheSwitchIsOn)
{
    // Catches the debugger output while no pane is set, so the two destinations are tested apart.
    DebugOutputCatcher output;
    OVDebugOutput(OVDBG_BADHANDLE);   // switch off, no pane
    EXPECT_EQ(output.Text(), "");
    g_bDebugOutput = TRUE;
    OVDebugOutput(OVDBG_BADHANDLE);
    EXPECT_EQ(output.Text(), "OVGRAPHS.DLL Invalid object handle.\n");
    g_bDebugOutput = FALSE;
    OVDebugOutput(OVDBG_NULLDATA);
    EXPECT_EQ(output.Text(), "OVGRAPHS.DLL Invalid object handle.\n");
}

TEST_F(Diagnostics, TextGoesInAtTheCaret)
{
    DebugPane pane;
    SetWindowTextA(pane.Edit(), "ab");
    // An empty selection at position 1 puts the caret between "a" and "b"; the text must land
    // there and leave both letters in place.
    SendMessageA(pane.Edit(), EM_SETSEL, 1, 1);
    g_hWndDebugPane = pane.Edit();
    g_bDebugOutput = TRUE;
    OVDebugOutput(OVDBG_NULLDATA);
    EXPECT_EQ(pane.Text(), "aOVGRAPHS.DLL Null pointer pointing to data location.\nb");
}

TEST_F(Diagnostics, MissingTextAbsentPaneAndVanishedPaneAreHarmless)
{
    g_bDebugOutput = TRUE;
    OVDebugOutput(OVDBG_BADHANDLE);   // no pane: debugger output only
    OVDebugOutput(12345);             // no such text
    {
        // The inner scope destroys the pane at its end while g_hWndDebugPane keeps the old handle,
        // which is the state the last call needs.
        DebugPane pane;
        g_hWndDebugPane = pane.Edit();
        OVDebugOutput(12345);
        EXPECT_EQ(pane.Text(), "");
    }
    OVDebugOutput(OVDBG_BADHANDLE);   // the pane's window is gone
    // The call that finds the window gone also clears the handle, so later calls start without a
    // pane.
    EXPECT_EQ(g_hWndDebugPane, (HWND)NULL);
}

TEST_F(Diagnostics, PaneWhoseClassNoLongerMatchesIsForgotten)
{
    DebugPane pane;
    // This window exists and is a child of the pane's window, but its class is STATIC. An
    // existence check alone would accept it, so the handle can be cleared only by looking at the
    // class.
    HWND hStatic = CreateWindowExA(0, "STATIC", "", WS_CHILD, 0, 0, 10, 10, pane.Window(), NULL,
                                   GetModuleHandleA(NULL), NULL);
    g_hWndDebugPane = hStatic;
    g_bDebugOutput = TRUE;
    OVDebugOutput(OVDBG_BADHANDLE);
    EXPECT_EQ(g_hWndDebugPane, (HWND)NULL);
    EXPECT_EQ(pane.Text(), "");
}

// A "Debug Window" whose children have the given classes, in order.
struct PaneHost {
    HWND h;
    std::vector<HWND> children;
    explicit PaneHost(std::initializer_list<const char*> classes)
    {
        h = CreateWindowExA(0, "STATIC", "Debug Window", WS_OVERLAPPED, 0, 0, 100, 100, NULL, NULL,
                            GetModuleHandleA(NULL), NULL);
        for (const char* pszClass : classes)
            children.push_back(CreateWindowExA(0, pszClass, "", WS_CHILD, 0, 0, 10, 10, h, NULL,
                                               GetModuleHandleA(NULL), NULL));
    }
    // Destroying the parent destroys its children too, so they need no calls of their own. The end
    // of a scope thus removes one host before the next is built.
    ~PaneHost() { DestroyWindow(h); }
};

void RegisterVb2Class()
{
    WNDCLASSA wc = {};
    // The class stays registered for the whole process, so a repeated call finds it and returns.
    if (GetClassInfoA(GetModuleHandleA(NULL), "VB2Other", &wc))
        return;
    wc.lpfnWndProc = DefWindowProcA;
    wc.hInstance = GetModuleHandleA(NULL);
    wc.lpszClassName = "VB2Other";
    RegisterClassA(&wc);
}

TEST_F(Diagnostics, PaneSearchLooksAtTheFirstTwoChildren)
{
    RegisterVb2Class();
    {
        // The order of the names is the order of creation, and children keeps it, so the index
        // states which window must be found.
        PaneHost host({"VB2Other", "EDIT"});
        EXPECT_EQ(FindDebugPane(), host.children[0]);
    }
    {
        PaneHost host({"EDIT", "VB2Other"});
        EXPECT_EQ(FindDebugPane(), host.children[1]);
    }
    {
        // The matching class is the third child, beyond the two that are looked at, so the search
        // must come back empty.
        PaneHost host({"EDIT", "STATIC", "VB2Other"});
        EXPECT_EQ(FindDebugPane(), (HWND)NULL);
    }
    {
        PaneHost host({});
        EXPECT_EQ(FindDebugPane(), (HWND)NULL);
    }
    // No host is left at this point, which covers the search when there is no window to look into.
    EXPECT_EQ(FindDebugPane(), (HWND)NULL);
}

} // namespace
