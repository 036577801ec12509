// Property sheet and property page of the class library, built on a tab
// control: the sheet is a modal dialog window that makes its own tab control
// and buttons when it is created, shows one page at a time as a child dialog
// from the page's own template, and returns whatever code it is ended with.
#pragma once
#include "classlib/dialog.h"
#include "classlib/string.h"
#include <vector>

class CPropertySheet;

// Identifiers of the sheet's own controls.
enum : UINT {
    OV_IDC_SHEET_TAB = 0x3020,
    OV_IDC_SHEET_APPLY = 0x3021,
    OV_IDC_SHEET_HELP = IDHELP,
};

class CPropertyPage : public CDialog {
    DECLARE_DYNAMIC(CPropertyPage)
public:
    explicit CPropertyPage(UINT nIDTemplate);
    ~CPropertyPage() override;

    // Activation: loads the controls from the members (UpdateData(FALSE)); TRUE.
    virtual BOOL OnSetActive();
    // Leaving: saves and validates (UpdateData(TRUE)); FALSE keeps the page.
    virtual BOOL OnKillActive();
    // The sheet's changed state: enables or disables its Apply button.
    void SetModified(BOOL bChanged = TRUE);

    UINT GetTemplateId() const { return m_nIDTemplate; }
    CPropertySheet* GetSheet() const { return m_pSheet; }
    // Makes the page window, a hidden child of the sheet; its OnInitDialog
    // runs now. FALSE when the template cannot be made into a window.
    BOOL CreatePage(CPropertySheet* pSheet);

protected:
    // Commands of the page's controls stay on the page: the map's entries
    // handle them and nothing goes on to the sheet.
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnOK() override {}
    void OnCancel() override {}
    DECLARE_MESSAGE_MAP()

private:
    friend class CPropertySheet;
    static INT_PTR CALLBACK PageDialogProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
    CPropertySheet* m_pSheet;
};

class CPropertySheet : public CWnd {
    DECLARE_DYNAMIC(CPropertySheet)
public:
    CPropertySheet(LPCSTR lpszCaption, CWnd* pParentWnd = NULL, UINT nSelectPage = 0);
    ~CPropertySheet() override;

    // In tab order; the sheet does not own the pages.
    void AddPage(CPropertyPage* pPage);
    int GetPageCount() const { return (int)m_pages.size(); }
    CPropertyPage* GetPage(int nPage) const;
    int GetActiveIndex() const { return m_nActive; }
    CPropertyPage* GetActivePage() const { return GetPage(m_nActive); }
    // A tab switch: the active page's leaving step (a refusal keeps it and
    // gives FALSE), then the new page's activation.
    BOOL SetActivePage(int nPage);
    HWND GetTabControl() const { return m_hTab; }

    // Runs the sheet modally: exactly the code given to EndDialog, -1 when
    // the sheet cannot be made.
    virtual INT_PTR DoModal();
    void EndDialog(int nResult);
    // Enables Apply while the sheet holds changes.
    void SetModified(BOOL bChanged);

protected:
    // Makes the tab control (a tab per page, captioned by the page's
    // template), sizes the sheet to the largest page and adds the buttons
    // OK, Cancel, "&Apply" (disabled) and "&Help"; 0, or -1 on failure.
    int OnCreate(LPCREATESTRUCT lpCreateStruct);
    // Ends the sheet like Cancel.
    void OnClose();
    // Activates the first page to show; TRUE lets the system set the focus.
    virtual BOOL OnInitDialog();
    // OK: the active page's leaving step, then the end with IDOK; Cancel ends
    // with IDCANCEL; Apply runs the leaving step and disables Apply.
    virtual void OnOK();
    virtual void OnCancel();
    virtual void OnApply();
    // Only the sheet's own controls command it; other commands are dropped.
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    // A button of the sheet's own (not a page's control with the same id).
    BOOL IsOwnControl(HWND hWnd) const;
    // A push button child of the sheet in the sheet's font; null on failure.
    HWND CreateButton(LPCSTR lpszText, UINT nID, const RECT& rc, DWORD dwExtraStyle);
    DECLARE_MESSAGE_MAP()

    CString m_strCaption;
    CWnd* m_pParentWnd;

private:
    static INT_PTR CALLBACK SheetDialogProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
    BOOL MakeTabs();
    BOOL ShowPage(int nPage);
    BOOL LeaveActivePage();
    void PlacePages();
    int ToPixelsX(int nDlu) const;
    int ToPixelsY(int nDlu) const;

    std::vector<CPropertyPage*> m_pages;
    UINT m_nStartPage;
    int m_nActive;
    HWND m_hTab;
    HFONT m_hFont;
    SIZE m_baseUnits;
    RECT m_rcPage;   // the page area in the sheet's client coordinates
};
