/*
 * Builds and runs the backup dialog. It has a name box, a read-only target folder box that only
 * the two place buttons fill, the cover-and-gauge strip, and the start and exit buttons. The
 * proposed name is set once, on the first show or on start, from the settings and a replaceable
 * clock. That way the file written carries the name the user saw. Start checks the name, then runs
 * `MentesFuttatas` with a progress callback that drives the gauge. It then lowers the cover and
 * closes the dialog as Accepted or Rejected by the outcome. The folder chooser is a replaceable
 * function object, used in place of calling the file dialog directly.
 */
#include "shell/windows/MentesAblak.h"

#include "shell/MentesFuttatas.h"
#include "shell/MentesNevek.h"
#include "shell/windows/MentesFedoSav.h"
#include "kozos/windows/Alapgomb.h"
#include "platform/ui/Messages.h"

#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace shell {

MentesAblak::MentesAblak(platform::db::Connection& db, kozos::Beallitasok& b,
                                   kozos::Varakozas varakozas, QWidget* parent)
    : QDialog(parent), m_db(db), m_b(b), m_varakozas(std::move(varakozas))
{
    setWindowTitle(QStringLiteral("Adatok mentése merevlemezre zip formátumban"));
    m_mentesnev = new QLineEdit(this);
    m_mentesnev->setObjectName(QStringLiteral("mentesnev"));
    m_Edceldrv = new QLineEdit(this);
    m_Edceldrv->setObjectName(QStringLiteral("Edceldrv"));
    m_Edceldrv->setReadOnly(true); // set by the two buttons only
    m_sav = new MentesFedoSav(this);
    auto* hdd = new QPushButton(QStringLiteral("Mentés HDD-re"), this);
    auto* valasztott = new QPushButton(QStringLiteral("Mentés választott helyre"), this);
    auto* inditas = new QPushButton(QStringLiteral("Mentés indítása"), this);
    inditas->setObjectName(QStringLiteral("SpeedButton1"));
    auto* kilepes = new QPushButton(QStringLiteral("Kilépés"), this);

    auto* urlap = new QFormLayout;
    urlap->addRow(QStringLiteral("Mentési azonositó"), m_mentesnev);
    urlap->addRow(QStringLiteral("A mentett adatok helye: "), m_Edceldrv);
    auto* helyek = new QHBoxLayout;
    helyek->addWidget(hdd);
    helyek->addWidget(valasztott);
    auto* also = new QHBoxLayout;
    also->addWidget(inditas);
    also->addStretch(1);
    also->addWidget(kilepes);
    auto* fo = new QVBoxLayout(this);
    fo->addLayout(urlap);
    fo->addLayout(helyek);
    fo->addWidget(m_sav);
    fo->addLayout(also);
    // The width is fixed at 560 and the height comes from the layout's size hint.
    resize(560, sizeHint().height());

    connect(hdd, &QPushButton::clicked, this, &MentesAblak::mentesHddRe);
    connect(valasztott, &QPushButton::clicked, this, &MentesAblak::mentesValasztottHelyre);
    connect(inditas, &QPushButton::clicked, this, &MentesAblak::mentesInditasa);
    connect(kilepes, &QPushButton::clicked, this, &MentesAblak::reject);
    // Enter in the name box must not press "Mentés HDD-re", the first button.
    kozos::alapgombBeallitasa(this);

    // The chooser starts in the backup folder of the working directory. The file dialog returns an
    // empty string on cancel, which the caller treats as no choice.
    m_valaszto = [this] {
        return QFileDialog::getExistingDirectory(this, QStringLiteral("Mentési hely tallózó"),
                                                 MentesNevek::mentesMappa(m_b.munkakonyvtar));
    };
    MentesNevek::mappakLetrehozasa(m_b.munkakonyvtar);
}

void MentesAblak::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Runs after the base handling on every show, but the guard in `nevRogzitese` makes only the
    // first call count.
    nevRogzitese();
}

void MentesAblak::nevRogzitese()
{
    // Once the name is fixed, later calls keep whatever the box holds, even if the user has since
    // emptied it. The validity check at start then decides.
    if (m_nev_rogzitve)
        return;
    m_nev_rogzitve = true;
    // A name already in the box is kept, and only an empty box gets the proposal.
    if (m_mentesnev->text().isEmpty())
        m_mentesnev->setText(MentesNevek::ablakNev(m_b, m_ora()));
}

void MentesAblak::megnyitas(QWidget* parent, platform::db::Connection& db, kozos::Beallitasok& b,
                                 kozos::Varakozas varakozas)
{
    // The dialog lives on the stack, and `exec` blocks until `done` or `reject` ends it.
    MentesAblak ablak(db, b, std::move(varakozas), parent);
    ablak.exec();
}

void MentesAblak::mentesHddRe()
{
    // A trailing separator is added to the folder path before it is converted to native
    // separators.
    m_Edceldrv->setText(
        QDir::toNativeSeparators(MentesNevek::mentesMappa(m_b.munkakonyvtar) + u'/'));
    // The cover is raised to reveal the gauge as soon as a place is chosen.
    m_sav->emeles();
}

void MentesAblak::mentesValasztottHelyre()
{
    // An unset chooser counts as a cancel. On an empty result the folder box and the cover stay as
    // they were.
    const QString mappa = m_valaszto ? m_valaszto() : QString();
    if (mappa.isEmpty())
        return;
    m_Edceldrv->setText(QDir::toNativeSeparators(mappa));
    m_sav->emeles();
}

void MentesAblak::mentesInditasa()
{
    // Also called here, so a start that comes before the window was ever shown still proposes the
    // name first.
    nevRogzitese();
    // A name that cannot be a file is said and can be corrected: nothing has run yet.
    if (!MentesNevek::ervenyesFajlnev(m_mentesnev->text())) {
        platform::ui::warning(QString::fromUtf8(MentesFuttatas::kHibasNev) + m_mentesnev->text());
        return;
    }
    MentesFuttatas mentes(m_db, m_b, m_varakozas);
    // Each percent goes to `allas`, which uncovers the gauge at once, because the run does not let
    // the animation play.
    mentes.setHaladas([this](int szazalek) { m_sav->allas(szazalek); });
    // The folder is passed with '/' separators. If neither place button was pressed, an empty
    // string is passed.
    const auto eredmeny =
        mentes.futtatas(m_mentesnev->text(), QDir::fromNativeSeparators(m_Edceldrv->text()));
    // Either way the outcome has been shown and the window closes.
    if (!eredmeny.sikeres)
        m_sav->mero()->setValue(0); // nothing was written
    // The cover is lowered before the dialog closes, on both success and failure.
    m_sav->leengedes();
    done(eredmeny.sikeres ? QDialog::Accepted : QDialog::Rejected);
}

void MentesAblak::reject()
{
    // Both Kilépés and Escape arrive here, so the cover is lowered on every cancel path.
    m_sav->leengedes();
    QDialog::reject();
}

} // namespace shell
