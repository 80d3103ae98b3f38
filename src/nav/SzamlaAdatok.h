#pragma once

#include <QDate>
#include <QList>
#include <QString>

#include <map>
#include <optional>

namespace platform::db {
class Connection;
}
namespace kozos {
struct Beallitasok;
}

namespace nav {

/// The header and item tables of an invoice kind.
struct SzamlaTablak {
    QString fej;
    QString tetel;
    bool tetelNullkulcs = false; ///< each line keeps its zero-rate code (`RAKKOD`)
};

/// A Hungarian tax number in its three parts (VAT code and county code may be empty).
struct Adoszam {
    QString torzs, afakod, megye;

    /// "12345678-2-13", "12345678213" or "12345678", each also after "HU"; nothing otherwise.
    static std::optional<Adoszam> bontas(const QString& adoszam);
};

struct SzamlaCim {
    QString orszag, irszam, varos, cim;
};

struct SzamlaTetelAdat {
    QString nev;        ///< trimmed
    QString megyseg;    ///< the unit as stored, trimmed
    QString navEgyseg;  ///< the tax authority's unit code, "OWN" when it has none
    double mennyiseg = 0;
    double egysegar = 0;
    int szazalek = 0;   ///< VAT percent
    QString nullkulcs;  ///< a 0 % line: the code it is printed and reported under
    bool sajatNullkulcs = false; ///< that code is the line's own, not the settings'
    // the line's amounts as the invoice rounds them, in its currency and in forints
    double netto = 0, afa = 0;
    double nettoFt = 0, afaFt = 0;

    double kulcs() const { return szazalek / 100.0; }
};

/// The sums of the rounded lines of one VAT rate and their forint amounts.
struct AfaGyujto {
    double netto = 0;
    double afa = 0;
    double brutto = 0;
    double nettoFt = 0, afaFt = 0;
};

/// How the tax authority is told of a zero rate: the element, its case and reason (for a
/// VAT amount mismatch the rate instead of the reason).
struct NullasKulcs {
    enum class Elem { Mentes, HatalyonKivul, Forditott, NincsFelszamitott, Elteres, Nincs };
    Elem elem = Elem::Nincs;
    QString eset;
    QString ok;
    QString kulcs; ///< vatAmountMismatch/vatRate
};

/// Every value of one stored invoice that its invoice data XML carries, as plain text
/// (trimmed, not escaped), with the sums per VAT rate. Both writers of the XML build from it.
struct SzamlaAdatok {
    QString kod, fajta;
    QString szamlaszam; ///< the printed number
    QDate kelt, teljesites, fizetesiHatarido;
    QString fizetesiMod; ///< TRANSFER, CASH, CARD, VOUCHER or OTHER
    QString storno;      ///< the printed number of the cancelled invoice, or empty
    QString deviza = QStringLiteral("HUF");
    double arfolyam = 1.0;

    QString eladoNev, eladoAdoszam;
    QString eladoEuAdoszam; ///< the seller's community VAT number, or empty
    SzamlaCim eladoCim;

    bool maganszemely = false;
    bool belfoldi = true; ///< the customer's country is HU
    bool unios = false; ///< a member state's customer with a community VAT number
    QString vevoNev, euAdoszam;
    SzamlaCim vevoCim;
    Adoszam vevoAdoszam;      ///< empty parts when the customer has none
    std::optional<Adoszam> csoportAdoszam; ///< set for a group member (VAT code "4")

    QList<SzamlaTetelAdat> tetelek;
    std::map<QString, QString> nullkulcsErtelmezesek; ///< the meaning of each zero-rate code
    /// By VAT percent and, for 0 %, the lines' zero-rate code: every rate present.
    std::map<std::pair<int, QString>, AfaGyujto> gyujtok;
    double alapOssz = 0; ///< net total: the sum of the rounded lines
    double afaOssz = 0;  ///< VAT total: the sum of the rounded lines
    /// The forint net and VAT: the sums of the per-rate forint amounts.
    double alapOsszFt = 0, afaOsszFt = 0;

    // what the NAV log row takes from the invoice
    QString avkod, avnev;
    double mindosszesen_ft = 0;
    double afa_ertek_ft = 0;

    /// How a zero-rate code of this invoice is reported.
    NullasKulcs nullasKulcs(const QString& kod) const;
    /// A bucket whose lines cancel out is left out of the summary.
    static bool osszesitobe(const AfaGyujto& g);
};

/// Reads a stored invoice for its invoice data XML and checks what the tax authority
/// would refuse (customer tax number, zero-rate key) before anything is written.
class SzamlaAdatOlvaso {
public:
    SzamlaAdatOlvaso(platform::db::Connection& db, const kozos::Beallitasok& beallitasok);

    /// kod: the invoice's KOD; fajta: "BSZ", "DEV", "FAD" or "ESZ". Reads only.
    /// Nothing and a Hungarian message in hiba when the invoice cannot be reported.
    std::optional<SzamlaAdatok> olvas(const QString& kod, const QString& fajta, QString& hiba);

    /// "BSZ", "DEV", "ESZ", "FAD"; nothing for any other code.
    static std::optional<SzamlaTablak> tablak(const QString& fajta);
    /// Payment mode text to the tax authority's payment method (the last match wins).
    static QString fizmodFordito(const QString& fizmod);
    /// Trimmed, with & < > " ' written as entities.
    static QString xmlSzoveg(const QString& szoveg);

private:
    platform::db::Connection& m_db;
    const kozos::Beallitasok& m_beallitasok;
};

} // namespace nav
