// The date X axis: label texts of every unit style, aligning and stepping
// dates with their carries, and the drawn axis for ranges of minutes, hours,
// days, months and years with its context caption, passes and bounds.
#include "axisfixture.h"
#include <cmath>
#include "engine/axisdraw.h"
#include "engine/dateunits.h"

// Compares the six calendar fields and leaves out the last two members, which Date() fills with
// zero. It stands outside the unnamed namespace so that the gtest templates find it through
// argument-dependent lookup, as they must the stream operator below.
inline bool operator==(const OvDateTime& a, const OvDateTime& b)
{
    return a.nYear == b.nYear && a.nMonth == b.nMonth && a.nDay == b.nDay && a.nHour == b.nHour &&
           a.nMinute == b.nMinute && a.nSecond == b.nSecond;
}

// Gives failure messages a readable date. The stored year counts from 1900, so 97 prints as 1997,
// while the month is printed as stored because it already starts at 1.
inline std::ostream& operator<<(std::ostream& os, const OvDateTime& d)
{
    return os << d.nYear + 1900 << "-" << d.nMonth << "-" << d.nDay << " " << d.nHour << ":" << d.nMinute << ":"
              << d.nSecond;
}

namespace {

// Takes the full year and stores its distance from 1900: 2000 becomes 100 and 1880 becomes -20.
// The initialiser is positional, with month and day ahead of the year, so the order differs from
// that of the parameters.
OvDateTime Date(int nYear, int nMonth, int nDay, int nHour = 0, int nMinute = 0, int nSecond = 0)
{
    return OvDateTime{nMonth, nDay, nYear - 1900, nHour, nMinute, nSecond, 0, 0};
}

// The expected serial dates come from the engine's own conversion. A failed conversion is
// reported, but the test goes on with whatever d then holds.
double Serial(const OvDateTime& dt, int nType = 1)
{
    double d = 0;
    EXPECT_TRUE(OvCreateSerialDate(d, dt, nType));
    return d;
}

class DateAxisTest : public AxisTest {
protected:
    // The scientific graph with serial-date X values over a range.
    BaseGrph& DateChart(const OvDateTime& from, const OvDateTime& to, int nType = 1)
    {
        // Chart() replaces the fixture's chart and destroys the one before, so a reference from an
        // earlier call must not be used after this.
        BaseGrph& g = Chart();
        g.m_nDateXAxis = nType;
        g.m_dMinX = Serial(from, nType);
        g.m_dMaxX = Serial(to, nType);
        // Logical units per day: a range of thirty days over the 3000 units of the grid gives 100.
        g.m_dXScale = (kRight - kLeft) / (g.m_dMaxX - g.m_dMinX);
        // Sets how far the context caption lies below the labels; the position test adds the same
        // 150.
        g.m_nXLabelHeight = 150;
        return g;
    }
};

TEST_F(DateAxisTest, LabelTextsOfEachStyle)
{
    struct Case {
        int nStyle;
        OvDateTime date;
        const char* text;
    };
    // The date decides the text as much as the style does. Under styles 5 and 6 January carries
    // its year and March does not. The first of a month shows the month in place of the weekday.
    // Midnight under an hour, minute or second style falls back to the day, so style 12 gives
    // "3pm" at 15:00 but "12 Wed" at 0:00. Years of the 1900s are shortened without padding, hence
    // "Jan 5" for 1905, while 2003 stays whole.
    const Case kCases[] = {
        {4, Date(1997, 5, 3), "1997"},
        {0, Date(1880, 1, 1), "1880"},
        {6, Date(1997, 1, 1), "Jan 97"},
        {5, Date(1997, 3, 1), "Mar"},
        {6, Date(2003, 1, 1), "Jan 2003"},
        {6, Date(1905, 1, 1), "Jan 5"},
        {8, Date(1997, 3, 1), "1 Mar"},
        {7, Date(1997, 3, 8), "8 Sat"},
        {8, Date(1997, 3, 12), "12 Wed"},
        {8, Date(2000, 2, 29), "29 Tue"},
        {12, Date(1997, 3, 12, 15), "3pm"},
        {11, Date(1997, 3, 12, 12), "12pm"},
        {9, Date(1997, 3, 12, 13), "1pm"},
        {10, Date(1997, 3, 12, 11), "11am"},
        {12, Date(1997, 3, 12, 0), "12 Wed"},
        {16, Date(1997, 3, 12, 13, 5), "13:05"},
        {13, Date(1997, 3, 12, 0, 30), "0:30"},
        {14, Date(1997, 3, 1, 0, 0), "1 Mar"},
        {20, Date(1997, 3, 12, 13, 5, 9), "13:05:09"},
        {17, Date(1997, 3, 12, 0, 0, 30), "0:00:30"},
        {19, Date(1997, 3, 12), "12 Wed"},
        {21, Date(1997, 3, 12), "untouched"},
        {-1, Date(1997, 3, 12), "untouched"},
    };
    BaseGrph& g = Chart();
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.nStyle << " " << c.date);
        // The preset text shows that styles outside the range, here 21 and -1, write nothing to
        // the buffer.
        char sz[kDateLabelSize] = "untouched";
        g.FormatDateLabel(c.nStyle, sz, &c.date);
        EXPECT_STREQ(sz, c.text);
    }
}

