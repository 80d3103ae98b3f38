/*
 * Checks the text helpers for numbers, dates and control characters against fixed tables. Numbers
 * are rounded half to even and shown with a decimal comma and optional space grouping. Either
 * separator is read back, and the formatted text must parse back to the same number. Dates use a
 * format set process-wide, and control characters are stripped in two modes that differ only in
 * the line breaks they keep.
 */
#include "platform/text/ControlChars.h"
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
    // 2.675 and 2.665 cannot be held exactly as doubles, yet the expected results treat them as
    // exact decimal halves: 2.675 goes up to the even 2.68 and 2.665 goes down to the even 2.66.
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
    // A string is read as a switch too, and the text True counts as set while an empty string does
    // not.
    EXPECT_TRUE(platform::asFlag(QVariant(QStringLiteral("True"))));
    EXPECT_FALSE(platform::asFlag(QVariant(QStringLiteral(""))));
    EXPECT_DOUBLE_EQ(platform::asNumber(QVariant(QStringLiteral("2,5"))), 2.5);
    // Text that is not a number reads as 0, not as an error.
    EXPECT_DOUBLE_EQ(platform::asNumber(QVariant(QStringLiteral("abc"))), 0);
}

TEST(Numbers, shows_the_hungarian_decimal_comma_and_reads_either_separator)
{
    struct Kiiras {
        double ertek;
        int tizedes;
        bool csoport;
        const char* szoveg;
    };
    // A decimals value of -1 shows only the digits needed (0.5 gives "0,5", 3 gives "3"). A tiny
    // negative value that rounds to zero loses its minus sign.
    const Kiiras kiirasok[] = {
        {0, 2, false, "0,00"},          {0.5, -1, false, "0,5"},      {3, -1, false, "3"},
        {1234.5, 2, true, "1 234,50"},  {1234.5, 2, false, "1234,50"}, {-0.004, 2, false, "0,00"},
        {2.675, 2, false, "2,68"},      {-1270, 0, true, "-1 270"},
    };
    for (const Kiiras& k : kiirasok)
        EXPECT_EQ(platform::formatNumber(k.ertek, k.tizedes, k.csoport), QString::fromUtf8(k.szoveg))
            << k.ertek;

    struct Olvasas {
        const char* szoveg;
        std::optional<double> ertek;
    };
    // Plain spaces and no-break spaces are taken as group separators, and surrounding spaces are
    // trimmed. A dot used for grouping alongside a decimal comma is refused, as are repeated
    // commas and trailing letters.
    const Olvasas olvasasok[] = {
        {"0,5", 0.5},  {"0.5", 0.5},     {" 1 234,50 ", 1234.5}, {"1\u00a0234,5", 1234.5},
        {"-12", -12},  {"", std::nullopt}, {"1,2,3", std::nullopt}, {"12a", std::nullopt},
        {"1.234,5", std::nullopt},
    };
    for (const Olvasas& o : olvasasok) {
        EXPECT_EQ(platform::parseNumber(QString::fromUtf8(o.szoveg)), o.ertek) << o.szoveg;
    }
    // What is shown reads back as the same number.
    for (double d : {0.0, 0.25, 1234567.89, -42.5})
        EXPECT_EQ(platform::parseNumber(platform::formatNumber(d, 2, true)), d);
}

TEST(Dates, writes_and_reads_the_forced_format)
{
    // The format is process-wide state, so it stays in force for every later test in the same run.
    platform::setDateFormat(QStringLiteral("yyyy.MM.dd."));
    EXPECT_EQ(platform::dateText(QDate(2024, 2, 29)), QStringLiteral("2024.02.29."));
    EXPECT_EQ(platform::dateText(QDate()), QString());
    EXPECT_EQ(platform::parseDate(QStringLiteral("2024.02.29.")), QDate(2024, 2, 29));
    // The trailing dot of the format may be left out when reading.
    EXPECT_EQ(platform::parseDate(QStringLiteral("2024.02.29")), QDate(2024, 2, 29));
    // A leap day in a year that has none is rejected instead of being moved to another day.
    EXPECT_FALSE(platform::parseDate(QStringLiteral("2023.02.29.")).isValid());
}

TEST(ControlChars, drops_what_an_xml_file_cannot_hold_and_keeps_line_breaks_where_asked)
{
    using platform::LineBreaks;
    struct Eset {
        QString be;
        QString megtartva; // LineBreaks::Keep
        QString egySor;    // LineBreaks::Drop
    };
    const QString arc = QStringLiteral("😀");
    // Every C0 control except tab, LF and CR goes in both modes, NUL included. Drop also removes
    // tab, LF, CR and DEL, which Keep leaves in place. The noncharacters U+FFFE and U+FFFF go in
    // both modes.
    const Eset esetek[] = {
        {QStringLiteral("Kovács\x01 Kft.\x1f"), QStringLiteral("Kovács Kft."),
         QStringLiteral("Kovács Kft.")},
        {QStringLiteral("első\nmásodik\r\n\tbehúzva"), QStringLiteral("első\nmásodik\r\n\tbehúzva"),
         QStringLiteral("elsőmásodikbehúzva")},
        {QStringLiteral("a\x7f" "b"), QStringLiteral("a\x7f" "b"), QStringLiteral("ab")},
        {QString(u'x') + QChar(0xfffe) + QChar(0xffff) + u'y', QStringLiteral("xy"),
         QStringLiteral("xy")},
        // an unpaired surrogate goes, a whole character of two units stays
        {QString(QChar(0xd83d)) + u'z' + QChar(0xde00) + arc, QStringLiteral("z") + arc,
         QStringLiteral("z") + arc},
        {QString(QChar(0)) + QStringLiteral("ŐŰ"), QStringLiteral("ŐŰ"), QStringLiteral("ŐŰ")},
    };
    for (const Eset& e : esetek) {
        EXPECT_EQ(platform::withoutControlChars(e.be, LineBreaks::Keep), e.megtartva)
            << e.be.toStdString();
        EXPECT_EQ(platform::withoutControlChars(e.be, LineBreaks::Drop), e.egySor)
            << e.be.toStdString();
    }
}
