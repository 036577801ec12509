// Classes: CDataExchange (and the DDX_ functions).
// Dialog data exchange: moving a dialog's member values into its controls
// (load) and back (save); a save that meets a bad value fails the exchange.
#pragma once
#include <windows.h>

class CWnd;
class CString;

class CDataExchange {
public:
    CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate)
        : m_bSaveAndValidate(bSaveAndValidate), m_pDlgWnd(pDlgWnd)
    {
    }
    // The control's window; a missing control fails the exchange.
    HWND PrepareCtrl(int nIDC);
    // Ends the exchange as failed (UpdateData returns FALSE).
    [[noreturn]] void Fail();

    BOOL m_bSaveAndValidate;
    CWnd* m_pDlgWnd;
};

// The radio group that starts at nIDC and runs in template order up to the
// next control with WS_GROUP. Load checks the value-th radio (none for a
// value outside the group); save gives the index of the checked one, or -1.
void DDX_Radio(CDataExchange* pDX, int nIDC, int& value);
// A check box: 0 clear, 1 checked, 2 indeterminate.
void DDX_Check(CDataExchange* pDX, int nIDC, int& value);
// An edit's whole text.
void DDX_Text(CDataExchange* pDX, int nIDC, CString& value);
// A number in an edit: load shows it in a short general form ("0" for 0);
// save takes a decimal number with optional blanks around it and refuses
// anything else with the message "Please enter a number.", the focus on
// the edit.
void DDX_Text(CDataExchange* pDX, int nIDC, float& value);
