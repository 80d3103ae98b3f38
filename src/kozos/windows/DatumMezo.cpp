#include "kozos/windows/DatumMezo.h"

#include "platform/text/Dates.h"
#include "platform/ui/Messages.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QTimer>

namespace kozos::windows {

namespace {

constexpr int kLeghosszabb = 11; // "2027.01.05."
constexpr auto kHibas = "Nem érvényes dátum: %1\rA dátumot így kell megadni: 2027.01.05.";

bool mozgas(const QKeyEvent* e)
{
    const int k = e->key();
    return k == Qt::Key_Left || k == Qt::Key_Right || k == Qt::Key_Home || k == Qt::Key_End;
}

bool gepelheto(const QKeyEvent* e)
{
    const QString t = e->text();
    return t.size() == 1 && (t[0].isDigit() || t[0] == u'.') &&
           !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
}

} // namespace

DatumMezo::DatumMezo(QWidget* parent) : QDateEdit(parent)
{
    setDisplayFormat(QStringLiteral("yyyy.MM.dd."));
    setCalendarPopup(true);
    setMinimumDate(ures());
    setSpecialValueText(QStringLiteral(" "));
}

QDate DatumMezo::gepeltDatum(const QString& szoveg, bool* ok)
{
    const QString t = szoveg.trimmed();
    QDate d;
    if (static const QRegularExpression kNyolc(QStringLiteral("^\\d{8}$")); kNyolc.match(t).hasMatch())
        d = QDate::fromString(t, QStringLiteral("yyyyMMdd"));
    else if (!t.isEmpty())
        d = QDate::fromString(t, QStringLiteral("yyyy.MM.dd.")).isValid()
                ? QDate::fromString(t, QStringLiteral("yyyy.MM.dd."))
                : QDate::fromString(t, QStringLiteral("yyyy.MM.dd"));
    *ok = t.isEmpty() || (d.isValid() && d > ures());
    return d;
}

bool DatumMezo::event(QEvent* e)
{
    // Tab leaves the field only with a date in it.
    if (e->type() == QEvent::KeyPress && gepelesben()) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        if ((k == Qt::Key_Tab || k == Qt::Key_Backtab) && !atvetel())
            return true;
    }
    return QDateEdit::event(e);
}

// The typed text stays as typed until it is taken: QDateEdit would correct it in between.
QValidator::State DatumMezo::validate(QString& input, int& pos) const
{
    return m_gepeles ? QValidator::Intermediate : QDateEdit::validate(input, pos);
}

void DatumMezo::fixup(QString& input) const
{
    if (!m_gepeles)
        QDateEdit::fixup(input);
}

void DatumMezo::keyPressEvent(QKeyEvent* e)
{
    if (!isReadOnly() && szerkesztes(e))
        return;
    const int k = e->key();
    if (gepelesben()) {
        if (k == Qt::Key_Escape) {
            gepelesVege(); // the first Esc drops the typing only
            e->accept();
            return;
        }
        if (!mozgas(e) && !atvetel()) {
            e->accept();
            return;
        }
    }
    if (!isReadOnly() && mozgas(e)) {
        // Moving in the text, out of reach of the section logic, to type on from there.
        if (!m_gepeles) {
            m_gepeles = true;
            m_szoveg = lineEdit()->text().trimmed();
        }
        const QSignalBlocker csend(lineEdit());
        if (lineEdit()->text() != m_szoveg)
            lineEdit()->setText(m_szoveg);
        lineEdit()->event(e);
        return;
    }
    QDateEdit::keyPressEvent(e);
}

bool DatumMezo::szerkesztes(QKeyEvent* e)
{
    const bool torles = e->key() == Qt::Key_Backspace || e->key() == Qt::Key_Delete;
    if (!torles && !gepelheto(e))
        return false;
    QLineEdit* le = lineEdit();
    gepelesben();
    QString s = m_gepeles ? m_szoveg : le->text().trimmed();
    int poz = le->cursorPosition();
    int kijelolt = 0;
    if (le->hasSelectedText()) {
        poz = le->selectionStart();
        kijelolt = int(le->selectedText().size());
    }
    poz = qMin(poz, int(s.size()));
    if (kijelolt > 0) {
        s.remove(poz, kijelolt);
    } else if (e->key() == Qt::Key_Backspace && poz > 0) {
        s.remove(--poz, 1);
    } else if (e->key() == Qt::Key_Delete) {
        s.remove(poz, 1);
    }
    if (!torles) {
        if (s.size() >= kLeghosszabb) {
            e->accept();
            if (s != textFromDateTime(dateTime()))
                return true; // a whole date is typed already
            // A key typed into the whole date shown begins a new one.
            s.clear();
            poz = 0;
        }
        s.insert(poz++, e->text());
    }
    m_gepeles = true;
    m_szoveg = s;
    {
        const QSignalBlocker csend(le);
        le->setText(s);
        le->setCursorPosition(poz);
    }
    // A date typed whole counts at once, also for a window that reads the field on its own
    // Enter; a date shortened by a deletion waits for the rest.
    bool ok = false;
    const bool egesz = s.size() == kLeghosszabb || (s.size() == 8 && !s.contains(u'.'));
    if (const QDate d = gepeltDatum(s, &ok); !torles && egesz && ok && d.isValid()) {
        m_gepeles = false;
        m_szoveg.clear();
        setDatum(d);
        const QSignalBlocker csend(le);
        le->setText(textFromDateTime(dateTime()));
        le->setCursorPosition(int(le->text().size()));
    }
    e->accept();
    return true;
}

bool DatumMezo::atvetel()
{
    bool ok = false;
    const QDate d = gepeltDatum(m_szoveg, &ok);
    if (!ok) {
        platform::ui::warning(QString::fromUtf8(kHibas).arg(m_szoveg));
        return false;
    }
    m_gepeles = false;
    setDatum(d);
    gepelesVege();
    return true;
}

void DatumMezo::gepelesVege()
{
    m_gepeles = false;
    m_szoveg.clear();
    // The text shown again from the date, also when the date did not change.
    const QSignalBlocker csend(lineEdit());
    lineEdit()->setText(date() == ures() ? specialValueText() : textFromDateTime(dateTime()));
    lineEdit()->selectAll();
}

void DatumMezo::focusInEvent(QFocusEvent* e)
{
    QDateEdit::focusInEvent(e);
    // A date is typed whole: the first key replaces the date shown.
    if (e->reason() == Qt::TabFocusReason || e->reason() == Qt::BacktabFocusReason ||
        e->reason() == Qt::ShortcutFocusReason || e->reason() == Qt::OtherFocusReason)
        lineEdit()->selectAll();
}

bool DatumMezo::gepelesben()
{
    // A pick from the calendar or a click shows a date again: the typing is over.
    if (m_gepeles && lineEdit()->text() != m_szoveg)
        m_gepeles = false;
    return m_gepeles;
}

void DatumMezo::focusOutEvent(QFocusEvent* e)
{
    if (gepelesben()) {
        bool ok = false;
        gepeltDatum(m_szoveg, &ok);
        if (ok) {
            atvetel();
        } else {
            // The focus is gone already: the date stays as it was, and the user is told.
            const QString szoveg = m_szoveg;
            gepelesVege();
            QTimer::singleShot(0, this, [szoveg] {
                platform::ui::warning(QString::fromUtf8(kHibas).arg(szoveg));
            });
        }
    }
    QDateEdit::focusOutEvent(e);
}

} // namespace kozos::windows
