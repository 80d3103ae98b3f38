/*
 * Reads and writes the settings rows of `system` and `system_plus` for the settings dialog, each
 * table through its first row by id. The field list from regisztracioOsszesMezo decides which
 * columns are read into a Rekord, and ertek normalizes their values by field kind. rekordIrasa
 * writes back only listed columns, updating the first row, or inserting one when `system_plus` has
 * none. After a save, beallitasokUjratoltese copies the stored `system` row into the running
 * settings m_b.
 */
#include "shell/Regisztracio.h"

#include "platform/db/Error.h"
#include "platform/db/Result.h"
#include "kozos/SystemTabla.h"
#include "platform/text/Numbers.h"
#include "platform/ui/Messages.h"

#include <QStringList>

namespace shell {

namespace {

constexpr auto kSystemSor = "SELECT * FROM `system` ORDER BY id LIMIT 1";
constexpr auto kPlusSor = "SELECT * FROM `system_plus` ORDER BY id LIMIT 1";
// ORDER BY with LIMIT in an UPDATE limits the change to the first row, which is the same row
// kSystemSor reads.
constexpr auto kHangjelzes = "UPDATE `system` SET KELLSOUND = ? ORDER BY id LIMIT 1";
constexpr auto kFadSzoveg = "UPDATE `system` SET FADSZOVEG = ? ORDER BY id LIMIT 1";
constexpr auto kHangok = "SELECT id, KOD, NEV, HANGFILE FROM hang ORDER BY id";
constexpr auto kHangfajl = "UPDATE hang SET HANGFILE = ? WHERE id = ?";
constexpr int kHangfajlHossz = 60;

QString tablanev(BeallitasTabla t)
{
    return t == BeallitasTabla::System ? QStringLiteral("system") : QStringLiteral("system_plus");
}

// Text kinds fall through to toString, so a null value becomes an empty string; switches and
// numbers go through asFlag and asNumber.
QVariant ertek(const Mezo& m, const QVariant& v)
{
    switch (m.fajta) {
    case MezoFajta::Kapcsolo:
        return platform::asFlag(v);
    case MezoFajta::Egesz:
        return int(platform::asNumber(v));
    case MezoFajta::Tort:
        return platform::asNumber(v);
    case MezoFajta::Szoveg:
    case MezoFajta::Memo:
        break;
    }
    return v.toString();
}

// The dialog's fields of one table from its first row; empty values when it has none.
Regisztracio::Rekord rekord(const platform::db::Result& r, BeallitasTabla tabla)
{
    Regisztracio::Rekord rekord;
    for (const Mezo& m : regisztracioOsszesMezo())
        if (m.tabla == tabla)
            rekord[m.oszlopnev()] =
                ertek(m, r.empty() ? QVariant() : r.first().value(m.oszlopnev()));
    return rekord;
}

} // namespace

Regisztracio::Adatok Regisztracio::betolt()
{
    Adatok a;
    a.system = rekord(m_db.select(QString::fromLatin1(kSystemSor)), BeallitasTabla::System);
    a.system_plus =
        rekord(m_db.select(QString::fromLatin1(kPlusSor)), BeallitasTabla::SystemPlus);
    // These two switches override the stored values with the settings in effect.
    a.system[QStringLiteral("KELLLOGO")] = m_b.kell_logo;
    a.system[QStringLiteral("NINCS_MIN")] = m_b.nincs_negativ_keszlet;
    return a;
}

void Regisztracio::hangjelzesek(bool be)
{
    m_db.exec(QString::fromLatin1(kHangjelzes), {be});
    m_b.kell_hang = be;
    platform::ui::info(be ? QStringLiteral(" Hangeffektusok bekapcsolva. ")
                          : QStringLiteral(" Hangeffektusok kikapcsolva. "));
}

QString Regisztracio::fadAlapSzoveg()
{
    const QString szoveg = QString::fromUtf8(kFadAlapSzoveg);
    m_db.exec(QString::fromLatin1(kFadSzoveg), {szoveg});
    return szoveg;
}

void Regisztracio::nullkulcsBeallitasa(const QString& kod)
{
    // rekordIrasa takes column names only from the field list. This therefore writes only when a
    // SystemPlus field's oszlopnev() is exactly "szoveg10", because map keys are case-sensitive.
    rekordIrasa(BeallitasTabla::SystemPlus, {{QStringLiteral("szoveg10"), kod}});
}

platform::db::Result Regisztracio::afakulcsok()
{
    return m_db.select(QStringLiteral("SELECT kod, nev FROM afakulcsok ORDER BY id"));
}

platform::db::Result Regisztracio::hangok()
{
    return m_db.select(QString::fromLatin1(kHangok));
}

bool Regisztracio::hangfajlBeallitasa(const QVariant& hang_id, const QString& fajl)
{
    // A path over 60 characters is refused with a warning and nothing is written.
    if (fajl.size() > kHangfajlHossz) {
        platform::ui::warning(QStringLiteral("A hangfájl útvonala legfeljebb %1 karakter lehet.")
                                  .arg(kHangfajlHossz));
        return false;
    }
    m_db.exec(QString::fromLatin1(kHangfajl), {fajl, hang_id});
    return true;
}

Regisztracio::Adatok Regisztracio::alapbaAllitas()
{
    kozos::SystemTabla(m_db).systemTablaAlabaAllitas();
    platform::ui::info(QStringLiteral("Alapértelmezések beállítása megtörtént."));

    const auto r = m_db.select(QString::fromLatin1(kSystemSor));
    // Only reset columns that are also dialog fields are returned, matched without regard to case.
    const QStringList& irt = kozos::SystemTabla::alapbaAllitottOszlopok();
    Adatok a;
    const Rekord mezok = rekord(r, BeallitasTabla::System);
    for (auto it = mezok.constBegin(); it != mezok.constEnd(); ++it)
        if (irt.contains(it.key(), Qt::CaseInsensitive))
            a.system.insert(it.key(), it.value());
    for (const char* kapcsolo : {"KELLSOUND", "KELLJELSZO"})
        a.system[QString::fromLatin1(kapcsolo)] =
            platform::asFlag(r.first().value(QString::fromLatin1(kapcsolo)));
    // The sound switch was written at once, as its buttons write it.
    m_b.kell_hang = a.system.value(QStringLiteral("KELLSOUND")).toBool();
    return a;
}

void Regisztracio::rekordIrasa(BeallitasTabla tabla, const Rekord& rekord)
{
    // Column names come from the fixed field list (and the switches below), never from
    // the record's keys.
    QStringList oszlopok;
    platform::db::Params ertekek;
    // Only keys present in the record are written, so a partial record leaves other columns
    // untouched; each name is quoted.
    const auto felvesz = [&](const QString& oszlop) {
        const auto it = rekord.constFind(oszlop);
        if (it == rekord.constEnd())
            return;
        oszlopok << platform::db::quoteIdentifier(oszlop);
        ertekek.push_back(it.value());
    };
    for (const Mezo& m : regisztracioOsszesMezo())
        if (m.tabla == tabla && !m.csak_megjelenik)
            felvesz(m.oszlopnev());
    if (tabla == BeallitasTabla::System)
        for (const char* kapcsolo : {"KELLSOUND", "KELLJELSZO", "JELSZO"})
            felvesz(QString::fromLatin1(kapcsolo));
    if (oszlopok.isEmpty())
        return;

    const QString tablaq = platform::db::quoteIdentifier(tablanev(tabla));
    const QVariant id =
        m_db.scalar(QStringLiteral("SELECT id FROM %1 ORDER BY id LIMIT 1").arg(tablaq));
    // `system` must already have a row; only `system_plus` gets one inserted.
    if (id.isNull() && tabla == BeallitasTabla::System)
        throw platform::db::Error(QStringLiteral("A beállítások táblája üres."));
    if (id.isNull()) {
        // For example, columns A and B give "INSERT INTO `system_plus` (`A`, `B`) VALUES (?, ?)".
        m_db.exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                      .arg(tablaq, oszlopok.join(QStringLiteral(", ")),
                           QStringList(oszlopok.size(), QStringLiteral("?"))
                               .join(QStringLiteral(", "))),
                  ertekek);
        return;
    }
    // The id goes last to match the WHERE placeholder.
    ertekek.push_back(id);
    // Joining with " = ?, " plus the template's own " = ?" gives, for A and B, "SET `A` = ?, `B` =
    // ? WHERE id = ?".
    m_db.exec(QStringLiteral("UPDATE %1 SET %2 = ? WHERE id = ?")
                  .arg(tablaq, oszlopok.join(QStringLiteral(" = ?, "))),
              ertekek);
}

