/*
 * Runs template dialogs, modal through DoModal or modeless through Create. Both arm a creation
 * hook with this object before the system makes the window, so that DialogProc can find the object
 * on WM_INITDIALOG and call OnInitDialog, which loads the controls. Later button clicks arrive in
 * OnCommand; OK saves the members through UpdateData and closes only if that worked, Cancel closes
 * without saving. Dialog colours and owner-drawn buttons are handled through the message map.
 */
#include "classlib/dialog.h"
#include "classlib/app.h"
#include "classlib/button.h"
#include "classlib/ddx.h"
#include "classlib/gdi.h"
#include "classlib/exceptions.h"

IMPLEMENT_DYNAMIC(CDialog, CWnd)

BEGIN_MESSAGE_MAP(CDialog, CWnd)
    ON_WM_CTLCOLOR()
    ON_MESSAGE(WM_DRAWITEM, OnReflectDrawItem)
END_MESSAGE_MAP()

CDialog::CDialog() : m_nIDTemplate(0), m_lpDialogTemplate(NULL), m_pParentWnd(NULL) {}

CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd)
    : m_nIDTemplate(nIDTemplate), m_lpDialogTemplate(NULL), m_pParentWnd(pParentWnd)
{
}

// Only the pointer is stored, and DoModal prefers it to a resource number. A null template leaves
// the earlier settings unchanged.
BOOL CDialog::InitModalIndirect(LPCDLGTEMPLATE lpDialogTemplate, CWnd* pParentWnd)
{
    if (!lpDialogTemplate)
        return FALSE;
    m_lpDialogTemplate = lpDialogTemplate;
    m_nIDTemplate = 0;
    m_pParentWnd = pParentWnd;
    return TRUE;
}

INT_PTR CDialog::DoModal()
{
    // An object can stand for one window at a time, so a second run while the first is open is
    // refused, as is a run without a template.
    if (m_hWnd || (!m_lpDialogTemplate && !m_nIDTemplate))
        return -1;
    HWND hParent = m_pParentWnd ? m_pParentWnd->GetSafeHwnd() : NULL;
    // The dialog window is attached to this object as the system creates it,
    // so its messages reach the message map from the first one on.
    if (!OvHookWindowCreate(this))
        return -1;
    INT_PTR nResult;
    if (m_lpDialogTemplate)
        nResult = ::DialogBoxIndirectParamA(AfxGetResourceHandle(), m_lpDialogTemplate, hParent,
                                            DialogProc, (LPARAM)this);
    else
        nResult = ::DialogBoxParamA(AfxGetResourceHandle(), MAKEINTRESOURCEA(m_nIDTemplate), hParent,
                                    DialogProc, (LPARAM)this);
    // Reached whether or not a dialog was made, so each successful hook call is matched by an
    // unhook. Keep early returns out of the lines between them.
    OvUnhookWindowCreate();
    return nResult;
}

// Returns as soon as the window exists, so the object must outlive this call, and the caller's
// message loop serves the dialog.
BOOL CDialog::Create(UINT nIDTemplate, CWnd* pParentWnd)
{
    if (m_hWnd || !nIDTemplate)
        return FALSE;
    m_nIDTemplate = nIDTemplate;
    m_pParentWnd = pParentWnd;
    HWND hParent = pParentWnd ? pParentWnd->GetSafeHwnd() : NULL;
    if (!OvHookWindowCreate(this))
        return FALSE;
    HWND hDlg = ::CreateDialogParamA(AfxGetResourceHandle(), MAKEINTRESOURCEA(nIDTemplate), hParent,
                                     DialogProc, (LPARAM)this);
    OvUnhookWindowCreate();
    return hDlg != NULL;
}

void CDialog::EndDialog(int nResult)
{
    if (m_hWnd)
        ::EndDialog(m_hWnd, nResult);
}

BOOL CDialog::OnInitDialog()
{
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::DoDataExchange(CDataExchange*) {}

BOOL CDialog::UpdateData(BOOL bSaveAndValidate)
{
    CDataExchange dx(this, bSaveAndValidate);
    try {
        // Only a user exception means a failed exchange; other exceptions pass through to the
        // caller. Values already moved before the failure stay moved.
        DoDataExchange(&dx);
    } catch (const CUserException&) {
        return FALSE;
    }
    return TRUE;
}

void CDialog::OnOK()
{
    // A failed save leaves the dialog open, so the user can correct the entry and try again.
    if (!UpdateData(TRUE))
        return;
    EndDialog(IDOK);
}

void CDialog::OnCancel()
{
    EndDialog(IDCANCEL);
}

BOOL CDialog::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // BN_CLICKED is 0, which is also the code the dialog manager sends for Enter and Escape, so
    // the keys take the same path as the buttons.
    if (HIWORD(wParam) == BN_CLICKED) {
        if (LOWORD(wParam) == IDOK) {
            OnOK();
            return TRUE;
        }
        if (LOWORD(wParam) == IDCANCEL) {
            OnCancel();
            return TRUE;
        }
    }
    return CWnd::OnCommand(wParam, lParam);
}

// The window procedure is the common one; the dialog manager asks this
// procedure only what the message map left to the default handling.
INT_PTR CALLBACK CDialog::DialogProc(HWND hWnd, UINT message, WPARAM, LPARAM)
{
    // FALSE tells the dialog manager to carry on with its own handling.
    if (message != WM_INITDIALOG)
        return FALSE;
    // A C++ exception must not pass through the system code that called this procedure. It is
    // stopped here and the dialog is ended with -1, the code DoModal also gives when no dialog can
    // be made.
    try {
        CDialog* pDialog = dynamic_cast<CDialog*>(CWnd::FromHandlePermanent(hWnd));
        return pDialog ? pDialog->OnInitDialog() : TRUE;
    } catch (...) {
        ::EndDialog(hWnd, -1);
        return FALSE;
    }
}

HBRUSH CDialog::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    CWinApp* pApp = AfxGetApp();
    const bool bOurs = nCtlColor == CTLCOLOR_DLG || nCtlColor == CTLCOLOR_STATIC || nCtlColor == CTLCOLOR_BTN;
    HBRUSH hBrush = pApp && bOurs ? pApp->GetDialogBkBrush() : NULL;
    // Without an application, a brush or a context, or for controls such as edits and lists, the
    // base class chooses the colours.
    if (!hBrush || !pDC)
        return CWnd::OnCtlColor(pDC, pWnd, nCtlColor);
    ::SetBkColor(pDC->GetSafeHdc(), pApp->GetDialogBkColor());
    ::SetTextColor(pDC->GetSafeHdc(), pApp->GetDialogTextColor());
    return hBrush;
}

LRESULT CDialog::OnReflectDrawItem(WPARAM, LPARAM lParam)
{
    LPDRAWITEMSTRUCT pDraw = reinterpret_cast<LPDRAWITEMSTRUCT>(lParam);
    // The type is tested first because for a menu item hwndItem holds a menu handle, not a window.
    // Buttons without a CButton object end up in Default.
    CButton* pButton = pDraw && pDraw->CtlType == ODT_BUTTON
                           ? dynamic_cast<CButton*>(CWnd::FromHandlePermanent(pDraw->hwndItem))
                           : nullptr;
    if (!pButton)
        return Default();
    pButton->DrawItem(pDraw);
    return TRUE;
}
