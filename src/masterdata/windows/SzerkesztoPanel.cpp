/*
 * A framed form, hidden at first, that edits one row of a cursor, with a check box for each
 * union-tag field and a line edit for every other field. `javitas` fills the fields from a row map
 * and shows the panel; `uj` does the same with key 0 and an empty map. `mentes` collects the
 * values with `ertekek`, lets the cursor check them, then inserts the row when the key is 0 and
 * modifies it otherwise. The panel filters the keys pressed in its fields: Esc hides it, and Enter
 * either moves to the next field or saves. `bezarva` is emitted when OK, Esc or a successful save
 * closes the panel.
 */
#include "masterdata/windows/SzerkesztoPanel.h"

#include "masterdata/Kurzor.h"
#include "masterdata/windows/AdatbazisMuvelet.h"
#include "platform/text/Numbers.h"
#include "platform/ui/Messages.h"
#include "platform/ui/NumberValidator.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace masterdata::windows {

namespace {
// Check boxes are stored as "X" when checked and "-" otherwise; on loading, only "X" counts as
// checked.
constexpr auto kUnioTag = "X";
constexpr auto kNemUnioTag = "-";
constexpr auto kHibasSzam = "Hibás szám: %1";
} // namespace

SzerkesztoPanel::SzerkesztoPanel(Kurzor& kurzor, QList<PanelMezo> mezok, const QString& cim,
                                 bool okGomb, QWidget* parent)
    : QFrame(parent), m_kurzor(kurzor), m_leiras(std::move(mezok))
{
    setFrameShape(QFrame::StyledPanel);
    auto* kulso = new QVBoxLayout(this);
    if (!cim.isEmpty())
        kulso->addWidget(new QLabel(cim, this));
    auto* urlap = new QFormLayout;
    kulso->addLayout(urlap);
    for (const PanelMezo& m : m_leiras) {
        QWidget* w = nullptr;
        if (m.fajta == PanelMezo::Fajta::UnioTag) {
            w = new QCheckBox(m.felirat, this);
            urlap->addRow(w);
        } else {
            auto* e = new QLineEdit(this);
            // A positive column length from the cursor limits the text; a length of zero or less
            // leaves it unlimited.
            if (const int n = m_kurzor.oszlopHossz(m.oszlop); n > 0)
                e->setMaxLength(n);
            if (m.fajta == PanelMezo::Fajta::Szam)
                e->setValidator(platform::ui::numberValidator(e));
            urlap->addRow(m.felirat, e);
            w = e;
        }
        // `m_mezok` is appended in the same order as `m_leiras`, so index i in one matches index i
        // in the other.
        w->setObjectName(m.oszlop);
        w->installEventFilter(this);
        m_mezok << w;
    }
    if (okGomb) {
        auto* ok = new QPushButton(QStringLiteral("ok"), this);
        // Not auto-default, so it does not become the default button of a dialog around the panel.
        ok->setAutoDefault(false);
        kulso->addWidget(ok, 0, Qt::AlignRight);
        connect(ok, &QPushButton::clicked, this, [this] {
            elrejt();
            emit bezarva();
        });
    }
    hide();
}

QWidget* SzerkesztoPanel::mezo(const QString& oszlop) const
{
    // Finds the widget by column through the parallel index; an unknown column gives null.
    for (int i = 0; i < m_leiras.size(); ++i) {
        if (m_leiras[i].oszlop == oszlop)
            return m_mezok[i];
    }
    return nullptr;
}

void SzerkesztoPanel::uj()
{
    // Key 0 marks a new row, so `mentes` inserts instead of modifying; the empty map blanks every
    // field.
    javitas(0, {}, 0);
}

