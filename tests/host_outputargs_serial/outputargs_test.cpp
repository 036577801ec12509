// The output exports' argument checks at the host's door: each refusal gives 0
// and its diagnostic; sizes that pass make no diagnostic.
#include <gtest/gtest.h>
#include <windows.h>
#include <functional>
#include <string>
#include "support/debugoutput.h"
#include "support/dialogdriver.h"
#include "ovgraphs.h"

namespace {

// Calls the output functions with good and bad arguments and judges them by the debugger text each
// call produces. The fixture keeps one windowless chart with debug output on, and its helper
// isolates the text of a single call and checks the refusal's result. A table of sizes is run
// through four outputs. The other tests fix the order of the checks by getting more than one thing
// wrong at once: size before name, and permission before size.
const char kDimension[] = "OVGRAPHS.DLL Illegal export dimension.";
const char kAspect[] = "OVGRAPHS.DLL Illegal export aspect ratio.";
const char kNullName[] = "OVGRAPHS.DLL Null pointer to lpszFilename.";
const char kBitmapSize[] = "OVGRAPHS.DLL Invalid export bitmap dimensions.";

class OutputArguments : public ::testing::Test {
protected:
    void SetUp() override
    {
        const RECT rc = {0, 0, 300, 200};
        // No parent is given, which makes the chart windowless.
        m_hChart = OVcreate(OVOT_GRAPH, 0, &rc, NULL, 1);
        ASSERT_NE(m_hChart, (HWND)NULL);
        OVnset(m_hChart, OVP_nDEBUGOUTPUT, 1);
        // Nothing pending: an output that renders has no forced re-initialisation to report.
        ASSERT_TRUE(OVreinitialize(m_hChart));
    }
    void TearDown() override
    {
        // The property needs a live handle, so it is reset before the chart is destroyed.
        OVnset(m_hChart, OVP_nDEBUGOUTPUT, 0);
        OVdestroy(m_hChart);
    }

    // The pane's text of one call; a refused call's result must be 0.
    std::string Diagnostics(const std::function<int()>& call, bool bRefused = true)
    {
        // Cleared first, so that the text belongs to this call alone, without leftovers from the
        // setup or an earlier case.
        m_pane.Clear();
        const int nResult = call();
        // With bRefused false the result is not checked at all, and the caller judges by the text.
        if (bRefused) {
            EXPECT_EQ(nResult, 0);
        }
        return m_pane.Text();
    }

