#include "shell/windows/VisszatoltesAblak.h"

#include "shell/Megszakitas.h"
#include "shell/MentesNevek.h"
#include "shell/windows/MentesFedoSav.h"
#include "kozos/windows/Alapgomb.h"

#include <QApplication>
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
    m_betoltes.setHaladas([this](int szazalek) {
        m_sav->allas(szazalek);
        // The restore runs on this thread: here the window repaints and hears "Megszakítás".
        QCoreApplication::processEvents();
    });
    setWindowTitle(QStringLiteral("Adatmentések visszatöltése zip rendszerből"));
    m_tartalom = new QLineEdit(this);
    m_tartalom->setObjectName(QStringLiteral("tartalom"));
    m_tallozo = new QToolButton(this);
    m_tallozo->setText(QStringLiteral("..."));
    m_sav = new MentesFedoSav(this);
    auto* szamlalo = new QLabel(QStringLiteral("A betöltött adatfájl száma: (1/1) "), this);
    m_beolvasas = new QPushButton(QStringLiteral("Beolvasás"), this);
    m_beolvasas->setObjectName(QStringLiteral("Beolvasas"));
    m_megszakitas_gomb = new QPushButton(QStringLiteral("Megszakítás"), this);
    m_megszakitas_gomb->setObjectName(QStringLiteral("Megszakitas"));
    m_megszakitas_gomb->hide();
    m_vissza = new QPushButton(QStringLiteral("Vissza a fömenübe"), this);

    auto* fajlsor = new QHBoxLayout;
    fajlsor->addWidget(m_tartalom, 1);
    fajlsor->addWidget(m_tallozo);
    auto* also = new QHBoxLayout;
    also->addWidget(m_beolvasas);
    also->addWidget(m_megszakitas_gomb);
    also->addStretch(1);
    also->addWidget(m_vissza);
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
    connect(m_tallozo, &QToolButton::clicked, this, &VisszatoltesAblak::tallozas);
    connect(m_tartalom, &QLineEdit::textChanged, m_sav, &MentesFedoSav::emeles);
    connect(m_tartalom, &QLineEdit::editingFinished, this, &VisszatoltesAblak::mezoElhagyasa);
    connect(m_beolvasas, &QPushButton::clicked, this, &VisszatoltesAblak::beolvasas);
    connect(m_megszakitas_gomb, &QPushButton::clicked, this, [this] {
        if (m_megszakitas)
            m_megszakitas->keres();
    });
    connect(m_vissza, &QPushButton::clicked, this, &VisszatoltesAblak::reject);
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
    m_ellenorzott = m_tartalom->text();
    m_ellenorzes_fut = false;
}

void VisszatoltesAblak::mezoElhagyasa()
{
    if (m_megszakitas)
        return;
    // The press gives the button the focus before the button sees it: a box opened now
    // would swallow the release, and the click would be lost.
    if (QApplication::focusWidget() == m_beolvasas &&
        QGuiApplication::mouseButtons() != Qt::NoButton)
        return;
    nevEllenorzes();
}

void VisszatoltesAblak::futas(bool fut)
{
    m_tartalom->setEnabled(!fut);
    m_tallozo->setEnabled(!fut);
    m_vissza->setEnabled(!fut);
    m_beolvasas->setVisible(!fut);
    m_megszakitas_gomb->setVisible(fut);
    if (fut)
        m_megszakitas_gomb->setFocus();
}

void VisszatoltesAblak::beolvasas()
{
    if (m_megszakitas)
        return;
    // The warning is only a warning: the restore goes on after it.
    if (m_tartalom->text() != m_ellenorzott)
        nevEllenorzes();
    Megszakitas megszakitas;
    m_megszakitas = &megszakitas;
    m_betoltes.setMegszakitas(&megszakitas);
    futas(true);
    m_kimenet = m_betoltes.beolvasas(QDir::fromNativeSeparators(m_tartalom->text()));
    futas(false);
    m_betoltes.setMegszakitas(nullptr);
    m_megszakitas = nullptr;
    // Nothing was done yet: the user may choose another archive.
    if (m_kimenet == AdatbazisBetoltes::Kimenet::Ismeretlen ||
        m_kimenet == AdatbazisBetoltes::Kimenet::Megszakitva) {
        m_beolvasas->setFocus();
        return;
    }
    m_sav->leengedes();
    accept();
}

void VisszatoltesAblak::reject()
{
    // A running restore is stopped by its own button, never by closing the window.
    if (m_megszakitas)
        return;
    m_sav->leengedes();
    QDialog::reject();
}

} // namespace shell
