/*
 * Shows a title and a running page number while printing, in a modeless dialog, and reports a
 * cancel through the global g_bUserAbort. The constructor creates the window itself, so
 * OnInitDialog runs before the constructor returns and relies on the title pointer and the 3D flag
 * set in the initialiser list. Each OVM_NEXTPAGE message then raises the page number by one.
 */
#include "dialogs/printingdlg.h"
#include "dialogs/dialogcommon.h"
#include "classlib/ctl3d.h"
#include "classlib/exceptions.h"
#include "framework/rbaseent.h"
#include "output/printabort.h"
#include "resources/resource.h"
#include <cstdio>
#include <cstdlib>

namespace {

const WORD kCtl3dAllControls = 0xFFFF;
const int kPageChars = 8;

} // namespace

BEGIN_MESSAGE_MAP(CPrintingDlg, CDialog)
    ON_MESSAGE(OVM_NEXTPAGE, OnNextPage)
END_MESSAGE_MAP()

CPrintingDlg::CPrintingDlg(LPCSTR lpszTitle, BOOL b3DDialog, RBaseEnt* pChart)
    : m_pszTitle(lpszTitle), m_b3DDialog(b3DDialog)
{
    Create(IDD_PRINTING, pChart);
}

CPrintingDlg::~CPrintingDlg()
{
    // The window may already have been closed by then, in which case there is nothing to destroy.
    if (m_hWnd)
        DestroyWindow();
}

BOOL CPrintingDlg::OnInitDialog()
{
    if (m_b3DDialog)
        OvCtl3dSubclassDialog(m_hWnd, kCtl3dAllControls);
    CDialog::OnInitDialog();
    OvPlaceDialogOnScreen(m_hWnd);
    ::ShowWindow(m_hWnd, SW_HIDE);
    // Clears a cancel left from an earlier run, which would otherwise count against this one.
    g_bUserAbort = FALSE;
    try {
        m_strTitle = m_pszTitle ? m_pszTitle : "";
    } catch (const CMemoryException&) {
        EndDialog(3);
        return TRUE;
    }
    ::SetDlgItemTextA(m_hWnd, IDC_PR_TITLE, m_strTitle);
    return TRUE;
}

void CPrintingDlg::OnCancel()
{
    // Set before the base class closes the dialog, so the flag already stands when the window
    // goes.
    g_bUserAbort = TRUE;
    CDialog::OnCancel();
}

LRESULT CPrintingDlg::OnNextPage(WPARAM, LPARAM)
{
    // The control's text is the only page counter: an empty one reads as 0, so the first message
    // shows 1.
    char szPage[kPageChars + 1] = "";
    ::GetDlgItemTextA(m_hWnd, IDC_PR_PAGE, szPage, sizeof szPage);
    ::SetDlgItemInt(m_hWnd, IDC_PR_PAGE, (UINT)(std::atoi(szPage) + 1), TRUE);
    return 0;
}
