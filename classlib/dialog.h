// Modal dialogs of the class library: a dialog from a template resource or
// from a template in memory, run by DoModal and ended with the code DoModal
// returns.
#pragma once
#include "classlib/window.h"

class CDialog : public CWnd {
    DECLARE_DYNAMIC(CDialog)
public:
    CDialog();
    // A template resource of the library's module.
    explicit CDialog(UINT nIDTemplate, CWnd* pParentWnd = NULL);
    // A template in memory; the caller keeps it alive while the dialog runs.
    BOOL InitModalIndirect(LPCDLGTEMPLATE lpDialogTemplate, CWnd* pParentWnd = NULL);

    // Exactly the code given to EndDialog; -1 when the dialog cannot be made.
    virtual INT_PTR DoModal();
    void EndDialog(int nResult);

    // Default: TRUE (the system sets the focus).
    virtual BOOL OnInitDialog();

protected:
    // OK and Cancel end the dialog with IDOK and IDCANCEL.
    virtual void OnOK();
    virtual void OnCancel();
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    UINT m_nIDTemplate;
    LPCDLGTEMPLATE m_lpDialogTemplate;
    CWnd* m_pParentWnd;

private:
    static INT_PTR CALLBACK DialogProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
};
