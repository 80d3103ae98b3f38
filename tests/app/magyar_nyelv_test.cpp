/*
 * Checks that after magyarNyelvBeallitasa succeeds, Qt's standard message-box buttons have
 * Hungarian captions, and the default locale uses a decimal comma and Hungarian month names.
 */
#include "app/MagyarNyelv.h"

#include <QDoubleSpinBox>
#include <QMessageBox>
#include <QPushButton>

#include <gtest/gtest.h>

TEST(MagyarNyelv, qt_dialogs_speak_hungarian_and_numbers_use_a_decimal_comma)
{
    ASSERT_TRUE(app::magyarNyelvBeallitasa());

    QMessageBox kerdes(QMessageBox::Question, QString(), QStringLiteral("Törli?"),
                       QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    const auto felirat = [&](QMessageBox::StandardButton b) {
        // Accelerator ampersands are removed so that only the visible caption is compared.
        return kerdes.button(b)->text().remove(u'&');
    };
    EXPECT_EQ(felirat(QMessageBox::Yes), "Igen");
    EXPECT_EQ(felirat(QMessageBox::No), "Nem");
    EXPECT_EQ(felirat(QMessageBox::Cancel), "Mégse");

    EXPECT_EQ(QLocale().decimalPoint(), ",");
    QDoubleSpinBox osszeg;
    osszeg.setRange(0, 1e6);
    osszeg.setDecimals(2);
    osszeg.setValue(1234.5);
    // Two decimals with a comma and no group separator: 1234.5 is shown as "1234,50".
    EXPECT_EQ(osszeg.text(), "1234,50");
    EXPECT_EQ(QLocale().monthName(3), "március");
}
