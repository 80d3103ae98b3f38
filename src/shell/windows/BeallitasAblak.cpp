/*
 * Implements the settings dialog's behaviour. The constructor builds the tabs and buttons, and
 * then betoltes fills the fields and switches through the Regisztracio object. Some actions are
 * written through that object at once: the sound and password switches, the sound file, the
 * zero-rate VAT key and the reset. Each is wrapped in futtat, so a database error is shown and the
 * widgets are set back or keep what was typed. mentes reads every field and accepts the dialog
 * only after a successful save. The password radio buttons and m_jelszo_valasztva must agree, and
 * kapcsolok sets them together.
 */
#include "shell/windows/BeallitasAblak.h"

#include "platform/db/Error.h"
#include "kozos/windows/Alapgomb.h"
#include "platform/ui/Messages.h"

#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace shell {

namespace {

// A database failure is shown and the dialog stays open with what the user typed.
template <typename F>
bool futtat(F&& muvelet)
{
    // Only platform::db::Error is caught here; any other exception passes on to the caller.
    try {
        muvelet();
        return true;
    } catch (const platform::db::Error& e) {
        platform::ui::error(e.message());
        return false;
    }
}

} // namespace

BeallitasAblak::BeallitasAblak(platform::db::Connection& db, kozos::Beallitasok& b, kozos::Hangjelzes& hangok,
                             const QString& kezdeti_jelszo, QWidget* parent)
    : QDialog(parent), m_db(db), m_b(b), m_logika(db, b, hangok, kezdeti_jelszo)
{
    setWindowTitle(QStringLiteral("Regisztrációs adatok beállitása"));
    m_lapok = new QTabWidget(this);
    // The long pages sit in scroll areas. The password, sound, online and worksheet pages are
    // added as they are.
    m_lapok->addTab(gorgetheto(cegLap()), QStringLiteral("Regisztráció,cég adatok"));
    m_lapok->addTab(adatbiztonsagLap(), QStringLiteral("Adatbiztonság"));
    m_lapok->addTab(hangLap(), QStringLiteral("Hang"));
    m_lapok->addTab(gorgetheto(szamlaLap()), QStringLiteral("Számla adatok"));
    m_lapok->addTab(gorgetheto(egyebLap()), QStringLiteral("Egyéb"));
    m_lapok->addTab(gorgetheto(mezosLap(RegisztracioLap::Bizonylat)),
                    QStringLiteral("Bizonylat jellemzők"));
    m_lapok->addTab(mezosLap(RegisztracioLap::Online), QStringLiteral("Online beállítás"));
    m_lapok->addTab(mezosLap(RegisztracioLap::Munkalap), QStringLiteral("Munkalap szövegek"));

    // Plain buttons: a button box would make the saving one the default, so Enter in any
    // field would save everything and end the program.
    auto* ment = new QPushButton(QStringLiteral("Kilépés a módosítás elmentésével"), this);
    auto* elvet = new QPushButton(QStringLiteral("Kilépés módositás átvezetése nélkül"), this);
    auto* alap = new QPushButton(QStringLiteral("Alapba állitás"), this);
    ment->setObjectName(QStringLiteral("mentes"));
    elvet->setObjectName(QStringLiteral("elvetes"));
    alap->setObjectName(QStringLiteral("alapba_allitas"));
    auto* gombok = new QHBoxLayout;
    gombok->addWidget(alap);
    gombok->addStretch(1);
    gombok->addWidget(ment);
    gombok->addWidget(elvet);

    auto* fo = new QVBoxLayout(this);
    fo->addWidget(m_lapok, 1);
    fo->addLayout(gombok);
    resize(1020, 660);
    kozos::alapgombBeallitasa(this);

    connect(ment, &QPushButton::clicked, this, &BeallitasAblak::mentes);
    // Leaving without saving only rejects the dialog. What the immediate actions already wrote
    // through m_logika is not undone here.
    connect(elvet, &QPushButton::clicked, this, &QDialog::reject);
    connect(alap, &QPushButton::clicked, this, &BeallitasAblak::alapbaAllitas);

    // This must come after the pages are built, because it sets the radio buttons and the sound
    // table that the page builders create.
    betoltes();
}

void BeallitasAblak::betoltes()
{
    // If loading fails, the error is shown and the fields are not filled, but the switches from
    // m_b are still applied.
    futtat([this] { m_mezok.betolt(m_logika.betolt()); });
    kapcsolok(m_b.kell_hang, m_b.kell_jelszo);
    hangokFrissitese();
}

