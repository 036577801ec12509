// Serial dates at the host's door: both day-number forms, the time of day
// truncated at every step, and the fields that each direction leaves alone.
#include <gtest/gtest.h>
#include <windows.h>
#include <cmath>
#include <cstring>
#include "ovgraphs.h"

namespace {

OVDATETIME Date(int nMonth, int nDay, int nYear, int nHour = 0, int nMinute = 0, int nSecond = 0)
{
    OVDATETIME dt = {nMonth, nDay, nYear, nHour, nMinute, nSecond, -7, -7};
    return dt;
}

double Serial(const OVDATETIME& dt, int nType)
{
    double d = -12345.0;
    OVcreateserialdate(&d, &dt, nType);
    return d;
}

OVDATETIME Deciphered(double d, int nType)
{
    OVDATETIME dt = {-1, -1, -1, -1, -1, -1, -1, -1};
    OVdecipherserialdate(&d, &dt, nType);
    return dt;
}

struct CreateCase {
    OVDATETIME dt;
    int nType;
    double dSerial;
};

TEST(SerialDate, CreatesBothDayNumberForms)
{
    const CreateCase cases[] = {
        {Date(1, 1, 0), 1, 2.0},
        {Date(12, 30, -1), 1, 0.0},
        {Date(1, 1, 100), 1, 36526.0},
        {Date(3, 1, 0), 1, 61.0},            // 1900 is no leap year
        {Date(1, 1, 100, 12), 1, 36526.5},
        {Date(1, 1, 0), 2, 693596.0},
        {Date(1, 1, 100), 2, 730120.0},
        {Date(1, 1, -1899), 2, 1.0},          // 1 January of year 1
        {Date(0, 1, 100), 1, 36526.0},       // month 0 counts like month 1
        {Date(13, 1, 99), 1, 36526.0},       // month 13 counts the whole year
        {Date(1, 0, 100, 25), 1, 36525.0 + 25.0 / 24.0},   // fields are not range-tested
    };
    for (const CreateCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dt.nMonth << "/" << c.dt.nDay << "/" << c.dt.nYear
                                        << " type " << c.nType);
        EXPECT_DOUBLE_EQ(Serial(c.dt, c.nType), c.dSerial);
    }
}

TEST(SerialDate, UnknownTypeWritesNothing)
{
    EXPECT_EQ(Serial(Date(1, 1, 100), 0), -12345.0);
    EXPECT_EQ(Serial(Date(1, 1, 100), 3), -12345.0);
    const OVDATETIME dt = Deciphered(36526.5, 3);   // the time is still written
    EXPECT_EQ(dt.nMonth, -1);
    EXPECT_EQ(dt.nYearDay, -1);
    EXPECT_EQ(dt.nHour, 12);
}

TEST(SerialDate, DeciphersDateWeekdayAndDayOfYear)
{
    struct DecipherCase {
        double dSerial;
        int nType;
        OVDATETIME expected;
    };
    const DecipherCase cases[] = {
        {36526.5, 1, {1, 1, 100, 12, 0, 0, 6, 1}},       // a Saturday, at noon
        {36891.75, 1, {12, 31, 100, 18, 0, 0, 0, 366}},  // 2000 is a leap year
        {730120.0, 2, {1, 1, 100, -1, -1, -1, 6, 1}},
        {61.0, 1, {3, 1, 0, -1, -1, -1, 4, 60}},
    };
    for (const DecipherCase& c : cases) {
        SCOPED_TRACE(c.dSerial);
        const OVDATETIME dt = Deciphered(c.dSerial, c.nType);
        EXPECT_EQ(memcmp(&dt, &c.expected, sizeof dt), 0)
            << dt.nMonth << "/" << dt.nDay << "/" << dt.nYear << " " << dt.nHour << ":" << dt.nMinute
            << ":" << dt.nSecond << " weekday " << dt.nWeekDay << " day " << dt.nYearDay;
    }
}

// Every day of four centuries, both forms: deciphering gives back the date created.
TEST(SerialDate, EveryDayRoundTrips)
{
    for (int nType = 1; nType <= 2; ++nType) {
        const double dFirst = Serial(Date(1, 1, 0), nType);
        int nFailures = 0;
        for (int i = 0; i < 146097 && nFailures < 5; ++i) {
            const OVDATETIME dt = Deciphered(dFirst + i, nType);
            if (Serial(Date(dt.nMonth, dt.nDay, dt.nYear), nType) != dFirst + i) {
                ADD_FAILURE() << "type " << nType << " day " << dFirst + i;
                ++nFailures;
            }
            EXPECT_EQ(dt.nHour, -1);   // a whole day number writes no time
        }
    }
}

TEST(SerialDate, TimeIsTruncatedAtEveryStep)
{
    struct TimeCase {
        int nHour, nMinute, nSecond, nReadSecond;
    };
    const TimeCase cases[] = {
        {0, 0, 2, 1}, {0, 0, 59, 58},
        {0, 0, 1, 1}, {6, 0, 1, 1}, {10, 30, 0, 0}, {23, 59, 59, 59},
    };
    for (const TimeCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.nHour << ":" << c.nMinute << ":" << c.nSecond);
        const OVDATETIME dt = Deciphered(Serial(Date(1, 1, 100, c.nHour, c.nMinute, c.nSecond), 1), 1);
        EXPECT_EQ(dt.nHour, c.nHour);
        EXPECT_EQ(dt.nMinute, c.nMinute);
        EXPECT_EQ(dt.nSecond, c.nReadSecond);
    }
}

TEST(SerialDate, FieldsNotConcernedKeepTheirValues)
{
    OVDATETIME dt = Deciphered(2.0, 1);
    EXPECT_EQ(dt.nYear, 0);
    EXPECT_EQ(dt.nHour, -1);
    EXPECT_EQ(dt.nSecond, -1);

    dt = Deciphered(0.5, 1);
    EXPECT_EQ(dt.nMonth, -1);
    EXPECT_EQ(dt.nHour, 12);
    EXPECT_EQ(dt.nMinute, 0);

    for (double d : {-1.5, 0.0, -0.25}) {
        dt = Deciphered(d, 1);
        EXPECT_EQ(dt.nMonth, -1) << d;
        EXPECT_EQ(dt.nHour, -1) << d;
    }
}

// Values a host may pass by mistake: no hang, no crash, nothing absurd written.
TEST(SerialDate, ExtremeValuesReturnPromptly)
{
    for (double d : {1e300, 1e12, 2147483647.0 * 365.0, HUGE_VAL, -HUGE_VAL}) {
        const OVDATETIME dt = Deciphered(d, 2);
        EXPECT_EQ(dt.nMonth, -1) << d;
    }
    const OVDATETIME dt = Deciphered(1e9, 1);   // some 2.7 million years on
    EXPECT_GE(dt.nMonth, 1);
    EXPECT_LE(dt.nMonth, 12);
    EXPECT_GE(dt.nYearDay, 1);
    EXPECT_LE(dt.nYearDay, 366);
    const OVDATETIME huge = Date(12, 31, 2147483647, 0, 0, 0);
    EXPECT_GT(Serial(huge, 2), 7.8e11);
    OVcreateserialdate(NULL, &huge, 1);   // null pointers are refused, not used
    OVdecipherserialdate(NULL, NULL, 1);
}

} // namespace