TEST_F(DateAxisTest, AligningSteppingAndAddingTimeCarryAsTheCalendarDoes)
{
    BaseGrph& g = Chart();
    g.m_nDateXAxis = 1;
    const OvDateTime from = Date(1997, 5, 12, 10, 20, 30);
    struct Align {
        int nUnit;
        OvDateTime start;
    };
    // Units 0 to 2 move 1997 forward to 2000, whereas 3 to 20 go back to the start of their
    // period. Unit 5 takes May to April, the start of its quarter, and unit 7 takes the 12th to
    // the 8th, since its marks lie on days 1, 8, 15 and 22. Units outside the range leave the date
    // alone.
    const Align kAligns[] = {
        {0, Date(2000, 1, 1)},         {1, Date(2000, 1, 1)},           {2, Date(2000, 1, 1)},
        {3, Date(1997, 1, 1)},         {4, Date(1997, 1, 1)},           {5, Date(1997, 4, 1)},
        {6, Date(1997, 5, 1)},         {7, Date(1997, 5, 8)},           {8, Date(1997, 5, 12)},
        {9, Date(1997, 5, 12)},        {12, Date(1997, 5, 12)},         {13, Date(1997, 5, 12, 10)},
        {16, Date(1997, 5, 12, 10)},   {17, Date(1997, 5, 12, 10, 20)}, {20, Date(1997, 5, 12, 10, 20)},
        {21, from},                    {-3, from},
    };
    for (const Align& c : kAligns) {
        SCOPED_TRACE(c.nUnit);
        OvDateTime dt = from;
        g.AlignDateToUnit(c.nUnit, &dt);
        EXPECT_EQ(dt, c.start);
    }

    struct Step {
        int nUnit;
        OvDateTime from, to;
    };
    // Unit 7 goes from the 22nd straight to the first of the next month, in February as in March,
    // so no mark falls on the 29th. The step of unit 18 from 23:59:45 has to carry through every
    // field up to the year.
    const Step kSteps[] = {
        {0, Date(2000, 1, 1), Date(2020, 1, 1)},
        {5, Date(1997, 10, 1), Date(1998, 1, 1)},
        {6, Date(1997, 12, 1), Date(1998, 1, 1)},
        {7, Date(1997, 3, 22), Date(1997, 4, 1)},
        {7, Date(1997, 2, 22), Date(1997, 3, 1)},
        {7, Date(1997, 3, 1), Date(1997, 3, 8)},
        {9, Date(1997, 3, 1, 12), Date(1997, 3, 2)},
        {13, Date(1997, 3, 1, 23, 30), Date(1997, 3, 2)},
        {18, Date(1999, 12, 31, 23, 59, 45), Date(2000, 1, 1)},
        {21, Date(1997, 3, 1), Date(1997, 3, 1)},
    };
    for (const Step& c : kSteps) {
        SCOPED_TRACE(testing::Message() << c.nUnit << " from " << c.from);
        OvDateTime dt = c.from;
        // Starts at a value that no expected date has, so the check below proves that t was
        // written. That holds for unit 21 too, where the date itself does not move.
        double t = -1;
        g.AdvanceDateByUnit(c.nUnit, &t, &dt);
        EXPECT_EQ(dt, c.to);
        EXPECT_EQ(t, Serial(c.to)) << "the serial date of the new record";
    }

    struct Add {
        OvDateTime from;
        int h, m, s;
        OvDateTime to;
    };
    // The February rows cover the leap-year rules: 1996 is divisible by 4, 1900 by 100 but not by
    // 400, and 2000 by 400. Only 1900 therefore goes from the 28th to the first of March.
    const Add kAdds[] = {
        {Date(1999, 12, 31), 24, 0, 0, Date(2000, 1, 1)},
        {Date(2000, 2, 28), 24, 0, 0, Date(2000, 2, 29)},
        {Date(1900, 2, 28), 24, 0, 0, Date(1900, 3, 1)},
        {Date(1996, 2, 28), 24, 0, 0, Date(1996, 2, 29)},
        {Date(1997, 4, 30, 23, 59, 59), 0, 0, 1, Date(1997, 5, 1)},
        {Date(1997, 4, 29, 12), 6, 0, 0, Date(1997, 4, 29, 18)},
    };
    for (const Add& c : kAdds) {
        SCOPED_TRACE(c.from);
        OvDateTime dt = c.from;
        g.AddTimeToDate(c.h, c.m, c.s, &dt);
        EXPECT_EQ(dt, c.to);
    }
    // The year field runs on past 99 and does not wrap to 0 at the century.
    EXPECT_EQ(Date(2000, 1, 1).nYear, 100);
}