void BeallitasAblak::kapcsolok(bool hang, bool jelszo)
{
    // setChecked does not emit clicked, so setting the buttons here never calls the handlers that
    // write to the database.
    m_hang_be->setChecked(hang);
    m_hang_ki->setChecked(!hang);
    m_jelszo_be->setChecked(jelszo);
    m_jelszo_ki->setChecked(!jelszo);
    m_jelszo_valasztva = jelszo;
    jelszomezokEngedelyezese(jelszo);
}

void BeallitasAblak::hangjelzesValasztas(bool be)
{
    // A click on the option already chosen changes nothing.
    if (be == m_b.kell_hang)
        return;
    // On failure the button matching m_b.kell_hang is checked again, which takes back the user's
    // click.
    if (!futtat([&] { m_logika.hangjelzesek(be); }))
        (m_b.kell_hang ? m_hang_be : m_hang_ki)->setChecked(true);
}

void BeallitasAblak::jelszovedelemValasztas(bool be)
{
    // Choosing the lock again would put back the initial password over one just accepted.
    if (be == m_jelszo_valasztva)
        return;
    // Here the setting in force is kept locally in m_jelszo_valasztva. It changes only after a
    // successful write, and a failure checks its button again.
    if (!futtat([&] { m_logika.jelszo().vedelem(be); })) {
        (m_jelszo_valasztva ? m_jelszo_be : m_jelszo_ki)->setChecked(true);
        return;
    }
    m_jelszo_valasztva = be;
    jelszomezokEngedelyezese(be);
}

void BeallitasAblak::jelszomezokEngedelyezese(bool be)
{
    // The whole group is switched: the three password fields and the confirm button.
    m_jelszomezok->setEnabled(be);
}

void BeallitasAblak::regiJelszoElhagyasa()
{
    // The result is not used here; the check runs as the user leaves the old password field.
    m_logika.jelszo().regiJelszoEllenorzese(m_regi_jelszo->text());
}

void BeallitasAblak::jelszoErvenyesitese()
{
    // When the change is refused, the fields keep their text so the user can correct it. Only a
    // successful change clears them.
    if (!m_logika.jelszo().jelszoCsere(m_regi_jelszo->text(), m_uj_jelszo->text(),
                                        m_uj_jelszo_ujra->text()))
        return;
    m_regi_jelszo->clear();
    m_uj_jelszo->clear();
    m_uj_jelszo_ujra->clear();
}

void BeallitasAblak::hangokFrissitese()
{
    // The current row is remembered across the reload. For example, with row 5 current and 3 rows
    // after the reload, row min(5, 2) = 2 is chosen. With no current row, the first row is used.
    const int sor = m_hangok->currentIndex().isValid() ? m_hangok->currentIndex().row() : 0;
    futtat([this] { m_hangmodell->setResult(m_logika.hangok()); });
    if (m_hangmodell->rowCount() > 0)
        m_hangok->setCurrentIndex(
            m_hangmodell->index(std::min(sor, m_hangmodell->rowCount() - 1), 0));
    // This is called even when no rows came back, so the file field always follows the current
    // row.
    hangsorValtozott();
}

void BeallitasAblak::hangsorValtozott()
{
    const QModelIndex i = m_hangok->currentIndex();
    m_hangfajl->setText(i.isValid() ? m_hangmodell->value(i.row(), QStringLiteral("HANGFILE"))
                                          .toString()
                                    : QString());
}

void BeallitasAblak::hangfajlElhagyasa()
{
    const QModelIndex i = m_hangok->currentIndex();
    if (!i.isValid())
        return;
    const QVariant id = m_hangmodell->value(i.row(), QStringLiteral("id"));
    // If the text is unchanged, nothing is written, so simply leaving the field does nothing.
    if (m_hangmodell->value(i.row(), QStringLiteral("HANGFILE")).toString() == m_hangfajl->text())
        return;
    bool irva = false;
    // A failed write is shown by futtat and leaves irva false, so the table is then not reloaded.
    futtat([&] { irva = m_logika.hangfajlBeallitasa(id, m_hangfajl->text()); });
    if (irva)
        hangokFrissitese();
}

