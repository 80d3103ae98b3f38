/*
 * Edits one address table through a combo box of its rows and one line edit per column. m_sorok
 * holds the rows as loaded, m_index says which one is shown (-1 for a new row), and m_eredeti
 * holds the texts shown, so modositott can tell a change. Every way of leaving the shown row goes
 * through rogzites: another combo choice, "Új", "Mentés", "Kilépés", and Esc or closing the
 * window. rogzites saves only when something changed and then reloads the table on the saved row's
 * id. A refused save keeps the dialog on the row being edited.
 */
#include "nav/windows/PtgszlahCimAblak.h"

#include "nav/windows/GombAlapertelmezes.h"
#include "platform/db/Error.h"
#include "platform/ui/Messages.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace nav {

QString PtgszlahCimAblak::felirat(PtgszlahCimek::Tabla tabla, const QString& oszlop)
{
    // The seat table has its own captions for four columns; every other column falls through to
    // the shared map. For example, TULAJDONOS gives "Név" in Szekhely and "Pénzátvevő neve" in the
    // other tables, and an unknown column returns its own name.
    if (tabla == PtgszlahCimek::Szekhely) {
        static const QMap<QString, QString> adozo{
            {QStringLiteral("TULAJDONOS"), QStringLiteral("Név")},
            {QStringLiteral("TULAJDON1"), QStringLiteral("Név (folytatás)")},
            {QStringLiteral("ADOSZAM"), QStringLiteral("Adószám")},
            {QStringLiteral("R_KERULET"), QStringLiteral("Kerület")}};
        if (adozo.contains(oszlop))
            return adozo.value(oszlop);
    }
    static const QMap<QString, QString> feliratok{
        {QStringLiteral("TULAJDONOS"), QStringLiteral("Pénzátvevő neve")},
        {QStringLiteral("IRSZAM"), QStringLiteral("Irányítószám")},
        {QStringLiteral("VAROS"), QStringLiteral("Település")},
        {QStringLiteral("R_CIMNEV"), QStringLiteral("Közterület neve")},
        {QStringLiteral("R_JELLEG"), QStringLiteral("Közterület jellege")},
        {QStringLiteral("R_HAZSZAM"), QStringLiteral("Házszám")},
        {QStringLiteral("R_EPULET"), QStringLiteral("Épület")},
        {QStringLiteral("R_LEPCSOHA"), QStringLiteral("Lépcsőház")},
        {QStringLiteral("R_SZINT"), QStringLiteral("Szint")},
        {QStringLiteral("R_AJTO"), QStringLiteral("Ajtó")},
        {QStringLiteral("UGYINTEZO"), QStringLiteral("Ügyintéző")},
        {QStringLiteral("TELEFON"), QStringLiteral("Telefonszáma")}};
    return feliratok.value(oszlop, oszlop);
}

PtgszlahCimAblak::PtgszlahCimAblak(platform::db::Connection& db, PtgszlahCimek::Tabla tabla,
                                   const QVariant& kivalasztott, QWidget* parent)
    : QDialog(parent), m_cimek(db), m_tabla(tabla), m_sorValaszto(new QComboBox(this))
{
    setWindowTitle(tabla == PtgszlahCimek::Levelezesi
                       ? QStringLiteral("Adózó levelezési címe")
                       : QStringLiteral("Pénzátvételi hely neve és címe"));
    auto* f = new QFormLayout;
    f->addRow(QStringLiteral("Sor"), m_sorValaszto);
    // a field takes no more than its column holds
    const QMap<QString, int> szelesseg = m_cimek.szelessegek(tabla);
    for (const QString& o : PtgszlahCimek::oszlopok(tabla)) {
        auto* e = new QLineEdit(this);
        e->setObjectName(o);
        if (szelesseg.contains(o.toUpper()))
            e->setMaxLength(szelesseg.value(o.toUpper()));
        m_mezok.insert(o, e);
        f->addRow(felirat(tabla, o), e);
    }
    // The buttons have no parent until the layout is installed on the dialog. That is why
    // enterNemNyomGombot runs after it: findChildren finds them only from then on.
    auto* uj = new QPushButton(QStringLiteral("Új"));
    auto* ment = new QPushButton(QStringLiteral("Mentés"));
    auto* kilep = new QPushButton(QStringLiteral("Kilépés"));
    auto* gombok = new QHBoxLayout;
    gombok->addWidget(uj);
    gombok->addWidget(ment);
    gombok->addStretch();
    gombok->addWidget(kilep);
    auto* l = new QVBoxLayout(this);
    l->addLayout(f);
    l->addLayout(gombok);
    enterNemNyomGombot(this);

    connect(m_sorValaszto, &QComboBox::currentIndexChanged, this, &PtgszlahCimAblak::sorValtas);
    connect(uj, &QPushButton::clicked, this, &PtgszlahCimAblak::ujSor);
    connect(ment, &QPushButton::clicked, this, &PtgszlahCimAblak::mentes);
    connect(kilep, &QPushButton::clicked, this, &PtgszlahCimAblak::kilepes);

    // Loading comes last, because it fills the edits that the loop above created.
    betoltes(kivalasztott);
}

