#include "engine/serialdate.h"
#include <cmath>
#include <cstdint>

namespace {

typedef int64_t Days;

const Days kType2Offset = 693135;   // type-2 days before 1 January 1900, less the leap days
const Days kType1LeapDays = 459;    // leap days before 1900 that type 1 does not count
const double kMeanYear = 365.2425;
// Beyond this many days the year no longer fits the record's 32-bit field.
const double kMaxDayNumber = 7.0e11;

bool IsLeapYear(Days nYear)
{
    return (nYear % 4 == 0 && nYear % 100 != 0) || nYear % 400 == 0;
}

int MonthLength(int nMonth, Days nYear)
{
    static const int kLengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return nMonth == 2 && IsLeapYear(nYear) ? 29 : kLengths[nMonth - 1];
}

Days YearLength(Days nYear)
{
    return IsLeapYear(nYear) ? 366 : 365;
}

// Day number of the day before 1 January of year 1900 + nYear (steps 1 to 3),
// as a double in the order the conversion adds its terms.
double YearStart(Days nYear, int nType)
{
    double v = (double)nYear * 365.0;
    if (nType == OV_SERIAL_DAYS0000)
        v = v + (double)kType2Offset;
    const Days y = nYear + 1899;
    Days nLeap = y / 4 - y / 100 + y / 400;
    if (nType == OV_SERIAL_DAYS1899)
        nLeap -= kType1LeapDays;
    return v + (double)nLeap;
}

// Months January up to the one before nMonth; month 13 and above count the whole year.
double MonthsBefore(int nMonth, Days nYear)
{
    double v = 0.0;
    for (int m = 1; m < nMonth && m <= 12; ++m)
        v = v + MonthLength(m, 1900 + nYear);
    return v;
}

int WeekDay(Days nDay, int nMonth, Days nYear)
{
    Days y = 1900 + nYear;
    Days m = nMonth;
    if (m < 3) {
        m += 12;
        y -= 1;
    }
    return (int)((nDay + 26 * (m + 1) / 10 + 125 * y / 100 - y / 100 + y / 400 - 1) % 7);
}

void WriteDate(Days nDayNumber, OvDateTime& dt, int nType)
{
    // The mean Gregorian year puts the estimate within a year of the date, so
    // the walk below takes a step or two even millions of years on.
    Days nYear = (Days)((double)nDayNumber / kMeanYear);
    if (nType == OV_SERIAL_DAYS0000)
        nYear -= 1900;
    Days d = nDayNumber - (Days)YearStart(nYear, nType);
    for (int nStep = 0; nStep < 8 && d < 1; ++nStep) {
        --nYear;
        d += YearLength(1900 + nYear);
    }
    for (int nStep = 0; nStep < 8 && d > YearLength(1900 + nYear); ++nStep) {
        d -= YearLength(1900 + nYear);
        ++nYear;
    }
    int nMonth = 1;
    Days nFirst = 1;
    while (nMonth < 12 && nFirst + MonthLength(nMonth, 1900 + nYear) <= d) {
        nFirst += MonthLength(nMonth, 1900 + nYear);
        ++nMonth;
    }
    const Days nDay = d - nFirst + 1;
    dt.nMonth = nMonth;
    dt.nDay = (int)nDay;
    dt.nYear = (int)nYear;
    dt.nWeekDay = WeekDay(nDay, nMonth, nYear);
    dt.nYearDay = (int)d;
}

void WriteTime(double dFraction, OvDateTime& dt)
{
    const int nHour = (int)(dFraction * 24.0);
    const double r = dFraction * 24.0 - nHour;
    const int nMinute = (int)(r * 60.0);
    const double r2 = r * 60.0 - nMinute;
    dt.nHour = nHour;
    dt.nMinute = nMinute;
    dt.nSecond = (int)(r2 * 60.0);
}

} // namespace

bool OvCreateSerialDate(double& dSerial, const OvDateTime& dt, int nType)
{
    if (nType != OV_SERIAL_DAYS1899 && nType != OV_SERIAL_DAYS0000)
        return false;
    double v = YearStart(dt.nYear, nType);
    v = v + MonthsBefore(dt.nMonth, dt.nYear);
    v = v + dt.nDay;
    v = v + dt.nHour / 24.0;
    v = v + dt.nMinute / 1440.0;
    v = v + dt.nSecond / 86400.0;
    dSerial = v;
    return true;
}

void OvDecipherSerialDate(double dSerial, OvDateTime& dt, int nType)
{
    const double dWhole = std::trunc(dSerial);
    const double dFraction = dSerial - dWhole;
    const bool bKnownType = nType == OV_SERIAL_DAYS1899 || nType == OV_SERIAL_DAYS0000;
    if (dWhole > 0.0 && dWhole <= kMaxDayNumber && bKnownType)
        WriteDate((Days)dWhole, dt, nType);
    if (dFraction > 0.0)
        WriteTime(dFraction, dt);
}
