#include "classlib/propsheet.h"
#include "classlib/app.h"
#include "classlib/dlgtemplate.h"

IMPLEMENT_DYNAMIC(CPropertyPage, CDialog)

BEGIN_MESSAGE_MAP(CPropertyPage, CDialog)
END_MESSAGE_MAP()

CPropertyPage::CPropertyPage(UINT nIDTemplate) : CDialog(nIDTemplate, NULL), m_pSheet(nullptr) {}

CPropertyPage::~CPropertyPage() = default;

BOOL CPropertyPage::CreatePage(CPropertySheet* pSheet)
{
    if (m_hWnd || !pSheet || !pSheet->GetSafeHwnd())
        return FALSE;
    std::vector<WORD> tmpl = OvChildDialogTemplate(AfxGetResourceHandle(), m_nIDTemplate);
    if (tmpl.empty())
        return FALSE;
    m_pSheet = pSheet;
    m_pParentWnd = pSheet;
    if (!OvHookWindowCreate(this))
        return FALSE;
    HWND hWnd = ::CreateDialogIndirectParamA(AfxGetResourceHandle(), reinterpret_cast<LPCDLGTEMPLATE>(tmpl.data()),
                                             pSheet->GetSafeHwnd(), PageDialogProc, (LPARAM)this);
    OvUnhookWindowCreate();
    return hWnd != NULL && m_hWnd == hWnd;
}

// The page's focus stays where the sheet puts it: FALSE after initialising.
INT_PTR CALLBACK CPropertyPage::PageDialogProc(HWND hWnd, UINT message, WPARAM, LPARAM)
{
    if (message != WM_INITDIALOG)
        return FALSE;
    try {
        CPropertyPage* pPage = dynamic_cast<CPropertyPage*>(CWnd::FromHandlePermanent(hWnd));
        if (pPage)
            pPage->OnInitDialog();
    } catch (...) {
    }
    return FALSE;
}

BOOL CPropertyPage::OnSetActive()
{
    UpdateData(FALSE);
    return TRUE;
}

BOOL CPropertyPage::OnKillActive()
{
    return UpdateData(TRUE);
}

void CPropertyPage::SetModified(BOOL bChanged)
{
    if (m_pSheet)
        m_pSheet->SetModified(bChanged);
}

BOOL CPropertyPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    CWnd::OnCommand(wParam, lParam);
    return TRUE;
}
