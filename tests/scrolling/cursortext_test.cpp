// The coordinate text of a mouse point: data units under the point on the
// graph's and the scientific graph's axes (linear, logarithmic, negated,
// right and top axes, dates), a data point's own values, and the angle and
// radius of a polar chart or the resistance and reactance of a Smith chart.
#include "scrollfixture.h"
#include <cstring>
#include <functional>

namespace {

// The client is 500 x 500 pixels: image units are ten times the pixels.
// Grid 1000..4000 both ways; X from 1 at 1000 units per unit, Y from 0 at 30.
void SetGeometry(BaseGrph& g)
{
    // For the client point 250, 250, which is 2500, 2500 in image units, this gives X = 1 + (2500
    // - 1000) / 1000 = 2.5 and Y = 0 + (4000 - 2500) / 30 = 50. Y is measured upwards from the
    // grid's bottom edge.
    g.m_rcGrid = RECT{1000, 1000, 4000, 4000};
    g.m_rcAxis[0] = CRect(1000, 1000, 4000, 4000);
    g.m_dMinX = 1.0;
    g.m_dXScale = 1000.0;
    g.m_bXLog = FALSE;
    g.m_bXAxisShown = TRUE;
    g.m_dMinY[0] = 0.0;
    g.m_dYScale[0] = 30.0;
    g.m_bYLog[0] = FALSE;
    g.m_bVisibleAxisHasLeft[0] = TRUE;
    g.m_rcPolar = RECT{1000, 1000, 4000, 4000};
    g.m_nCursorPrompt = OVPROMPT_XY;
    // Creating the chart may leave hot spots of its own; one under the tested point would give a
    // data point's values in place of the position on the axes.
    g.m_aHotSpots.RemoveAll();
    g.m_aSubsetHotSpots.RemoveAll();
    g.m_aPointHotSpots.RemoveAll();
}

// One mouse point and its text. fnSetup runs after SetGeometry, so a case changes only the fields
// it is about and keeps the rest of the common geometry.
struct TextCase {
    const char* pszName;
    DWORD nKind;
    int x, y;                                  // client pixels
    std::function<void(BaseGrph&)> fnSetup;
    BOOL bResult;
    const char* pszText;
};

void Nothing(BaseGrph&) {}

// A hot spot where the point lists of the base hit test find it.
void SpotAt(BaseGrph& g, int nType, int nIndex1, int nIndex2)
{
    // The rectangle surrounds 2500, 2500, the image position of client point 250, 250, so the
    // cases that use it must test that point.
    g.m_aPointHotSpots.Add(HOTSPOT{RECT{2400, 2400, 2600, 2600}, nType, nIndex1, nIndex2});
}

const TextCase kCases[] = {
    {"graph: Y only, X is the point number", OVOT_GRAPH, 250, 250, Nothing, TRUE, "50.00"},
    {"scientific graph", OVOT_SGRAPH, 250, 250, Nothing, TRUE, "2.50, 50.00"},
    {"X prompt", OVOT_SGRAPH, 250, 250, [](BaseGrph& g) { g.m_nCursorPrompt = OVPROMPT_X; }, TRUE, "2.50"},
    {"Y prompt", OVOT_SGRAPH, 250, 250, [](BaseGrph& g) { g.m_nCursorPrompt = OVPROMPT_Y; }, TRUE, "50.00"},
    {"no prompt", OVOT_SGRAPH, 250, 250, [](BaseGrph& g) { g.m_nCursorPrompt = OVPROMPT_NONE; }, TRUE, ""},
    {"log X: 10 to the power", OVOT_SGRAPH, 250, 250,
     [](BaseGrph& g) {
         // From a minimum of 0 the axis position is 1.5, and 10 to the power 1.5 is 31.62.
         g.m_bXLog = TRUE;
         g.m_dMinX = 0.0;
     },
     TRUE, "31.62, 50.00"},
    {"log Y", OVOT_SGRAPH, 250, 250,
     [](BaseGrph& g) {
         // 1500 units at 1500 per decade give 1, hence 10.
         g.m_bYLog[0] = TRUE;
         g.m_dYScale[0] = 1500.0;
     },
     TRUE, "2.50, 10.00"},
    {"negated axes", OVOT_SGRAPH, 250, 250,
     [](BaseGrph& g) {
         // The sign is changed on the finished value; the position on the axis is worked out as
         // before.
         g.m_bXAxisNegated = TRUE;
         g.m_bYAxisNegated[0] = TRUE;
     },
     TRUE, "-2.50, -50.00"},
    {"top X axis without the X axis", OVOT_SGRAPH, 250, 250,
     [](BaseGrph& g) {
         // With the X axis hidden the top axis supplies minimum and scale: 10 + 1500 / 100 = 25.
         g.m_bXAxisShown = FALSE;
         g.m_dMinTopX = 10.0;
         g.m_dTopXScale = 100.0;
     },
     TRUE, "25.00, 50.00"},
    {"right Y axis", OVOT_SGRAPH, 250, 250,
     [](BaseGrph& g) {
         // Without a left axis the right one is used: 100 + 1500 / 10 = 250, shown as -250 because
         // its own negation flag is set.
         g.m_bVisibleAxisHasLeft[0] = FALSE;
         g.m_dMinRightY[0] = 100.0;
         g.m_dRightYScale[0] = 10.0;
         g.m_bRightYAxisNegated[0] = TRUE;
     },
     TRUE, "2.50, -250.00"},
    {"date axis in years", OVOT_SGRAPH, 250, 250,
     [](BaseGrph& g) {
         // The point is at 32874 + 1.5, still in 1990; the label style picks the part of the date
         // that is shown.
         g.m_nDateXAxis = 1;
         g.m_nDateLabelStyle = 4;
         g.m_dMinX = 32874.0;   // 1 January 1990
     },
     TRUE, "1990, 50.00"},
    {"date axis in months", OVOT_SGRAPH, 250, 250,
     [](BaseGrph& g) {
         g.m_nDateXAxis = 1;
         g.m_nDateLabelStyle = 6;
         g.m_dMinX = 32919.0;   // 15 February 1990
     },
     TRUE, "Feb, 50.00"},
    {"outside the grid", OVOT_SGRAPH, 50, 50, Nothing, FALSE, ""},
    {"over an annotation", OVOT_SGRAPH, 250, 250,
     [](BaseGrph& g) { SpotAt(g, OVSPOT_ANNOTATION, 0, 0); }, FALSE, ""},
    {"over a data point: its own values", OVOT_SGRAPH, 250, 250,
     [](BaseGrph& g) { SpotAt(g, OVSPOT_DATAPOINT, 1, 2); }, TRUE, "3.00, 13.00"},
    {"over a data point of a negated axis", OVOT_SGRAPH, 250, 250,
     [](BaseGrph& g) {
         // The negation also applies to a data point's own X value: point 2 has X 3, shown as -3,
         // while its Y of 13 keeps its sign.
         g.m_bXAxisNegated = TRUE;
         SpotAt(g, OVSPOT_DATAPOINT, 1, 2);
     },
     TRUE, "-3.00, 13.00"},
    {"polar: 45 degrees", OVOT_PGRAPH, 300, 200,
     [](BaseGrph& g) {
         // The centre is 2500, 2500 and the point 3000, 2000, so it lies 5 to the right and 5 up:
         // an angle of 45 degrees and a radius of the root of 50, 7.07.
         g.m_dYScale[0] = 100.0;
         g.m_dXScale = 100.0;
     },
     TRUE, "45.00, 7.07"},
    {"polar: below and left", OVOT_PGRAPH, 200, 300,
     [](BaseGrph& g) {
         // The mirrored point, 5 left and 5 down. The angle runs on to 225 and does not turn
         // negative.
         g.m_dYScale[0] = 100.0;
         g.m_dXScale = 100.0;
     },
     TRUE, "225.00, 7.07"},
    {"polar: angle only", OVOT_PGRAPH, 250, 150,
     [](BaseGrph& g) {
         // Straight above the centre the horizontal offset is 0, and the angle must still come out
         // as 90.
         g.m_nCursorPrompt = OVPROMPT_X;
         g.m_dYScale[0] = 100.0;
         g.m_dXScale = 100.0;
     },
     TRUE, "90.00"},
    {"Smith: resistance and reactance", OVOT_PGRAPH, 300, 200,
     [](BaseGrph& g) {
         // The point is 0.5 + 0.5i in the unit circle, and (1 + 0.5 + 0.5i) / (1 - 0.5 - 0.5i) = 1
         // + 2i gives the resistance and the reactance.
         g.m_bSmithChart = TRUE;
         g.m_dYScale[0] = 1000.0;
         g.m_dXScale = 1000.0;
     },
     TRUE, "1.00, 2.00"},
};

class CursorText : public ScrollFixture {};

TEST_F(CursorText, EveryKindOfPointGivesItsText)
{
    for (const TextCase& c : kCases) {
        // A new chart for each case, since the changes made by fnSetup are not undone.
        BaseGrph& g = Create(c.nKind, 2, 4, [](BaseGrph& s) { s.m_nPrecision = 2; });
        SetGeometry(g);
        c.fnSetup(g);
        char sz[40];
        // The filler makes an empty text provable: the cases that expect "" pass only if the call
        // writes the terminator itself, also when it returns FALSE.
        std::memset(sz, 'x', sizeof sz);
        const BOOL bResult = g.FormatCursorPosition(CPoint(c.x, c.y), sz, sizeof sz);
        EXPECT_EQ(bResult, c.bResult) << c.pszName;
        EXPECT_STREQ(sz, c.pszText) << c.pszName;
        OVdestroy(m_hChart);
        // The fixture's handle must not go on naming a destroyed window.
        m_hChart = NULL;
    }
}

TEST_F(CursorText, TheTextIsCutToTheCallersBuffer)
{
    BaseGrph& g = Create(OVOT_SGRAPH, 2, 4, [](BaseGrph& s) { s.m_nPrecision = 2; });
    SetGeometry(g);
    char sz[8];
    std::memset(sz, 'x', sizeof sz);
    // The full text is "2.50, 50.00"; a size of 6 leaves room for five characters and the
    // terminator. The array is longer than the size passed, so that a write beyond it can be seen.
    EXPECT_TRUE(g.FormatCursorPosition(CPoint(250, 250), sz, 6));
    EXPECT_STREQ(sz, "2.50,");
    EXPECT_EQ(sz[7], 'x') << "nothing is written past the size given";

    g.m_dMinX = 1e300;   // a number far wider than the 40 bytes
    char szWide[40];
    EXPECT_TRUE(g.FormatCursorPosition(CPoint(250, 250), szWide, sizeof szWide));
    // Written out with two decimals, 1e300 has more than 300 characters. Cut to 15, the two
    // numbers and their separator fit into 40 bytes.
    EXPECT_LT(std::strlen(szWide), sizeof szWide);
    EXPECT_LE(std::strchr(szWide, ',') - szWide, 15) << "each number is cut to 15 characters";
}

} // namespace
