// An edit pane of a "VB2" class that the tests hand to the library directly as
// its debug pane. It has no "Debug Window" around it, so that tests in other
// processes that search the desktop for one never find it.
#pragma once
#include <windows.h>
#include <string>

class PrivatePane {
public:
    PrivatePane();
    ~PrivatePane();
    PrivatePane(const PrivatePane&) = delete;
    PrivatePane& operator=(const PrivatePane&) = delete;

    HWND Edit() const { return m_hEdit; }
    std::string Text() const;
    void Clear() { SetWindowTextA(m_hEdit, ""); }

private:
    HWND m_hEdit = NULL;
};
