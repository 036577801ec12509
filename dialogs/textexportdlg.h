// The text-export dialog: the end user chooses what of the chart is exported
// as text, in which layout and precision; the choices complete the request.
#pragma once
#include "classlib/dialog.h"
#include "classlib/listbox.h"
#include "ovgraphs.h"

class RBaseEnt;

class CTextExportDlg : public CDialog {
public:
    CTextExportDlg(TEXTEXPORTREQ* pRequest, CWnd* pOwner, RBaseEnt* pChart);
    ~CTextExportDlg() override;

    BOOL m_b3DDialog;   // the dialog takes the 3-D look

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    void OnAllData();
    void OnSelectedData();
    void OnTable();
    void OnList();
    void OnHelp();
    void OnClose();
    void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    void SetTitle();
    void PlaceOnScreen();
    void ShowDataTypes();
    // FALSE when a list ran out of memory.
    BOOL FillLists();
    BOOL LimitsPointList() const;
    void RegisterHelp();
    void ForgetHelp();
    // The selected items of the list, at most nCapacity of them, into pnItems.
    int ReadSelection(CListBox& list, int* pnItems, int nCapacity);

    TEXTEXPORTREQ* m_pRequest;
    RBaseEnt* m_pChart;
    int m_nRange;       // 0 all data, 1 selected data
    int m_nWhat;        // 0 data, 1 data and labels
    int m_nOrder;       // table: row order; list: delimiter
    int m_nStyle;       // 0 table, 1 list
    int m_nDataType;
    int m_nPrecision;   // 0 current, 1 maximum
    CListBox m_SubsetList;
    CListBox m_PointList;
};