void BeallitasAblak::hangfajlTallozas()
{
    // The filter reads "All files (*.*)" and lists the wave files only.
    const QString fajl = QFileDialog::getOpenFileName(
        this, QStringLiteral("Hangfájl"), m_b.munkakonyvtar,
        QStringLiteral("All files (*.*) (*.wav)"), nullptr, QFileDialog::HideNameFilterDetails);
    // An empty name means the file dialog was cancelled.
    if (fajl.isEmpty())
        return;
    // Inside the working directory the shorter relative path fits the column better.
    const QString relativ = QDir(m_b.munkakonyvtar).relativeFilePath(fajl);
    // Example: with working directory C:/prog, the file C:/prog/hang/a.wav becomes "hang/a.wav".
    // The file C:/other/b.wav gives "../other/b.wav", so the full path is kept instead.
    m_hangfajl->setText(relativ.startsWith(QLatin1String("..")) ? fajl : relativ);
    // The chosen file is written at once, as if the user had left the field.
    hangfajlElhagyasa();
}

void BeallitasAblak::fadAlap()
{
    QString szoveg;
    if (!futtat([&] { szoveg = m_logika.fadAlapSzoveg(); }))
        return;
    // If the editor for FADSZOVEG is missing or is not a line edit, the default text is not shown
    // anywhere.
    if (auto* e = qobject_cast<QLineEdit*>(m_mezok.szerkeszto(QStringLiteral("FADSZOVEG"))))
        e->setText(szoveg);
}

void BeallitasAblak::nullkulcsValasztas()
{
    std::optional<QString> kod;
    // An injected picker, when one is set, takes the place of the plain list.
    if (m_afakulcs_valaszto) {
        kod = m_afakulcs_valaszto(this);
    } else {
        platform::db::Result kulcsok;
        if (!futtat([&] { kulcsok = m_logika.afakulcsok(); }))
            return;
        QStringList tetelek;
        for (const auto sor : kulcsok)
            tetelek << sor.text(QStringLiteral("kod")) + QStringLiteral(" - ")
                           + sor.text(QStringLiteral("nev"));
        bool ok = false;
        const QString valasztott = QInputDialog::getItem(
            this, QStringLiteral("ÁFA kulcsok"), QStringLiteral("Nullás ÁFA kulcs:"), tetelek, 0,
            false, &ok);
        // The list entries were built in the same order as the result rows, so the chosen entry's
        // position gives its row. Two keys with the same label would map to the first one.
        if (ok && tetelek.contains(valasztott))
            kod = kulcsok.row(int(tetelek.indexOf(valasztott))).text(QStringLiteral("kod"));
    }
    // Nothing is written when the user cancelled or no key was chosen.
    if (!kod || !futtat([&] { m_logika.nullkulcsBeallitasa(*kod); }))
        return;
    // The read-only field beside the picker button shows the key that was stored.
    if (auto* e = qobject_cast<QLineEdit*>(m_mezok.szerkeszto(QStringLiteral("szoveg10"))))
        e->setText(*kod);
}

void BeallitasAblak::logoBetoltese()
{
    const QString fajl = QDir(m_b.munkakonyvtar).filePath(QStringLiteral("logo.jpg"));
    const QPixmap kep(fajl);
    if (kep.isNull()) {
        platform::ui::error(QStringLiteral("Az embléma nem tölthető be: ") + fajl);
        return;
    }
    // The image is fitted into 160×80, keeping its proportions, inside the 170×90 frame.
    m_logo->setPixmap(kep.scaled(160, 80, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    platform::ui::info(QStringLiteral("Az embléma betöltése megtörtént."));
}

bool BeallitasAblak::eventFilter(QObject* obj, QEvent* event)
{
    if (obj == m_logo && event->type() == QEvent::MouseButtonPress) {
        logoBetoltese();
        // The press is consumed, so the label itself never receives it.
        return true;
    }
    return QDialog::eventFilter(obj, event);
}

void BeallitasAblak::mentes()
{
    // All fields are read before the save, and the radio buttons' current states are passed along
    // with them.
    const Regisztracio::Adatok adatok = m_mezok.kiolvas();
    if (futtat([&] { m_logika.mentes(adatok, m_hang_be->isChecked(), m_jelszo_be->isChecked()); }))
        accept();
}

void BeallitasAblak::alapbaAllitas()
{
    // The reset is written at once; only the fields it wrote show its values, so what was
    // typed in the others is still there for the save.
    Regisztracio::Adatok alap;
    if (!futtat([&] { alap = m_logika.alapbaAllitas(); }))
        return;
    m_mezok.betolt(alap);
    // The switches are taken from the reset's system values, not from m_b.
    kapcsolok(alap.system.value(QStringLiteral("KELLSOUND")).toBool(),
              alap.system.value(QStringLiteral("KELLJELSZO")).toBool());
}

} // namespace shell
