// Stands in for the help program: a hidden "MS_WINHELP" window that records each
// request WinHelp sends it (WM_COPYDATA), so help calls neither block nor go unseen.
// Only one catcher is found desktop-wide: tests using it belong in a _serial folder.
#pragma once
#include <windows.h>
#include <string>
#include <vector>

struct HelpRequest {
    HWND hCaller = NULL;       // the window WinHelp was called with
    UINT uCommand = 0;         // HELP_CONTEXT, HELP_QUIT...
    DWORD dwData = 0;          // the context number, or the data word
    std::string file;          // the help file as passed
    std::vector<BYTE> extra;   // data copied after the file name (key texts...)
};

class WinHelpCatcher {
public:
    WinHelpCatcher();
    ~WinHelpCatcher();
    WinHelpCatcher(const WinHelpCatcher &) = delete;
    WinHelpCatcher &operator=(const WinHelpCatcher &) = delete;

    HWND Window() const { return m_hWnd; }
    const std::vector<HelpRequest> &Requests() const { return m_requests; }
    // Requests that did not parse: bad sizes or offsets.
    int Malformed() const { return m_nMalformed; }
    void Clear() { m_requests.clear(); m_nMalformed = 0; }

private:
    static LRESULT CALLBACK WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam);
    void Take(HWND hCaller, const COPYDATASTRUCT *pcds);

    HWND m_hWnd = NULL;
    std::vector<HelpRequest> m_requests;
    int m_nMalformed = 0;
};
