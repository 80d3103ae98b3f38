/*
 * Builds and runs the vehicle entry dialog. The constructor lays out two form columns of fields
 * named by their columns and adds pick buttons for owner, make, type and colour. It also connects
 * the field-leaving handlers. On opening, the plate can be edited only for a row that is not
 * "MOD", and before saving the row goes through `jarmu::nagybetusites`. Each picker writes its
 * choice into its field and then moves the focus to the next picker, so the user is led through
 * owner, make, type, colour and chassis number in that order.
 */
#include "masterdata/windows/JarmuBevitel.h"

#include "masterdata/Jarmuvek.h"
#include "platform/text/Utf8.h"
#include "platform/ui/Messages.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace masterdata::windows {

namespace {

using platform::u8;

} // namespace

JarmuBevitel::JarmuBevitel(const Leiro& leiro, Valasztok valasztok, QWidget* parent)
    : BeviteliAblak(leiro, QStringLiteral("JarmuBevitel"), u8("Egy gépjármü adatai"), parent),
      m_valasztok(std::move(valasztok))
{
    // `fo` stacks the two form columns on top and the dialog's button row below them.
    auto* fo = new QVBoxLayout(this);
    auto* oszlopok = new QHBoxLayout;
    fo->addLayout(oszlopok);
    auto* bal = new QFormLayout;
    auto* jobb = new QFormLayout;
    oszlopok->addLayout(bal);
    oszlopok->addLayout(jobb);

    // The owner button is a local, while the make, type and colour buttons are members because the
    // pickers move the focus onto them.
    auto* tulajdonos = gomb(QStringLiteral(">"), u8("Tulajdonos választása az ügyfelek közül"));
    m_gyartmany = gomb(QStringLiteral(">"), u8("Gyártmány választása"));
    m_tipus = gomb(QStringLiteral(">"), u8("Tipus választása"));
    m_szin = gomb(QStringLiteral(">"), u8("Színkód választása"));
    // The plate and owner-code editors are kept so their `editingFinished` handlers can be
    // connected below; the cast takes these default fields to be line edits.
    auto* rendszam = static_cast<QLineEdit*>(mezo(bal, {QStringLiteral("KOD")}));
    auto* tulajkod = static_cast<QLineEdit*>(mezo(bal, {QStringLiteral("TULAJKOD")}, tulajdonos));
    mezo(bal, {QStringLiteral("vevonev"), Fajta::Szoveg, {}, true});
    mezo(bal, {QStringLiteral("GYARTMANY")}, m_gyartmany);
    mezo(bal, {QStringLiteral("NEV")}, m_tipus);
    mezo(bal, {QStringLiteral("GYARTTIP")});
    mezo(bal, {QStringLiteral("GYARTASIEV"), Fajta::Datum});
    mezo(bal, {QStringLiteral("SZINKOD")}, m_szin);
    auto* alvaz = static_cast<QLineEdit*>(mezo(bal, {QStringLiteral("ALVAZSZAM")}));
    auto* motor = static_cast<QLineEdit*>(mezo(bal, {QStringLiteral("MOTORSZAM")}));
    mezo(bal, {QStringLiteral("GYUJT_SZAM")});
    mezo(jobb, {QStringLiteral("ORG_SZAM"), Fajta::Tort});
    mezo(jobb, {QStringLiteral("MUSZAK_LEJ"), Fajta::Datum});
    mezo(jobb, {QStringLiteral("ZOLD_LEJAR"), Fajta::Datum});
    // Three plain fields go into the right column in one loop.
    for (const char* o : {"TAVVEZKOD", "RADIOKOD", "CCM"})
        mezo(jobb, {QString::fromLatin1(o)});
    mezo(jobb, {QStringLiteral("OLAJCS_DAT"), Fajta::Datum});
    mezo(jobb, {QStringLiteral("OLAJCS_KM"), Fajta::Tort});
    mezo(jobb, {QStringLiteral("INFORMACIO"), Fajta::Memo});
    fo->addWidget(gombsor());

    connect(tulajdonos, &QPushButton::clicked, this, &JarmuBevitel::tulajdonosValasztas);
    connect(m_gyartmany, &QPushButton::clicked, this, &JarmuBevitel::gyartmanyValasztas);
    connect(m_tipus, &QPushButton::clicked, this, &JarmuBevitel::tipusValasztas);
    connect(m_szin, &QPushButton::clicked, this, &JarmuBevitel::szinValasztas);
    // Leaving the plate checks it against stored vehicles; leaving the owner code refreshes the
    // shown owner name.
    connect(rendszam, &QLineEdit::editingFinished, this, &JarmuBevitel::rendszamElhagyasa);
    connect(tulajkod, &QLineEdit::editingFinished, this, &JarmuBevitel::tulajdonosElhagyasa);
    // The chassis and engine numbers are upper-cased as soon as editing ends, so the field already
    // shows the upper-case text. Passing the editor as the context ties each connection to that
    // editor's lifetime.
    for (QLineEdit* e : {alvaz, motor})
        connect(e, &QLineEdit::editingFinished, e, [e] { e->setText(e->text().toUpper()); });
}