void Regisztracio::mentes(const Adatok& adatok, bool hang_be, bool jelszo_be)
{
    Rekord system = adatok.system;
    system[QStringLiteral("KELLSOUND")] = hang_be;
    system[QStringLiteral("KELLJELSZO")] = jelszo_be;
    // A pending hash replaces JELSZO. Without one, JELSZO is written only if adatok.system already
    // holds that key.
    if (m_jelszo.fuggoHash())
        system[QStringLiteral("JELSZO")] = *m_jelszo.fuggoHash();
    {
        // Both rows are written before the single commit.
        platform::db::Transaction tx{m_db};
        rekordIrasa(BeallitasTabla::System, system);
        rekordIrasa(BeallitasTabla::SystemPlus, adatok.system_plus);
        tx.commit();
    }
    // Reloaded after the commit, so m_b reflects what was stored.
    beallitasokUjratoltese();
    // Uses the sound switch just reloaded from the row.
    if (m_b.kell_hang)
        m_hangok.hang(QStringLiteral("enter"));
    platform::ui::info(QStringLiteral("Köszönjük hogy használja a programot."));
}

void Regisztracio::beallitasokUjratoltese()
{
    const auto r = m_db.select(QString::fromLatin1(kSystemSor));
    const auto s = r.first();
    const auto flag = [&s](const char* oszlop) {
        return platform::asFlag(s.value(QString::fromLatin1(oszlop)));
    };
    const auto text = [&s](const char* oszlop) { return s.text(QString::fromLatin1(oszlop)); };
    m_b.kell_jelszo = flag("KELLJELSZO");
    m_b.kell_hang = flag("KELLSOUND");
    m_b.tarolt_jelszo = text("JELSZO");
    // The given password comes from the password handler, not from the row.
    m_b.megadott_jelszo = m_jelszo.kezdetiJelszo();
    m_b.kell_szamlaszoveg = flag("KELLSZOVEG");
    m_b.altalanos_szoveg = text("SZ_SZOVEG");
    m_b.kell_keses_szoveg = flag("KELLKESES");
    m_b.kesesi_szoveg = text("K_SZOVEG");
    m_b.sajat_nev = text("TULAJDONOS");
    m_b.sajat_nev2 = text("TULAJDON1");
    m_b.sajat_cim = text("CIM");
    m_b.sajat_irszam_varos = text("VAROS");
    m_b.alairas_szoveg = text("ALAIRAS");
    m_b.kell_logo = flag("KELLLOGO");
    m_b.ar_szorzo = platform::asNumber(s.value(QStringLiteral("SZORZO")));
}

} // namespace shell
