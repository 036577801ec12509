// A host's diagnostics pane: a top-level "Debug Window" whose child edit control
// has a class name beginning with "VB2", as the library looks for it. A private
// pane is the bare edit control, for tests that hand it to the library directly:
// no other process searching the desktop for a "Debug Window" can find it.
#pragma once
#include <windows.h>
#include <string>

class DebugPane {
public:
    enum Placement { InDebugWindow, Private };
    explicit DebugPane(Placement placement = InDebugWindow);
    ~DebugPane();
    DebugPane(const DebugPane &) = delete;
    DebugPane &operator=(const DebugPane &) = delete;

    HWND Window() const { return m_hWnd; }
    HWND Edit() const { return m_hEdit; }
    std::string Text() const;
    void Clear();

private:
    HWND m_hWnd = NULL;
    HWND m_hEdit = NULL;
};
