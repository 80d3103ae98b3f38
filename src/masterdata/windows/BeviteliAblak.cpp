/*
 * Implements the register entry dialog. Each editor is recorded in m_elemek with its field, so
 * every later lookup finds it by column name without regard to case. szerkeszt binds the dialog to
 * a row, shows the row's values, runs megnyitaskor and runs the dialog modally. OK calls mentes:
 * the editors are read into the row, the register's mentesElott rules run, and tarolas shows the
 * row back, checks its error text and writes it through adatbazisMuvelet. Enter moves the focus
 * instead of closing the dialog, both in keyPressEvent and, for combo boxes, in the event filter.
 */
#include "masterdata/windows/BeviteliAblak.h"

#include "masterdata/windows/AdatbazisMuvelet.h"
#include "platform/text/Dates.h"
#include "platform/text/Numbers.h"
#include "platform/ui/Messages.h"
#include "platform/ui/NumberValidator.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <algorithm>

namespace masterdata::windows {

namespace {

using Fajta = BeviteliMezo::Fajta;

// %1 is the field's caption and %2 the text that was typed.
constexpr auto kHibasSzam = "A(z) \"%1\" mezőbe számot kell írni: %2";
// %1 is the caption, %2 the program's date format and %3 the typed text.
constexpr auto kHibasDatum = "A(z) \"%1\" mezőbe dátumot kell írni (%2): %3";

// A blank number or date field is stored as a typed null of the matching kind, so the column gets
// NULL and not an empty string or 0.
QVariant ures(Fajta fajta)
{
    switch (fajta) {
    case Fajta::Egesz:
        return QVariant(QMetaType::fromType<int>());
    case Fajta::Tort:
        return QVariant(QMetaType::fromType<double>());
    case Fajta::Datum:
        return QVariant(QMetaType::fromType<QDate>());
    default:
        return QString();
    }
}

QString szamSzoveg(const QVariant& v)
{
    // A null value shows as an empty editor rather than as 0.
    return v.isNull() ? QString() : platform::formatNumber(platform::asNumber(v), -1);
}

} // namespace

// The captions are copied, so the dialog does not depend on the descriptor after construction.
BeviteliAblak::BeviteliAblak(const Leiro& leiro, const QString& osztaly, const QString& cim,
                             QWidget* parent)
    : QDialog(parent), m_feliratok(leiro.mezoFeliratok)
{
    setObjectName(osztaly);
    setWindowTitle(cim);
    // Both buttons come from gomb, so neither is an auto-default, and Enter reaches keyPressEvent.
    m_ok = gomb(QStringLiteral("&OK"));
    m_megse = gomb(QStringLiteral("Mégse"));
    m_ok->setObjectName(QStringLiteral("ok"));
    m_megse->setObjectName(QStringLiteral("megse"));
    connect(m_ok, &QPushButton::clicked, this, &BeviteliAblak::okKattintas);
    connect(m_megse, &QPushButton::clicked, this, &QDialog::reject);
}

QPushButton* BeviteliAblak::gomb(const QString& felirat, const QString& sugo)
{
    auto* b = new QPushButton(felirat, this);
    // With autoDefault on, a focused or default button would take Enter before keyPressEvent
    // decides what Enter does.
    b->setAutoDefault(false);
    b->setToolTip(sugo);
    return b;
}

QWidget* BeviteliAblak::gombsor()
{
    auto* sav = new QWidget(this);
    auto* l = new QHBoxLayout(sav);
    l->setContentsMargins(0, 0, 0, 0);
    l->addStretch();
    l->addWidget(m_ok);
    l->addWidget(m_megse);
    return sav;
}

QString BeviteliAblak::felirat(const QString& oszlop) const
{
    // Captions are looked up by the lower-case column name, and a column without a caption is
    // labelled with its own name.
    return m_feliratok.value(oszlop.toLower(), oszlop);
}

QWidget* BeviteliAblak::mezo(QFormLayout* urlap, const BeviteliMezo& mezo, QWidget* gomb)
{
    QWidget* w = szerkesztoKeszites(mezo);
    QWidget* sor = w;
    if (gomb)
        sor = egySorban({w, gomb});
    // Set on every added row, so the editors stretch in any form that passes through here,
    // whichever layout made it.
    urlap->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    urlap->addRow(felirat(mezo.oszlop), sor);
    return w;
}

QWidget* BeviteliAblak::egySorban(const QList<QWidget*>& elemek)
{
    auto* sor = new QWidget(this);
    sor->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto* l = new QHBoxLayout(sor);
    l->setContentsMargins(0, 0, 0, 0);
    for (QWidget* w : elemek) {
        // Editors stretch with factor 1 while buttons keep 0. This works only for editors already
        // recorded in m_elemek by szerkesztoKeszites.
        const bool szerkeszto = std::any_of(m_elemek.cbegin(), m_elemek.cend(),
                                            [w](const Elem& e) { return e.szerkeszto == w; });
        if (auto* b = qobject_cast<QPushButton*>(w))
            b->setFixedWidth(b->fontMetrics().horizontalAdvance(b->text()) + 24);
        l->addWidget(w, szerkeszto ? 1 : 0);
    }
    return sor;
}

QWidget* BeviteliAblak::szerkesztoKeszites(const BeviteliMezo& mezo)
{
    QWidget* w = nullptr;
    switch (mezo.fajta) {
    case Fajta::Jelolo:
        w = new QCheckBox(this);
        break;
    case Fajta::Lista: {
        auto* c = new QComboBox(this);
        c->setEditable(true);
        // Typed text is kept as the value but never added to the list of choices.
        c->setInsertPolicy(QComboBox::NoInsert);
        c->addItems(mezo.lista);
        // Enter after a completed entry would only take the completion; it moves on too.
        c->installEventFilter(this);
        c->lineEdit()->installEventFilter(this);
        w = c;
        break;
    }
    case Fajta::Memo: {
        auto* m = new QPlainTextEdit(this);
        m->setTabChangesFocus(true);
        m->setMaximumHeight(70);
        w = m;
        break;
    }
    default: {
        auto* e = new QLineEdit(this);
        e->setReadOnly(mezo.csakOlvas);
        if (mezo.fajta == Fajta::Egesz || mezo.fajta == Fajta::Tort)
            e->setValidator(platform::ui::numberValidator(e, mezo.fajta == Fajta::Egesz));
        w = e;
        break;
    }
    }
    w->setObjectName(mezo.oszlop);
    // A read-only line edit stays enabled, so its text can still be focused and selected, while
    // setReadOnly stops typing. Every other read-only kind is disabled instead.
    w->setEnabled(!mezo.csakOlvas || qobject_cast<QLineEdit*>(w));
    // The editor is recorded before it is returned, so egySorban and every lookup by column can
    // find it.
    m_elemek << Elem{mezo, w};
    if (qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w))
        w->setMinimumWidth(200);
    return w;
}

