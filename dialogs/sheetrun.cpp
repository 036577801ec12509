// The chart's run of the customisation sheet.
#include "framework/rbaseent.h"
#include "dialogs/customsheet.h"
#include <memory>

int RBaseEnt::RunCustomizationSheet(CWnd* pOwner)
{
    std::unique_ptr<CPropSheet> pSheet;
    try {
        pSheet.reset(new CPropSheet(pOwner, this));
    } catch (...) {
        return -1;
    }
    return RunModal([&] { return (int)pSheet->DoModal(); });
}
