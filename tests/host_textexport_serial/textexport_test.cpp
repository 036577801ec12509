// Text export at the host's door: the dialog driven as an end user would,
// the text each kind writes, to the clipboard and to a file alike.
#include <gtest/gtest.h>
#include <windows.h>
#include <functional>
#include <string>
#include <vector>
#include "support/clipboard.h"
#include "support/dialogdriver.h"
#include "support/winhelpcatcher.h"
#include "ovgraphs.h"

namespace {

// Control ids of the text-export dialog.
enum {
    // The driver presses and reads controls by these numbers, so they must equal the ids in the
    // export dialog. Those that no test presses stand for the starting choices.
    kSubsetList = 1504, kPointList = 1505, kAllData = 1506, kSelectedData = 1507, kData = 1508,
    kDataAndLabels = 1510, kTable = 1516, kList = 1517, kHelp = 1518, kSubsetsPoints = 1519,
    kPointsSubsets = 1520, kCurrent = 1521, kMaximum = 1522, kType1 = 1526, kType2 = 1527,
    kType3 = 1528, kTab = 1558, kComma = 1559,
};

// Goes into each new chart as its main title, and the dialog's caption is built around it: "Export
// " + "Sales" + " Data". Change both constants together, or the driver waits for a caption that
// never comes up.
const char kTitle[] = "Sales";
const char kCaption[] = "Export Sales Data";
const RECT kRect = {0, 0, 400, 300};

// A windowless chart of the kind, destroyed by the caller.
HWND NewChart(DWORD nKind)
{
    // Style 0 and no parent give the windowless chart. A failed creation is reported but does not
    // stop the test, as this helper returns a handle.
    HWND h = OVcreate(nKind, 0, &kRect, NULL, 1);
    EXPECT_NE(h, (HWND)NULL);
    OVszset(h, OVP_szMAINTITLE, kTitle);
    return h;
}

// A scratch file of this process in the temporary folder, removed with the object.
class ScratchFile {
public:
    // The process id keeps test runs side by side apart: ".txt" in process 1234 becomes
    // "ovtext1234.txt". GetTempPathA ends its result with a backslash, so the parts join without
    // one. Two objects with the same name in one process share a path.
    explicit ScratchFile(const char* pszName)
    {
        char szDir[MAX_PATH];
        GetTempPathA(MAX_PATH, szDir);
        m_path = std::string(szDir) + "ovtext" + std::to_string(GetCurrentProcessId()) + pszName;
        // Clears a leftover of an earlier run, so whatever Read and Exists find later was written
        // by the test itself.
        DeleteFileA(m_path.c_str());
    }
    ~ScratchFile() { DeleteFileA(m_path.c_str()); }
    const char* Path() const { return m_path.c_str(); }
    bool Exists() const { return GetFileAttributesA(m_path.c_str()) != INVALID_FILE_ATTRIBUTES; }
    // Reads raw bytes, so line ends are compared as the export wrote them. A file that cannot be
    // opened reads as empty text, just like an empty file. Sharing for reading only makes the open
    // fail while anyone still holds the file for writing, so an export that left its handle open
    // would show up too.
    std::string Read() const
    {
        std::string text;
        HANDLE h = CreateFileA(m_path.c_str(), GENERIC_READ, FILE_SHARE_READ, NULL, OPEN_EXISTING, 0, NULL);
        if (h == INVALID_HANDLE_VALUE)
            return text;
        char buf[65536];
        DWORD dwRead = 0;
        // At the end of the file ReadFile succeeds with zero bytes, hence the second condition.
        while (ReadFile(h, buf, sizeof buf, &dwRead, NULL) && dwRead > 0)
            text.append(buf, dwRead);
        CloseHandle(h);
        return text;
    }

private:
    std::string m_path;
};

// A windowless chart of two subsets ("North", "South") over three points
// ("Jan", "Feb", "Mar"), values stored subset after subset, one decimal.
class SmallChart {
public:
    // Both layouts hold the same logical table, so an export must give the same text for either.
    explicit SmallChart(DWORD nKind, bool bPointMajor = false)
    {
        m_h = NewChart(nKind);
        OVnset(m_h, OVP_nSUBSETS, 2);
        OVnset(m_h, OVP_nPOINTS, 3);
        OVnset(m_h, OVP_nPRECISION, 1);
        OVvset(m_h, OVP_szaSUBSETLABELS, "North\tSouth", 2);
        OVvset(m_h, OVP_szaPOINTLABELS, "Jan\tFeb\tMar", 3);
        // The pie's slices are its X data; its second subset adds up to nothing.
        const bool bPie = nKind == OVOT_PIECHART;
        const float x[] = {10, 20, 30, 40, 50, 60};
        // North adds up to 8, which makes the percentages 12.5, 25 and 62.5. South adds up to 0
        // and covers the division by an empty total.
        const float slices[] = {1, 2, 5, 0, 0, 0};
        // 2.25 is exact in binary and a tie at one decimal: current precision must write 2.2,
        // maximum precision 2.25. The negative value checks the sign.
        const float y[] = {1.5f, 2.25f, 3, -4, 5, 6};
        float px[6], py[6];
        for (int s = 0; s < 2; ++s)
            for (int p = 0; p < 3; ++p) {
                // South's January value (s = 1, p = 0) goes to index 3 when stored subset after
                // subset and to index 1 when stored point after point. The Y array is then 1.5,
                // -4, 2.25, 5, 3, 6.
                const int i = bPointMajor ? p * 2 + s : s * 3 + p;
                px[i] = (bPie ? slices : x)[s * 3 + p];
                py[i] = y[s * 3 + p];
            }
        // Set only for the point-major layout; the other case relies on subset-major being the
        // default.
        if (bPointMajor)
            OVnset(m_h, OVP_nSUBSETMAJOR, 0);
        OVvset(m_h, OVP_faXDATA, px, 6);
        if (!bPie)
            OVvset(m_h, OVP_faYDATA, py, 6);
        OVreinitialize(m_h);
    }
    ~SmallChart() { OVdestroy(m_h); }
    // Lets a SmallChart be passed wherever the library takes a window handle, while the object
    // keeps ownership.
    operator HWND() const { return m_h; }

private:
    HWND m_h;
};

// Queues steps on a driver. It runs before the dialog exists, so it can only add steps and cannot
// look at controls directly; that needs a Do step.
typedef std::function<void(DialogDriver&)> Choices;

// Runs the export with the end user's choices, then Export; the result.
int ExportWith(HWND hChart, BOOL bToFile, const char* pszFile, const Choices& choose)
{
    // All steps are queued before the launch, because the launch returns only when the dialog has
    // ended. The trailing IDOK means a caller's choices must leave the dialog open. The result is
    // 1 after an export and 0 when the file could not be opened and the user gave up.
    DialogDriver drive(kCaption);
    choose(drive);
    drive.Press(IDOK);
    const int nResult = OVlaunchtextexport(hChart, bToFile, pszFile);
    EXPECT_TRUE(drive.Ok()) << drive.Report();
    return nResult;
}

// One export: the kind to build, the choices to make and the exact text both targets must receive.
struct KindCase {
    const char* pszName;
    DWORD nKind;
    Choices choose;
    const char* pszExpected;
};

// No steps, so Export is pressed on the dialog's starting state: a table with labels, subsets as
// rows, all data, current precision.
const Choices kDefaults = [](DialogDriver&) {};

// In a table with labels the corner cell is a single space, so the header lines up with the rows
// below. Every row, the last included, ends in CR LF. Data only drops the header as well as the
// row labels. Selected Data with nothing picked in a list exports everything of that list.
const KindCase kCases[] = {
    {"graph, table with labels", OVOT_GRAPH, kDefaults,
     " \tJan\tFeb\tMar\r\nNorth\t1.5\t2.2\t3.0\r\nSouth\t-4.0\t5.0\t6.0\r\n"},
    {"graph, table of data only, maximum precision", OVOT_GRAPH,
     [](DialogDriver& d) { d.Press(kData).Press(kMaximum); },
     "1.5\t2.25\t3\r\n-4\t5\t6\r\n"},
    {"graph, points as rows", OVOT_GRAPH, [](DialogDriver& d) { d.Press(kPointsSubsets); },
     " \tNorth\tSouth\r\nJan\t1.5\t-4.0\r\nFeb\t2.2\t5.0\r\nMar\t3.0\t6.0\r\n"},
    {"graph, list by comma with the point number", OVOT_GRAPH,
     [](DialogDriver& d) { d.Press(kList).Press(kComma).Press(kType2); },
     "North,Jan,1,1.5\r\nNorth,Feb,2,2.2\r\nNorth,Mar,3,3.0\r\n"
     "South,Jan,1,-4.0\r\nSouth,Feb,2,5.0\r\nSouth,Mar,3,6.0\r\n"},
    {"graph, list by tab, data only", OVOT_GRAPH, [](DialogDriver& d) { d.Press(kList).Press(kData); },
     "1.5\r\n2.2\r\n3.0\r\n-4.0\r\n5.0\r\n6.0\r\n"},
    {"graph, selected subsets and points", OVOT_GRAPH,
     [](DialogDriver& d) {
         // Selected Data comes first because the lists are disabled until it is pressed. The
         // second point is added to the first, as both columns appear in the expected text.
         d.Press(kSelectedData).SelectList(kSubsetList, "South").SelectList(kPointList, "Feb")
             .SelectList(kPointList, "Mar");
     },
     " \tFeb\tMar\r\nSouth\t5.0\t6.0\r\n"},
    {"graph, selected data with nothing selected", OVOT_GRAPH,
     [](DialogDriver& d) { d.Press(kSelectedData).Press(kData); },
     "1.5\t2.2\t3.0\r\n-4.0\t5.0\t6.0\r\n"},
    {"scientific graph, table", OVOT_SGRAPH, kDefaults,
     " \tJan\tFeb\tMar\r\nNorth\t10.0, 1.5\t20.0, 2.2\t30.0, 3.0\r\n"
     "South\t40.0, -4.0\t50.0, 5.0\t60.0, 6.0\r\n"},
    {"scientific graph, list by comma", OVOT_SGRAPH,
     [](DialogDriver& d) { d.Press(kList).Press(kComma).Press(kMaximum); },
     "North,Jan,10,1.5\r\nNorth,Feb,20,2.25\r\nNorth,Mar,30,3\r\n"
     "South,Jan,40,-4\r\nSouth,Feb,50,5\r\nSouth,Mar,60,6\r\n"},
    {"polar graph, table of data only", OVOT_PGRAPH, [](DialogDriver& d) { d.Press(kData); },
     "10.0, 1.5\t20.0, 2.2\t30.0, 3.0\r\n40.0, -4.0\t50.0, 5.0\t60.0, 6.0\r\n"},
    {"pie chart, slice values", OVOT_PIECHART, kDefaults,
     " \tJan\tFeb\tMar\r\nNorth\t1.0\t2.0\t5.0\r\nSouth\t0.0\t0.0\t0.0\r\n"},
    {"pie chart, percentages of the whole subset", OVOT_PIECHART,
     [](DialogDriver& d) {
         // The share is taken of the whole subset, not of the chosen points: Jan is 1 / 8 = 12.5%
         // although Feb is left out. Dividing by the chosen 1 + 5 would give 16.7%.
         d.Press(kType2).Press(kSelectedData).SelectList(kPointList, "Jan").SelectList(kPointList, "Mar");
     },
     " \tJan\tMar\r\nNorth\t12.5%\t62.5%\r\nSouth\t0.0%\t0.0%\r\n"},
    {"pie chart, list by tab, maximum precision", OVOT_PIECHART,
     [](DialogDriver& d) { d.Press(kList).Press(kData).Press(kMaximum).Press(kType2); },
     "12.500000%\r\n25.000000%\r\n62.500000%\r\n0.000000%\r\n0.000000%\r\n0.000000%\r\n"},
};

TEST(TextExport, EachKindWritesItsTextToTheClipboardAndToAFile)
{
    for (const KindCase& c : kCases) {
        SCOPED_TRACE(c.pszName);
        // The expected text does not depend on the storage order, so each case runs on both
        // layouts with a fresh chart.
        for (bool bPointMajor : {false, true}) {
            SCOPED_TRACE(bPointMajor ? "stored point after point" : "stored subset after subset");
            SmallChart chart(c.nKind, bPointMajor);
            // Known text replaces the result of the previous case, which could otherwise pass for
            // this one when an export writes nothing.
            ASSERT_TRUE(clipboard::SeedText("before"));
            ASSERT_EQ(ExportWith(chart, FALSE, NULL, c.choose), 1);
            EXPECT_EQ(clipboard::ReadText(), c.pszExpected);

            // Lives inside the loop body, so the file is gone before the next case writes to the
            // same path.
            ScratchFile file(".txt");
            ASSERT_EQ(ExportWith(chart, TRUE, file.Path(), c.choose), 1);
            EXPECT_EQ(file.Read(), c.pszExpected);
        }
    }
}

TEST(TextExport, TheDialogOffersWhatTheKindExports)
{
    // Where a kind has just one data type there is nothing to choose, so its radio is shown but
    // disabled.
    const struct {
        DWORD nKind;
        std::vector<std::string> types;   // the data-type radios shown
        bool bEnabled;
    } kKinds[] = {
        {OVOT_GRAPH, {"Y Axis Value", "Point Number, Y Axis Value"}, true},
        {OVOT_SGRAPH, {"(X Axis Value, Y Axis Value)"}, false},
        {OVOT_PGRAPH, {"(Degree, Radius)"}, false},
        {OVOT_PIECHART, {"Slice Values", "Slice Percentages"}, true},
    };
    for (const auto& k : kKinds) {
        SCOPED_TRACE(k.types[0]);
        SmallChart chart(k.nKind);
        std::vector<std::string> shown;
        // The two flags expected to be false start as true, so a step that never ran cannot pass
        // for a correct dialog.
        bool bEnabled = false, bTabEnabled = true, bListsEnabled = true;
        COLORREF crBack = 0;
        bool bFirstChecked = false;
        DialogDriver drive(kCaption);
        // Runs while the dialog is open, as its controls are gone after the launch returns. The
        // captured locals outlive the launch, so references are fine. The checks wait until
        // afterwards.
        drive.Do([&] {
            HWND hDlg = drive.Dialog();
            for (int nId : {kType1, kType2, kType3}) {
                HWND hRadio = GetDlgItem(hDlg, nId);
                // Looks at the control's own style bit; IsWindowVisible would also depend on
                // whether the dialog around it is shown.
                if (GetWindowLongA(hRadio, GWL_STYLE) & WS_VISIBLE) {
                    char sz[64] = "";
                    GetWindowTextA(hRadio, sz, sizeof sz);
                    shown.push_back(sz);
                }
            }
            bEnabled = IsWindowEnabled(GetDlgItem(hDlg, kType1)) != 0;
            bFirstChecked = SendMessageA(GetDlgItem(hDlg, kType1), BM_GETCHECK, 0, 0) == BST_CHECKED;
            bTabEnabled = IsWindowEnabled(GetDlgItem(hDlg, kTab)) != 0;
            bListsEnabled = IsWindowEnabled(GetDlgItem(hDlg, kSubsetList)) != 0;
            HDC hdc = GetDC(hDlg);
            LOGBRUSH lb = {};
            // Asks the dialog for its background brush as Windows does before erasing, then reads
            // the colour from it. The brush stays the dialog's and is not deleted here.
            GetObjectA((HBRUSH)SendMessageA(hDlg, WM_CTLCOLORDLG, (WPARAM)hdc, (LPARAM)hDlg), sizeof lb, &lb);
            crBack = lb.lbColor;
            ReleaseDC(hDlg, hdc);
        });
        // Queued after the inspection, since it ends the dialog.
        drive.Press(IDCANCEL);
        EXPECT_EQ(OVlaunchtextexport(chart, FALSE, NULL), IDCANCEL) << "Cancel's end code is the result";
        EXPECT_TRUE(drive.Ok()) << drive.Report();
        EXPECT_EQ(shown, k.types);
        EXPECT_EQ(bEnabled, k.bEnabled);
        EXPECT_TRUE(bFirstChecked) << "the first data type starts chosen";
        EXPECT_FALSE(bTabEnabled) << "the delimiters wait for the list style";
        EXPECT_FALSE(bListsEnabled) << "the lists wait for Selected Data";
        EXPECT_EQ(crBack, RGB(192, 192, 192)) << "the library's dialog colour";
    }
}

TEST(TextExport, TheCaptionNamesTheChartByItsTitle)
{
    // Longer than the 48 characters of a title that the caption keeps.
    const std::string sLong(60, 'T');
    const struct {
        // The main title wins over the subtitle, an empty main title falls back to the subtitle,
        // and a long title is cut to its first 48 characters with no mark of the cut.
        std::string title, subtitle, caption;
    } kTitles[] = {
        {"Sales", "Quarterly", "Export Sales Data"},
        {"", "Quarterly", "Export Quarterly Data"},
        {sLong, "", "Export " + sLong.substr(0, 48) + " Data"},
    };
    for (const auto& t : kTitles) {
        SCOPED_TRACE(t.caption);
        SmallChart chart(OVOT_PIECHART);
        OVszset(chart, OVP_szMAINTITLE, t.title.c_str());
        OVszset(chart, OVP_szSUBTITLE, t.subtitle.c_str());
        // The driver is given the expected caption, so a dialog under another caption fails
        // through Ok and its report.
        DialogDriver drive(t.caption);
        drive.Press(IDCANCEL);
        EXPECT_EQ(OVlaunchtextexport(chart, FALSE, NULL), IDCANCEL);
        EXPECT_TRUE(drive.Ok()) << drive.Report();
    }
}

TEST(TextExport, ALabelHoldingATabIsWrittenAsItIs)
{
    SmallChart chart(OVOT_GRAPH);
    // Set as a single cell because a tab separates the labels when the whole array is set at once.
    ASSERT_EQ(OVvsetcell(chart, OVP_szaSUBSETLABELS, 0, "No\trth"), 1);
    ASSERT_EQ(ExportWith(chart, FALSE, NULL, [](DialogDriver& d) { d.Press(kList); }), 1);
    const std::string text = clipboard::ReadText();
    // The tab is neither quoted nor replaced, so this line splits into four fields where the other
    // labels give three.
    EXPECT_EQ(text.substr(0, text.find("\r\n")), "No\trth\tJan\t1.5");
}

TEST(TextExport, CancelOrAFailedFileLeavesNothingBehind)
{
    SmallChart chart(OVOT_GRAPH);
    // The same text must still be there after both the cancelled dialog and the failed file
    // export.
    ASSERT_TRUE(clipboard::SeedText("before"));
    {
        // Scoped so that this driver is finished before ExportWith starts another for the same
        // caption.
        DialogDriver drive(kCaption);
        drive.Press(IDCANCEL);
        EXPECT_EQ(OVlaunchtextexport(chart, FALSE, NULL), IDCANCEL);
        EXPECT_TRUE(drive.Ok()) << drive.Report();
    }
    EXPECT_EQ(clipboard::ReadText(), "before");

    // A file in a folder that does not exist: the open error, then Cancel.
    ScratchFile missing("\\no such folder\\out.txt");
    std::string boxText;
    // A second driver for the error box, set up before the export because the box appears while
    // the export dialog's own driver is at work.
    DialogDriver error("Error");
    error.ReadAllTexts().Press(IDCANCEL);
    // Giving up at the error box yields 0, unlike IDCANCEL from cancelling the export dialog
    // itself.
    EXPECT_EQ(ExportWith(chart, TRUE, missing.Path(), kDefaults), 0);
    EXPECT_TRUE(error.Ok()) << error.Report();
    bool bFound = false;
    // Looks for the message at the start of any text collected from the box, so text following the
    // message does not matter.
    for (const std::string& t : error.Texts())
        bFound = bFound || t.find("Error attempting to open file.") == 0;
    EXPECT_TRUE(bFound) << "the open error's text";
    EXPECT_FALSE(missing.Exists());
    EXPECT_EQ(clipboard::ReadText(), "before");
}

TEST(TextExport, RetryAfterAFailedOpenWritesTheFile)
{
    SmallChart chart(OVOT_GRAPH);
    // Held open without sharing until the user has seen the open error.
    ScratchFile file("held.txt");
    // Share mode 0 makes the export's own open fail, although the path is valid and the file
    // exists.
    HANDLE h = CreateFileA(file.Path(), GENERIC_WRITE, 0, NULL, CREATE_ALWAYS, 0, NULL);
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
    DialogDriver error("Error");
    // The handle must be closed before Retry is pressed, or the second open would fail as well.
    // Closing it here also lets Read open the file afterwards.
    error.Do([&] { CloseHandle(h); }).Press(IDRETRY);
    EXPECT_EQ(ExportWith(chart, TRUE, file.Path(), [](DialogDriver& d) { d.Press(kData); }), 1);
    EXPECT_TRUE(error.Ok()) << error.Report();
    EXPECT_EQ(file.Read(), "1.5\t2.2\t3.0\r\n-4.0\t5.0\t6.0\r\n");
}

TEST(TextExport, HelpOpensTheDialogsTopic)
{
    // In place before the Help button is pressed, to receive the request.
    WinHelpCatcher help;
    SmallChart chart(OVOT_GRAPH);
    DialogDriver drive(kCaption);
    // Help leaves the dialog open, so Cancel is still needed to end the launch.
    drive.Press(kHelp).Press(IDCANCEL);
    EXPECT_EQ(OVlaunchtextexport(chart, FALSE, NULL), IDCANCEL);
    EXPECT_TRUE(drive.Ok()) << drive.Report();
    ASSERT_FALSE(help.Requests().empty());
    EXPECT_EQ(help.Requests().back().uCommand, (UINT)HELP_CONTEXT);
    EXPECT_EQ(help.Requests().back().dwData, 320u);
}

// 10 subsets of 5000 points: 50,000 cells, more than 65000 bytes of file.
TEST(TextExport, FiftyThousandCellsAreExact)
{
    const int nSubsets = 10, nPoints = 5000;
    HWND h = NewChart(OVOT_GRAPH);
    OVnset(h, OVP_nSUBSETS, nSubsets);
    OVnset(h, OVP_nPOINTS, nPoints);
    OVnset(h, OVP_nPRECISION, 1);
    std::vector<float> y(nSubsets * nPoints);
    // Halves up to 24999.5 are exact in a float, so one decimal prints each without rounding and
    // every cell differs from the others.
    for (size_t i = 0; i < y.size(); ++i)
        y[i] = (float)i / 2;
    OVvset(h, OVP_faYDATA, y.data(), (LONG)y.size());
    OVreinitialize(h);

    std::string expected;
    char sz[32];
    for (int s = 0; s < nSubsets; ++s)
        for (int p = 0; p < nPoints; ++p) {
            snprintf(sz, sizeof sz, "%.1f", y[s * nPoints + p]);
            expected += sz;
            // The last point of a subset ends the row instead of adding a tab. The whole text
            // comes to 377,790 bytes, so Read goes round its 65,536-byte buffer six times.
            expected += p + 1 < nPoints ? "\t" : "\r\n";
        }
    // The longer step timeout is set before any step, to allow for the time this much text takes.
    const Choices dataOnly = [](DialogDriver& d) { d.StepTimeout(20000).Press(kData); };
    ASSERT_EQ(ExportWith(h, FALSE, NULL, dataOnly), 1);
    // Compared inside EXPECT_TRUE so that a failure does not print both huge strings.
    EXPECT_TRUE(clipboard::ReadText() == expected) << "clipboard text differs";
    ScratchFile file("big.txt");
    ASSERT_EQ(ExportWith(h, TRUE, file.Path(), dataOnly), 1);
    EXPECT_TRUE(file.Read() == expected) << "file text differs";
    OVdestroy(h);
}

} // namespace
