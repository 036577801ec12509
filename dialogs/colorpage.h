// The Color page: the seven colours of the viewing style in effect (the
// monochrome set for the monochrome styles), chosen attribute by attribute
// from a palette of sixteen swatches.
#pragma once
#include "dialogs/colorcontrol.h"
#include "dialogs/custompage.h"

class CColorPage : public CCustomPage {
    DECLARE_DYNAMIC(CColorPage)
public:
    explicit CColorPage(RBaseEnt* pChart);
    ~CColorPage() override;

    static const int kAttributes = 7;
    static const int kSwatches = 16;

    // Selects the first swatch of the attribute's edited colour, if any.
    void SelectAttribute(int nRadioID);
    // Unselects every selected swatch of nFirst .. nLast but nID; selects nID.
    void SelectSwatch(int nFirstID, int nLastID, int nID);

    ColorControl m_aSwatches[kSwatches];
    COLORREF m_crWorking[kAttributes];
    COLORREF m_crEdited[kAttributes];

protected:
    void FillPage() override;
    void LoadControls() override;
    void StoreControls() override;
    UINT KeepFlags() const override;
    LRESULT OnSwatchFocus(WPARAM wParam, LPARAM lParam);
    void OnDeskForeground() { SelectAttribute(201); }
    void OnDeskBackground() { SelectAttribute(202); }
    void OnShadowColor() { SelectAttribute(203); }
    void OnGraphForeground() { SelectAttribute(204); }
    void OnGraphBackground() { SelectAttribute(205); }
    void OnTableForeground() { SelectAttribute(206); }
    void OnTableBackground() { SelectAttribute(207); }
    DECLARE_MESSAGE_MAP()

private:
    BOOL EditsMonochrome() const;
    ColorControl* Swatch(int nID);
};
