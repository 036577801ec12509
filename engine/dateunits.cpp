// The calendar units: aligning a date to the start of a unit, stepping it
// by one unit, adding time with its carries, and the label of each style.
#include "engine/dateunits.h"
#include <cmath>
#include <cstdio>
#include <cstring>
#include "engine/basegrph.h"

namespace {

// How a unit finds its start.
enum AlignLevel { kAlignYearMultiple, kAlignYear, kAlignQuarter, kAlignMonth, kAlignWeek, kAlignDay,
                  // kAlignMinute goes back to the start of the hour and kAlignSecond to the start
                  // of the minute, so that steps of several minutes or seconds count from there.
                  kAlignMinute, kAlignSecond };
// What a label of the unit shows.
enum LabelKind { kLabelYear, kLabelMonth, kLabelDay, kLabelHour, kLabelMinute, kLabelSecond };

// One row drives all three operations: AlignDateToUnit reads align and nMultiple,
// AdvanceDateByUnit adds the step fields, and FormatDateLabel reads label.
struct DateUnit {
    AlignLevel align;
    int nMultiple;      // of the year field, kAlignYearMultiple only
    int nYears, nMonths, nHours, nMinutes, nSeconds;
    LabelKind label;
};

// The unit number is the index, so the row order must match the unit numbering. The week row holds
// a step of only 24 hours; AdvanceDateByUnit walks the remaining days.
const DateUnit kUnits[kDateUnitCount] = {
    {kAlignYearMultiple, 20, 20, 0, 0, 0, 0, kLabelYear},
    {kAlignYearMultiple, 10, 10, 0, 0, 0, 0, kLabelYear},
    {kAlignYearMultiple, 5, 5, 0, 0, 0, 0, kLabelYear},
    {kAlignYear, 0, 2, 0, 0, 0, 0, kLabelYear},
    {kAlignYear, 0, 1, 0, 0, 0, 0, kLabelYear},
    {kAlignQuarter, 0, 0, 3, 0, 0, 0, kLabelMonth},
    {kAlignMonth, 0, 0, 1, 0, 0, 0, kLabelMonth},
    {kAlignWeek, 0, 0, 0, 24, 0, 0, kLabelDay},
    {kAlignDay, 0, 0, 0, 24, 0, 0, kLabelDay},
    {kAlignDay, 0, 0, 0, 12, 0, 0, kLabelHour},
    {kAlignDay, 0, 0, 0, 6, 0, 0, kLabelHour},
    {kAlignDay, 0, 0, 0, 3, 0, 0, kLabelHour},
    {kAlignDay, 0, 0, 0, 1, 0, 0, kLabelHour},
    {kAlignMinute, 0, 0, 0, 0, 30, 0, kLabelMinute},
    {kAlignMinute, 0, 0, 0, 0, 15, 0, kLabelMinute},
    {kAlignMinute, 0, 0, 0, 0, 5, 0, kLabelMinute},
    {kAlignMinute, 0, 0, 0, 0, 1, 0, kLabelMinute},
    {kAlignSecond, 0, 0, 0, 0, 0, 30, kLabelSecond},
    {kAlignSecond, 0, 0, 0, 0, 0, 15, kLabelSecond},
    {kAlignSecond, 0, 0, 0, 0, 0, 5, kLabelSecond},
    {kAlignSecond, 0, 0, 0, 0, 0, 1, kLabelSecond},
};

const int kMonthDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
const char* const kMonths[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                 "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
// Sunday comes first, to match the 0 that OvWeekdayOf returns for it.
const char* const kWeekdays[7] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
// A year-field remainder this small counts as a multiple.
const float kMultipleTolerance = 0.001f;

// Weeks here are fixed days of the month, not weekdays; the last one runs from the 22nd to the
// month's end.
bool IsWeekStart(int nDay) { return nDay == 1 || nDay == 8 || nDay == 15 || nDay == 22; }

void StartOfDay(OvDateTime& dt)
{
    dt.nHour = dt.nMinute = dt.nSecond = 0;
}

// The day of the month, a blank, then the month on the 1st, else the weekday.
void DayText(char* pszText, const OvDateTime& dt)
{
    std::snprintf(pszText, kDateLabelSize, "%d %s", dt.nDay,
                  dt.nDay == 1 ? OvMonthAbbrev(dt.nMonth) : OvWeekdayAbbrev(OvWeekdayOf(dt)));
}

} // namespace

// Zeller's congruence, shifted by one so that Sunday is 0. For 1 January 2000 the month is 13 of
// 1999 and n is 1 + 36 + 2498 - 19 + 4 - 1 = 2519, which leaves 6, Saturday.
int OvWeekdayOf(const OvDateTime& dt)
{
    long long m = dt.nMonth, y = dt.nYear + 1900LL;
    // January and February count as months 13 and 14 of the year before, which puts the leap day
    // at the end of the counted year.
    if (m < 3) {
        m += 12;
        --y;
    }
    const long long n = dt.nDay + 26 * (m + 1) / 10 + 125 * y / 100 - y / 100 + y / 400 - 1;
    // The second modulo keeps the result in 0 to 6 even when n is negative.
    return (int)(((n % 7) + 7) % 7);
}

int OvDaysInMonth(const OvDateTime& dt)
{
    // A month outside the table yields 0 instead of an index out of bounds.
    if (dt.nMonth < 1 || dt.nMonth > 12)
        return 0;
    const long long y = dt.nYear + 1900LL;
    const bool bLeap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    return dt.nMonth == 2 && bLeap ? 29 : kMonthDays[dt.nMonth - 1];
}

const char* OvMonthAbbrev(int nMonth)
{
    return nMonth >= 1 && nMonth <= 12 ? kMonths[nMonth - 1] : "";
}

const char* OvWeekdayAbbrev(int nWeekday)
{
    return nWeekday >= 0 && nWeekday <= 6 ? kWeekdays[nWeekday] : "";
}

// The year field counts from 1900, so 1995 gives 95 and 2000 gives 2000.
int OvShortYear(const OvDateTime& dt)
{
    return dt.nYear <= 99 ? dt.nYear : dt.nYear + 1900;
}

// The text buffer must hold kDateLabelSize characters. An unknown style or a null pointer leaves
// it unchanged.
void BaseGrph::FormatDateLabel(int style, char* text, const OvDateTime* date)
{
    if (!OvIsDateUnit(style) || !text || !date)
        return;
    const OvDateTime& dt = *date;
    switch (kUnits[style].label) {
    case kLabelYear:
        std::snprintf(text, kDateLabelSize, "%d", dt.nYear + 1900);
        return;
    case kLabelMonth:
        // January alone carries the year, marking where it changes: "Jan 95", then "Feb".
        if (dt.nMonth == 1)
            std::snprintf(text, kDateLabelSize, "%s %d", OvMonthAbbrev(1), OvShortYear(dt));
        else
            std::snprintf(text, kDateLabelSize, "%s", OvMonthAbbrev(dt.nMonth));
        return;
    case kLabelDay:
        DayText(text, dt);
        return;
    case kLabelHour:
        // Midnight shows the day in place of an hour. Noon stays "12pm", and 15 becomes "3pm".
        if (dt.nHour == 0)
            DayText(text, dt);
        else
            std::snprintf(text, kDateLabelSize, "%d%s", dt.nHour > 12 ? dt.nHour - 12 : dt.nHour,
                          dt.nHour < 12 ? "am" : "pm");
        return;
    case kLabelMinute:
        if (dt.nHour == 0 && dt.nMinute == 0)
            DayText(text, dt);
        else
            std::snprintf(text, kDateLabelSize, "%d:%02d", dt.nHour, dt.nMinute);
        return;
    case kLabelSecond:
        if (dt.nHour == 0 && dt.nMinute == 0 && dt.nSecond == 0)
            DayText(text, dt);
        else
            std::snprintf(text, kDateLabelSize, "%d:%02d:%02d", dt.nHour, dt.nMinute, dt.nSecond);
        return;
    }
}

// Year multiples move forward to the next multiple, while the other units move back to their
// start. With the 20-year unit, 1995 (field 95) becomes 1 January 2000.
void BaseGrph::AlignDateToUnit(int unit, OvDateTime* date)
{
    if (!OvIsDateUnit(unit) || !date)
        return;
    OvDateTime& dt = *date;
    const DateUnit& u = kUnits[unit];
    switch (u.align) {
    case kAlignYearMultiple:
        // At most one multiple's worth of raises.
        for (int n = 0; n < u.nMultiple && std::fmod((double)dt.nYear, (double)u.nMultiple) > kMultipleTolerance;
             ++n)
            ++dt.nYear;
        dt.nMonth = 1;
        dt.nDay = 1;
        StartOfDay(dt);
        return;
    case kAlignYear:
        dt.nMonth = 1;
        dt.nDay = 1;
        StartOfDay(dt);
        return;
    case kAlignQuarter:
        // Quarters start in months 1, 4, 7 and 10, so June steps back to April.
        for (int n = 0; n < 12 && dt.nMonth > 1 && (dt.nMonth - 1) % 3 != 0; ++n)
            --dt.nMonth;
        dt.nDay = 1;
        StartOfDay(dt);
        return;
    case kAlignMonth:
        dt.nDay = 1;
        StartOfDay(dt);
        return;
    case kAlignWeek:
        // The 20th goes back to the 15th and the 31st to the 22nd, without leaving the month.
        for (int n = 0; n < 31 && dt.nDay > 1 && !IsWeekStart(dt.nDay); ++n)
            --dt.nDay;
        StartOfDay(dt);
        return;
    case kAlignDay:
        StartOfDay(dt);
        return;
    case kAlignMinute:
        dt.nMinute = dt.nSecond = 0;
        return;
    case kAlignSecond:
        dt.nSecond = 0;
        return;
    }
}

// A field that overflows restarts at its lowest value and carries one, dropping any remainder.
// This is exact for steps from an aligned date: 21:00 plus 3 hours gives 24, hence 0:00 the next
// day.
void BaseGrph::AddTimeToDate(int hours, int minutes, int seconds, OvDateTime* date)
{
    if (!date)
        return;
    OvDateTime& dt = *date;
    dt.nHour += hours;
    dt.nMinute += minutes;
    dt.nSecond += seconds;
    // The carries run from seconds up to years because each can cause the next: one second after
    // 23:59:59 on 31 December passes through all of them.
    if (dt.nSecond > 59) {
        dt.nSecond = 0;
        ++dt.nMinute;
    }
    if (dt.nMinute > 59) {
        dt.nMinute = 0;
        ++dt.nHour;
    }
    if (dt.nHour > 23) {
        dt.nHour = 0;
        ++dt.nDay;
    }
    // The month's length is looked up before the month changes, so 29 February stands in a leap
    // year and becomes 1 March otherwise.
    if (dt.nDay > OvDaysInMonth(dt)) {
        dt.nDay = 1;
        ++dt.nMonth;
    }
    if (dt.nMonth > 12) {
        dt.nMonth = 1;
        ++dt.nYear;
    }
}

// The date has to be aligned to the same unit first, since the carries keep no remainder. A null
// serial is allowed and just skips the last step.
void BaseGrph::AdvanceDateByUnit(int unit, double* serial, OvDateTime* date)
{
    if (!date)
        return;
    OvDateTime& dt = *date;
    if (OvIsDateUnit(unit)) {
        const DateUnit& u = kUnits[unit];
        dt.nYear += u.nYears;
        // October plus a quarter gives 13, which becomes January of the next year.
        if (u.nMonths) {
            dt.nMonth += u.nMonths;
            if (dt.nMonth > 12) {
                dt.nMonth = 1;
                ++dt.nYear;
            }
        }
        // Year and month steps skip this call, so the day is not checked against the new month's
        // length; aligned dates stand on the 1st there.
        if (u.nHours || u.nMinutes || u.nSeconds)
            AddTimeToDate(u.nHours, u.nMinutes, u.nSeconds, &dt);
        // The week unit has already moved one day and now goes on to the next week start: from the
        // 1st to the 8th, or from the 22nd to the 1st of the next month.
        for (int n = 0; u.align == kAlignWeek && n < 31 && !IsWeekStart(dt.nDay); ++n)
            AddTimeToDate(24, 0, 0, &dt);
    }
    if (serial)
        OvCreateSerialDate(*serial, dt, m_nDateXAxis);
}
