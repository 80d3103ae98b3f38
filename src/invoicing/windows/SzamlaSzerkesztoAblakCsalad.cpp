// The item editor's fields of one family: currency, rate and language with the forint
// totals; the barcode box, row clearing, the payment mode that redates the invoice, the seller
// and the second payment panel.
#include "invoicing/windows/SzamlaSzerkesztoAblak.h"

#include "kozos/windows/TetelRacs.h"
#include "platform/text/Numbers.h"
#include "platform/ui/NumberValidator.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace invoicing::windows {

QWidget* SzamlaSzerkesztoAblak::csaladPanel()
{
    const SzamlaCsalad& c = m_sz.csalad();
    // With neither currency nor reverse charge the family has no panel, and the constructor adds
    // nothing in its place.
    if (!c.deviza && !c.forditottAfa)
        return nullptr;
    auto* doboz = new QGroupBox(this);
    auto* l = new QHBoxLayout(doboz);
    if (c.deviza) {
        m_deviza = new QComboBox(doboz);
        m_deviza->setEditable(true);
        for (const char* d : {"EUR", "RON", "CHF", "&", "$"})
            m_deviza->addItem(QString::fromLatin1(d));
        m_arfolyam = new QLineEdit(doboz);
        m_arfolyam->setMaximumWidth(100);
        m_arfolyam->setValidator(platform::ui::numberValidator(m_arfolyam));
        m_nyelv = new QComboBox(doboz);
        // The empty entry lets the language be left unset.
        for (const char* n : {"Angol", "Román", ""})
            m_nyelv->addItem(QString::fromUtf8(n));
        m_nettoFt = new QLabel(doboz);
        m_afaFt = new QLabel(doboz);
        l->addWidget(new QLabel(QStringLiteral("Deviza "), doboz));
        l->addWidget(m_deviza);
        l->addWidget(new QLabel(QStringLiteral("Árfolyam"), doboz));
        l->addWidget(m_arfolyam);
        l->addWidget(new QLabel(QStringLiteral("Ft/1 dev.e."), doboz));
        l->addWidget(new QLabel(QStringLiteral("Nyelv"), doboz));
        l->addWidget(m_nyelv);
        l->addStretch(1);
        l->addWidget(new QLabel(QStringLiteral("ÁFA alap (Ft):"), doboz));
        l->addWidget(m_nettoFt);
        l->addWidget(new QLabel(QStringLiteral("ÁFA (Ft) :"), doboz));
        l->addWidget(m_afaFt);
        // the header's Enter walk starts with these
        fejMezoFigyeles({m_deviza, m_arfolyam, m_nyelv});
    }
    if (c.forditottAfa) {
        m_vonalkod = new QLineEdit(doboz);
        m_vonalkod->setPlaceholderText(QStringLiteral("Vonalkód keresése"));
        m_vonalkod->setMaximumWidth(200);
        l->addWidget(new QLabel(QStringLiteral("Vonalkód keresése"), doboz));
        l->addWidget(m_vonalkod);
        l->addStretch(1);
    }
    return doboz;
}

QWidget* SzamlaSzerkesztoAblak::kiallitoPanel()
{
    if (!m_sz.csalad().kiallitoEsMasodikFizetes)
        return nullptr;
    auto* oszlop = new QWidget(this);
    auto* l = new QVBoxLayout(oszlop);
    l->setContentsMargins(0, 0, 0, 0);
    auto* kiallito = new QGroupBox(QStringLiteral("Számla kiállító:"), oszlop);
    auto* kl = new QVBoxLayout(kiallito);
    // Each seller line shows on its own row of the label.
    m_kiallito = new QLabel(m_sz.kiallito().join(u'\n'), kiallito);
    kl->addWidget(m_kiallito);
    l->addWidget(kiallito);

    // the same columns as the first panel, with every payment mode and no date rules
    auto* fizetes = new QGroupBox(oszlop);
    auto* f = new QFormLayout(fizetes);
    m_rendmod2 = new QLineEdit(fizetes);
    m_fizmod2 = new QComboBox(fizetes);
    m_fizmod2->setEditable(true);
    // The second panel offers every payment mode, not only the family's list.
    m_fizmod2->addItems(SzamlaCsalad::mindenFizmod());
    m_telj2 = new kozos::windows::DatumMezo(fizetes);
    m_datum2 = new kozos::windows::DatumMezo(fizetes);
    m_fizhat2 = new kozos::windows::DatumMezo(fizetes);
    const SzamlaCsalad::FejFeliratok& cimek = m_sz.csalad().fejFeliratok;
    f->addRow(cimek.rendmod, m_rendmod2);
    f->addRow(cimek.fizmod, m_fizmod2);
    f->addRow(cimek.telj, m_telj2);
    f->addRow(cimek.datum, m_datum2);
    f->addRow(cimek.fizhat, m_fizhat2);
    // The first panel's fields already exist because fejPanel runs before this in the constructor;
    // csaladKapcsolas and masodikParja rely on both panels being there.
    fejMezoFigyeles({m_rendmod2, m_fizmod2, m_telj2, m_datum2, m_fizhat2});
    l->addWidget(fizetes);
    l->addStretch(1);
    return oszlop;
}

QWidget* SzamlaSzerkesztoAblak::masodikParja(QWidget* masodik) const
{
    // With no second panel, or no widget given, there is no pair; otherwise a second-panel field
    // maps to its first-panel field, e.g. m_telj2 to m_telj.
    if (!m_rendmod2 || !masodik)
        return nullptr;
    const QList<QPair<QWidget*, QWidget*>> parok = {
        {m_rendmod2, m_rendmod}, {m_fizmod2, m_fizmod}, {m_telj2, m_telj},
        {m_datum2, m_datum},     {m_fizhat2, m_fizhat}};
    for (const auto& [m, e] : parok) {
        if (m == masodik)
            return e;
    }
    return nullptr;
}