void SzerkesztoPanel::javitas(qlonglong kulcs, const QVariantMap& sor, int fokusz)
{
    m_kulcs = kulcs;
    for (int i = 0; i < m_leiras.size(); ++i) {
        QVariant v;
        // Column names match regardless of case, and the last matching key in map order wins. A
        // column missing from the row stays null, which shows as an empty field or an unchecked
        // box.
        for (auto it = sor.begin(); it != sor.end(); ++it) {
            if (it.key().compare(m_leiras[i].oszlop, Qt::CaseInsensitive) == 0)
                v = it.value();
        }
        if (auto* c = qobject_cast<QCheckBox*>(m_mezok[i]))
            c->setChecked(v.toString() == QLatin1String(kUnioTag));
        else if (auto* e = qobject_cast<QLineEdit*>(m_mezok[i]))
            e->setText(m_leiras[i].fajta == PanelMezo::Fajta::Szam && !v.isNull()
                           ? platform::formatNumber(platform::asNumber(v), -1)
                           : v.toString());
    }
    show();
    fokuszal(fokusz);
}

void SzerkesztoPanel::elrejt()
{
    hide();
    // Resetting the key means a later `mentes` without `javitas` inserts.
    m_kulcs = 0;
}

void SzerkesztoPanel::fokuszal(int i)
{
    // `QList::value` gives null for an out-of-range index, so a bad focus index is ignored.
    if (QWidget* w = m_mezok.value(i))
        w->setFocus();
}

QVariantMap SzerkesztoPanel::ertekek(QString* hiba) const
{
    QVariantMap out;
    for (int i = 0; i < m_leiras.size(); ++i) {
        const PanelMezo& m = m_leiras[i];
        if (auto* c = qobject_cast<QCheckBox*>(m_mezok[i])) {
            out.insert(m.oszlop, QString::fromLatin1(c->isChecked() ? kUnioTag : kNemUnioTag));
            continue;
        }
        const QString szoveg = static_cast<QLineEdit*>(m_mezok[i])->text();
        if (m.fajta != PanelMezo::Fajta::Szam) {
            out.insert(m.oszlop, szoveg);
            continue;
        }
        const auto d = platform::parseNumber(szoveg);
        // A blank number field becomes a null double rather than an error. Unparsable text leaves
        // the column out of the map and sets the error; when several fields fail, the last one's
        // message wins.
        if (szoveg.trimmed().isEmpty())
            out.insert(m.oszlop, QVariant(QMetaType::fromType<double>()));
        else if (d)
            out.insert(m.oszlop, *d);
        else if (hiba)
            *hiba = QString::fromUtf8(kHibasSzam).arg(szoveg);
    }
    return out;
}

bool SzerkesztoPanel::mentes()
{
    QString hiba;
    const QVariantMap adatok = ertekek(&hiba);
    // The checks stop at the first message, in this order: parsing, the cursor's save check, then
    // the modification refusal for this key.
    if (hiba.isEmpty())
        hiba = m_kurzor.mentesiHiba(adatok);
    if (hiba.isEmpty())
        hiba = m_kurzor.modositasTilalom(m_kulcs, adatok);
    if (!hiba.isEmpty()) {
        platform::ui::warning(hiba);
        return false;
    }
    // A failed database operation returns false and leaves the panel open with its values.
    const qlonglong k = m_kulcs;
    if (!adatbazisMuvelet([&] {
            if (k == 0)
                m_kurzor.beszur(adatok);
            else
                m_kurzor.modosit(k, adatok);
        }))
        return false;
    elrejt();
    emit bezarva();
    return true;
}

bool SzerkesztoPanel::eventFilter(QObject* obj, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QFrame::eventFilter(obj, event);
    // Key presses on objects other than the panel's own fields pass through unhandled.
    const int i = int(m_mezok.indexOf(static_cast<QWidget*>(obj)));
    const auto* k = static_cast<QKeyEvent*>(event);
    if (i < 0)
        return false;
    if (k->key() == Qt::Key_Escape) {
        elrejt();
        emit bezarva();
        return true;
    }
    if (k->key() != Qt::Key_Return && k->key() != Qt::Key_Enter)
        return false;
    // Enter saves when the field is marked `enterMent` or is the last field, and otherwise moves
    // on to the next field. Enter is consumed either way, even if the save fails.
    if (m_leiras[i].enterMent || i + 1 >= m_mezok.size())
        mentes();
    else
        fokuszal(i + 1);
    return true;
}

} // namespace masterdata::windows
