// Classes: CWinApp.
// The application object of a library module, and the module's start-up and
// shut-down that the DLL entry point calls.
#pragma once
#include <windows.h>
#include "classlib/window.h"

class CWinApp : public CCmdTarget {
    DECLARE_DYNAMIC(CWinApp)
public:
    // The name is also the caption of the class library's own message boxes.
    explicit CWinApp(LPCSTR lpszAppName = NULL);
    ~CWinApp() override;
    CWinApp(const CWinApp&) = delete;
    CWinApp& operator=(const CWinApp&) = delete;

    LPCSTR m_pszAppName;
    HINSTANCE m_hInstance;   // the module; set by the start-up before InitInstance

    // FALSE refuses the module's load.
    virtual BOOL InitInstance();
    // Frees the class library's per-module state; returns the exit code.
    virtual int ExitInstance();

    // Offers the message to the library's windows from its own window up to
    // the top-level one; non-zero when one of them handled it.
    virtual BOOL PreTranslateMessage(MSG* pMsg);
    // Idle work; non-zero while more remains. Count 0 asks for another call;
    // from count 1 the temporary objects are freed and 0 is returned.
    virtual BOOL OnIdle(LONG lCount);

    // Colours of the library's dialogs (background and text).
    void SetDialogBkColor(COLORREF clrCtlBk = RGB(192, 192, 192), COLORREF clrCtlText = RGB(0, 0, 0));
    COLORREF GetDialogBkColor() const { return m_clrDialogBk; }
    COLORREF GetDialogTextColor() const { return m_clrDialogText; }
    // A brush of the background colour, made on first use; owned by the application.
    HBRUSH GetDialogBkBrush();

private:
    void FreeDialogBrush();

    COLORREF m_clrDialogBk;
    COLORREF m_clrDialogText;
    HBRUSH m_hDialogBkBrush;
};

// The module's application object (the one constructed last), or null.
CWinApp* AfxGetApp();
// The module's instance handle; the running program's while no module start-up ran.
HINSTANCE AfxGetInstanceHandle();
HINSTANCE AfxGetResourceHandle();

// Module start-up, from DLL_PROCESS_ATTACH: InitInstance; on FALSE (or an
// exception) ExitInstance at once and FALSE, which refuses the load.
BOOL OvModuleStartup(HINSTANCE hInstance) noexcept;
// Module shut-down, from DLL_PROCESS_DETACH after a successful start-up.
void OvModuleShutdown() noexcept;
