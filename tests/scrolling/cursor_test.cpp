// The data cursor: every move code, the keys, the null-value search, the
// horizontal-bar swap, the points scrolled to keep the cursor in view, the
// scientific graph's pan after the cursor, the parent told of each move and
// the prompt text of the cursor's values.
#include "scrollfixture.h"
#include "framework/chartcommands.h"
#include "support/pixelprobe.h"
#include <cstring>

namespace {

// One row of the move table; the start is the same throughout, so a row holds just the code and
// the place expected after it. With 10 points, a page forward from point 4 gives 14 and is held at
// 9, and a page back gives -6 and is held at 0. With 4 subsets, five forward from subset 1 gives 6
// and goes to 0, while five back gives -4 and goes to 3.
struct MoveCase {
    int nCode;
    int nSubset;   // positions after the move from subset 1, point 4
    int nPoint;
};

// 4 subsets, 10 points, a page of 10 points.
const MoveCase kMoves[] = {
    {OVMOVE_FIRSTPOINT, 1, 0},    {OVMOVE_LASTPOINT, 1, 9},      {OVMOVE_NEXTPOINT, 1, 5},
    {OVMOVE_PAGEFORWARD, 1, 9},   {OVMOVE_PREVPOINT, 1, 3},      {OVMOVE_PAGEBACK, 1, 0},
    {OVMOVE_FIRSTSUBSET, 0, 4},   {OVMOVE_LASTSUBSET, 3, 4},     {OVMOVE_NEXTSUBSET, 2, 4},
    {OVMOVE_SUBSETFORWARD5, 0, 4}, {OVMOVE_PREVSUBSET, 0, 4},    {OVMOVE_SUBSETBACK5, 3, 4},
    {OVMOVE_REVALIDATE, 1, 4},
};

// Gives the tests a graph of known values and a cursor whose last reported place they control. The
// expected values follow Y = 10 x subset + point + 1, so subset 1, point 5 holds 16, and no value
// is null until SetNull makes it so.
class Cursor : public ScrollFixture {
protected:
    // Creates the 4 by 10 graph with a box cursor; the fields go in through Create's callback, so
    // a plotting method such as the horizontal bar is in place when the layout is worked out.
    BaseGrph& CursorGraph(DWORD nKind = OVOT_GRAPH, int nMethod = OVPLOT_LINE)
    {
        BaseGrph& g = Create(nKind, 4, 10, [&](BaseGrph& c) {
            c.m_nCursorMode = OVCURSOR_BOX;
            c.m_nCursorPrompt = OVPROMPT_XY;
            c.m_nPrecision = 2;
            c.m_nPlottingMethod[0] = nMethod;
        });
        // Messages sent during creation must not count as cursor moves in the test that follows.
        m_sink.Clear();
        return g;
    }
    // Puts the cursor on a place as if the parent had already been told of it, so that
    // CursorMoves() afterwards counts just the moves the test makes.
    void Place(BaseGrph& g, int nSubset, int nPoint)
    {
        g.m_nCursorSubsetPos = nSubset;
        g.m_nCursorPointPos = nPoint;
        // Called for its effect on the cursor members and not for its result; it has to run before
        // the two lines below, which copy the current subset and point into the notified pair.
        g.IsCursorOnNullPoint();
        // A move that ends on the notified place is not reported. Without this copy the pair would
        // still hold the place of an earlier case, and the count of the next move could be wrong.
        g.m_nNotifiedCursorSubset = g.m_nCursorSubset;
        g.m_nNotifiedCursorPoint = g.m_nCursorPoint;
        m_sink.Clear();
    }
    std::string Prompt(BaseGrph& g, BOOL bTopX = FALSE)
    {
        char sz[128];
        g.FormatCursorPrompt(sz, sizeof sz, bTopX);
        return sz;
    }
    // SendMessageA returns after the window has handled the key, so the new position and the
    // parent's message can be checked on the next line. The last argument is a repeat count of 1.
    void Key(UINT nKey) { SendMessageA(m_hChart, WM_KEYDOWN, nKey, 1); }
    // Zero is the null value here. The Y data lie subset after subset: subset 1, point 3 of 10
    // points is element 13.
    void SetNull(BaseGrph& g, int s, int p) { g.m_aYData.SetAt(s * g.m_nPoints + p, 0.0f); }
};

TEST_F(Cursor, EveryMoveCodeReachesItsPointAndTellsTheParentOnce)
{
    BaseGrph& g = CursorGraph();
    for (const MoveCase& c : kMoves) {
        // The graph is shared by all the rows, so each one has to start from subset 1, point 4
        // again.
        Place(g, 1, 4);
        g.MoveCursor(c.nCode);
        EXPECT_EQ(g.m_nCursorSubsetPos, c.nSubset) << "code " << c.nCode;
        EXPECT_EQ(g.m_nCursorPointPos, c.nPoint) << "code " << c.nCode;
        EXPECT_EQ(OVnget(m_hChart, OVP_nCURSORPOINT), c.nPoint) << "code " << c.nCode;
        EXPECT_EQ(OVnget(m_hChart, OVP_nCURSORSUBSET), c.nSubset) << "code " << c.nCode;
        // OVMOVE_REVALIDATE is the one row that ends where it began, and for it no message is
        // expected.
        const bool bMoved = c.nSubset != 1 || c.nPoint != 4;
        EXPECT_EQ(CursorMoves(), bMoved ? 1 : 0) << "code " << c.nCode;
    }
}

TEST_F(Cursor, TheEndsHoldThePointAndWrapTheSubset)
{
    BaseGrph& g = CursorGraph();
    Place(g, 1, 9);
    g.MoveCursor(OVMOVE_NEXTPOINT);
    EXPECT_EQ(g.m_nCursorPointPos, 9);
    EXPECT_EQ(CursorMoves(), 0) << "the same point is not reported";
    // Subsets wrap where points stop: one step past subset 3 gives 0, and one step back from 0
    // gives 3 again.
    Place(g, 3, 2);
    g.MoveCursor(OVMOVE_NEXTSUBSET);
    EXPECT_EQ(g.m_nCursorSubsetPos, 0);
    g.MoveCursor(OVMOVE_PREVSUBSET);
    EXPECT_EQ(g.m_nCursorSubsetPos, 3);
    // 2 + 5 = 7 would be subset 3 modulo 4, so starting from 2 tells a jump to the first subset
    // apart from a true wrap.
    Place(g, 2, 2);
    g.MoveCursor(OVMOVE_SUBSETFORWARD5);
    EXPECT_EQ(g.m_nCursorSubsetPos, 0) << "past the end goes to the first, not modulo";
}

TEST_F(Cursor, TheKeysMoveTheCursorAndTellTheParent)
{
    BaseGrph& g = CursorGraph();
    struct KeyCase {
        UINT nKey;
        int nSubset, nPoint;
    } const kKeys[] = {
        {VK_RIGHT, 1, 5}, {VK_LEFT, 1, 3}, {VK_HOME, 1, 0}, {VK_END, 1, 9},
        {VK_NEXT, 1, 9},  {VK_PRIOR, 1, 0}, {VK_DOWN, 2, 4}, {VK_UP, 0, 4},
    };
    for (const KeyCase& k : kKeys) {
        Place(g, 1, 4);
        Key(k.nKey);
        EXPECT_EQ(g.m_nCursorSubsetPos, k.nSubset) << "key " << k.nKey;
        EXPECT_EQ(g.m_nCursorPointPos, k.nPoint) << "key " << k.nKey;
        const auto moves = m_sink.Commands(kId);
        // An assertion and not an expectation, because back() on the next line needs at least one
        // message in the list.
        ASSERT_EQ(CursorMoves(), 1) << "key " << k.nKey;
        // The parent finds out which chart moved its cursor from the window handle in lParam.
        EXPECT_EQ((HWND)moves.back().lParam, m_hChart);
    }
    Place(g, 1, 4);
    Key(VK_RIGHT);
    // Point index 5 is shown as 6, and its Y value is 10 x 1 + 5 + 1 = 16.
    EXPECT_EQ(g.m_dCursorX, 6.0) << "the graph's prompt counts the points from 1";
    EXPECT_EQ(g.m_dCursorY, 16.0);
    EXPECT_EQ(Prompt(g), "16.00        ") << "the graph's prompt has no X part";
}

TEST_F(Cursor, ALineCursorLeavesTheUpAndDownKeysToScrolling)
{
    BaseGrph& g = CursorGraph();
    g.m_nCursorMode = OVCURSOR_LINE;
    Place(g, 1, 4);
    // The same key moves a box cursor to subset 2, as the key table above shows; with a line
    // cursor the subset must stay at 1, while left and right still move the point.
    Key(VK_DOWN);
    EXPECT_EQ(g.m_nCursorSubsetPos, 1);
    Key(VK_RIGHT);
    EXPECT_EQ(g.m_nCursorPointPos, 5);
}

TEST_F(Cursor, WithoutACursorModeNothingMoves)
{
    BaseGrph& g = CursorGraph();
    Place(g, 1, 4);
    g.m_nCursorMode = OVCURSOR_NONE;
    // 77 is no subset of a graph with four, so it survives only if MoveCursor leaves before it
    // works out the cursor's subset. It is set after Place, which uses the same members.
    g.m_nCursorSubset = 77;
    g.MoveCursor(OVMOVE_NEXTPOINT);
    EXPECT_EQ(g.m_nCursorPointPos, 4);
    EXPECT_EQ(g.m_nCursorSubset, 77);
    EXPECT_EQ(CursorMoves(), 0);
}

TEST_F(Cursor, NullValuesArePassedOverInTheDirectionOfTheMove)
{
    BaseGrph& g = CursorGraph();
    // The null at point 3 lies between 2 and 4, so a single step in either direction has to cover
    // two points.
    SetNull(g, 1, 3);
    Place(g, 1, 2);
    g.MoveCursor(OVMOVE_NEXTPOINT);
    EXPECT_EQ(g.m_nCursorPointPos, 4);
    g.MoveCursor(OVMOVE_PREVPOINT);
    EXPECT_EQ(g.m_nCursorPointPos, 2);

    // With points 7 to 9 null, the search from 6 runs off the end without a value. The cursor must
    // then return to 6 and not rest on a null at the edge.
    for (int p = 7; p < 10; ++p)
        SetNull(g, 1, p);
    Place(g, 1, 6);
    g.MoveCursor(OVMOVE_NEXTPOINT);
    EXPECT_EQ(g.m_nCursorPointPos, 6) << "only null values follow: the cursor stays";
    EXPECT_EQ(CursorMoves(), 0);

    SetNull(g, 1, 0);
    Place(g, 1, 1);
    g.MoveCursor(OVMOVE_PREVPOINT);
    EXPECT_EQ(g.m_nCursorPointPos, 1) << "only null values lie before it";

    // Subset 3 is null at point 5, so the search from subset 2 finds nothing before the end. If it
    // wrapped, it would pass the null in subset 0 and land on subset 1, whose point 5 still has a
    // value; the expected 2 rules that out.
    SetNull(g, 3, 5);
    SetNull(g, 0, 5);
    Place(g, 2, 5);
    g.MoveCursor(OVMOVE_NEXTSUBSET);
    EXPECT_EQ(g.m_nCursorSubsetPos, 2) << "the search stops at the last subset";
}

TEST_F(Cursor, TheHostsCursorPointIsKeptInRangeEvenOnANullValue)
{
    BaseGrph& g = CursorGraph();
    SetNull(g, 1, 3);
    Place(g, 1, 0);
    // A point set by the host is taken as given, even on a null, whereas a step would pass over
    // it. Only the range is enforced: 50 becomes 9 and -8 becomes 0.
    OVnset(m_hChart, OVP_nCURSORPOINT, 3);
    EXPECT_EQ(g.m_nCursorPointPos, 3);
    EXPECT_EQ(OVnget(m_hChart, OVP_nCURSORPOINT), 3);
    OVnset(m_hChart, OVP_nCURSORPOINT, 50);
    EXPECT_EQ(OVnget(m_hChart, OVP_nCURSORPOINT), 9);
    OVnset(m_hChart, OVP_nCURSORPOINT, -8);
    EXPECT_EQ(OVnget(m_hChart, OVP_nCURSORPOINT), 0);
}

TEST_F(Cursor, TheHorizontalBarLayoutSwapsPointAndSubsetMoves)
{
    BaseGrph& g = CursorGraph(OVOT_GRAPH, OVPLOT_HORIZONTALBAR);
    // The swap depends on this flag; if the layout were not in effect, the expectations below
    // would fail for an unrelated reason.
    ASSERT_TRUE(g.m_bHorzBarLayout);
    Place(g, 1, 4);
    // The point code steps the subset from 1 to 2, and the subset code below steps the point from
    // 4 to 5.
    g.MoveCursor(OVMOVE_NEXTPOINT);
    EXPECT_EQ(g.m_nCursorSubsetPos, 2);
    EXPECT_EQ(g.m_nCursorPointPos, 4);
    g.MoveCursor(OVMOVE_NEXTSUBSET);
    EXPECT_EQ(g.m_nCursorPointPos, 5);
    OVnset(m_hChart, OVP_nCURSORPOINT, 7);
    EXPECT_EQ(g.m_nCursorPointPos, 7) << "revalidation takes no step";
    EXPECT_EQ(g.m_nCursorSubsetPos, 2);
}

TEST_F(Cursor, ACursorPastTheShownPointsScrollsThemIntoView)
{
    BaseGrph& g = Create(OVOT_GRAPH, 3, 20, [](BaseGrph& c) {
        c.m_nCursorMode = OVCURSOR_CROSS;
        c.m_nPointsToView = 5;
    });
    // Index 4 is the last of the five points shown at first, so one step to index 5 is enough to
    // force a scroll.
    Place(g, 0, 4);
    g.MoveCursor(OVMOVE_NEXTPOINT);
    EXPECT_EQ(g.m_nCursorPointPos, 5);
    // The first point counts from 1 and the cursor from 0: a first point of 2 shows indices 1 to
    // 5, which puts the cursor's 5 in the last slot, GetAt(4).
    EXPECT_EQ(OVnget(m_hChart, OVP_nFIRSTPOINT), 2) << "the cursor point is the last one shown";
    EXPECT_EQ(g.m_paPointsToGraph->GetAt(4), 5u);
    EXPECT_EQ(CursorMoves(), 1);
    g.MoveCursor(OVMOVE_LASTPOINT);
    // The last of 20 points needs the last page, 20 - 5 + 1 = 16.
    EXPECT_EQ(OVnget(m_hChart, OVP_nFIRSTPOINT), 16);
    g.MoveCursor(OVMOVE_FIRSTPOINT);
    EXPECT_EQ(OVnget(m_hChart, OVP_nFIRSTPOINT), 1);
    EXPECT_EQ(g.m_dCursorX, 1.0);
}

TEST_F(Cursor, TheShapesAreBoxAndGridWideLines)
{
    BaseGrph& g = CursorGraph();
    Place(g, 1, 4);
    g.MoveCursor(OVMOVE_NEXTPOINT);
    ASSERT_TRUE(g.m_bCursorShown);
    // Five pixels on either side of the centre and the centre itself make 11; the right and bottom
    // edges are exclusive.
    EXPECT_EQ(g.m_nCursorRight - g.m_nCursorLeft, 11);
    EXPECT_EQ(g.m_nCursorBottom - g.m_nCursorTop, 11);
    EXPECT_EQ(g.m_nCursorLeft, g.m_nCursorX - 5);

    g.m_nCursorMode = OVCURSOR_CROSS;
    g.MoveCursor(OVMOVE_NEXTPOINT);
    RECT rc = {};
    GetClientRect(m_hChart, &rc);
    // Grid edges are in image units of 5000 to the client's size and are truncated to pixels. In a
    // client 500 pixels high, a grid top of 1000 gives 1000 / 5000 x 500 = 100.
    EXPECT_EQ(g.m_nCursorTop, (int)(g.m_rcGrid.top / 5000.0 * rc.bottom));
    EXPECT_EQ(g.m_nCursorBottom, (int)(g.m_rcGrid.bottom / 5000.0 * rc.bottom));
    EXPECT_EQ(g.m_nCursorLeft, (int)(g.m_rcGrid.left / 5000.0 * rc.right));
    EXPECT_EQ(g.m_nCursorRight, (int)(g.m_rcGrid.right / 5000.0 * rc.right));

    g.DrawCursor(NULL, OVCURDRAW_ERASE);
    EXPECT_FALSE(g.m_bCursorShown);
    // The two messages come from the box move and the cross move above.
    EXPECT_EQ(CursorMoves(), 2) << "erasing reports nothing";
}

// The cursor is drawn by inverting pixels, so a second drawing at the same place restores what was
// there. This holds only while position, mode and prompt stay the same between the two calls.
TEST_F(Cursor, DrawingTheCursorTwiceRemovesIt)
{
    BaseGrph& g = CursorGraph();
    // Without a prompt the box is the only thing drawn, which lets the count over the whole bitmap
    // equal the 121 pixels counted inside the box.
    g.m_nCursorPrompt = OVPROMPT_NONE;
    Place(g, 1, 4);
    PixelProbe probe(kWidth, kHeight);
    ASSERT_TRUE(probe.IsValid());
    g.DrawCursor(probe.DC(), OVCURDRAW_DRAW);
    ASSERT_TRUE(g.m_bCursorShown);
    const RECT rcBox = {g.m_nCursorLeft, g.m_nCursorTop, g.m_nCursorRight, g.m_nCursorBottom};
    EXPECT_EQ(probe.Count(RGB(0, 0, 0), &rcBox), 11 * 11) << "the box inverts the white under it";
    EXPECT_EQ(probe.Count(RGB(0, 0, 0)), 11 * 11) << "and nothing else";
    g.DrawCursor(probe.DC(), OVCURDRAW_ERASE);
    EXPECT_EQ(probe.Count(RGB(0, 0, 0)), 0);

    g.m_nCursorMode = OVCURSOR_CROSS;
    g.m_nCursorPrompt = OVPROMPT_Y;
    // A colour that neither the white bitmap nor an inverted line can give, so any green pixel
    // found must come from the prompt's background.
    g.m_dwCurrentDeskBackColor = RGB(0, 128, 0);
    g.DrawCursor(probe.DC(), OVCURDRAW_DRAW);
    EXPECT_EQ(probe.At(g.m_nCursorX, (g.m_nCursorTop + g.m_nCursorBottom) / 2), RGB(0, 0, 0));
    EXPECT_EQ(probe.At((g.m_nCursorLeft + g.m_nCursorRight) / 2, g.m_nCursorY), RGB(0, 0, 0));
    const RECT rcPrompt = {6, 3, 60, 12};
    EXPECT_GT(probe.Count(RGB(0, 128, 0), &rcPrompt), 0) << "the prompt's opaque background";
    g.DrawCursor(probe.DC(), OVCURDRAW_ERASE);
    EXPECT_EQ(probe.At(g.m_nCursorX, (g.m_nCursorTop + g.m_nCursorBottom) / 2), RGB(255, 255, 255));
    probe.SaveIfFailed();
}

TEST_F(Cursor, ATableOnlyDisplayDrawsAndReportsNothing)
{
    BaseGrph& g = CursorGraph();
    g.m_nActiveGraphOrTable = 1;
    Place(g, 1, 4);
    g.MoveCursor(OVMOVE_NEXTPOINT);
    // The position advances although nothing is drawn. The parent is told only of a cursor that is
    // shown, so the count stays at 0.
    EXPECT_EQ(g.m_nCursorPointPos, 5);
    EXPECT_FALSE(g.m_bCursorShown);
    EXPECT_EQ(CursorMoves(), 0);
}

// --- The scientific graph ------------------------------------------------------

class SCursor : public Cursor {
protected:
    // X values 0, 10 .. 90 on a linear X axis 0..100 in a zoom window.
    BaseGrph& Zoomed(double dMin, double dMax)
    {
        // The X data and the computed range are written after Create, because initialising the
        // chart works out the range itself and would replace these values.
        BaseGrph& g = Create(OVOT_SGRAPH, 2, 10, [](BaseGrph& c) {
            c.m_nCursorMode = OVCURSOR_BOX;
            c.m_nCursorPrompt = OVPROMPT_XY;
            c.m_nPrecision = 2;
            c.m_bZoomed = TRUE;
            c.m_bScrollZoomedX = TRUE;
        });
        for (int s = 0; s < 2; ++s)
            for (int p = 0; p < 10; ++p)
                g.m_aXData.SetAt(s * 10 + p, 10.0f * p);
        g.m_dAutoMinX = 0.0;
        g.m_dAutoMaxX = 100.0;
        Window(g, dMin, dMax);
        return g;
    }
    // As the host's cursor point does, without marking the chart for a
    // re-initialisation that would compute the X range anew.
    static void SetCursorPoint(BaseGrph& g, int nPoint)
    {
        g.m_nCursorPointPos = nPoint;
        g.MoveCursor(OVMOVE_REVALIDATE);
    }
    // Sets the zoom window and the current axis range together. The axis range decides whether the
    // cursor point lies outside, and the zoom window is what a pan moves, so a test that sets just
    // one of them separates the two roles.
    static void Window(BaseGrph& g, double dMin, double dMax)
    {
        g.m_dZoomMinX = g.m_dMinX = dMin;
        g.m_dZoomMaxX = g.m_dMaxX = dMax;
    }
};

TEST_F(SCursor, ACursorBeyondTheZoomWindowPansItAboutATenthInside)
{
    BaseGrph& g = Zoomed(0.0, 20.0);
    ASSERT_TRUE(g.m_bPointScrolling);
    // The slack is 100 - 20 = 80. X 60 lies above the window, so it should end near the upper
    // edge: 15000 + 600 = 15600, and 15600 / 30000 x 80 = 41.6 as the new minimum.
    SetCursorPoint(g, 6);   // X 60
    // trunc((60 - 0 - 20) / 80 x 30000) + trunc(20 / 100 x 3000.00004)
    EXPECT_EQ(g.m_nFirstPoint, 15600);
    EXPECT_DOUBLE_EQ(g.m_dZoomMinX, 41.6);
    EXPECT_DOUBLE_EQ(g.m_dZoomMaxX, 61.6);

    Window(g, 50.0, 70.0);
    // The position would be 0 - 600, which is held at 0.
    g.MoveCursor(OVMOVE_FIRSTPOINT);   // X 0: below, and the position would be negative
    EXPECT_EQ(g.m_nFirstPoint, 0);
    EXPECT_DOUBLE_EQ(g.m_dZoomMinX, 0.0);

    Window(g, 50.0, 70.0);
    // For a point below the window the tenth is subtracted: 20 / 80 x 30000 = 7500, less 600. The
    // window then starts at 18.4, which leaves X 20 just inside its lower edge.
    SetCursorPoint(g, 2);   // X 20
    EXPECT_EQ(g.m_nFirstPoint, 7500 - 600);

    // The window is moved by hand and the scroll position is left alone, so an unchanged position
    // shows that no pan was worked out at all.
    Window(g, 10.0, 30.0);
    const int nBefore = g.m_nFirstPoint;
    SetCursorPoint(g, 2);   // inside: nothing scrolls
    EXPECT_EQ(g.m_nFirstPoint, nBefore);
    EXPECT_DOUBLE_EQ(g.m_dZoomMinX, 10.0);
}

TEST_F(SCursor, AZoomOverTheWholeRangeDoesNotPan)
{
    BaseGrph& g = Zoomed(0.0, 100.0);
    // X 80 now lies outside the axis range and calls for a pan, but the slack is 100 - 100 = 0 and
    // there is nothing to divide by; the window has to stay as it is.
    g.m_dMaxX = 50.0;
    const int nBefore = g.m_nFirstPoint;
    SetCursorPoint(g, 8);
    EXPECT_EQ(g.m_nFirstPoint, nBefore);
    EXPECT_EQ(g.m_dZoomMinX, 0.0);
    EXPECT_EQ(g.m_dZoomMaxX, 100.0);
}

TEST_F(SCursor, ThePromptShowsXAndYAndTheDateOfADateAxis)
{
    BaseGrph& g = Zoomed(0.0, 100.0);
    Place(g, 1, 3);
    g.MoveCursor(OVMOVE_NEXTPOINT);   // subset 1, point 4: X 40, Y 15
    EXPECT_EQ(g.m_dCursorX, 40.0);
    EXPECT_EQ(g.m_dCursorY, 15.0);
    EXPECT_EQ(CursorMoves(), 1);
    EXPECT_EQ(Prompt(g), "40.00, 15.00        ");
    g.m_nCursorPrompt = OVPROMPT_X;
    EXPECT_EQ(Prompt(g), "40.00        ");
    g.m_nCursorPrompt = OVPROMPT_Y;
    EXPECT_EQ(Prompt(g), "15.00        ");

    g.m_bXAxisNegated = TRUE;
    g.m_nCursorPrompt = OVPROMPT_XY;
    // The flag changed after the last move, so the cursor is drawn again before its prompt is
    // read.
    g.DrawCursor(NULL, OVCURDRAW_MOVE);
    EXPECT_EQ(Prompt(g), "-40.00, 15.00        ") << "a negated axis shows its values times -1";
    g.m_bXAxisNegated = FALSE;

    g.m_nDateXAxis = 1;
    g.m_nDateLabelStyle = 6;   // months
    // The data hold no dates, so the value goes straight into the cursor, where FormatCursorPrompt
    // reads it.
    g.m_dCursorX = 32919.0;    // 15 February 1990
    EXPECT_EQ(Prompt(g), "Feb, 15.00        ");
    EXPECT_EQ(Prompt(g, TRUE), "32919.00, 15.00        ") << "a top-X subset shows no date";
    g.m_nDateLabelStyle = 4;   // years
    EXPECT_EQ(Prompt(g), "1990, 15.00        ");
}

TEST_F(SCursor, APointOutsideTheAxisRangesIsNeitherDrawnNorReported)
{
    BaseGrph& g = Zoomed(0.0, 100.0);
    g.m_nCursorMode = OVCURSOR_BOX;
    // Only the axis range is narrowed, which puts the limit of 35 between the points at X 30 and X
    // 40.
    g.m_dMinX = 0.0;
    g.m_dMaxX = 35.0;
    g.m_bPointScrolling = FALSE;   // no pan: the point stays outside
    Place(g, 0, 2);
    g.MoveCursor(OVMOVE_NEXTPOINT);   // X 30: inside
    EXPECT_EQ(CursorMoves(), 1);
    g.MoveCursor(OVMOVE_NEXTPOINT);   // X 40: outside
    // The cursor still moves onto the point; it is just hidden and not reported, so the count
    // stays at the one message of the move before.
    EXPECT_EQ(g.m_nCursorPointPos, 4);
    EXPECT_FALSE(g.m_bCursorShown);
    EXPECT_EQ(CursorMoves(), 1);
}

} // namespace