TEST_F(DateAxisTest, RangesChooseTheirUnitsAndLabels)
{
    struct Case {
        const char* name;
        OvDateTime from, to;
        int nStyle;                         // the minor unit
        std::vector<std::string> texts;     // labels and context pieces, in order
    };
    // A mark on the start of the range gets no label, but one on its end does: 13:00 to 13:30 is
    // labelled from 13:05 to 13:30. Context pieces are drawn right after the first label, which is
    // why they come second in the lists; the trailing space in "10 Mon " tells such a piece from
    // the day label "10 Mon" at midnight. The range of a year has no caption.
    const Case kCases[] = {
        {"30 minutes", Date(1997, 3, 10, 13), Date(1997, 3, 10, 13, 30), 16,
         {"13:05", "10 Mon ", "Mar 97", "13:10", "13:15", "13:20", "13:25", "13:30"}},
        {"12 hours", Date(1997, 3, 10), Date(1997, 3, 10, 12), 12, {"3am", "10 Mon ", "Mar 97", "6am", "9am", "12pm"}},
        {"over midnight", Date(1997, 3, 9, 18), Date(1997, 3, 10, 6), 12,
         {"9pm", "9 Sun ", "Mar 97", "10 Mon", "3am", "6am"}},
        {"10 days", Date(1997, 3, 1), Date(1997, 3, 6), 9,
         {"2 Sun", "Mar 97", "3 Mon", "4 Tue", "5 Wed", "6 Thu"}},
        {"30 days", Date(1997, 2, 20), Date(1997, 3, 22), 8,
         {"22 Sat", "Feb 97", "1 Mar", "8 Sat", "15 Sat", "22 Sat"}},
        {"a year", Date(1997, 1, 1), Date(1998, 1, 1), 7,
         {"Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec", "Jan 98"}},
        {"eight years", Date(1995, 7, 1), Date(2003, 7, 1), 5,
         {"1996", "Jan 96", "1997", "1998", "1999", "2000", "2001", "2002", "2003"}},
        {"a century to the day", Date(1900, 1, 1), Date(2000, 1, 1), 2,
         {"1920", "Jan 20", "1940", "1960", "1980", "2000"}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        BaseGrph& g = DateChart(c.from, c.to);
        const MetafileReader r = Draw([&] { g.DrawDateXAxis(0); });
        EXPECT_EQ(TextsOf(r), c.texts);
        EXPECT_EQ(g.m_nDateLabelStyle, c.nStyle);
        // Compared with an empty recording instead of zero, because closing a layer leaves objects
        // open even when nothing was drawn.
        EXPECT_EQ(r.OpenObjects(), EmptyRecordingObjects()) << "pen and font released";
    }
}

TEST_F(DateAxisTest, TenYearLabelsUpToExactly36500Days)
{
    struct Case {
        double dRange;
        std::string first;
    };
    // The limit belongs to the ten-year labels: at 36500 days the first is 1910, and just above it
    // the steps become twenty years. The full century from 1900 to 2000 has 36524 days and so
    // falls on the twenty-year side.
    const Case kCases[] = {{36500, "1910"}, {36500.001, "1920"}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.dRange);
        BaseGrph& g = DateChart(Date(1900, 1, 1), Date(2000, 1, 1));
        // Only the end of the range moves. The scale stays that of 36524 days, so the axis ends
        // about 2 units short of the right edge.
        g.m_dMaxX = g.m_dMinX + c.dRange;
        const MetafileReader r = Draw([&] { g.DrawDateXAxis(2); });
        ASSERT_FALSE(TextsOf(r).empty());
        EXPECT_EQ(TextsOf(r)[0], c.first);
        EXPECT_EQ(g.m_nDateLabelStyle, 2);
    }
}

