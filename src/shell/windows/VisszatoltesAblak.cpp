#include "shell/windows/VisszatoltesAblak.h"

#include "shell/MentesNevek.h"
#include "shell/windows/MentesFedoSav.h"
#include "kozos/windows/Alapgomb.h"

#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace shell {

VisszatoltesAblak::VisszatoltesAblak(platform::db::Connection& db, kozos::Beallitasok& b,
                                       kozos::Varakozas varakozas, QWidget* parent)
    : QDialog(parent), m_betoltes(db, b, std::move(varakozas)), m_b(b)
{
    m_betoltes.setHaladas([this](int szazalek) { m_sav->allas(szazalek); });
    setWindowTitle(QStringLiteral("Adatmentések visszatöltése zip rendszerből"));
    m_tartalom = new QLineEdit(this);
    m_tartalom->setObjectName(QStringLiteral("tartalom"));
    auto* tallozo = new QToolButton(this);
    tallozo->setText(QStringLiteral("..."));
    m_sav = new MentesFedoSav(this);
    auto* szamlalo = new QLabel(QStringLiteral("A betöltött adatfájl száma: (1/1) "), this);
    auto* beolvasas = new QPushButton(QStringLiteral("Beolvasás"), this);
    beolvasas->setObjectName(QStringLiteral("Beolvasas"));
    auto* vissza = new QPushButton(QStringLiteral("Vissza a fömenübe"), this);

    auto* fajlsor = new QHBoxLayout;
    fajlsor->addWidget(m_tartalom, 1);
    fajlsor->addWidget(tallozo);
    auto* also = new QHBoxLayout;
    also->addWidget(beolvasas);
    also->addStretch(1);
    also->addWidget(vissza);
    auto* fo = new QVBoxLayout(this);
    fo->addWidget(new QLabel(QStringLiteral("Keresett,betöltendő adatmentés"), this));
    fo->addLayout(fajlsor);
    fo->addWidget(m_sav);
    fo->addWidget(szamlalo);
    fo->addLayout(also);
    resize(600, sizeHint().height());
    // Enter in the file box must not start a restore nobody chose
    kozos::alapgombBeallitasa(this);

    m_valaszto = [this] {
        return QFileDialog::getOpenFileName(this, QStringLiteral("Keresett,betöltendő adatmentés"),
                                            MentesNevek::mentesMappa(m_b.munkakonyvtar),
                                            QStringLiteral("*.zip"));
    };
    connect(tallozo, &QToolButton::clicked, this, &VisszatoltesAblak::tallozas);
    connect(m_tartalom, &QLineEdit::textChanged, m_sav, &MentesFedoSav::emeles);
    connect(m_tartalom, &QLineEdit::editingFinished, this, &VisszatoltesAblak::nevEllenorzes);
    connect(beolvasas, &QPushButton::clicked, this, &VisszatoltesAblak::beolvasas);
    connect(vissza, &QPushButton::clicked, this, &VisszatoltesAblak::reject);
}

AdatbazisBetoltes::Kimenet VisszatoltesAblak::megnyitas(QWidget* parent,
                                                         platform::db::Connection& db,
                                                         kozos::Beallitasok& b, kozos::Varakozas varakozas)
{
    VisszatoltesAblak ablak(db, b, varakozas, parent);
    ablak.exec();
    AdatbazisBetoltes(db, b).befejezes();
    return ablak.kimenet();
}

void VisszatoltesAblak::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    {
        const QSignalBlocker csend(m_tartalom); // the start text does not raise the cover
        m_tartalom->setText(AdatbazisBetoltes::kezdoSzoveg(m_b.munkakonyvtar));
    }
    m_tartalom->setFocus();
}

void VisszatoltesAblak::tallozas()
{
    const QString fajl = m_valaszto ? m_valaszto() : QString();
    if (fajl.isEmpty())
        return;
    m_tartalom->setText(QDir::toNativeSeparators(fajl));
    nevEllenorzes();
}

void VisszatoltesAblak::nevEllenorzes()
{
    // The warning box takes the focus away, which would finish the editing again.
    if (m_ellenorzes_fut)
        return;
    m_ellenorzes_fut = true;
    m_tartalom->setText(m_betoltes.nevEllenorzes(m_tartalom->text()));
    m_ellenorzes_fut = false;
}

void VisszatoltesAblak::beolvasas()
{
    m_kimenet = m_betoltes.beolvasas(QDir::fromNativeSeparators(m_tartalom->text()));
    // Nothing was done yet: the user may choose another archive.
    if (m_kimenet == AdatbazisBetoltes::Kimenet::Ismeretlen ||
        m_kimenet == AdatbazisBetoltes::Kimenet::Megszakitva)
        return;
    m_sav->leengedes();
    accept();
}

void VisszatoltesAblak::reject()
{
    m_sav->leengedes();
    QDialog::reject();
}

} // namespace shell
