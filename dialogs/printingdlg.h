// The printing progress dialog: shown while a chart prints page by page, it
// names the chart and the page in progress and offers "Cancel Printing",
// which sets the user-abort flag the abort procedure reads.
#pragma once
#include "classlib/dialog.h"
#include "classlib/string.h"

class RBaseEnt;

// Sent to the progress dialog when the next page starts.
const UINT OVM_NEXTPAGE = 0xF7D;

class CPrintingDlg : public CDialog {
public:
    // Creates the modeless dialog with the chart as parent; the window is
    // missing when it could not be made.
    CPrintingDlg(LPCSTR lpszTitle, BOOL b3DDialog, RBaseEnt* pChart);
    ~CPrintingDlg() override;

    BOOL OnInitDialog() override;

protected:
    void OnCancel() override;
    LRESULT OnNextPage(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    CString m_strTitle;
    LPCSTR m_pszTitle;
    BOOL m_b3DDialog;
};
