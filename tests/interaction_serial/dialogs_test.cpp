// Modal dialogs of the chart: the class library's dialog ends with exactly
// the code given, the chart runs it with its dialog flag set and gives the
// focus back, and the customisation sheet's results do what they ask.
#include "probechart.h"
#include "classlib/dialog.h"
#include "support/dialogdriver.h"

namespace {

// A captioned dialog with an OK button, built in memory.
class DialogTemplate {
public:
    explicit DialogTemplate(const wchar_t* pszCaption)
    {
        DLGTEMPLATE dlg = {};
        dlg.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
        dlg.cdit = 1;
        dlg.cx = 120;
        dlg.cy = 60;
        Put(&dlg, sizeof dlg);
        PutWord(0);   // no menu
        PutWord(0);   // the dialog class
        PutText(pszCaption);
        Align();
        DLGITEMTEMPLATE item = {};
        item.style = WS_CHILD | WS_VISIBLE | BS_DEFPUSHBUTTON;
        item.x = 30;
        item.y = 30;
        item.cx = 50;
        item.cy = 14;
        item.id = IDOK;
        Put(&item, sizeof item);
        PutWord(0xFFFF);
        PutWord(0x0080);   // button
        PutText(L"OK");
        PutWord(0);        // no creation data
    }
    LPCDLGTEMPLATE Get() const { return reinterpret_cast<LPCDLGTEMPLATE>(m_words.data()); }

private:
    void Put(const void* p, size_t cb)
    {
        const WORD* pw = static_cast<const WORD*>(p);
        m_words.insert(m_words.end(), pw, pw + cb / 2);
    }
    void PutWord(WORD w) { m_words.push_back(w); }
    void PutText(const wchar_t* psz)
    {
        do
            m_words.push_back((WORD)*psz);
        while (*psz++);
    }
    void Align()
    {
        if (m_words.size() % 2)
            m_words.push_back(0);
    }
    std::vector<WORD> m_words;
};

// Ends itself from its initialisation with a chosen code, noting the chart's flag.
class SelfEndingDialog : public CDialog {
public:
    SelfEndingDialog(const RBaseEnt& chart, int nCode) : m_chart(chart), m_nCode(nCode) {}
    BOOL OnInitDialog() override
    {
        m_bFlagWhileOpen = m_chart.m_bDialogActive;
        EndDialog(m_nCode);
        return TRUE;
    }
    BOOL m_bFlagWhileOpen = FALSE;

private:
    const RBaseEnt& m_chart;
    int m_nCode;
};

using ChartDialogs = ProbeChartTest;

TEST_F(ChartDialogs, ADialogEndsWithTheCodeItWasGiven)
{
    DialogTemplate tmpl(L"Chart Dialog Probe");
    for (int nCode : {IDOK, 3, 1015, 1109}) {
        SelfEndingDialog dlg(Chart(), nCode);
        ASSERT_TRUE(dlg.InitModalIndirect(tmpl.Get(), &Chart()));
        EXPECT_EQ(Chart().RunModalDialog(dlg), nCode);
        EXPECT_TRUE(dlg.m_bFlagWhileOpen) << "the flag is set while the dialog runs";
        EXPECT_FALSE(Chart().m_bDialogActive);
    }

    // Pressing OK in the dialog's own loop.
    CDialog plain;
    ASSERT_TRUE(plain.InitModalIndirect(tmpl.Get(), &Chart()));
    DialogDriver drive("Chart Dialog Probe");
    drive.Press(IDOK);
    EXPECT_EQ(plain.DoModal(), IDOK);
    EXPECT_TRUE(drive.Ok()) << drive.Report();

    CDialog none;
    EXPECT_EQ(none.DoModal(), -1) << "a dialog without a template cannot be made";
    CDialog missing(54321, &Chart());
    EXPECT_EQ(Chart().RunModalDialog(missing), -1);
    EXPECT_FALSE(Chart().m_bDialogActive);
}

TEST_F(ChartDialogs, TheFocusGoesBackToTheHostWindowOrTheChart)
{
    DialogTemplate tmpl(L"Chart Dialog Probe");
    SetForegroundWindow(m_sink.Window());
    SetFocus(m_sink.Window());
    SelfEndingDialog first(Chart(), IDOK);
    first.InitModalIndirect(tmpl.Get(), &Chart());
    Chart().RunModalDialog(first);
    EXPECT_EQ(GetFocus(), Window());

    NotifySink host;
    ShowWindow(host.Window(), SW_SHOWNOACTIVATE);
    Chart().m_hWndHost = host.Window();
    SelfEndingDialog second(Chart(), IDOK);
    second.InitModalIndirect(tmpl.Get(), &Chart());
    Chart().RunModalDialog(second);
    EXPECT_EQ(GetFocus(), host.Window());
    Chart().m_hWndHost = NULL;
}

TEST_F(ChartDialogs, TheSheetsOriginalPutsTheHostSettingsBackInEffect)
{
    RBaseEnt& chart = Chart();
    chart.m_nViewingStyle = 0;
    chart.m_nUserViewingStyle = 1;
    chart.m_bUseUserSettings = chart.m_bUserSettingsExist = TRUE;
    chart.ReinitializeCustoms();
    ASSERT_EQ(chart.m_nActiveViewingStyle, 1);
    ValidateRect(Window(), NULL);
    Chart().m_nResetImages = 0;

    chart.ActOnSheetResult(1109);
    EXPECT_TRUE(chart.m_bViewChanged);
    EXPECT_FALSE(chart.m_bUseUserSettings);
    EXPECT_TRUE(chart.m_bUserSettingsExist) << "the user's settings are kept for the T key";
    EXPECT_EQ(chart.m_nActiveViewingStyle, 0);
    EXPECT_EQ(Chart().m_nResetImages, 1);
    RECT rc = {};
    EXPECT_TRUE(GetUpdateRect(Window(), &rc, FALSE));

    // OK, Cancel and the results the sheet cannot give ask for nothing more.
    ValidateRect(Window(), NULL);
    for (int nResult : {IDOK, IDCANCEL, -1, 1015, 1016})
        chart.ActOnSheetResult(nResult);
    EXPECT_EQ(Chart().m_nResetImages, 1);
    EXPECT_FALSE(GetUpdateRect(Window(), &rc, FALSE));
}

TEST_F(ChartDialogs, ACancelledSheetAndTheLaunchersChangeNothing)
{
    RBaseEnt& chart = Chart();
    // The chart window base's own forms, not the probe's.
    {
        DialogDriver drive(" Customization", DialogDriver::kSubstring);
        drive.Press(IDCANCEL);
        EXPECT_EQ(chart.RBaseEnt::LaunchCustomize(), IDCANCEL);
        EXPECT_TRUE(drive.Ok()) << drive.Report();
    }
    EXPECT_EQ(chart.LaunchColorDialog(), 1) << "the probe's sheet answers 1";
    EXPECT_EQ(chart.LaunchMaximize(), 0);
    EXPECT_FALSE(chart.m_bDialogActive);
    EXPECT_FALSE(chart.m_bViewChanged);
    EXPECT_EQ(Chart().m_nResetImages, 0);
    EXPECT_EQ(chart.GetDialogOwner()->GetSafeHwnd(), m_sink.Window());
}

} // namespace
