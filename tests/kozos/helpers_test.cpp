/*
 * Checks the free helpers in the kozos namespace: zero padding, a text slice of fixed width,
 * amounts written in upper-case Hungarian words with or without the fillér part, and a file copy
 * that throws FajlHiba when it fails. The table-driven tests stream their input on failure, so a
 * failing row names itself. FileCopyTest writes its inputs into a QTemporaryDir that is removed
 * together with the fixture.
 */
#include "kozos/Segedrutinok.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(HelpersTest, numbers_are_padded_with_zeros_but_never_cut)
{
    // Zeros go in front of everything, the sign included, so -5 at width 3 gives "0-5". A value
    // wider than the width is kept whole (123456 at 5, -12345 at 3), and width 0 adds nothing.
    const std::tuple<qint64, int, const char*> esetek[] = {
        {7, 5, "00007"}, {123456, 5, "123456"}, {0, 2, "00"}, {-5, 3, "0-5"},
        {42, 0, "42"},   {99999, 5, "99999"},   {-12345, 3, "-12345"}};
    for (const auto& [ertek, szelesseg, vart] : esetek)
        EXPECT_EQ(kozos::nullakkalKiegeszit(ertek, szelesseg), vart) << ertek << "," << szelesseg;
}

TEST(HelpersTest, the_text_slice_is_always_five_characters_of_the_padded_text)
{
    // The start position counts from 1, so position 6 of "2021-00042" is the first zero. A short
    // text is filled with spaces on the right. The third argument does not change the
    // five-character length (case 6, 2). A start far past the text gives fewer characters or none.
    EXPECT_EQ(kozos::szovegreszlet("2021-00042", 6, 5), "00042");
    EXPECT_EQ(kozos::szovegreszlet("2021-7", 6, 5), "7    ");
    EXPECT_EQ(kozos::szovegreszlet("2021-00042", 6, 2), "00042");
    EXPECT_EQ(kozos::szovegreszlet("", 1, 5), "     ");
    EXPECT_EQ(kozos::szovegreszlet("ab", 7, 5), "   ");
    EXPECT_EQ(kozos::szovegreszlet("ab", 20, 5), "");
}

TEST(HelpersTest, amounts_are_written_out_in_upper_case_hungarian_words)
{
    // Fractions are rounded before they are spelled out: 12.5 becomes TIZENKETTŐ but 13.5 becomes
    // TIZENNÉGY. Zero and 0.4 give an empty text, while -0.4 still gives the bare sign word. A one
    // in front of SZÁZ or EZER is written out (EGYSZÁZ, EGYEZER), and two appears as KETTŐ inside
    // compounds.
    const std::pair<double, const char*> esetek[] = {
        {15, "TIZENÖT"},
        {20, "HUSZ"},
        {25, "HUSZONÖT"},
        {100, "EGYSZÁZ"},
        {1234, "EGYEZERKETTŐSZÁZHARMINCNÉGY"},
        {2000, "KETTŐEZER"},
        {12000, "TIZENKETTŐEZER"},
        {1200500, "EGYMILLIOKETTŐSZÁZEZERÖTSZÁZ"},
        {-15, "MINUSZTIZENÖT"},
        {12.5, "TIZENKETTŐ"},
        {13.5, "TIZENNÉGY"},
        {1000000, "EGYMILLIO"},
        {1001000, "EGYMILLIOEGYEZER"},
        {0, ""},
        {0.4, ""},
        {-0.4, "MINUSZ"},
        {7, "HÉT"},
        {10, "TIZ"},
        {99, "KILENCVENKILENC"},
        {110, "EGYSZÁZTIZ"},
        {10000000, "TIZMILLIO"},
        {987654321, "KILENCSZÁZNYOLCVANHÉTMILLIOHATSZÁZÖTVENNÉGYEZERHÁROMSZÁZHUSZONEGY"},
        {2000000000, "KETTŐMILLIÁRD"},
    };
    for (const auto& [osszeg, vart] : esetek)
        EXPECT_EQ(kozos::osszegBetuvel(osszeg), QString::fromUtf8(vart)) << osszeg;
}

TEST(HelpersTest, forint_amount_in_words_carries_its_filler)
{
    // The fillér part follows the words as two spaces and two digits over 100, so 102806.5 ends in
    // "  50/100". 1999.999 rounds up to KETTŐEZER with 00. Amounts below one forint keep only the
    // sign word, if any, before the fraction.
    const std::pair<double, const char*> esetek[] = {
        {102806.5, "EGYSZÁZKETTŐEZERNYOLCSZÁZHAT  50/100"},
        {3260, "HÁROMEZERKETTŐSZÁZHATVAN  00/100"},
        {0.05, "  05/100"},
        {-102806.5, "MINUSZEGYSZÁZKETTŐEZERNYOLCSZÁZHAT  50/100"},
        {-0.5, "MINUSZ  50/100"},
        {1999.999, "KETTŐEZER  00/100"},
    };
    for (const auto& [osszeg, vart] : esetek)
        EXPECT_EQ(kozos::osszegBetuvelFillerrel(osszeg), QString::fromUtf8(vart)) << osszeg;
}

class FileCopyTest : public ::testing::Test {
protected:
    QTemporaryDir dir;

    QString irj(const QString& nev, const QByteArray& tartalom)
    {
        QFile f(dir.filePath(nev));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(tartalom);
        return f.fileName();
    }
    QByteArray olvas(const QString& utvonal)
    {
        QFile f(utvonal);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    }
};

TEST_F(FileCopyTest, copies_across_block_boundaries_and_truncates_a_longer_target)
{
    // Three 4096-byte blocks plus 17 bytes make the copy cross block edges and end on a partial
    // block. The random bytes mean a copy that repeats or drops a block cannot pass.
    QByteArray adat(3 * 4096 + 17, Qt::Uninitialized);
    for (char& c : adat)
        c = char(QRandomGenerator::global()->bounded(256));
    const QString forras = irj("forras.bin", adat);
    // The target already holds 5 * 4096 bytes. Equality with the shorter source proves the surplus
    // tail was cut off, not left behind.
    const QString cel = irj("cel.bin", QByteArray(5 * 4096, 'x'));

    kozos::fajlMasolas(forras, cel);

    EXPECT_EQ(olvas(cel), adat);
}

TEST_F(FileCopyTest, an_empty_source_gives_an_empty_target)
{
    const QString forras = irj("ures.bin", {});
    const QString cel = dir.filePath("uj.bin");

    kozos::fajlMasolas(forras, cel);

    // An empty source must still create the target file.
    ASSERT_TRUE(QFile::exists(cel));
    EXPECT_TRUE(olvas(cel).isEmpty());
}

TEST_F(FileCopyTest, a_missing_source_or_an_unwritable_target_raises)
{
    const QString forras = irj("forras.bin", "abc");
    EXPECT_THROW(kozos::fajlMasolas(dir.filePath("nincs.bin"), dir.filePath("cel.bin")),
                 kozos::FajlHiba);
    // A missing source throws before any target file is created.
    EXPECT_FALSE(QFile::exists(dir.filePath("cel.bin")));
    // A target in a folder that does not exist, and the Linux /dev/full device, whose writes fail,
    // must both throw FajlHiba rather than return quietly.
    EXPECT_THROW(kozos::fajlMasolas(forras, dir.filePath("nincs_mappa/cel.bin")),
                 kozos::FajlHiba);
    EXPECT_THROW(kozos::fajlMasolas(forras, "/dev/full"), kozos::FajlHiba);
}
