// The Font page: face, bold, italic and underline of the main title, the
// subtitle and the labels, and (graph only) the table's face, chosen among
// the TrueType faces of the system, with a sample of the last change.
#pragma once
#include "dialogs/custompage.h"
#include "classlib/string.h"

class CDataExchange;

class CFontPage : public CCustomPage {
    DECLARE_DYNAMIC(CFontPage)
public:
    explicit CFontPage(RBaseEnt* pChart);
    ~CFontPage() override;

    static const char kSampleText[];

    // Shows the sample in the face the combo box has selected.
    void UpdateSample(int nComboID, BOOL bBold, BOOL bItalic, BOOL bUnderline);
    LRESULT OnAddFaceName(WPARAM wParam, LPARAM lParam);

    CString m_strLabelFace;
    int m_bLabelBold, m_bLabelItalic, m_bLabelUnderline;
    int m_bMainTitleBold;
    CString m_strMainTitleFace;
    int m_bMainTitleItalic, m_bMainTitleUnderline;
    int m_bSubTitleBold;
    CString m_strSubTitleFace;
    int m_bSubTitleItalic, m_bSubTitleUnderline;
    CString m_strTableFace;
    CStringArray m_aFaceNames;   // the offered faces, in byte order
    HFONT m_hSampleFont;

protected:
    void FillPage() override;
    void LoadControls() override;
    void StoreControls() override;
    UINT KeepFlags() const override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnMainTitleStyle();
    void OnSubTitleStyle();
    void OnLabelStyle();
    void OnMainTitleFace() { OnMainTitleStyle(); }
    void OnSubTitleFace() { OnSubTitleStyle(); }
    void OnLabelFace() { OnLabelStyle(); }
    void OnTableFace();
    void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    void CollectFaces();
    void SortFaceNames();
    void SampleOfRow(int nRow);
    void ReleaseSampleFont();
};
