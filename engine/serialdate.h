// Serial dates: a double whose integer part counts days (type 1 from
// 30 December 1899, type 2 from 31 December of year 0) and whose fraction
// is the time of day; conversion to and from a broken-down date and time.
#pragma once

// The eight 32-bit fields of the host's date-time record, in its order.
struct OvDateTime {
    int nMonth;     // 1 .. 12
    int nDay;       // 1 .. 31
    int nYear;      // years since 1900
    int nHour;
    int nMinute;
    int nSecond;
    int nWeekDay;   // 0 Sunday .. 6 Saturday
    int nYearDay;   // 1 January is 1
};
static_assert(sizeof(OvDateTime) == 32, "the host's record is 32 bytes");

enum { OV_SERIAL_DAYS1899 = 1, OV_SERIAL_DAYS0000 = 2 };

// The serial date of the record's date and time; false (nothing written) for
// an unknown type. The fields are not range-tested.
bool OvCreateSerialDate(double& dSerial, const OvDateTime& dt, int nType);

// Writes the date fields when the day number is above 0 and the type known,
// and the time fields when the time fraction is above 0; the rest keep theirs.
void OvDecipherSerialDate(double dSerial, OvDateTime& dt, int nType);