QVariant PtgszlahCimAblak::mutat(platform::db::Connection& db, PtgszlahCimek::Tabla tabla,
                                 const QVariant& kivalasztott, QWidget* parent)
{
    PtgszlahCimAblak ablak(db, tabla, kivalasztott, parent);
    ablak.exec();
    // The dialog still exists after exec, so the id can be read from the state it closed with.
    return ablak.aktualisId();
}

QVariant PtgszlahCimAblak::aktualisId() const
{
    // After an untouched "Új", m_index is -1 and the row shown before it is used instead. An index
    // outside the list gives a null id.
    const int i = m_index >= 0 ? m_index : m_elozoIndex;
    if (i < 0 || size_t(i) >= m_sorok.size())
        return {};
    return m_sorok[size_t(i)].value(QStringLiteral("id"));
}

void PtgszlahCimAblak::betoltes(const QVariant& kivalasztott)
{
    m_sorok = m_cimek.sorok(m_tabla);
    // Signals are blocked so that clearing and refilling the combo does not call sorValtas, which
    // would save.
    const QSignalBlocker csend(m_sorValaszto);
    m_sorValaszto->clear();
    int index = 0;
    for (size_t i = 0; i < m_sorok.size(); ++i) {
        const QVariantMap& s = m_sorok[i];
        m_sorValaszto->addItem(s.value(m_tabla == PtgszlahCimek::Levelezesi
                                           ? QStringLiteral("VAROS")
                                           : QStringLiteral("TULAJDONOS"))
                                   .toString());
        // Ids are compared as strings. With no match, or a null kivalasztott, index stays 0 and
        // the first row is shown.
        if (!kivalasztott.isNull()
            && s.value(QStringLiteral("id")).toString() == kivalasztott.toString())
            index = int(i);
    }
    // Earlier row indices refer to the list just replaced, so the one kept for "Új" is dropped.
    m_elozoIndex = -1;
    if (m_sorok.empty()) {
        uresSor();
        return;
    }
    m_sorValaszto->setCurrentIndex(index);
    sorMutatasa(index);
}

void PtgszlahCimAblak::sorMutatasa(int index)
{
    const QVariantMap& s = m_sorok[size_t(index)];
    m_index = index;
    m_eredeti.clear();
    for (auto it = m_mezok.cbegin(); it != m_mezok.cend(); ++it) {
        it.value()->setText(s.value(it.key()).toString());
        // The edit's text is stored rather than the database value, so a value cut down by
        // setMaxLength does not count as a change.
        m_eredeti.insert(it.key(), it.value()->text());
    }
}

void PtgszlahCimAblak::uresSor()
{
    m_index = -1;
    m_eredeti.clear();
    for (auto it = m_mezok.cbegin(); it != m_mezok.cend(); ++it) {
        it.value()->clear();
        m_eredeti.insert(it.key(), QString());
    }
    const QSignalBlocker csend(m_sorValaszto);
    m_sorValaszto->setCurrentIndex(-1);
}

// Another row chosen in "Sor": the shown row is written first, as a navigator posts it.
void PtgszlahCimAblak::sorValtas(int index)
{
    // Invalid indices and the row already shown are ignored.
    if (index < 0 || size_t(index) >= m_sorok.size() || index == m_index)
        return;
    // The target id is read before rogzites, because a save reloads m_sorok and the same index may
    // then name another row.
    const QVariant cel = m_sorok[size_t(index)].value(QStringLiteral("id"));
    if (!rogzites()) {
        const QSignalBlocker csend(m_sorValaszto);
        // On a refused save the combo goes back to the shown row. For a new row, m_index is -1 and
        // the combo shows nothing.
        m_sorValaszto->setCurrentIndex(m_index);
        return;
    }
    betoltes(cel);
}

void PtgszlahCimAblak::ujSor()
{
    if (!rogzites())
        return;
    // If "Új" is pressed again on a new row, m_index is -1, so the earlier remembered row is kept.
    const int elozo = m_index >= 0 ? m_index : m_elozoIndex;
    uresSor();
    m_elozoIndex = elozo;
}

void PtgszlahCimAblak::mentes()
{
    rogzites();
}

void PtgszlahCimAblak::kilepes()
{
    if (rogzites())
        accept();
}

void PtgszlahCimAblak::reject()
{
    // A save the database refuses keeps the dialog open.
    if (rogzites())
        QDialog::reject();
}

bool PtgszlahCimAblak::modositott() const
{
    for (auto it = m_mezok.cbegin(); it != m_mezok.cend(); ++it)
        if (it.value()->text().trimmed() != m_eredeti.value(it.key()).trimmed())
            return true;
    return false;
}

bool PtgszlahCimAblak::rogzites()
{
    if (!modositott())
        return true;
    QVariantMap sor;
    // Only a stored row carries its id; a new row is saved without one.
    if (m_index >= 0)
        sor.insert(QStringLiteral("id"), m_sorok[size_t(m_index)].value(QStringLiteral("id")));
    for (auto it = m_mezok.cbegin(); it != m_mezok.cend(); ++it)
        sor.insert(it.key(), it.value()->text().trimmed());
    try {
        // The value ment returns becomes the row to reselect after the reload.
        betoltes(m_cimek.ment(m_tabla, sor));
    } catch (const platform::db::Error& e) {
        platform::ui::error(e.message());
        return false;
    }
    return true;
}

} // namespace nav
