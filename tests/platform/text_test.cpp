#include "platform/text/Dates.h"
#include "platform/text/Numbers.h"

#include <gtest/gtest.h>

TEST(Numbers, rounds_halves_to_the_even_neighbour)
{
    struct Eset {
        double be;
        int tizedes;
        double ki;
    };
    const Eset esetek[] = {
        {2.5, 0, 2},     {3.5, 0, 4},     {-2.5, 0, -2},    {-3.5, 0, -4},  {2.4999, 0, 2},
        {2.675, 2, 2.68}, {2.665, 2, 2.66}, {1234.5, 0, 1234}, {0.125, 2, 0.12}, {7.0, 0, 7},
        {12.51, 0, 13},
    };
    for (const Eset& e : esetek)
        EXPECT_DOUBLE_EQ(platform::roundHalfEven(e.be, e.tizedes), e.ki) << e.be;
}

TEST(Numbers, reads_stored_switches_and_numbers)
{
    EXPECT_TRUE(platform::asFlag(QVariant(qlonglong(1))));
    EXPECT_FALSE(platform::asFlag(QVariant(qlonglong(0))));
    EXPECT_FALSE(platform::asFlag(QVariant()));
    EXPECT_TRUE(platform::asFlag(QVariant(QStringLiteral("True"))));
    EXPECT_FALSE(platform::asFlag(QVariant(QStringLiteral(""))));
    EXPECT_DOUBLE_EQ(platform::asNumber(QVariant(QStringLiteral("2,5"))), 2.5);
    EXPECT_DOUBLE_EQ(platform::asNumber(QVariant(QStringLiteral("abc"))), 0);
}

TEST(Dates, writes_and_reads_the_forced_format)
{
    platform::setDateFormat(QStringLiteral("yyyy.MM.dd."));
    EXPECT_EQ(platform::dateText(QDate(2024, 2, 29)), QStringLiteral("2024.02.29."));
    EXPECT_EQ(platform::dateText(QDate()), QString());
    EXPECT_EQ(platform::parseDate(QStringLiteral("2024.02.29.")), QDate(2024, 2, 29));
    EXPECT_EQ(platform::parseDate(QStringLiteral("2024.02.29")), QDate(2024, 2, 29));
    EXPECT_FALSE(platform::parseDate(QStringLiteral("2023.02.29.")).isValid());
}
