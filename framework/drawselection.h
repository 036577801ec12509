// Drawing objects selected into a recorder or the measuring context for a
// while: when the selection goes, the stock black pen, white brush and
// system font go back in, so that the objects can then be deleted. (A
// metafile recorder cannot say what was selected before.) Declare it after
// the objects it selects, so that it goes first.
#pragma once
#include <windows.h>

class CDC;
class CPen;
class CBrush;
class CFont;

class CDrawSelection {
public:
    explicit CDrawSelection(CDC& dc) : m_dc(dc) {}
    ~CDrawSelection();
    CDrawSelection(const CDrawSelection&) = delete;
    CDrawSelection& operator=(const CDrawSelection&) = delete;

    void Select(CPen& pen);
    void Select(CBrush& brush);
    void Select(CFont& font);

private:
    CDC& m_dc;
    bool m_bPen = false;
    bool m_bBrush = false;
    bool m_bFont = false;
};
