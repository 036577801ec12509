// A debug pane handed straight to the library with its diagnostics switched
// on, for white-box tests; the pane and the switch are put back as they were
// when it goes. Header-only: it reaches the library's own globals.
#pragma once
#include <windows.h>
#include <string>
#include "interface/globals.h"
#include "support/debugpane.h"

class HandedPane {
public:
    // A pane in a "Debug Window" can be retitled, so that no other process
    // searching the desktop for one finds it.
    explicit HandedPane(DebugPane::Placement placement = DebugPane::Private,
                        const char* pszWindowTitle = nullptr)
        : m_pane(placement), m_hSavedPane(g_hWndDebugPane), m_bSavedSwitch(g_bDebugOutput)
    {
        if (pszWindowTitle && m_pane.Window())
            SetWindowTextA(m_pane.Window(), pszWindowTitle);
        g_hWndDebugPane = m_pane.Edit();
        g_bDebugOutput = TRUE;
    }
    ~HandedPane()
    {
        g_hWndDebugPane = m_hSavedPane;
        g_bDebugOutput = m_bSavedSwitch;
    }
    HandedPane(const HandedPane&) = delete;
    HandedPane& operator=(const HandedPane&) = delete;

    std::string Text() const { return m_pane.Text(); }
    void Clear() { m_pane.Clear(); }
    // The text so far, and an empty pane after.
    std::string Take()
    {
        std::string s = m_pane.Text();
        m_pane.Clear();
        return s;
    }

private:
    DebugPane m_pane;
    HWND m_hSavedPane;
    BOOL m_bSavedSwitch;
};