const BeviteliAblak::Elem* BeviteliAblak::elem(const QString& oszlop) const
{
    for (const Elem& e : m_elemek) {
        // If two fields share a column, the first one made wins.
        if (e.mezo.oszlop.compare(oszlop, Qt::CaseInsensitive) == 0)
            return &e;
    }
    return nullptr;
}

QWidget* BeviteliAblak::szerkeszto(const QString& oszlop) const
{
    const Elem* e = elem(oszlop);
    return e ? e->szerkeszto : nullptr;
}

QString BeviteliAblak::szoveg(const QString& oszlop) const
{
    QWidget* w = szerkeszto(oszlop);
    if (auto* e = qobject_cast<QLineEdit*>(w))
        return e->text();
    if (auto* c = qobject_cast<QComboBox*>(w))
        return c->currentText();
    if (auto* m = qobject_cast<QPlainTextEdit*>(w))
        return m->toPlainText();
    if (auto* c = qobject_cast<QCheckBox*>(w))
        return c->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    return {};
}

void BeviteliAblak::mutat(const QString& oszlop, const QVariant& ertek)
{
    const Elem* e = elem(oszlop);
    if (!e)
        return;
    QWidget* w = e->szerkeszto;
    if (auto* c = qobject_cast<QCheckBox*>(w)) {
        // Any nonzero int ticks the box; a null value gives 0 and leaves it clear.
        c->setChecked(ertek.toInt() != 0);
        return;
    }
    QString szoveg = ertek.toString();
    // Dates go through dateText, whole and decimal numbers through szamSzoveg, and every other
    // kind shows the value's plain text.
    if (e->mezo.fajta == Fajta::Datum)
        szoveg = platform::dateText(ertek.toDate());
    else if (e->mezo.fajta == Fajta::Egesz || e->mezo.fajta == Fajta::Tort)
        szoveg = szamSzoveg(ertek);
    if (auto* l = qobject_cast<QLineEdit*>(w))
        l->setText(szoveg);
    else if (auto* c = qobject_cast<QComboBox*>(w))
        c->setCurrentText(szoveg);
    else if (auto* m = qobject_cast<QPlainTextEdit*>(w))
        m->setPlainText(szoveg);
}