// A new vehicle starts on its plate; a stored one keeps its plate and starts on the owner.
void JarmuBevitel::megnyitaskor()
{
    // Any operation other than "MOD" counts as a new row. The plate is therefore writable only for
    // new vehicles and read-only for stored ones.
    const bool uj = muvelet() != QLatin1String("MOD");
    auto* rendszam = static_cast<QLineEdit*>(szerkeszto(QStringLiteral("KOD")));
    rendszam->setReadOnly(!uj);
    (uj ? rendszam : szerkeszto(QStringLiteral("TULAJKOD")))->setFocus();
}

bool JarmuBevitel::mentesElott(SorSzerkesztes& sor)
{
    // This step always returns true, so it never stops the save.
    jarmu::nagybetusites(sor);
    return true;
}

void JarmuBevitel::rendszamElhagyasa()
{
    // A stored vehicle's plate is read-only, so there is nothing to check.
    if (muvelet() == QLatin1String("MOD"))
        return;
    // The typed plate is checked together with the current row's key against the cursor's
    // database; a hit only warns and does not block anything.
    if (jarmu::letezoRendszam(sor().kurzor().db(), szoveg(QStringLiteral("KOD")), sor().kulcs()))
        platform::ui::warning(u8(jarmu::kLetezoRendszam));
}

void JarmuBevitel::tulajdonosElhagyasa()
{
    // The name is looked up again on every exit from the field, even when the code has not
    // changed.
    mutat(QStringLiteral("vevonev"),
          jarmu::tulajdonosNeve(sor().kurzor().db(), szoveg(QStringLiteral("TULAJKOD"))));
}

void JarmuBevitel::tulajdonosValasztas()
{
    const QString kod = szoveg(QStringLiteral("TULAJKOD"));
    // A code that starts with a space opens the owner list with an empty start text; any other
    // code is passed as the `Nyitas::KodEleje` start. For example, " 12" opens with no start text,
    // while "12" opens with "12".
    if (const auto v = m_valasztok.tulajdonosok(kod.startsWith(u' ') ? QString() : kod,
                                                Nyitas::KodEleje)) {
        // Only an actual choice overwrites the code, and the name is then taken from the choice's
        // "NEV1" column.
        mutat(QStringLiteral("TULAJKOD"), v->kod);
        mutat(QStringLiteral("vevonev"), v->mezo(QStringLiteral("NEV1")));
    }
    // The focus moves on to the make button whether or not a choice was made.
    m_gyartmany->setFocus();
}

bool JarmuBevitel::kodlistabol(const Valaszto& lista, const QString& oszlop,
                               const QString& eleje)
{
    // The leading-space rule is the same as for the owner: such text opens the list with no start
    // text.
    const auto v = lista(eleje.startsWith(u' ') ? QString() : eleje, Nyitas::KodEleje);
    if (!v)
        return false;
    // The chosen row is turned into the field's stored text by `jarmu::kodNev`.
    const QString ertek = jarmu::kodNev(*v);
    // The cursor's save check runs on this single column and value before the field is touched. A
    // non-empty message is shown, and the field keeps its old text.
    if (const QString hiba = sor().kurzor().mentesiHiba({{oszlop, ertek}}); !hiba.isEmpty()) {
        platform::ui::warning(hiba);
        return false;
    }
    mutat(oszlop, ertek);
    return true;
}

void JarmuBevitel::gyartmanyValasztas()
{
    // Only the first three characters of the current make start the list; for example, "ABCDE"
    // gives "ABC".
    kodlistabol(m_valasztok.gyartmanyok, QStringLiteral("GYARTMANY"),
                szoveg(QStringLiteral("GYARTMANY")).left(3));
    m_tipus->setFocus();
}

void JarmuBevitel::tipusValasztas()
{
    // The type list is started the same way, from the first three characters of the "NEV" field.
    kodlistabol(m_valasztok.tipusok, QStringLiteral("NEV"),
                szoveg(QStringLiteral("NEV")).left(3));
    m_szin->setFocus();
}

// The colour list is positioned on the code part of the stored "code name".
void JarmuBevitel::szinValasztas()
{
    // Only the first space-separated word starts the list; for example, "12 red" gives "12".
    kodlistabol(m_valasztok.szinek, QStringLiteral("SZINKOD"),
                szoveg(QStringLiteral("SZINKOD")).section(u' ', 0, 0));
    // After the colour, the focus goes to the chassis number field.
    szerkeszto(QStringLiteral("ALVAZSZAM"))->setFocus();
}

} // namespace masterdata::windows
