// A parent window that records what its children send it: WM_COMMAND, scroll messages
// and chosen private messages (with a copy of the RECT their lParam points to).
#pragma once
#include <windows.h>
#include <vector>

struct SinkMessage {
    UINT uMsg = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
    WORD wCode = 0;       // WM_COMMAND: HIWORD(wParam); scroll: LOWORD(wParam)
    WORD wId = 0;         // WM_COMMAND: LOWORD(wParam)
    short nPos = 0;       // scroll: HIWORD(wParam)
    bool bHasRect = false;
    RECT rect = {0, 0, 0, 0};
};

class NotifySink {
public:
    // A hidden top-level window with a client area of cx x cy.
    NotifySink(int cx = 400, int cy = 300);
    ~NotifySink();
    NotifySink(const NotifySink &) = delete;
    NotifySink &operator=(const NotifySink &) = delete;

    HWND Window() const { return m_hWnd; }
    // Records uMsg too; with bRect, a non-zero lParam is read as a RECT pointer.
    void Watch(UINT uMsg, bool bRect = false);

    const std::vector<SinkMessage> &Messages() const { return m_messages; }
    std::vector<SinkMessage> Of(UINT uMsg) const;
    // WM_COMMAND messages from control wId.
    std::vector<SinkMessage> Commands(WORD wId) const;
    void Clear() { m_messages.clear(); }

private:
    struct Watched {
        UINT uMsg;
        bool bRect;
    };
    static LRESULT CALLBACK WndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam);
    void Record(UINT uMsg, WPARAM wParam, LPARAM lParam);

    HWND m_hWnd = NULL;
    std::vector<Watched> m_watched;
    std::vector<SinkMessage> m_messages;
};