void BeviteliAblak::betolt()
{
    // Read-only editors are refreshed too, so shown-only values such as a stock or a check date
    // follow the row.
    for (const Elem& e : m_elemek)
        mutat(e.mezo.oszlop, m_sor->ertek(e.mezo.oszlop));
}

bool BeviteliAblak::kiolvas()
{
    for (const Elem& e : m_elemek) {
        // Read-only fields are never written back, so the row keeps its own value for them.
        if (e.mezo.csakOlvas)
            continue;
        const QString o = e.mezo.oszlop;
        const QString s = szoveg(o);
        QVariant v = s;
        switch (e.mezo.fajta) {
        case Fajta::Jelolo:
            v = s.toInt();
            break;
        case Fajta::Egesz:
        case Fajta::Tort: {
            const auto szam = platform::parseNumber(s);
            // A blank entry is accepted as NULL. A non-blank entry that does not parse stops the
            // loop, and fields read before it are already set in the row.
            if (!s.trimmed().isEmpty() && !szam) {
                platform::ui::warning(QString::fromUtf8(kHibasSzam).arg(felirat(o), s));
                return false;
            }
            v = s.trimmed().isEmpty() ? ures(e.mezo.fajta)
                : e.mezo.fajta == Fajta::Egesz ? QVariant(qlonglong(*szam)) : QVariant(*szam);
            break;
        }
        case Fajta::Datum: {
            const QDate d = platform::parseDate(s.trimmed());
            if (!s.trimmed().isEmpty() && !d.isValid()) {
                platform::ui::warning(QString::fromUtf8(kHibasDatum)
                                          .arg(felirat(o), platform::dateFormat(), s));
                return false;
            }
            // The date is valid here only when text was typed and parsed; a blank field becomes a
            // null date.
            v = d.isValid() ? QVariant(d) : ures(Fajta::Datum);
            break;
        }
        default:
            break;
        }
        m_sor->beallit(o, v);
    }
    return true;
}

bool BeviteliAblak::mentes()
{
    // Short-circuits in this order, so the rules see the row already read, and nothing is stored
    // when a read or a rule fails.
    return kiolvas() && mentesElott(*m_sor) && tarolas();
}

bool BeviteliAblak::mentesSzabalyokNelkul()
{
    return kiolvas() && tarolas();
}

bool BeviteliAblak::tarolas()
{
    // The row's values are shown back first, so the editors show what is about to be saved, for
    // example a number in the program's own format.
    betolt();
    if (const QString hiba = m_sor->hiba(); !hiba.isEmpty()) {
        platform::ui::warning(hiba);
        return false;
    }
    // When this returns false, okKattintas does not accept, and the dialog stays open on the row.
    return adatbazisMuvelet([this] { m_sor->ment(); });
}

bool BeviteliAblak::mentesElott(SorSzerkesztes&)
{
    return true;
}

void BeviteliAblak::okKattintas()
{
    if (mentes())
        accept();
}

bool BeviteliAblak::szerkeszt(const QString& muvelet, SorSzerkesztes& sor)
{
    // m_sor is set only for the length of the modal exec, and sor() and the save methods rely on
    // it being set.
    m_sor = &sor;
    m_muvelet = muvelet;
    betolt();
    megnyitaskor();
    const bool mentve = exec() == QDialog::Accepted;
    m_sor = nullptr;
    return mentve;
}

void BeviteliAblak::megnyitaskor()
{
    for (const Elem& e : m_elemek) {
        // The focus goes to the first editable field in the order the fields were made.
        if (!e.mezo.csakOlvas) {
            e.szerkeszto->setFocus();
            return;
        }
    }
}

bool BeviteliAblak::eventFilter(QObject* obj, QEvent* event)
{
    // The filter sits on the combo box and on its line edit, whose parent is the combo box;
    // checking the parent covers key presses sent to the line edit.
    const bool lista = qobject_cast<QComboBox*>(obj) || qobject_cast<QComboBox*>(obj->parent());
    if (event->type() == QEvent::KeyPress && lista) {
        const int kulcs = static_cast<QKeyEvent*>(event)->key();
        if (kulcs == Qt::Key_Return || kulcs == Qt::Key_Enter) {
            focusNextChild();
            // Consuming the key keeps the combo box from only taking the completion and keeps the
            // dialog from seeing the same Enter twice.
            return true;
        }
    }
    return QDialog::eventFilter(obj, event);
}

void BeviteliAblak::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // A focused button is clicked, so Enter on OK saves and Enter on "Mégse" cancels; anywhere
        // else it moves to the next control. Esc falls through to QDialog and rejects.
        if (auto* b = qobject_cast<QPushButton*>(focusWidget()))
            b->click();
        else
            focusNextChild();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace masterdata::windows