TEST_F(DateAxisTest, MarksTicksAndLabelsLieOnTheirDates)
{
    // Three days of 12-hour marks and daily labels.
    const OvDateTime from = Date(1997, 3, 1), to = Date(1997, 3, 5);
    // Pass 0 draws everything at once. Pass 1 draws the grid lines and minor ticks without text,
    // and pass 2 adds the outer stubs and the labels.
    for (int nPass : {0, 1, 2}) {
        SCOPED_TRACE(nPass);
        BaseGrph& g = DateChart(from, to);
        // Four days over 3000 units make 750 units a day.
        const double dDay = g.m_dXScale;
        const MetafileReader r = Draw([&] { g.DrawDateXAxis(nPass); });
        const std::vector<Stroke> all = Strokes(r);
        const std::vector<const MetaRecord*> texts = Texts(r);
        std::vector<int> minor, major;
        for (const Stroke& s : all) {
            EXPECT_EQ(s.pen.crColor, kInk);
            // Minor ticks are told apart by their start at 4000 - 33 = 3967, with integer
            // division. Major strokes start at 1000 or 4000, so the two cannot be confused.
            if (s.from.y == kBottom - kTH / 3)
                minor.push_back(s.from.x);
            else
                major.push_back(s.from.x);
        }
        // The marks run from 1375 to 4000 in steps of 375, with none at the left edge. Whole days
        // are in this list as well as in kDays, because a day gets both a minor and a major
        // stroke.
        const std::vector<int> kHalves = {(int)(kLeft + 0.5 * dDay), (int)(kLeft + 1 * dDay),
                                          (int)(kLeft + 1.5 * dDay), (int)(kLeft + 2 * dDay),
                                          (int)(kLeft + 2.5 * dDay), (int)(kLeft + 3 * dDay),
                                          (int)(kLeft + 3.5 * dDay), (int)(kLeft + 4 * dDay)};
        const std::vector<int> kDays = {(int)(kLeft + dDay), (int)(kLeft + 2 * dDay), (int)(kLeft + 3 * dDay),
                                        (int)(kLeft + 4 * dDay)};
        EXPECT_EQ(minor, nPass == 2 ? std::vector<int>{} : kHalves);
        EXPECT_EQ(major, kDays);
        for (const Stroke& s : all) {
            if (s.from.y == kBottom - kTH / 3)
                continue;
            // The grid line from the top inside, the outer stub below the labels.
            EXPECT_EQ(s.from.y, nPass == 2 ? kBottom : kTop);
            // Pass 1 ends at 4000, where pass 2 starts, and pass 2 goes on to 4075; together they
            // cover the single stroke of pass 0.
            EXPECT_EQ(s.to.y, nPass == 1 ? kBottom : kBottom + (int)(kTH * 0.75));
        }
        if (nPass == 1) {
            EXPECT_TRUE(texts.empty());
            continue;
        }
        // Four day labels and the caption.
        ASSERT_EQ(texts.size(), 5u);
        EXPECT_EQ(texts[0]->text, "2 Sun");
        EXPECT_EQ(texts[0]->points[0], MP(kDays[0], kBottom + kTH));
        EXPECT_EQ(texts[0]->state.uTextAlign, (UINT)(TA_CENTER | TA_TOP));
        EXPECT_EQ(texts[0]->state.crText, kDeskText);
        // The context caption: left-aligned below the labels at the image's left.
        EXPECT_EQ(texts[1]->text, "Mar 97");
        EXPECT_EQ(texts[1]->points[0], MP(2 * texts[1]->state.font.nWidth, kBottom + kTH + 150));
        EXPECT_EQ(texts[1]->state.uTextAlign, (UINT)(TA_LEFT | TA_TOP));
        // The caption is drawn between the first and second labels, so the centred alignment has
        // to be set again after it.
        EXPECT_EQ(texts[2]->state.uTextAlign, (UINT)(TA_CENTER | TA_TOP));
    }
}

