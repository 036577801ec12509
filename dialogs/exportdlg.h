// The export dialog: the end user picks a format, a destination, a size with
// its unit and, for files, a file name; the chart's export then converts the
// size and calls the chosen output.
#pragma once
#include "classlib/dialog.h"
#include "classlib/string.h"

class RBaseEnt;

class CExportDlg : public CDialog {
public:
    CExportDlg(CWnd* pOwner, RBaseEnt* pChart);

    CString m_strExportFile;
    float m_fWidth;
    float m_fHeight;
    RBaseEnt* m_pChart;
    float m_fInitialWidth;
    float m_fInitialHeight;
    int m_nFormat;
    int m_nDestination;
    int m_nUnit;

    BOOL OnInitDialog() override;
    // Captions, visibility and enabling in line with the checked radios.
    void UpdateControls();

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    void OnMetaFile();
    void OnBitmap();
    void OnEmbeddedObject();
    void OnTextData();
    void OnClipboard();
    void OnFile();
    void OnPrinter();
    void OnBrowse();
    void OnNoSpecificSize();
    void OnMillimeters();
    void OnInches();
    void OnPoints();
    void OnKillFocusSize();
    void OnSetFocusFileName();
    void OnHelp();
    void OnClose();
    void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    void SetTitle();
    void PlaceOnScreen();
    void ShowOpeningSize();
    void RegisterHelp();
    void ForgetHelp();
    // The checked radio of the group's ids, 0 for none.
    int CheckedOf(const int* pnIds, int nIds) const;
    int CheckedFormat() const;
    int CheckedDestination() const;
    int CheckedUnit() const;
    void Enable(int nId, BOOL bEnable);
    void Show(int nId, BOOL bShow);
    void SetCheck(int nId, BOOL bChecked);
    // Browse and the file name edit go with the File destination.
    void EnableFileName(BOOL bEnable);
    // The common part of the bitmap and text formats: no printer.
    void LeavePrinter();
    // The size caption of radio 1055 when it does not start with chFirst.
    void SetSizeCaption(char chFirst, LPCSTR lpszCaption);
    // The physical size kept in the chart, in the unit, in the size edits.
    void ShowPhysicalSize(float fFactor);
    // FALSE, with its message and the focus on the width, for a size refused.
    BOOL CheckSize();
    void Refuse(UINT nTextId);
};
