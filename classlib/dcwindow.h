// Classes: CPaintDC, CClientDC, CWindowDC.
// Device contexts of a window: its paint context (BeginPaint/EndPaint), its
// client area and its whole window. Each raises CResourceException when the
// context cannot be had, and gives it back in its destructor. A null window
// is spelt (CWnd*)NULL or (HWND)NULL: for the client and window contexts it
// means the screen.
#pragma once
#include "classlib/dc.h"

class CWnd;

class CPaintDC : public CDC
{
public:
    explicit CPaintDC(CWnd* pWnd);
    explicit CPaintDC(HWND hWnd);
    ~CPaintDC() override;

    HWND m_hWnd;
    PAINTSTRUCT m_ps;

protected:
    void ReleaseOwned(HDC hDC) override;
};

class CClientDC : public CDC
{
public:
    explicit CClientDC(CWnd* pWnd);
    explicit CClientDC(HWND hWnd);
    ~CClientDC() override;

    HWND m_hWnd;

protected:
    void ReleaseOwned(HDC hDC) override;
};

class CWindowDC : public CDC
{
public:
    explicit CWindowDC(CWnd* pWnd);
    explicit CWindowDC(HWND hWnd);
    ~CWindowDC() override;

    HWND m_hWnd;

protected:
    void ReleaseOwned(HDC hDC) override;
};