void SzamlaSzerkesztoAblak::csaladKapcsolas()
{
    if (m_rendmod2) {
        // Each panel shows what the other one wrote; a change reaches the header through the
        // first panel's field, so the first panel's payment rules do not run for it.
        connect(m_rendmod, &QLineEdit::textChanged, m_rendmod2, [this](const QString& t) {
            // Each mirror compares before setting, so the echo coming back from the other side
            // stops after one step instead of looping.
            if (m_rendmod2->text() != t)
                m_rendmod2->setText(t);
        });
        connect(m_rendmod2, &QLineEdit::textEdited, this, [this](const QString& t) {
            // setText does not emit textEdited, so the header has to be updated explicitly here.
            m_rendmod->setText(t);
            fejAtvetel();
        });
        connect(m_fizmod, &QComboBox::currentTextChanged, m_fizmod2, [this](const QString& t) {
            if (m_fizmod2->currentText() != t)
                m_fizmod2->setCurrentText(t);
        });
        connect(m_fizmod2, &QComboBox::currentTextChanged, m_fizmod, [this](const QString& t) {
            if (m_fizmod->currentText() != t)
                m_fizmod->setCurrentText(t);
        });
        for (auto [elso, masodik] : {std::pair{m_telj, m_telj2}, std::pair{m_datum, m_datum2},
                                     std::pair{m_fizhat, m_fizhat2}}) {
            // Changing a second-panel date sets the first panel's date, whose own dateChanged then
            // takes it into the header.
            connect(elso, &QDateEdit::dateChanged, masodik, [masodik](const QDate& d) {
                if (masodik->date() != d)
                    masodik->setDate(d);
            });
            connect(masodik, &QDateEdit::dateChanged, elso, [elso](const QDate& d) {
                if (elso->date() != d)
                    elso->setDate(d);
            });
        }
    }
    if (m_deviza) {
        // The header takes the new currency or rate before the totals are recomputed, so the
        // forint totals use it.
        connect(m_deviza, &QComboBox::currentTextChanged, this, [this] {
            fejAtvetel();
            osszesenMutatas();
        });
        connect(m_arfolyam, &QLineEdit::textEdited, this, [this] {
            fejAtvetel();
            osszesenMutatas();
        });
        // The language only goes into the header; the totals are not redrawn for it.
        connect(m_nyelv, &QComboBox::currentTextChanged, this, &SzamlaSzerkesztoAblak::fejAtvetel);
    }
    if (m_sz.csalad().forditottAfa) {
        // only a choice of the user redates the invoice, not showing the stored mode
        connect(m_fizmod, &QComboBox::textActivated, this, [this](const QString& fizmod) {
            // Header fields typed so far reach the logic before the payment mode redates the
            // invoice, and the redrawn fields then show the new dates.
            fejAtvetel();
            m_sz.fizmodValtas(fizmod);
            fejMutatas();
        });
        connect(m_vonalkod, &QLineEdit::returnPressed, this,
                &SzamlaSzerkesztoAblak::vonalkodBevitel);
        // an entry of the pop-up menu; its Del acts on the grid only (not in a cell editor
        // or a field, where Del deletes a character)
        auto* torles = new QAction(QStringLiteral("Tételsor törlése"), this);
        torles->setShortcut(QKeySequence(Qt::Key_Delete));
        // With WidgetShortcut, Del fires only while the grid itself has the focus; the dialog's
        // copy only puts the entry in the pop-up menu.
        torles->setShortcutContext(Qt::WidgetShortcut);
        connect(torles, &QAction::triggered, this, &SzamlaSzerkesztoAblak::sorTorles);
        addAction(torles);
        m_racs->addAction(torles);
    }
}

void SzamlaSzerkesztoAblak::csaladMutatas()
{
    // Only a currency family has these fields; this runs inside fejMutatas's guard, so the change
    // signals it causes do not write back.
    if (!m_deviza)
        return;
    const SzamlaFej& f = m_sz.fej();
    m_deviza->setCurrentText(f.devizakod);
    m_arfolyam->setText(platform::formatNumber(f.arfolyam, -1));
    m_nyelv->setCurrentText(f.nyelv);
}

void SzamlaSzerkesztoAblak::csaladAtvetel()
{
    if (!m_deviza)
        return;
    SzamlaFej& f = m_sz.fej();
    // Surrounding spaces are dropped, e.g. " EUR " is stored as "EUR".
    f.devizakod = m_deviza->currentText().trimmed();
    // text that is no number counts as no rate: the OK refuses it with its message
    f.arfolyam = platform::parseNumber(m_arfolyam->text()).value_or(0);
    f.nyelv = m_nyelv->currentText();
}

void SzamlaSzerkesztoAblak::vonalkodBevitel()
{
    // With no current line the grid's row is below zero, so the barcode goes to row 0.
    const int sor = qMax(0, m_racs->sor());
    const bool talalt = m_sz.vonalkodBevitel(sor, m_vonalkod->text());
    tetelekFrissitese();
    // The box is emptied whether or not the barcode matched, ready for the next scan.
    m_vonalkod->clear();
    if (talalt) {
        m_racs->setFocus();
        // On a match the cursor lands on that line's stock column, so the quantity can be typed
        // next.
        m_racs->kijeloles(sor, oszlopa("KESZLET"));
    }
}

void SzamlaSzerkesztoAblak::sorTorles()
{
    // The grid is refreshed after the logic removes the line, so it shows the new line list.
    m_sz.sorTorles(m_racs->sor());
    tetelekFrissitese();
}

} // namespace invoicing::windows
