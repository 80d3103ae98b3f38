/*
 * Checks, case by case, what a single key press does to buttons in plain windows and dialogs.
 * Enter, keypad Enter or Space on a focused push or tool button must click it exactly once. A
 * check box, Alt+Enter, a button whose own filter takes Enter, and Enter typed in a line edit must
 * click nothing. Each case builds a fresh window holding one line edit and one button, focuses one
 * of them, sends one key click through QTest, then compares the click and filter counters with the
 * table and checks the window is still shown.
 */
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Presses the focused button on Enter in its own key handler, as some windows do.
class NyomoParbeszed : public QDialog {
protected:
    // Qt first offers the key to the focused child and passes it here only if the child ignores
    // it. Returning after the click keeps QDialog's own Enter handling from running as well.
    void keyPressEvent(QKeyEvent* e) override
    {
        if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
            if (auto* b = qobject_cast<QAbstractButton*>(focusWidget())) {
                b->click();
                return;
            }
        }
        QDialog::keyPressEvent(e);
    }
};

// Takes Enter on the button it watches for a meaning of its own.
class EnterFogo : public QObject {
public:
    explicit EnterFogo(int& szamlalo, QObject* parent) : QObject(parent), m_szamlalo(szamlalo) {}

protected:
    // Counts only Key_Return presses and returns true so the button never sees them; keypad Enter
    // and every other event go on to the button.
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::KeyPress
            && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Return) {
            ++m_szamlalo;
            return true;
        }
        return false;
    }

private:
    // Refers to a counter that lives in the test loop, which the test compares with the table's
    // atvett.
    int& m_szamlalo;
};

enum class Ablak { Sima, Parbeszed, NyomoParbeszed };
enum class Gomb { Nyomo, AutoDefault, Eszkoz, Jelolo, SajatEnter };

struct Eset {
    const char* nev;
    Ablak ablak;
    Gomb gomb;
    bool mezoben; // the key goes to the line edit beside the button
    Qt::Key key;
    Qt::KeyboardModifiers mod;
    // nyomas is how many clicked signals the case must produce.
    int nyomas;
    int atvett; // Enters the button's own filter took
};

} // namespace

TEST(ButtonEnterTest, enter_presses_the_focused_button_once_and_no_button_from_a_field)
{
    const auto nincs = Qt::NoModifier;
    const Eset esetek[] = {
        {"Enter on a button of a window", Ablak::Sima, Gomb::Nyomo, false, Qt::Key_Return, nincs,
         1, 0},
        {"Enter on a button of a dialog", Ablak::Parbeszed, Gomb::Nyomo, false, Qt::Key_Return,
         nincs, 1, 0},
        {"keypad Enter", Ablak::Parbeszed, Gomb::Nyomo, false, Qt::Key_Enter, Qt::KeypadModifier,
         1, 0},
        {"Space", Ablak::Parbeszed, Gomb::Nyomo, false, Qt::Key_Space, nincs, 1, 0},
        {"Enter on a tool button", Ablak::Parbeszed, Gomb::Eszkoz, false, Qt::Key_Return, nincs,
         1, 0},
        {"Enter on an auto-default button", Ablak::Parbeszed, Gomb::AutoDefault, false,
         Qt::Key_Return, nincs, 1, 0},
        {"Enter where the window presses the focused button itself", Ablak::NyomoParbeszed,
         Gomb::Nyomo, false, Qt::Key_Return, nincs, 1, 0},
        {"Enter the button's own filter takes", Ablak::Parbeszed, Gomb::SajatEnter, false,
         Qt::Key_Return, nincs, 0, 1},
        {"Enter on a check box", Ablak::Parbeszed, Gomb::Jelolo, false, Qt::Key_Return, nincs, 0,
         0},
        {"Alt+Enter on a button", Ablak::Parbeszed, Gomb::Nyomo, false, Qt::Key_Return,
         Qt::AltModifier, 0, 0},
        {"Enter in a field of a window", Ablak::Sima, Gomb::Nyomo, true, Qt::Key_Return, nincs, 0,
         0},
        {"Enter in a field of a dialog", Ablak::Parbeszed, Gomb::Nyomo, true, Qt::Key_Return,
         nincs, 0, 0},
        {"Enter in a field where the window presses the focused button", Ablak::NyomoParbeszed,
         Gomb::Nyomo, true, Qt::Key_Return, nincs, 0, 0},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.nev);
        std::unique_ptr<QWidget> ablak;
        if (e.ablak == Ablak::Sima)
            ablak = std::make_unique<QWidget>();
        else if (e.ablak == Ablak::Parbeszed)
            ablak = std::make_unique<QDialog>();
        else
            ablak = std::make_unique<NyomoParbeszed>();
        auto* mezo = new QLineEdit(ablak.get());
        QAbstractButton* gomb = nullptr;
        int atvett = 0;
        if (e.gomb == Gomb::Eszkoz) {
            gomb = new QToolButton(ablak.get());
            // A tool button gets the strong focus policy a push button has by default, so it can
            // hold focus like the others.
            gomb->setFocusPolicy(Qt::StrongFocus);
        } else if (e.gomb == Gomb::Jelolo) {
            gomb = new QCheckBox(QStringLiteral("Jelölő"), ablak.get());
        } else {
            auto* p = new QPushButton(QStringLiteral("Gomb"), ablak.get());
            // Push buttons in a QDialog are auto-default unless told otherwise, so this turns that
            // off in every case but the AutoDefault one.
            p->setAutoDefault(e.gomb == Gomb::AutoDefault);
            if (e.gomb == Gomb::SajatEnter)
                p->installEventFilter(new EnterFogo(atvett, p));
            gomb = p;
        }
        auto* sor = new QVBoxLayout(ablak.get());
        sor->addWidget(mezo);
        sor->addWidget(gomb);
        int nyomas = 0;
        // The lambda counts clicked signals into the loop's local counter, which the case then
        // compares with its expected click count.
        QObject::connect(gomb, &QAbstractButton::clicked, [&nyomas] { ++nyomas; });
        ablak->show();
        // The window is made active so that setFocus makes the target the application's focus
        // widget, which the assertion below requires before any key is sent.
        QApplication::setActiveWindow(ablak.get());
        QWidget* cel = e.mezoben ? static_cast<QWidget*>(mezo) : gomb;
        cel->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), cel);

        // keyClick sends a press and a release to whatever holds focus after the assertion.
        QTest::keyClick(QApplication::focusWidget(), e.key, e.mod);

        EXPECT_EQ(nyomas, e.nyomas);
        EXPECT_EQ(atvett, e.atvett);
        // A dialog that accepted or rejected on Enter would be hidden, so this catches Enter
        // closing the window instead of only pressing the button.
        EXPECT_TRUE(ablak->isVisible());
    }
}
