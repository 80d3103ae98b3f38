/*
 * Table-driven test of formatNumber: each case gives a mask, a value and the exact text expected,
 * covering digit masks built from # and 0, grouping, fixed suffixes, and printf-style %N and %F
 * masks. A second test covers values that are not finite numbers. The failure message names the
 * mask and value of the failing case.
 */
#include "platform/report/NumberMask.h"

#include <gtest/gtest.h>

#include <cmath>

using platform::report::formatNumber;

TEST(NumberMask, formats_the_layouts_masks)
{
    struct Eset {
        const char* maszk;
        double ertek;
        const char* vart;
    };
    // The expected texts use a decimal comma, and masks with group separators, blank or comma,
    // group by blanks. Exact halves go to the even digit: 2.25 gives 2,2 and 2.35 gives 2,4, while
    // 1234567.5 gives 1 234 568 and 1234566.5 gives 1 234 566. A negative value that rounds to
    // zero loses its sign.
    const Eset esetek[] = {
        // blank-grouped amounts of the item lines
        {"### ### ##0.00", 1234567.891, "1 234 567,89"},
        {"### ### ##0.00", 1234.5, "1 234,50"},
        {"### ### ##0.00", 999.999, "1 000,00"},
        {"### ### ##0.00", 0, "0,00"},
        {"### ### ##0.00", 0.5, "0,50"},
        {"### ### ##0.00", -1234.5, "-1 234,50"},
        {"### ### ##0.00", -0.004, "0,00"},
        {"### ### ##0.00", 2.675, "2,68"},
        {"### ### ##0.00", 2.665, "2,66"},
        {"### ### ##0.00", 1234567890123.0, "1 234 567 890 123,00"},
        {"### ### ##0.00 Ft", 12345.5, "12 345,50 Ft"},
        // comma-grouped sums: grouped by blanks too
        {"###,###,##0.00", 1234567.5, "1 234 567,50"},
        {"###,###,##,##0.00 Ft", 1234567, "1 234 567,00 Ft"},
        {"###,###,###,##0.00- Ft", -1234.5, "-1 234,50- Ft"},
        // whole forints
        {"### ### ### ##0.- Ft", 1234567.5, "1 234 568,- Ft"},
        {"### ### ### ##0.- Ft", 1234566.5, "1 234 566,- Ft"},
        {"### ### ### ##0.- Ft", 0, "0,- Ft"},
        {"### ### ##0. Ft", 12345.4, "12 345 Ft"},
        {"###,###,##0.", 999999.5, "1 000 000"},
        {"0. Ft", 2.5, "2 Ft"},
        {"0 Ft", -200, "-200 Ft"},
        {"0.", 5, "5"},
        // other fixed masks
        {"0.00", 5, "5,00"},
        {"0.00 Ft", 390, "390,00 Ft"},
        {"0.0 óra", 2.25, "2,2 óra"},
        {"0.0 óra", 2.35, "2,4 óra"},
        {"##0.00", 1234567, "1234567,00"},
        {"#.##", 0.5, ",5"},
        {"0.0#", 1.5, "1,5"},
        {"0.0#", 1.256, "1,26"},
        {"( 0.00 )", 3, "( 3,00 )"},
        // printf masks of the total labels
        {"%9.2N", 1234.5, " 1 234,50"},
        {"%9.2N", 0, "     0,00"},
        {"%9.2N", -1234567.891, "-1 234 567,89"},
        {"%9.2N", 0.125, "     0,12"},
        {"%-9.2N", 5, "5,00     "},
        {"%.0N", 1234.5, "1 234"},
        {"%8.2F", 1234.5, " 1234,50"},
    };
    for (const Eset& e : esetek) {
        EXPECT_EQ(formatNumber(e.ertek, QString::fromUtf8(e.maszk)), QString::fromUtf8(e.vart))
            << e.maszk << " " << e.ertek;
    }
}

TEST(NumberMask, prints_nothing_for_a_value_that_is_not_a_number)
{
    // A NaN and an infinity each format to an empty string.
    EXPECT_EQ(formatNumber(std::nan(""), QStringLiteral("0.00")), QString());
    EXPECT_EQ(formatNumber(HUGE_VAL, QStringLiteral("%9.2N")), QString());
}
