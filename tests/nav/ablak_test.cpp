/*
 * Checks the schema-error dialog: a scripted modal answer inspects it while the static mutat call
 * blocks, checks the title, the label and the error lines joined by newlines, then shows that
 * Return in the text area leaves it open and the button closes it.
 */
#include "nav/windows/SemaHibaAblak.h"
#include "support/ModalValasz.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

TEST(SemaHibaAblak, lists_the_errors_and_closes_with_rendben)
{
    const QStringList hibak{"Hibás elemek listája:", "ErrorItem[0]:", " Sor: 12 Pos: 5",
                            " Hiba oka: rossz érték", " Hibás sor: <a>x</a>"};
    bool latott = false;
    // The answer is armed before mutat because the dialog is modal; latott shows it ran, since an
    // ASSERT inside the lambda only leaves the lambda.
    modalValasz([&] {
        auto* ablak = qobject_cast<nav::SemaHibaAblak*>(QApplication::activeModalWidget());
        ASSERT_NE(ablak, nullptr);
        latott = true;
        EXPECT_EQ(ablak->windowTitle(), "Program üzenet");
        EXPECT_EQ(ablak->findChild<QLabel*>()->text(), "A számla formailag hibás, nem küldhető be.");
        EXPECT_EQ(ablak->findChild<QPlainTextEdit*>()->toPlainText(), hibak.join('\n'));
        // Enter in the list closes nothing
        QTest::keyClick(ablak->findChild<QPlainTextEdit*>(), Qt::Key_Return);
        EXPECT_TRUE(ablak->isVisible());
        QTest::mouseClick(ablak->findChild<QPushButton*>(), Qt::LeftButton);
    });

    nav::SemaHibaAblak::mutat(hibak);

    EXPECT_TRUE(latott);
}
