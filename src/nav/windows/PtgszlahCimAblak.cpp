#include "nav/windows/PtgszlahCimAblak.h"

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
                                   QWidget* parent)
    : QDialog(parent), m_cimek(db), m_tabla(tabla), m_sorValaszto(new QComboBox(this))
{
    setWindowTitle(tabla == PtgszlahCimek::Levelezesi
                       ? QStringLiteral("Adózó levelezési címe")
                       : QStringLiteral("Pénzátvételi hely neve és címe"));
    auto* f = new QFormLayout;
    f->addRow(QStringLiteral("Sor"), m_sorValaszto);
    for (const QString& o : PtgszlahCimek::oszlopok(tabla)) {
        auto* e = new QLineEdit(this);
        e->setObjectName(o);
        m_mezok.insert(o, e);
        f->addRow(felirat(tabla, o), e);
    }
    auto* uj = new QPushButton(QStringLiteral("Új"));
    auto* ment = new QPushButton(QStringLiteral("Mentés"));
    auto* kilepes = new QPushButton(QStringLiteral("Kilépés"));
    auto* gombok = new QHBoxLayout;
    gombok->addWidget(uj);
    gombok->addWidget(ment);
    gombok->addStretch();
    gombok->addWidget(kilepes);
    auto* l = new QVBoxLayout(this);
    l->addLayout(f);
    l->addLayout(gombok);

    connect(m_sorValaszto, &QComboBox::currentIndexChanged, this, &PtgszlahCimAblak::sorMutatasa);
    connect(uj, &QPushButton::clicked, this, &PtgszlahCimAblak::ujSor);
    connect(ment, &QPushButton::clicked, this, &PtgszlahCimAblak::mentes);
    connect(kilepes, &QPushButton::clicked, this, &QDialog::accept);

    betoltes({});
}

void PtgszlahCimAblak::mutat(platform::db::Connection& db, PtgszlahCimek::Tabla tabla,
                             QWidget* parent)
{
    PtgszlahCimAblak ablak(db, tabla, parent);
    ablak.exec();
}

void PtgszlahCimAblak::betoltes(const QVariant& kivalasztott)
{
    m_sorok = m_cimek.sorok(m_tabla);
    const QSignalBlocker csend(m_sorValaszto);
    m_sorValaszto->clear();
    int index = 0;
    for (size_t i = 0; i < m_sorok.size(); ++i) {
        const QVariantMap& s = m_sorok[i];
        m_sorValaszto->addItem(s.value(m_tabla == PtgszlahCimek::Levelezesi
                                           ? QStringLiteral("VAROS")
                                           : QStringLiteral("TULAJDONOS"))
                                   .toString());
        if (s.value(QStringLiteral("id")).toString() == kivalasztott.toString())
            index = int(i);
    }
    if (m_sorok.empty())
        ujSor();
    else {
        m_sorValaszto->setCurrentIndex(index);
        sorMutatasa(index);
    }
}

void PtgszlahCimAblak::sorMutatasa(int index)
{
    if (index < 0 || size_t(index) >= m_sorok.size())
        return;
    const QVariantMap& s = m_sorok[size_t(index)];
    m_id = s.value(QStringLiteral("id"));
    for (auto it = m_mezok.cbegin(); it != m_mezok.cend(); ++it)
        it.value()->setText(s.value(it.key()).toString());
}

void PtgszlahCimAblak::ujSor()
{
    m_id = QVariant();
    for (QLineEdit* e : std::as_const(m_mezok))
        e->clear();
}

void PtgszlahCimAblak::mentes()
{
    QVariantMap sor;
    if (m_id.isValid() && !m_id.isNull())
        sor.insert(QStringLiteral("id"), m_id);
    for (auto it = m_mezok.cbegin(); it != m_mezok.cend(); ++it)
        sor.insert(it.key(), it.value()->text().trimmed());
    try {
        betoltes(m_cimek.ment(m_tabla, sor));
    } catch (const platform::db::Error& e) {
        platform::ui::error(e.message());
    }
}

} // namespace nav
