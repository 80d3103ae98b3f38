/*
 * Builds a shell::TFooldal over an empty temporary folder and shows it, then checks three things:
 * that it started, that the expected texts sit in its labels, and that no message was raised. A
 * screenshot of the window can be saved on request.
 */
#include "shell/windows/TFooldal.h"
#include "support/ScriptedMessages.h"

#include <QApplication>
#include <QLabel>
#include <QStatusBar>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {
// findChildren searches recursively by default, so labels nested at any depth are collected.
QStringList labelTexts(QWidget* w)
{
    QStringList out;
    for (QLabel* l : w->findChildren<QLabel*>())
        out << l->text();
    return out;
}
} // namespace

TEST(Fooldal, shows_the_company_line_the_status_lines_and_the_environment)
{
    ScriptedMessages messages;
    QTemporaryDir dir;

    shell::TFooldal fooldal(dir.path());
    fooldal.show();
    // Lets queued events run after show(), so the labels are read in their shown state.
    QApplication::processEvents();

    EXPECT_TRUE(fooldal.beallitasok().sikeres_indulas);
    const QStringList texts = labelTexts(&fooldal);
    EXPECT_TRUE(texts.contains("DEMO KFT 9999 9999 Üveghegyen túl Seholsincs utca 42"));
    EXPECT_TRUE(texts.contains("Online számla üzemmód:  TESZT"));
    EXPECT_TRUE(texts.contains("Nyomtatási rendszer: QURPT"));
    EXPECT_TRUE(texts.contains("Előrehozás:  0 nap"));
    EXPECT_TRUE(texts.contains("->"));
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join("|").toStdString();

    // A picture of the window for a look by eye when asked for.
    const QByteArray shotDir = qgetenv("MUHELY_KEPERNYOKEP");
    if (!shotDir.isEmpty())
        fooldal.grab().save(QString::fromLocal8Bit(shotDir) + "/fooldal.png");
}
