#pragma once

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <functional>

/// Presses Enter once in every field of `ablak` a user can reach (line edits, spin and date
/// boxes, combo boxes, text edits, grids), each on its page and after typing into it where it
/// takes typing, the way a user does. Returns one line per field where Enter closed the window,
/// opened another one (closed again here) or lost what was typed; empty when none did.
/// `kihagy` leaves out fields whose Enter has a meaning of its own (searched, posted, ...).
inline QStringList enterMindenMezoben(QWidget* ablak,
                                      const std::function<bool(QWidget*)>& kihagy = {})
{
    QStringList hibak;
    const auto nev = [](QWidget* w) {
        return QString::fromLatin1(w->metaObject()->className()) + u' '
               + (w->objectName().isEmpty() ? QStringLiteral("(névtelen)") : w->objectName());
    };
    // Brings the field's page to the front: its tab, its scrolled place.
    const auto elore = [](QWidget* w) {
        for (QWidget* p = w; p; p = p->parentWidget()) {
            if (auto* stack = qobject_cast<QStackedWidget*>(p->parentWidget()))
                stack->setCurrentWidget(p);
        }
        for (QWidget* p = w->parentWidget(); p; p = p->parentWidget()) {
            if (auto* g = qobject_cast<QScrollArea*>(p))
                g->ensureWidgetVisible(w);
        }
    };
    QList<QWidget*> mezok;
    for (QWidget* w : ablak->findChildren<QWidget*>()) {
        if (qobject_cast<QHeaderView*>(w))
            continue; // a grid's heading, no field
        if (qobject_cast<QLineEdit*>(w) && qobject_cast<QAbstractSpinBox*>(w->parentWidget()))
            continue; // the spin box's own edit
        if (qobject_cast<QLineEdit*>(w) && qobject_cast<QComboBox*>(w->parentWidget()))
            continue; // the combo box's own edit
        if (qobject_cast<QLineEdit*>(w) || qobject_cast<QAbstractSpinBox*>(w)
            || qobject_cast<QComboBox*>(w) || qobject_cast<QPlainTextEdit*>(w)
            || qobject_cast<QTextEdit*>(w) || qobject_cast<QAbstractItemView*>(w))
            mezok << w;
    }
    QApplication::setActiveWindow(ablak);
    for (QWidget* w : mezok) {
        if (!w->isEnabled() || (kihagy && kihagy(w)))
            continue;
        elore(w);
        if (!w->isVisible())
            continue; // a field its window keeps hidden now
        w->setFocus();
        QString gepelt;
        std::function<QString()> tartalom;
        if (auto* e = qobject_cast<QLineEdit*>(w); e && !e->isReadOnly()) {
            e->selectAll();
            QTest::keyClicks(e, QStringLiteral("E7"));
            tartalom = [e] { return e->text(); };
        } else if (auto* d = qobject_cast<QDateEdit*>(w)) {
            tartalom = [d] { return d->date().toString(Qt::ISODate); };
        } else if (auto* s = qobject_cast<QAbstractSpinBox*>(w); s && !s->isReadOnly()) {
            s->selectAll();
            QTest::keyClicks(s, QStringLiteral("7"));
            gepelt = QStringLiteral("7"); // the value once the box has read the text
            tartalom = [s] { return s->property("value").toString(); };
        } else if (auto* c = qobject_cast<QComboBox*>(w)) {
            if (c->isEditable()) {
                c->lineEdit()->selectAll();
                QTest::keyClicks(c->lineEdit(), QStringLiteral("E7"));
            }
            tartalom = [c] { return c->currentText(); };
        } else if (auto* p = qobject_cast<QPlainTextEdit*>(w); p && !p->isReadOnly()) {
            p->moveCursor(QTextCursor::End);
            QTest::keyClicks(p, QStringLiteral("E7"));
            tartalom = [p] { return p->toPlainText().trimmed(); };
        } else if (auto* t = qobject_cast<QLineEdit*>(w)) {
            tartalom = [t] { return t->text(); };
        }
        if (gepelt.isEmpty() && tartalom)
            gepelt = tartalom();
        // A window Enter opened is closed again, so the test goes on (and says so).
        QString nyitott;
        QTimer figyelo;
        figyelo.setInterval(200);
        QObject::connect(&figyelo, &QTimer::timeout, [&nyitott, ablak] {
            QWidget* m = QApplication::activeModalWidget();
            if (m && m != ablak && m->window() != ablak) {
                nyitott = QString::fromLatin1(m->metaObject()->className());
                if (auto* d = qobject_cast<QDialog*>(m))
                    d->reject();
                else
                    m->close();
            }
        });
        figyelo.start();

        QTest::keyClick(w, Qt::Key_Return);

        figyelo.stop();
        if (!ablak->isVisible()) {
            hibak << nev(w) + QStringLiteral(": az ablak bezárult");
            ablak->show();
            QApplication::setActiveWindow(ablak);
        }
        if (!nyitott.isEmpty())
            hibak << nev(w) + QStringLiteral(": megnyílt ") + nyitott;
        if (tartalom && !tartalom().contains(gepelt))
            hibak << nev(w) + QStringLiteral(": elveszett a beírt \"") + gepelt
                         + QStringLiteral("\", most \"") + tartalom() + u'"';
    }
    return hibak;
}
