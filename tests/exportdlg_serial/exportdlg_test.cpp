// The export dialog driven as the end user would: its controls for each
// format and destination, the opening size, the sizes each unit hands to
// the outputs, the outputs' own bytes and clipboard formats, the refusals
// with their message boxes, help and its contexts.
#include <gtest/gtest.h>
#include <windows.h>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include "framework/helpmap.h"
#include "framework/rbaseent.h"
#include "interface/chartlookup.h"
#include "resources/resource.h"
#include "support/clipboard.h"
#include "support/dialogdriver.h"
#include "support/outputchart.h"
#include "support/pdfprinter.h"
#include "support/winhelpcatcher.h"
#include "ovgraphs.h"

using namespace outputchart;

namespace {

// The driver finds a dialog by its caption, which holds the chart's main title; a test that sets
// another title has to build its own captions, as the printing test does.
const char kCaption[] = "Exporting Export Sample";
const char kTextCaption[] = "Export Export Sample Data";

std::string Text(HWND hDlg, int nId)
{
    // Text longer than the buffer is cut at MAX_PATH - 1 characters.
    char sz[MAX_PATH] = {0};
    GetDlgItemTextA(hDlg, nId, sz, sizeof sz);
    return sz;
}

bool Visible(HWND hDlg, int nId)
{
    // Reads the control's own style bit. IsWindowVisible would also ask for visible parents, and
    // so would mix the dialog's state into the control's.
    return (GetWindowLongA(GetDlgItem(hDlg, nId), GWL_STYLE) & WS_VISIBLE) != 0;
}

bool Enabled(HWND hDlg, int nId)
{
    return IsWindowEnabled(GetDlgItem(hDlg, nId)) != FALSE;
}

bool Checked(HWND hDlg, int nId)
{
    return IsDlgButtonChecked(hDlg, nId) == BST_CHECKED;
}

// Trailing blanks of a caption do not show; the tests compare what does.
std::string Trimmed(std::string s)
{
    // Only blanks at the end go; a caption of nothing but blanks becomes empty.
    while (!s.empty() && s.back() == ' ')
        s.pop_back();
    return s;
}

// A parent window with a chart whose client area is exactly cx x cy.
class WindowedGraph {
public:
    WindowedGraph(int cx, int cy)
    {
        // The parent is never shown, and it has to exist before the chart is made in it.
        m_hParent = CreateWindowA("STATIC", "", WS_POPUP, 0, 0, cx + 200, cy + 200, NULL, NULL, NULL, NULL);
        m_pChart.reset(new Graph(m_hParent));
        RECT rcWindow, rcClient;
        GetWindowRect(*m_pChart, &rcWindow);
        GetClientRect(*m_pChart, &rcClient);
        // A client rectangle starts at 0, so its right and bottom are its width and height. What
        // the window has beyond them is its frame; adding that to the wanted size gives a client
        // area of exactly cx x cy.
        const int dx = (rcWindow.right - rcWindow.left) - rcClient.right;
        const int dy = (rcWindow.bottom - rcWindow.top) - rcClient.bottom;
        SetWindowPos(*m_pChart, NULL, 0, 0, cx + dx, cy + dy, SWP_NOMOVE | SWP_NOZORDER);
    }
    ~WindowedGraph()
    {
        // The chart goes first: destroying the parent also destroys its child windows, and the
        // Graph would be left with the handle of a window that is gone.
        m_pChart.reset();
        DestroyWindow(m_hParent);
    }
    operator HWND() const { return *m_pChart; }
    // The tests compare this with the size they asked for before they rely on the proportions.
    SIZE Client() const
    {
        RECT rc = {};
        GetClientRect(*m_pChart, &rc);
        return SIZE{rc.right, rc.bottom};
    }

private:
    HWND m_hParent;
    std::unique_ptr<Graph> m_pChart;
};

// Answers the next "Error" box with OK, keeping its text.
class ErrorBox {
public:
    ErrorBox() : m_drive("Error")
    {
        // The steps are queued now and run when a box with that caption is up. They hold this
        // object's address, so it has to stay in place and outlive the dialog call.
        m_drive.Do([this] {
            for (HWND h = GetWindow(m_drive.Dialog(), GW_CHILD); h; h = GetWindow(h, GW_HWNDNEXT)) {
                char sz[512] = {0};
                GetWindowTextA(h, sz, sizeof sz);
                // The message text of the box is the static control with the identifier 0xFFFF;
                // the other children, such as the button, are passed over.
                if (GetDlgCtrlID(h) == 0xFFFF)
                    m_text = sz;
            }
            // Kept before the button is pressed, because Seen needs the handle of a box that has
            // already closed.
            m_hBox = m_drive.Dialog();
        });
        m_drive.Press(IDOK);
    }
    // Shown and answered.
    bool Seen() const { return m_hBox && !IsWindow(m_hBox); }
    const std::string& TextShown() const { return m_text; }
    // Lets a test check that every step on the box was carried out.
    DialogDriver& Driver() { return m_drive; }

private:
    DialogDriver m_drive;
    std::string m_text;
    // NULL until the box is up. Seen is therefore false both before the box appears and while it
    // is open, and turns true only once it has been closed.
    HWND m_hBox = NULL;
};

// The export dialog's choices, as the steps that make them.
struct Choice {
    // The format, destination and unit constants are also the identifiers of their radio buttons,
    // so Choose can press them directly.
    int nFormat;
    int nDestination;
    int nUnit;
    // A null size leaves the edit as the dialog filled it; an empty string would clear it.
    const char* pszWidth;
    const char* pszHeight;
};

void Choose(DialogDriver& drive, const Choice& c, const std::string& file = std::string())
{
    // The order matters: the format can move the destination and disable units, and a change of
    // unit rewrites the size edits. The sizes are therefore typed after all three.
    drive.Press(c.nFormat).Press(c.nDestination).Press(c.nUnit);
    if (c.pszWidth)
        drive.SetText(IDC_EX_WIDTH, c.pszWidth);
    if (c.pszHeight)
        drive.SetText(IDC_EX_HEIGHT, c.pszHeight);
    // Comes after the destination, since the name's edit is enabled only while the file
    // destination is checked.
    if (!file.empty())
        drive.SetText(IDC_EX_FILENAME, file);
}

// Runs the export dialog with the choice and Export; 1 from the export.
int ExportWith(HWND hChart, const Choice& c, const std::string& file = std::string())
{
    // The whole run is queued before the launch, because OVlaunchexport comes back only when the
    // dialog has closed.
    DialogDriver drive(kCaption);
    Choose(drive, c, file);
    drive.Press(IDOK);
    const int nResult = OVlaunchexport(hChart);
    EXPECT_TRUE(drive.Ok()) << drive.Report();
    return nResult;
}

// What the dialog shows: enabling, visibility and captions.
struct Shown {
    // The tests fill this struct by position, so a field added or moved here shifts the values in
    // every expected list.
    std::string ok, sizeCaption, unitLabel;
    bool bSizeGroup, bSizeEdits, bUnits;
    bool bClipboard, bFile, bPrinter;      // enabled
    int nDestination;                      // checked
    bool bBrowse, bFileName;               // enabled
    bool bPhysicalUnits;                   // enabled
    bool bNoSizeChecked;
};

Shown Read(HWND h)
{
    Shown s;
    s.ok = Text(h, IDOK);
    // Only this caption is trimmed. The unit label is kept as it is, and for a whole printed page
    // it is expected to be a single blank.
    s.sizeCaption = Trimmed(Text(h, OVUNIT_NOSPECIFICSIZE));
    s.unitLabel = Text(h, IDC_EX_UNITLABEL);
    s.bSizeGroup = Visible(h, IDC_EX_SIZEGROUP);
    // True only if all three are visible. False says that at least one is hidden, not which one
    // and not that all are.
    s.bSizeEdits = Visible(h, IDC_EX_WIDTH) && Visible(h, IDC_EX_HEIGHT) && Visible(h, IDC_EX_WIDTHLABEL);
    s.bUnits = Visible(h, OVUNIT_NOSPECIFICSIZE) && Visible(h, OVUNIT_POINTS);
    s.bClipboard = Enabled(h, OVDEST_CLIPBOARD);
    s.bFile = Enabled(h, OVDEST_FILE);
    s.bPrinter = Enabled(h, OVDEST_PRINTER);
    // The first checked button wins, in this order; 0 means that no destination is checked.
    s.nDestination = Checked(h, OVDEST_CLIPBOARD) ? OVDEST_CLIPBOARD
                     : Checked(h, OVDEST_FILE)    ? OVDEST_FILE
                     : Checked(h, OVDEST_PRINTER) ? OVDEST_PRINTER
                                                  : 0;
    s.bBrowse = Enabled(h, IDC_EX_BROWSE);
    s.bFileName = Enabled(h, IDC_EX_FILENAME);
    // Like the visible groups, true only when all three units are enabled.
    s.bPhysicalUnits = Enabled(h, OVUNIT_MILLIMETERS) && Enabled(h, OVUNIT_INCHES) && Enabled(h, OVUNIT_POINTS);
    s.bNoSizeChecked = Checked(h, OVUNIT_NOSPECIFICSIZE);
    return s;
}

void ExpectShown(const Shown& want, const Shown& got)
{
    // Expectations and not assertions, so one run shows every control that differs. Failures are
    // reported at these lines, which is why tests with several cases add a trace with the case's
    // name.
    EXPECT_EQ(got.ok, want.ok);
    EXPECT_EQ(got.sizeCaption, want.sizeCaption);
    EXPECT_EQ(got.unitLabel, want.unitLabel);
    EXPECT_EQ(got.bSizeGroup, want.bSizeGroup);
    EXPECT_EQ(got.bSizeEdits, want.bSizeEdits);
    EXPECT_EQ(got.bUnits, want.bUnits);
    EXPECT_EQ(got.bClipboard, want.bClipboard);
    EXPECT_EQ(got.bFile, want.bFile);
    EXPECT_EQ(got.bPrinter, want.bPrinter);
    EXPECT_EQ(got.nDestination, want.nDestination);
    EXPECT_EQ(got.bBrowse, want.bBrowse);
    EXPECT_EQ(got.bFileName, want.bFileName);
    EXPECT_EQ(got.bPhysicalUnits, want.bPhysicalUnits);
    EXPECT_EQ(got.bNoSizeChecked, want.bNoSizeChecked);
}

TEST(ExportDialogTest, ItOpensOnMetafileClipboardAndTheClientsProportions)
{
    WindowedGraph chart(400, 300);
    ASSERT_EQ(chart.Client().cx, 400);
    ASSERT_EQ(chart.Client().cy, 300);
    std::string width, height, title;
    bool bEmbeddedVisible = true, bMeta = false, bClip = false, bNoSize = false;
    DialogDriver drive(kCaption);
    // The controls exist only while the dialog runs, so everything is read into locals from inside
    // a queued step and most of it is compared after the launch returns.
    drive.Do([&] {
        HWND h = drive.Dialog();
        width = Text(h, IDC_EX_WIDTH);
        height = Text(h, IDC_EX_HEIGHT);
        bEmbeddedVisible = Visible(h, OVEXPORT_EMBEDDED);
        bMeta = Checked(h, OVEXPORT_METAFILE);
        bClip = Checked(h, OVDEST_CLIPBOARD);
        bNoSize = Checked(h, OVUNIT_NOSPECIFICSIZE);
        ExpectShown({"Export", "No Specific Size", "Units", true, true, true, true, true, true, OVDEST_CLIPBOARD,
                     false, false, true, true},
                    Read(h));
    });
    drive.Press(IDCANCEL);
    // Cancel also gives 1, so this result does not tell whether anything was exported.
    EXPECT_EQ(OVlaunchexport(chart), 1);
    EXPECT_TRUE(drive.Ok()) << drive.Report();
    EXPECT_EQ(width, "1000");
    // The height is compared as text, so a difference of one counts: it is 749 here, although 300
    // / 400 of 1000 is 750.
    EXPECT_EQ(height, "749");
    EXPECT_FALSE(bEmbeddedVisible);
    EXPECT_TRUE(bMeta && bClip && bNoSize);
}

TEST(ExportDialogTest, TheOpeningHeightFollowsTheClientsProportions)
{
    // The first two sizes have the same 4 to 3 proportions but open at 750 and 749. The upright
    // one gives 1000 * 400 / 300 = 1333.3, shown as 1333.
    struct Case {
        int cx, cy;
        const char* pszHeight;
    } const aCases[] = {{640, 480, "750"}, {800, 600, "749"}, {300, 400, "1333"}};
    for (const Case& c : aCases) {
        SCOPED_TRACE(testing::Message() << c.cx << " x " << c.cy);
        WindowedGraph chart(c.cx, c.cy);
        // If the window did not get the wanted size, the expected height would be for other
        // proportions.
        ASSERT_EQ(chart.Client().cx, c.cx);
        std::string width, height;
        DialogDriver drive(kCaption);
        drive.Do([&] {
            width = Text(drive.Dialog(), IDC_EX_WIDTH);
            height = Text(drive.Dialog(), IDC_EX_HEIGHT);
        });
        drive.Press(IDCANCEL);
        EXPECT_EQ(OVlaunchexport(chart), 1);
        EXPECT_TRUE(drive.Ok()) << drive.Report();
        EXPECT_EQ(width, "1000");
        EXPECT_EQ(height, c.pszHeight);
    }
}

// A windowless chart has no client width to take proportions from.
TEST(ExportDialogTest, AWindowlessChartOpensAtASquareAndOpensWhateverItAllows)
{
    Graph chart;
    // Exporting is switched off for the chart, and a direct launch still opens the dialog.
    OVnset(chart, OVP_nALLOWEXPORTING, 0);
    std::string width, height;
    DialogDriver drive(kCaption);
    drive.Do([&] {
        width = Text(drive.Dialog(), IDC_EX_WIDTH);
        height = Text(drive.Dialog(), IDC_EX_HEIGHT);
    });
    drive.Press(IDCANCEL);
    EXPECT_EQ(OVlaunchexport(chart), 1);
    EXPECT_TRUE(drive.Ok()) << drive.Report();
    EXPECT_EQ(width, "1000");
    EXPECT_EQ(height, "1000");
}

TEST(ExportDialogTest, TheControlsFollowTheFormatAndTheDestination)
{
    // The steps build on each other: each one starts from the state the step before it left.
    // Moving or removing a step changes what the later ones should show.
    struct Step {
        const char* pszName;
        int nPress;
        Shown want;
    } const aSteps[] = {
        {"printer", OVDEST_PRINTER,
         {"Print...", "Full Page", " ", true, false, true, true, true, true, OVDEST_PRINTER, false, false, true, true}},
        {"printer, inches", OVUNIT_INCHES,
         {"Print...", "Full Page", "Inches", true, true, true, true, true, true, OVDEST_PRINTER, false, false, true,
          false}},
        {"bitmap moves the printer to a file", OVEXPORT_BITMAP,
         {"Export", "Pixels", "Pixels", true, true, true, true, true, false, OVDEST_FILE, true, true, false, true}},
        {"text", OVEXPORT_TEXTDATA,
         {"Export...", "Pixels", "Pixels", false, false, false, true, true, false, OVDEST_FILE, true, true, false,
          true}},
        {"text to the clipboard", OVDEST_CLIPBOARD,
         {"Export...", "Pixels", "Pixels", false, false, false, true, true, false, OVDEST_CLIPBOARD, false, false,
          false, true}},
        {"metafile again", OVEXPORT_METAFILE,
         {"Export", "No Specific Size", "Units", true, true, true, true, true, true, OVDEST_CLIPBOARD, false, false,
          true, true}},
        {"millimetres", OVUNIT_MILLIMETERS,
         {"Export", "No Specific Size", "Millimeters", true, true, true, true, true, true, OVDEST_CLIPBOARD, false,
          false, true, false}},
        {"points to a file", OVUNIT_POINTS,
         {"Export", "No Specific Size", "Points", true, true, true, true, true, true, OVDEST_CLIPBOARD, false, false,
          true, false}},
    };
    Graph chart;
    // Given its full size before the steps are queued, because they write to got[i] later, while
    // the dialog runs.
    std::vector<Shown> got(sizeof aSteps / sizeof aSteps[0]);
    DialogDriver drive(kCaption);
    // The index is captured by value: the steps run after this loop has ended, when a reference to
    // i would no longer be valid.
    for (size_t i = 0; i < got.size(); ++i)
        drive.Press(aSteps[i].nPress).Do([&, i] { got[i] = Read(drive.Dialog()); });
    drive.Press(IDCANCEL);
    EXPECT_EQ(OVlaunchexport(chart), 1);
    // Stops here if a step did not run, since its entry in got would not hold anything read from
    // the dialog.
    ASSERT_TRUE(drive.Ok()) << drive.Report();
    for (size_t i = 0; i < got.size(); ++i) {
        SCOPED_TRACE(aSteps[i].pszName);
        ExpectShown(aSteps[i].want, got[i]);
    }
}

// The size each unit hands to the metafile picture, in hundredths of a millimetre.
TEST(ExportDialogTest, EachUnitGivesTheOutputItsSize)
{
    // An inch is 2540 hundredths, so 2 x 1.5 gives 5080 x 3810, and a millimetre is 100. Fractions
    // are cut: 72 points come to just under 2540 and give 2539. Without a specific size only the
    // proportions are kept and the scale varies: 5 x 4 becomes 5000 x 4000, while 1000 x 1000
    // stays as it is.
    struct Case {
        int nUnit;
        const char *pszWidth, *pszHeight;
        LONG xExt, yExt;
    } const aCases[] = {
        {OVUNIT_NOSPECIFICSIZE, "1000", "749", 10000, 7490},
        {OVUNIT_NOSPECIFICSIZE, "1000", "1000", 1000, 1000},
        {OVUNIT_NOSPECIFICSIZE, "5", "4", 5000, 4000},
        {OVUNIT_NOSPECIFICSIZE, "3000", "300", 30000, 3000},   // a ratio of exactly 10
        {OVUNIT_NOSPECIFICSIZE, "1", "3", 1000, 3000},         // 0.33333334 is not below the least
        {OVUNIT_INCHES, "2", "1.5", 5080, 3810},
        {OVUNIT_MILLIMETERS, "100", "50", 10000, 5000},
        {OVUNIT_MILLIMETERS, "25.4", "30", 2539, 3000},         // the single-precision 25.4 times 100
        {OVUNIT_POINTS, "72", "144", 2539, 5079},               // times 35.27777 in single precision
    };
    Graph chart;
    for (const Case& c : aCases) {
        SCOPED_TRACE(testing::Message() << c.nUnit << ": " << c.pszWidth << " x " << c.pszHeight);
        // Replaces the picture of the case before, so that a failed export cannot pass with an old
        // result.
        ASSERT_TRUE(clipboard::SeedText("before"));
        EXPECT_EQ(ExportWith(chart, {OVEXPORT_METAFILE, OVDEST_CLIPBOARD, c.nUnit, c.pszWidth, c.pszHeight}), 1);
        std::vector<BYTE> bits;
        // The picture's header carries the size under test; the metafile bits are read along with
        // it but not compared here.
        METAFILEPICT pict = {};
        ASSERT_TRUE(clipboard::Read(CF_METAFILEPICT, &bits, &pict));
        EXPECT_EQ(pict.xExt, c.xExt);
        EXPECT_EQ(pict.yExt, c.yExt);
    }
}

TEST(ExportDialogTest, TheOpeningSizeOfTheClientGoesOutAsTheHundredfoldProportions)
{
    WindowedGraph chart(400, 300);
    ASSERT_TRUE(clipboard::SeedText("before"));
    // Null sizes leave the edits at their opening 1000 x 749, so this covers the path where the
    // user types nothing.
    EXPECT_EQ(ExportWith(chart, {OVEXPORT_METAFILE, OVDEST_CLIPBOARD, OVUNIT_NOSPECIFICSIZE, nullptr, nullptr}), 1);
    METAFILEPICT pict = {};
    std::vector<BYTE> bits;
    ASSERT_TRUE(clipboard::Read(CF_METAFILEPICT, &bits, &pict));
    EXPECT_EQ(pict.xExt, 10000);
    EXPECT_EQ(pict.yExt, 7490);
}

// Each file the dialog writes holds the bytes its output writes for the converted size.
TEST(ExportDialogTest, FilesHoldWhatTheirOutputsWrite)
{
    ScratchFolder folder;
    Graph chart;
    // Both names are used for the metafile and again for the bitmap; the second pair of exports
    // overwrites the first.
    const std::string viaDialog = folder.Path("dialog.out");
    const std::string direct = folder.Path("direct.out");

    // The direct call takes hundredths of a millimetre, so 10 x 5 inches are 10 * 2540 = 25400 and
    // 5 * 2540 = 12700.
    SIZE meta = {25400, 12700};
    ASSERT_EQ(ExportWith(chart, {OVEXPORT_METAFILE, OVDEST_FILE, OVUNIT_INCHES, "10", "5"}, viaDialog), 1);
    ASSERT_EQ(OVcopymetatofile(chart, &meta, direct.c_str()), 1);
    // Two empty files would compare equal, so the dialog's file has to hold something first.
    EXPECT_FALSE(ReadFileBytes(viaDialog).empty());
    EXPECT_EQ(ReadFileBytes(viaDialog), ReadFileBytes(direct));

    // Bitmap sizes are pixels and go to the output unchanged.
    SIZE bitmap = {400, 300};
    ASSERT_EQ(ExportWith(chart, {OVEXPORT_BITMAP, OVDEST_FILE, OVUNIT_NOSPECIFICSIZE, "400", "300"}, viaDialog), 1);
    ASSERT_EQ(OVcopybitmaptofile(chart, &bitmap, direct.c_str()), 1);
    const std::vector<BYTE> bytes = ReadFileBytes(viaDialog);
    // Guards the look at the first byte below; a Windows bitmap file starts with the letters BM.
    ASSERT_GT(bytes.size(), 2u);
    EXPECT_EQ(bytes[0], 'B');
    EXPECT_EQ(bytes, ReadFileBytes(direct));
}

TEST(ExportDialogTest, TheBitmapGoesToTheClipboardAtItsPixelSize)
{
    Graph chart;
    ASSERT_TRUE(clipboard::SeedText("before"));
    ASSERT_EQ(ExportWith(chart, {OVEXPORT_BITMAP, OVDEST_CLIPBOARD, OVUNIT_NOSPECIFICSIZE, "320", "200"}), 1);
    // Opened only after the export, which needs the clipboard for itself. GetClipboardData works
    // while the clipboard is open, and the session keeps it open to the end of the test.
    clipboard::Session session;
    ASSERT_TRUE(session.IsOpen());
    // The handle stays the clipboard's property, so it is read here and not deleted.
    HBITMAP hBitmap = (HBITMAP)GetClipboardData(CF_BITMAP);
    ASSERT_NE(hBitmap, (HBITMAP)NULL);
    BITMAP bm = {};
    ASSERT_TRUE(GetObjectA(hBitmap, sizeof bm, &bm));
    EXPECT_EQ(bm.bmWidth, 320);
    EXPECT_EQ(bm.bmHeight, 200);
    // The seeded text is gone, so the export emptied the clipboard before it put the bitmap there.
    EXPECT_FALSE(IsClipboardFormatAvailable(CF_TEXT));
}

// The text export runs its own dialog; the export dialog gives it only the
// destination and the file name.
TEST(ExportDialogTest, TextGoesThroughTheTextExportToTheClipboardOrAFile)
{
    ScratchFolder folder;
    Graph chart;
    const std::string viaDialog = folder.Path("dialog.txt");
    const std::string direct = folder.Path("direct.txt");
    {
        // The text dialog opens from inside the export dialog's run, so its driver has to be
        // waiting before ExportWith starts.
        DialogDriver text(kTextCaption);
        text.Press(IDOK);
        // The unit buttons are hidden for text, so the third place repeats the destination;
        // pressing that button twice changes nothing.
        ASSERT_EQ(ExportWith(chart, {OVEXPORT_TEXTDATA, OVDEST_FILE, OVDEST_FILE, nullptr, nullptr}, viaDialog), 1);
        EXPECT_TRUE(text.Ok()) << text.Report();
    }
    {
        DialogDriver text(kTextCaption);
        text.Press(IDOK);
        // Called directly, the text export returns the button that closed its dialog, not the 1 of
        // OVlaunchexport.
        ASSERT_EQ(OVlaunchtextexport(chart, 1, direct.c_str()), IDOK);
        EXPECT_TRUE(text.Ok()) << text.Report();
    }
    const std::vector<BYTE> file = ReadFileBytes(viaDialog);
    // Keeps two empty files from passing as equal.
    EXPECT_FALSE(file.empty());
    EXPECT_EQ(file, ReadFileBytes(direct));
    {
        ASSERT_TRUE(clipboard::SeedText("before"));
        DialogDriver text(kTextCaption);
        text.Press(IDOK);
        ASSERT_EQ(ExportWith(chart, {OVEXPORT_TEXTDATA, OVDEST_CLIPBOARD, OVDEST_CLIPBOARD, nullptr, nullptr}), 1);
        EXPECT_TRUE(text.Ok()) << text.Report();
    }
    EXPECT_EQ(clipboard::ReadText(), std::string(file.begin(), file.end()));
}

TEST(ExportDialogTest, CancelExportsNothing)
{
    Graph chart;
    // The seeded text is the real evidence of this test, as OVlaunchexport returns 1 for a
    // cancelled dialog too.
    ASSERT_TRUE(clipboard::SeedText("before"));
    DialogDriver drive(kCaption);
    drive.Press(IDCANCEL);
    EXPECT_EQ(OVlaunchexport(chart), 1);
    EXPECT_TRUE(drive.Ok()) << drive.Report();
    EXPECT_EQ(clipboard::ReadText(), "before");
}

// Each refusal shows its message; the dialog stays open, and nothing is exported.
TEST(ExportDialogTest, RefusedSizesAndAMissingNameShowTheirMessages)
{
    // Size limits come with their units: 31 and 2001 pixels are refused for a bitmap. The
    // proportions are limited as well: 1000 / 99 is above 10 and too wide, 1000 / 3001 is below a
    // third and too tall, and 2000 x 100 fails by its ratio of 20 with both sides in range. The
    // text nan is taken as a number and refused by the range message.
    struct Case {
        Choice choice;
        UINT nText;
    } const aCases[] = {
        {{OVEXPORT_BITMAP, OVDEST_CLIPBOARD, OVUNIT_NOSPECIFICSIZE, "31", "300"}, OVMSG_BITMAPSIZE},
        {{OVEXPORT_BITMAP, OVDEST_CLIPBOARD, OVUNIT_NOSPECIFICSIZE, "300", "2001"}, OVMSG_BITMAPSIZE},
        {{OVEXPORT_METAFILE, OVDEST_CLIPBOARD, OVUNIT_NOSPECIFICSIZE, "0", "100"}, OVMSG_UNITSSIZE},
        {{OVEXPORT_METAFILE, OVDEST_CLIPBOARD, OVUNIT_NOSPECIFICSIZE, "10001", "5000"}, OVMSG_UNITSSIZE},
        {{OVEXPORT_METAFILE, OVDEST_CLIPBOARD, OVUNIT_NOSPECIFICSIZE, "nan", "5000"}, OVMSG_UNITSSIZE},
        {{OVEXPORT_METAFILE, OVDEST_CLIPBOARD, OVUNIT_INCHES, "0.5", "1"}, OVMSG_INCHESSIZE},
        {{OVEXPORT_METAFILE, OVDEST_CLIPBOARD, OVUNIT_INCHES, "5", "18"}, OVMSG_INCHESSIZE},
        {{OVEXPORT_METAFILE, OVDEST_CLIPBOARD, OVUNIT_MILLIMETERS, "24", "100"}, OVMSG_MILLIMETERSSIZE},
        {{OVEXPORT_METAFILE, OVDEST_CLIPBOARD, OVUNIT_MILLIMETERS, "100", "433"}, OVMSG_MILLIMETERSSIZE},
        {{OVEXPORT_METAFILE, OVDEST_CLIPBOARD, OVUNIT_POINTS, "71", "100"}, OVMSG_POINTSSIZE},
        {{OVEXPORT_METAFILE, OVDEST_CLIPBOARD, OVUNIT_POINTS, "100", "1225"}, OVMSG_POINTSSIZE},
        {{OVEXPORT_METAFILE, OVDEST_CLIPBOARD, OVUNIT_NOSPECIFICSIZE, "1000", "99"}, OVMSG_RATIOTOOWIDE},
        {{OVEXPORT_METAFILE, OVDEST_CLIPBOARD, OVUNIT_NOSPECIFICSIZE, "1000", "3001"}, OVMSG_RATIOTOOTALL},
        {{OVEXPORT_BITMAP, OVDEST_CLIPBOARD, OVUNIT_NOSPECIFICSIZE, "2000", "100"}, OVMSG_RATIOTOOWIDE},
        // A whole page takes no size, yet the hidden edits are still checked.
        {{OVEXPORT_METAFILE, OVDEST_PRINTER, OVUNIT_NOSPECIFICSIZE, "0", "100"}, OVMSG_UNITSSIZE},
        {{OVEXPORT_METAFILE, OVDEST_FILE, OVUNIT_NOSPECIFICSIZE, nullptr, nullptr}, OVMSG_FILENAMEREQUIRED},
        {{OVEXPORT_TEXTDATA, OVDEST_FILE, OVDEST_FILE, "0", "0"}, OVMSG_FILENAMEREQUIRED},
    };
    Graph chart;
    for (const Case& c : aCases) {
        SCOPED_TRACE(testing::Message() << c.nText << ": " << (c.choice.pszWidth ? c.choice.pszWidth : "-") << " x "
                                        << (c.choice.pszHeight ? c.choice.pszHeight : "-"));
        char szWant[512] = {0};
        // The expected message is loaded from the string table by its identifier, so a change of
        // its wording needs no change here.
        LoadStringA(GetModuleHandleA(NULL), c.nText, szWant, sizeof szWant);
        ASSERT_TRUE(clipboard::SeedText("before"));
        // This driver and the dialog's wait at the same time: the box opens while the dialog is
        // still handling its Export button.
        ErrorBox error;
        bool bStillOpen = false;
        int nFocus = 0;
        DialogDriver drive(kCaption);
        Choose(drive, c.choice);
        // The wait holds the later steps back until the box has been answered. Without it the
        // focus and the dialog could be looked at while the box is still up.
        drive.Press(IDOK)
            .WaitUntil([&] { return error.Seen(); })
            .Do([&] {
                bStillOpen = IsWindow(drive.Dialog()) && IsWindowVisible(drive.Dialog());
                nFocus = GetDlgCtrlID(GetFocus());
            })
            .Press(IDCANCEL);
        // Ends through the queued Cancel: a refused export does not close the dialog.
        EXPECT_EQ(OVlaunchexport(chart), 1);
        EXPECT_TRUE(drive.Ok()) << drive.Report();
        EXPECT_TRUE(error.Driver().Ok()) << error.Driver().Report();
        EXPECT_EQ(error.TextShown(), szWant);
        EXPECT_TRUE(bStillOpen);
        // A refused size puts the focus on the width even when the height is the wrong one, as
        // with 300 x 2001. No particular focus is expected for a missing file name.
        if (c.nText != OVMSG_FILENAMEREQUIRED) {
            EXPECT_EQ(nFocus, IDC_EX_WIDTH);
        }
        EXPECT_EQ(clipboard::ReadText(), "before");
    }
}

TEST(ExportDialogTest, TheEdgesOfTheBitmapRangeAreAccepted)
{
    Graph chart;
    // Together with the refused 31 and 2001 this fixes the range at 32 to 2000, both included.
    for (const char* psz : {"32", "2000"}) {
        SCOPED_TRACE(psz);
        ASSERT_TRUE(clipboard::SeedText("before"));
        ASSERT_EQ(ExportWith(chart, {OVEXPORT_BITMAP, OVDEST_CLIPBOARD, OVUNIT_NOSPECIFICSIZE, psz, psz}), 1);
        // Lives for one pass of the loop, so the clipboard is closed again before the next pass
        // seeds it.
        clipboard::Session session;
        HBITMAP hBitmap = (HBITMAP)GetClipboardData(CF_BITMAP);
        BITMAP bm = {};
        // The handle is NULL if no bitmap was put there; it is tested before GetObjectA is asked
        // for the size.
        ASSERT_TRUE(hBitmap && GetObjectA(hBitmap, sizeof bm, &bm));
        EXPECT_EQ(bm.bmWidth, std::atoi(psz));
    }
}

TEST(ExportDialogTest, ATextThatIsNoNumberIsRefusedByTheDataExchange)
{
    Graph chart;
    std::string text;
    HWND hBox = NULL;
    // This box comes up under the library's file name and not as "Error", so ErrorBox would not
    // find it.
    DialogDriver box("ovgrap32.dll");
    box.Do([&] {
        char sz[256] = {0};
        GetDlgItemTextA(box.Dialog(), 0xFFFF, sz, sizeof sz);
        text = sz;
        // Kept so that the dialog's steps can wait until this box has closed.
        hBox = box.Dialog();
    });
    box.Press(IDOK);
    int nFocus = 0;
    DialogDriver drive(kCaption);
    // The text begins with valid digits; the x after them is enough to have it refused. The width
    // keeps its opening value.
    drive.SetText(IDC_EX_HEIGHT, " 12x")
        .Press(IDOK)
        .WaitUntil([&] { return hBox && !IsWindow(hBox); })
        .Do([&] { nFocus = GetDlgCtrlID(GetFocus()); })
        .Press(IDCANCEL);
    EXPECT_EQ(OVlaunchexport(chart), 1);
    EXPECT_TRUE(drive.Ok()) << drive.Report();
    EXPECT_TRUE(box.Ok()) << box.Report();
    EXPECT_EQ(text, "Please enter a number.");
    // The focus returns to the edit that holds the bad text, unlike a refused range, which goes to
    // the width.
    EXPECT_EQ(nFocus, IDC_EX_HEIGHT);
}

// A size typed in one unit is kept in inches when its edit loses the focus,
// and another unit shows it.
TEST(ExportDialogTest, ASizeTypedInOneUnitShowsInTheNext)
{
    Graph chart;
    std::string inches, points, inchesHeight;
    DialogDriver drive(kCaption);
    // The focus moves into the width and then out to a button, because it is the loss of the focus
    // that stores the size. 100 mm are 100 / 25.4 = 3.937008 inches, and 50.8 mm are 2 inches or 2
    // * 72 = 144 points.
    drive.Press(OVUNIT_MILLIMETERS)
        .SetText(IDC_EX_WIDTH, "100")
        .SetText(IDC_EX_HEIGHT, "50.8")
        .Do([&] {
            SetFocus(GetDlgItem(drive.Dialog(), IDC_EX_WIDTH));
            SetFocus(GetDlgItem(drive.Dialog(), OVUNIT_MILLIMETERS));
        })
        .Press(OVUNIT_INCHES)
        .Do([&] {
            inches = Text(drive.Dialog(), IDC_EX_WIDTH);
            inchesHeight = Text(drive.Dialog(), IDC_EX_HEIGHT);
        })
        .Press(OVUNIT_POINTS)
        .Do([&] { points = Text(drive.Dialog(), IDC_EX_HEIGHT); })
        .Press(IDCANCEL);
    EXPECT_EQ(OVlaunchexport(chart), 1);
    EXPECT_TRUE(drive.Ok()) << drive.Report();
    EXPECT_EQ(inches, "3.937008");
    // Compared as numbers, since only the value matters here and not how many digits the edit
    // shows.
    EXPECT_DOUBLE_EQ(std::atof(inchesHeight.c_str()), 2.0);
    EXPECT_DOUBLE_EQ(std::atof(points.c_str()), 144.0);
}

// Browse opens the library's file dialog with the format's file types; the
// chosen path becomes the export's file.
TEST(ExportDialogTest, BrowseChoosesTheFileThroughTheFileDialog)
{
    ScratchFolder folder;
    Graph chart;
    char szSaved[MAX_PATH] = {0};
    // The current directory belongs to the whole process, so it is saved here and put back after
    // the dialog has closed.
    GetCurrentDirectoryA(sizeof szSaved, szSaved);
    // The name typed into the file dialog has no folder, so it lands in the current directory,
    // which is made the scratch folder.
    ASSERT_TRUE(SetCurrentDirectoryA(folder.Path("").c_str()));
    std::string firstType, shownName;
    DialogDriver files("Save As");
    files.Do([&] {
        char sz[MAX_PATH] = {0};
        SendDlgItemMessageA(files.Dialog(), IDC_FS_FILETYPE, CB_GETLBTEXT, 0, (LPARAM)sz);
        firstType = sz;
    });
    // Typed without an extension; the path that comes back is expected to end in the bitmap's
    // .bmp.
    files.SetText(IDC_FS_FILENAME, "chosen").Press(IDOK);
    DialogDriver drive(kCaption);
    // The format is chosen before Browse, because it decides which file types the file dialog
    // lists. The later steps wait until the file dialog's own steps are done.
    drive.Press(OVEXPORT_BITMAP)
        .Press(OVDEST_FILE)
        .SetText(IDC_EX_WIDTH, "200")
        .SetText(IDC_EX_HEIGHT, "100")
        .Press(IDC_EX_BROWSE)
        .WaitUntil([&] { return files.Ok(); })
        .Do([&] { shownName = Text(drive.Dialog(), IDC_EX_FILENAME); })
        .Press(IDOK);
    EXPECT_EQ(OVlaunchexport(chart), 1);
    // Put back before the checks, so that a failed assertion cannot skip it, and before the
    // scratch folder goes, as Windows does not remove a current directory.
    SetCurrentDirectoryA(szSaved);
    EXPECT_TRUE(drive.Ok()) << drive.Report();
    EXPECT_TRUE(files.Ok()) << files.Report();
    EXPECT_EQ(firstType, "Bitmaps (*.bmp;*.dib)");
    const std::vector<BYTE> bytes = ReadFileBytes(shownName);
    ASSERT_GT(bytes.size(), 2u);
    EXPECT_EQ(bytes[0], 'B');
    EXPECT_NE(shownName.find("chosen.bmp"), std::string::npos) << shownName;
}

// Clicking into the file name opens the file dialog at once; cancelled, the
// name stays empty and Export asks for one.
TEST(ExportDialogTest, ClickingIntoTheNameOpensTheFileDialog)
{
    Graph chart;
    ErrorBox error;
    DialogDriver files("Save As");
    // Queued before the focus moves, since the file dialog opens in the middle of that step.
    files.Press(IDCANCEL);
    DialogDriver drive(kCaption);
    // Setting the focus stands for the click. Export is pressed only when the file dialog is done,
    // and Cancel only when the error box has been answered; pressed earlier, they would meet a
    // dialog that is still waiting on another one.
    drive.Press(OVDEST_FILE)
        .Do([&] { SetFocus(GetDlgItem(drive.Dialog(), IDC_EX_FILENAME)); })
        .WaitUntil([&] { return files.Ok(); })
        .Press(IDOK)
        .WaitUntil([&] { return error.Seen(); })
        .Press(IDCANCEL);
    EXPECT_EQ(OVlaunchexport(chart), 1);
    EXPECT_TRUE(drive.Ok()) << drive.Report();
    EXPECT_TRUE(files.Ok()) << files.Report();
    char szWant[256] = {0};
    LoadStringA(GetModuleHandleA(NULL), OVMSG_FILENAMEREQUIRED, szWant, sizeof szWant);
    EXPECT_EQ(error.TextShown(), szWant);
}

TEST(ExportDialogTest, HelpOpensTheExportContextAndTheContextsGoWithTheDialog)
{
    // In place before the dialog opens, so that the help request is recorded.
    WinHelpCatcher catcher;
    Graph chart;
    WORD wDialog = 0, wWidth = 0;
    HWND hDlg = NULL, hWidth = NULL;
    DialogDriver drive(kCaption);
    // Handles and contexts are taken while the dialog lives; the handles are used again below,
    // after it has closed.
    drive.Do([&] {
        hDlg = drive.Dialog();
        hWidth = GetDlgItem(hDlg, IDC_EX_WIDTH);
        g_pHelpContextMap->Lookup(hDlg, wDialog);
        g_pHelpContextMap->Lookup(hWidth, wWidth);
    });
    drive.Press(IDC_EX_HELP).WaitUntil([&] { return !catcher.Requests().empty(); }).Press(IDOK);
    EXPECT_EQ(OVlaunchexport(chart), 1);
    EXPECT_TRUE(drive.Ok()) << drive.Report();
    EXPECT_EQ(wDialog, OVHELP_EXPORT);
    // The controls carry the dialog's own context, so help asked from the width edit leads to the
    // same topic.
    EXPECT_EQ(wWidth, OVHELP_EXPORT);
    ASSERT_FALSE(catcher.Requests().empty());
    EXPECT_EQ(catcher.Requests()[0].uCommand, (UINT)HELP_CONTEXT);
    EXPECT_EQ(catcher.Requests()[0].dwData, (DWORD)OVHELP_EXPORT);
    WORD w = 0;
    // The entries have to go with their windows: Windows can give an old handle to a new window,
    // which would then find the export context.
    EXPECT_FALSE(g_pHelpContextMap->Lookup(hDlg, w));
    EXPECT_FALSE(g_pHelpContextMap->Lookup(hWidth, w));
}

// The printer destination with a whole page goes to the print run: its
// options dialog, then one page on the PDF printer.
TEST(ExportDialogTest, ThePrinterDestinationPrintsAPage)
{
    OV_REQUIRE_PDF_PRINTER();
    const char kTitle[] = "OvExportPrint";
    // Jobs are found by their title, so one left by an earlier run could be taken for this one.
    pdfprinter::RemoveJobs(kTitle);
    Graph chart;
    OVszset(chart, OVP_szMAINTITLE, kTitle);
    // The title just set appears in both captions, so neither dialog can be found under kCaption.
    // The print driver waits first, as its dialog opens from inside the export.
    DialogDriver print(std::string("Printing ") + kTitle);
    print.Press(IDOK);
    DialogDriver drive(std::string("Exporting ") + kTitle);
    drive.Press(OVDEST_PRINTER).Press(IDOK);
    EXPECT_EQ(OVlaunchexport(chart), 1);
    EXPECT_TRUE(drive.Ok()) << drive.Report();
    EXPECT_TRUE(print.Ok()) << print.Report();
    const std::string pdf = pdfprinter::WaitForJob(kTitle);
    // Without a file there are no pages to count, so the test stops here.
    ASSERT_FALSE(pdf.empty());
    EXPECT_EQ(pdfprinter::PageCount(pdf), 1);
    // Keeps the printed file after a failure, so that it can be looked at.
    pdfprinter::RemoveJobsIfPassed(kTitle);
}

// The embedded-object radio stays hidden; checked all the same, it keeps to
// the clipboard and the package goes there.
TEST(ExportDialogTest, TheHiddenEmbeddedObjectKeepsToTheClipboard)
{
    Graph chart;
    ASSERT_TRUE(clipboard::SeedText("before"));
    Shown shown;
    DialogDriver drive(kCaption);
    // The printer is chosen first so that there is a destination to move away from. The metafile
    // button is cleared by hand, as CheckDlgButton changes one button only and two formats would
    // otherwise be checked.
    drive.Press(OVDEST_PRINTER)
        .Do([&] { CheckDlgButton(drive.Dialog(), OVEXPORT_METAFILE, BST_UNCHECKED); })
        .Check(OVEXPORT_EMBEDDED)
        .Do([&] { shown = Read(drive.Dialog()); })
        .Press(IDOK);
    EXPECT_EQ(OVlaunchexport(chart), 1);
    EXPECT_TRUE(drive.Ok()) << drive.Report();
    // File and printer are now disabled, and the check has moved from the printer to the
    // clipboard.
    ExpectShown({"Export", "No Specific Size", "Units", true, true, true, true, false, false, OVDEST_CLIPBOARD, false,
                 false, true, true},
                shown);
    // Registering a name again gives the same number, so this finds the export's own format. Zero
    // means that the registration failed, and the next check would then say nothing.
    EXPECT_NE(RegisterClipboardFormatA("Native"), 0u);
    EXPECT_TRUE(IsClipboardFormatAvailable(RegisterClipboardFormatA("Native")));
    EXPECT_TRUE(IsClipboardFormatAvailable(RegisterClipboardFormatA("OwnerLink")));
    // The seeded text is gone, so the clipboard holds the export and not a mix of both.
    EXPECT_FALSE(IsClipboardFormatAvailable(CF_TEXT));
}

} // namespace
