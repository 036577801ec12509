// Modal dialogs of the class library: a dialog from a template resource or
// from a template in memory, run by DoModal and ended with the code DoModal
// returns; data exchange between members and controls; the library's dialog
// colours.
#pragma once
#include "classlib/window.h"

class CDataExchange;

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
    // A modeless dialog from a template resource of the library's module,
    // ended with DestroyWindow; FALSE when it cannot be made.
    BOOL Create(UINT nIDTemplate, CWnd* pParentWnd = NULL);
    void EndDialog(int nResult);

    // Default: loads the controls from the members (UpdateData(FALSE)) and
    // returns TRUE (the system sets the focus).
    virtual BOOL OnInitDialog();

    // Moves the members into the controls (FALSE) or back (TRUE); FALSE when
    // the exchange failed, and nothing further is saved then.
    BOOL UpdateData(BOOL bSaveAndValidate = TRUE);

protected:
    virtual void DoDataExchange(CDataExchange* pDX);
    // OK saves the members and ends the dialog with IDOK, unless the save
    // failed; Cancel ends it with IDCANCEL.
    virtual void OnOK();
    virtual void OnCancel();
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    // The library's dialog colours for the dialog and its static texts and
    // buttons; the system's for every other control.
    HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    // Owner-drawn buttons attached to objects draw themselves.
    LRESULT OnReflectDrawItem(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

    UINT m_nIDTemplate;
    LPCDLGTEMPLATE m_lpDialogTemplate;
    CWnd* m_pParentWnd;

private:
    static INT_PTR CALLBACK DialogProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
};
