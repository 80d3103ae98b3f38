/*
 * Keeps a list of (field, editor) pairs. Editors are made by field kind or supplied by the caller;
 * each is named after its column and disabled when the field is display-only. `betolt` and
 * `kiolvas` walk this list and dispatch on each editor's actual Qt class with `qobject_cast`. Each
 * field's table picks the record it reads from or writes to, either `system` or `system_plus`.
 * `sor` puts the editor, an optional side widget and a hint label into one form row. `szerkeszto`
 * looks editors up by column name without regard to case.
 */
#include "shell/windows/MezoSzerkesztok.h"

#include "platform/text/Numbers.h"
#include "platform/ui/NumberSpinBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>

namespace shell {

namespace {

// A stored value that is not among the items is kept as an item of its own, so that a
// save does not lose it.
void valasztas(QComboBox* w, const QString& ertek)
{
    // An exact match comes first. Failing that, the first item whose first five characters equal
    // those of the trimmed value is chosen. For example, the value "Budapest " matches the item
    // "Budapest XI", since both begin with "Budap". A value that is blank after trimming skips
    // this prefix search.
    int i = w->findText(ertek);
    for (int j = 0; i < 0 && j < w->count() && !ertek.trimmed().isEmpty(); ++j)
        if (w->itemText(j).left(5) == ertek.trimmed().left(5))
            i = j;
    // An unmatched non-empty value is appended and selected. An empty value leaves index −1, so
    // nothing is selected and `currentText` reads back empty.
    if (i < 0 && !ertek.isEmpty()) {
        w->addItem(ertek);
        i = w->count() - 1;
    }
    w->setCurrentIndex(i);
}

} // namespace

QWidget* MezoSzerkesztok::letrehoz(const Mezo& mezo, QWidget* szulo)
{
    QWidget* w = nullptr;
    switch (mezo.fajta) {
    case MezoFajta::Szoveg: {
        auto* e = new QLineEdit(szulo);
        if (mezo.hossz > 0)
            e->setMaxLength(mezo.hossz);
        w = e;
        break;
    }
    case MezoFajta::Memo: {
        auto* e = new QPlainTextEdit(szulo);
        e->setMinimumHeight(60);
        w = e;
        break;
    }
    case MezoFajta::Kapcsolo:
        w = new QCheckBox(mezo.feliratszoveg(), szulo);
        break;
    case MezoFajta::Egesz: {
        auto* e = new QSpinBox(szulo);
        // Integers are held within 0..999999, and a loaded value outside that range is clamped by
        // the spin box.
        e->setRange(0, 999999);
        w = e;
        break;
    }
    case MezoFajta::Tort: {
        auto* e = new platform::ui::NumberSpinBox(szulo);
        e->setRange(-999999999.99, 999999999.99);
        e->setDecimals(2);
        w = e;
        break;
    }
    }
    regisztral(mezo, w);
    return w;
}

void MezoSzerkesztok::regisztral(const Mezo& mezo, QWidget* szerkeszto)
{
    // The column name doubles as the object name, the same key that `szerkeszto` and the records
    // use.
    szerkeszto->setObjectName(mezo.oszlopnev());
    if (mezo.csak_megjelenik)
        szerkeszto->setEnabled(false);
    // Registration order is the order in which `kiolvas` writes. If a column is registered twice,
    // the later editor's value wins in `kiolvas`, while `szerkeszto` returns the first.
    m_elemek.append({mezo, szerkeszto});
}

QWidget* MezoSzerkesztok::sor(QFormLayout* form, const Mezo& mezo, QWidget* szulo,
                              QWidget* szerkeszto, QWidget* kiegeszito)
{
    QWidget* w = szerkeszto;
    if (w)
        regisztral(mezo, w);
    else
        w = letrehoz(mezo, szulo);
    QWidget* sor = w;
    // A container is built only when there is a hint or a side widget. The editor gets stretch
    // factor 1 so it takes the spare width.
    if (mezo.tipp || kiegeszito) {
        sor = new QWidget(szulo);
        auto* h = new QHBoxLayout(sor);
        h->setContentsMargins(0, 0, 0, 0);
        h->addWidget(w, 1);
        if (kiegeszito)
            h->addWidget(kiegeszito);
        if (mezo.tipp) {
            h->addWidget(new QLabel(QString::fromUtf8(mezo.tipp), sor));
            w->setToolTip(QString::fromUtf8(mezo.tipp));
        }
    }
    // A check box already shows its label text, since it was made with it, so its row has no
    // separate label. A field with an empty label also gets a label-less row.
    if (mezo.fajta == MezoFajta::Kapcsolo || mezo.feliratszoveg().isEmpty())
        form->addRow(sor);
    else
        form->addRow(mezo.feliratszoveg(), sor);
    // Returns the editor, not the row container, so callers can reach the value widget.
    return w;
}

void MezoSzerkesztok::sorok(QFormLayout* form, const QList<Mezo>& mezok, QWidget* szulo)
{
    for (const Mezo& m : mezok)
        sor(form, m, szulo);
}

void MezoSzerkesztok::betolt(const Regisztracio::Adatok& adatok)
{
    for (const Elem& e : m_elemek) {
        const auto& rekord =
            e.mezo.tabla == BeallitasTabla::System ? adatok.system : adatok.system_plus;
        // Columns the record lacks are skipped, and their editors keep what they show.
        const auto it = rekord.constFind(e.mezo.oszlopnev());
        if (it == rekord.constEnd())
            continue;
        const QVariant v = it.value();
        // An editor of none of these classes is left unchanged.
        if (auto* w = qobject_cast<QLineEdit*>(e.szerkeszto))
            w->setText(v.toString());
        else if (auto* w = qobject_cast<QPlainTextEdit*>(e.szerkeszto))
            w->setPlainText(v.toString());
        else if (auto* w = qobject_cast<QCheckBox*>(e.szerkeszto))
            w->setChecked(v.toBool());
        else if (auto* w = qobject_cast<QSpinBox*>(e.szerkeszto))
            w->setValue(v.toInt());
        else if (auto* w = qobject_cast<QDoubleSpinBox*>(e.szerkeszto))
            w->setValue(platform::asNumber(v));
        else if (auto* w = qobject_cast<QComboBox*>(e.szerkeszto))
            valasztas(w, v.toString());
    }
}

Regisztracio::Adatok MezoSzerkesztok::kiolvas() const
{
    Regisztracio::Adatok adatok;
    for (const Elem& e : m_elemek) {
        // For an editor of none of the listed classes, `v` stays an invalid `QVariant`, yet it is
        // still written under the column.
        QVariant v;
        if (auto* w = qobject_cast<QLineEdit*>(e.szerkeszto))
            v = w->text();
        else if (auto* w = qobject_cast<QPlainTextEdit*>(e.szerkeszto))
            v = w->toPlainText();
        else if (auto* w = qobject_cast<QCheckBox*>(e.szerkeszto))
            v = w->isChecked();
        else if (auto* w = qobject_cast<QSpinBox*>(e.szerkeszto))
            v = w->value();
        else if (auto* w = qobject_cast<QDoubleSpinBox*>(e.szerkeszto))
            v = w->value();
        else if (auto* w = qobject_cast<QComboBox*>(e.szerkeszto))
            v = w->currentText();
        auto& rekord =
            e.mezo.tabla == BeallitasTabla::System ? adatok.system : adatok.system_plus;
        // Every registered editor produces a key, disabled display-only ones included.
        rekord[e.mezo.oszlopnev()] = v;
    }
    return adatok;
}

QWidget* MezoSzerkesztok::szerkeszto(const QString& oszlop) const
{
    // The first registered match wins, and `nullptr` is returned when there is none.
    for (const Elem& e : m_elemek)
        if (e.mezo.oszlopnev().compare(oszlop, Qt::CaseInsensitive) == 0)
            return e.szerkeszto;
    return nullptr;
}

} // namespace shell
