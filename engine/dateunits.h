// The calendar units of the date axis, codes 0 (20 years) to 20 (second),
// shared by the routines that align, advance and label dates.
#pragma once
#include "engine/serialdate.h"

constexpr int kDateUnitCount = 21;
// Room for any date label or context piece.
constexpr int kDateLabelSize = 32;

inline bool OvIsDateUnit(int nUnit) { return nUnit >= 0 && nUnit < kDateUnitCount; }

// 0 Sunday .. 6 Saturday, from the date fields alone.
int OvWeekdayOf(const OvDateTime& dt);
// Days in the record's month of its year (0 outside 1 .. 12).
int OvDaysInMonth(const OvDateTime& dt);
// The three-letter English month (1 .. 12) and weekday (0 .. 6); "" outside.
const char* OvMonthAbbrev(int nMonth);
const char* OvWeekdayAbbrev(int nWeekday);
// The year as month texts show it: the year field up to 99, else the full year.
int OvShortYear(const OvDateTime& dt);
