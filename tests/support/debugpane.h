// A host's diagnostics pane: a top-level "Debug Window" whose child edit control
// has a class name beginning with "VB2", as the library looks for it.
#pragma once
#include <windows.h>
#include <string>

class DebugPane {
public:
    DebugPane();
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
