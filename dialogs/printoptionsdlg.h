// The print options dialog: the end user picks a printer, sees its
// orientation, paper size and source, may open the driver's own setup, and,
// when the chart scrolls its subsets, chooses to print from the current
// graph on through further pages. After OK the caller reads the names, the
// settings block (which the caller releases), the print mode and the count.
#pragma once
#include "classlib/dialog.h"
#include "classlib/string.h"
#include "output/printdevice.h"

class CScrollBar;

class CPrintOptionsDlg : public CDialog {
public:
    CPrintOptionsDlg(LPCSTR lpszTitle, BOOL bRevolveOffered, int nRevolveMax, int nOrientation,
                     CWnd* pOwner);
    ~CPrintOptionsDlg() override;

    BOOL m_b3DDialog;   // the dialog takes the 3-D look
    LPCSTR m_pszTitle;
    BOOL m_bRevolveOffered;
    int m_nRevolveMax;
    int m_nPrintMode;      // on OK: 0 the current graph, 1 revolve
    int m_nRevolveCount;   // on OK: further pages chosen
    int m_nOrientation;
    // The capabilities function of the chosen printer; null when none.
    int(WINAPI* m_pfnDeviceCapabilities)(LPCSTR, LPCSTR, WORD, LPSTR, const DEVMODEA*);
    COvPrinterSettings m_Settings;   // the chosen printer's settings
    CString m_strDevice, m_strDriver, m_strPort;
    CString m_strSelected;
    CStringArray m_aPrinters;   // 0: the default printer's entry; the printers from 1 on

    BOOL OnInitDialog() override;
    BOOL LoadPrinterCaps();
    BOOL LoadDevMode();
    void UpdatePaperLabels();
    void ShowPrinterUnavailable();
    void ShowPortrait();
    void ShowLandscape();

protected:
    void OnOK() override;
    void OnPrinterSelChange();
    void OnSetup();
    void OnPrintCurrent();
    void OnPrintRevolve();
    void OnSetFocusRevolveCount();
    void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    void OnHelp();
    void OnClose();
    void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    void SetTitle();
    void SetUpRevolve();
    void ListPrinters();
    void FillPrinterList();
    void SelectDefaultPrinter();
    // FALSE, leaving the names as they were, when they cannot be copied.
    BOOL TakeEntry(const CString& strEntry);
    // What the list shows for an entry: its name alone when it is named after
    // its port, else name " on " port.
    CString ShownName(const CString& strEntry) const;
    void ShowOrientation(UINT nIcon, LPCSTR lpszName);
    void ShowPaperName(int nId, WORD wNamesCap, WORD wNumbersCap, int nNameChars, int nWanted);
    void SetRevolvePosition(int nPos);
    void EnableRevolve(BOOL bEnable);
};