    DebugOutputCatcher m_pane;   // the debugger output: windowless charts find no pane
    HWND m_hChart = NULL;
};

// A null diagnostic means that the size passes for that group of outputs. The ratio's edges show
// in the table: 333 x 1000 passes and 332 x 1000 does not; 1000 x 100 gives 10 and passes, 1001 x
// 100 gives 10.01 and does not.
struct SizeCase {
    LONG cx, cy;
    const char* lpszMetafile;   // diagnostic of the metafile and embedded-object outputs
    // Bitmaps have their own limits on each side, reported ahead of the ratio: 31 x 100 has a bad
    // ratio too, yet gives the size diagnostic. 2000 x 100 is within the limits, so its ratio is
    // what gets reported.
    const char* lpszBitmap;     // of the bitmap outputs
};

// The ratio is width / height in single precision, both bounds inclusive.
const SizeCase kSizes[] = {
    {0, 100, kDimension, kBitmapSize},
    {100, 0, kDimension, kBitmapSize},
    {332, 1000, kAspect, kAspect},
    {333, 1000, nullptr, nullptr},
    {1001, 100, kAspect, kAspect},
    {1000, 100, nullptr, nullptr},
    {31, 100, kAspect, kBitmapSize},
    {32, 32, nullptr, nullptr},
    {2000, 2000, nullptr, nullptr},
    {2001, 1000, nullptr, kBitmapSize},
    {2000, 100, kAspect, kAspect},
    {-100, 100, kAspect, kBitmapSize},
};

TEST_F(OutputArguments, SizesAreCheckedAsEachOutputMeasuresThem)
{
    for (const SizeCase& c : kSizes) {
        SIZE size = {c.cx, c.cy};
        SCOPED_TRACE(std::to_string(c.cx) + " x " + std::to_string(c.cy));
        // The calls capture the size by reference, so they must run within this pass of the loop,
        // as they do.
        const struct {
            const char* lpszName;
            const char* lpszExpected;
            std::function<int()> call;
        } aOutputs[] = {
            {"metafile to clipboard", c.lpszMetafile, [&] { return OVcopymetatoclipboard(m_hChart, &size); }},
            {"embedded object", c.lpszMetafile, [&] { return OVcopyoletoclipboard(m_hChart, &size); }},
            {"print dialog", c.lpszMetafile, [&] { return OVlaunchprintdialog(m_hChart, FALSE, &size); }},
            {"bitmap to clipboard", c.lpszBitmap, [&] { return OVcopybitmaptoclipboard(m_hChart, &size); }},
        };
        for (const auto& o : aOutputs) {
            SCOPED_TRACE(o.lpszName);
            // One side is made a std::string so that the text is compared, not two pointers.
            if (!o.lpszExpected && o.lpszName == std::string("print dialog"))
                continue;   // a size that passes would open the dialog
            const std::string text = Diagnostics(o.call, o.lpszExpected != nullptr);
            if (o.lpszExpected) {
                EXPECT_NE(text.find(o.lpszExpected), std::string::npos) << text;
            } else {
                // Only the library's own prefix is ruled out, so other debugger text does not fail
                // the case.
                EXPECT_EQ(text.find("OVGRAPHS.DLL"), std::string::npos) << text;
            }
        }
    }
}

TEST_F(OutputArguments, FileOutputsCheckTheSizeFirstThenTheName)
{
    // A good size leaves the name as the only fault. The other two are paired with a null name, so
    // the diagnostic that appears tells which check came first. 20 x 20 has a ratio of 1 and fails
    // on size alone.
    SIZE good = {400, 300};
    SIZE zero = {0, 300};
    SIZE tiny = {20, 20};
    const struct {
        const char* lpszName;
        std::function<int()> call;
        const char* lpszExpected;
    } aCases[] = {
        {"bitmap file, no name", [&] { return OVcopybitmaptofile(m_hChart, &good, NULL); }, kNullName},
        {"bitmap file, small, no name", [&] { return OVcopybitmaptofile(m_hChart, &tiny, NULL); }, kBitmapSize},
        {"metafile file, zero, no name", [&] { return OVcopymetatofile(m_hChart, &zero, NULL); }, kDimension},
        {"text file, no name", [&] { return OVlaunchtextexport(m_hChart, TRUE, NULL); }, kNullName},
    };
    for (const auto& c : aCases) {
        SCOPED_TRACE(c.lpszName);
        const std::string text = Diagnostics(c.call);
        EXPECT_NE(text.find(c.lpszExpected), std::string::npos) << text;
        // The first and last finds agree only if the prefix does not occur twice.
        EXPECT_EQ(text.find("OVGRAPHS.DLL"), text.rfind("OVGRAPHS.DLL")) << "one diagnostic: " << text;
    }
}

TEST_F(OutputArguments, PrintingWithheldIsRefusedBeforeTheSizeIsLookedAt)
{
    // This size would bring a diagnostic of its own if it were looked at, so silence shows that
    // the permission was checked first.
    SIZE zero = {0, 0};
    OVnset(m_hChart, OVP_nALLOWEXPORTING, 0);
    EXPECT_EQ(Diagnostics([&] { return OVlaunchprintdialog(m_hChart, FALSE, &zero); }).find("OVGRAPHS.DLL"),
              std::string::npos);
}

// With the arguments accepted the dialog opens; cancelled, it writes nothing.
TEST_F(OutputArguments, TextExportWithItsArgumentsAcceptedOpensItsDialog)
{
    const char kFile[] = "C:\\windows\\temp\\ov_text.txt";
    // A file left by an earlier run would spoil the final check that none was written.
    DeleteFileA(kFile);
    for (BOOL bToFile : {FALSE, TRUE}) {
        DialogDriver drive("Export Main Title Data");   // the default title
        drive.Press(IDCANCEL);
        // The arguments are accepted, so no refusal is expected, and here the text must be
        // entirely empty.
        EXPECT_EQ(Diagnostics([&] { return OVlaunchtextexport(m_hChart, bToFile, kFile); }, false), "");
        EXPECT_TRUE(drive.Ok()) << drive.Report();
    }
    EXPECT_EQ(GetFileAttributesA(kFile), INVALID_FILE_ATTRIBUTES);
}

} // namespace