TEST_F(DateAxisTest, CrowdedLabelsTakeASmallerFontAndVerticalLabelsTurn)
{
    // Thirty days over 3000 units: 800 units a week, room for ten characters
    // of 80 units, and a font of that width.
    BaseGrph& g = DateChart(Date(1997, 2, 20), Date(1997, 3, 22));
    g.m_nTextWidth = 0;   // set by Draw
    const MetafileReader r = Draw([&] {
        // Has to be set inside the callback, because Draw resets the width to kTW before it calls
        // it.
        g.m_nTextWidth = 100;
        g.DrawDateXAxis(2);
    });
    const std::vector<const MetaRecord*> texts = Texts(r);
    ASSERT_FALSE(texts.empty());
    const int w = (int)(g.m_dXScale * 8 / 10);
    EXPECT_EQ(texts[0]->state.font.nWidth, w);
    // The height follows from the reduced width. Before the aspect factor, 80 / 0.425532 lies just
    // below 188, so a small change in how this is computed can alter the truncated result; keep
    // the float constant and the double division.
    EXPECT_EQ(texts[0]->state.font.nHeight, (int)(w / (double)0.425532f * g.m_fAspect));

    for (BOOL bUp : {FALSE, TRUE}) {
        SCOPED_TRACE(bUp ? "upward" : "downward");
        BaseGrph& v = DateChart(Date(1997, 3, 1), Date(1997, 3, 5));
        v.m_nPointLabelOrientation = 1;
        v.m_bVertTextUpward = bUp;
        const MetafileReader rv = Draw([&] { v.DrawDateXAxis(2); });
        const std::vector<const MetaRecord*> vt = Texts(rv);
        ASSERT_FALSE(vt.empty());
        EXPECT_EQ(vt[0]->text, "2 Sun");
        // Escapement is in tenths of a degree, counter-clockwise: 900 reads upward and 2700
        // downward.
        EXPECT_EQ(vt[0]->state.font.nEscapement, bUp ? 900 : 2700);
        const int X = (int)(kLeft + v.m_dXScale);
        // Turned text starts to one side of its mark at 1750. Upward text starts at 1710 and lower
        // than 4100, by an amount the test leaves open; downward text starts at 1800, exactly at
        // 4100.
        if (bUp) {
            EXPECT_EQ(vt[0]->points[0].x, X - kTW);
            EXPECT_GT(vt[0]->points[0].y, kBottom + kTH);
        } else {
            EXPECT_EQ(vt[0]->points[0], MP(X + (int)(kTW * 1.25), kBottom + kTH));
        }
    }
}

TEST_F(DateAxisTest, NothingIsDrawnWithoutACalendar)
{
    struct Case {
        const char* name;
        double dMin, dMax;
        int nType;
    };
    // Each row rules out a calendar in its own way. In the last one, every ordered comparison with
    // NAN is false, so a walk that waited for a date to pass the maximum would not end by that
    // test.
    const Case kCases[] = {
        {"before the first day", 0.5, 30, 1},
        {"unknown day-number type", 35000, 35030, 3},
        {"no date axis", 35000, 35030, 0},
        {"not a number", 35000, NAN, 1},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        BaseGrph& g = Chart();
        g.m_nDateXAxis = c.nType;
        g.m_dMinX = c.dMin;
        g.m_dMaxX = c.dMax;
        // Set by hand, since a scale worked out from these ranges would itself be NAN in the last
        // row.
        g.m_dXScale = 100;
        for (int nPass : {0, 1, 2}) {
            const MetafileReader r = Draw([&] { g.DrawDateXAxis(nPass); });
            EXPECT_TRUE(Strokes(r).empty());
            EXPECT_TRUE(TextsOf(r).empty());
        }
    }
}

TEST_F(DateAxisTest, HugeRangesEndTheirWalkPromptly)
{
    // Type 2 day numbers reach far: a walk of 5-year marks over millions of
    // years stops at the tick bound.
    BaseGrph& g = Chart();
    g.m_nDateXAxis = 2;
    g.m_dMinX = 1;
    g.m_dMaxX = 1e12;
    g.m_dXScale = 3000 / 1e12;
    const MetafileReader r = Draw([&] { g.DrawDateXAxis(0); });
    // A tick has at most a minor and a major stroke, hence twice the bound.
    EXPECT_LE(Strokes(r).size(), 2u * kMaxAxisTicks);
    // Reaching the bound cuts the axis short but does not suppress it: labels drawn up to there
    // remain.
    EXPECT_FALSE(TextsOf(r).empty());
}

} // namespace
