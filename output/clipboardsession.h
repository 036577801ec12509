// The clipboard, held open for the lifetime of the object and closed after.
#pragma once
#include <windows.h>

class CClipboardSession {
public:
    // hOwner may be null (a windowless chart opens it for no window).
    explicit CClipboardSession(HWND hOwner) : m_bOpen(::OpenClipboard(hOwner) != FALSE) {}
    ~CClipboardSession()
    {
        if (m_bOpen)
            ::CloseClipboard();
    }
    CClipboardSession(const CClipboardSession&) = delete;
    CClipboardSession& operator=(const CClipboardSession&) = delete;
    bool IsOpen() const { return m_bOpen; }

private:
    bool m_bOpen;
};
