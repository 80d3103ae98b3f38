#pragma once

#include "masterdata/Kurzor.h"
#include "masterdata/Partner.h"
#include "kozos/Varakozas.h"

#include <QList>
#include <QString>

namespace masterdata {

/// The taxpayer classification of customers and suppliers by their stored tax number: the
/// validity flag, whether their invoices are to be reported, private person, and the
/// category text. It writes nothing else and never moves the register's cursor.
class Adoszamosztalyozas {
public:
    static constexpr auto kBM = "BM Magánszemély";
    static constexpr auto kKM = "KM Külföldi magánszemély";
    static constexpr auto kBJ = "BJ Belföldi jogi személy";
    static constexpr auto kKJ = "KJ külföldi jogi személy";
    static constexpr auto kUJ = "UJ külföldi jogi személy";
    static constexpr auto kBK = "BK Belföldi cég,válalkozás";
    static constexpr auto kIsmeretlen = "?? Ismeretlen";
    static constexpr auto kBefejezodott = "Az ellenőrzés befejeződött";

    struct Eredmeny {
        bool ervenyes = false;
        bool onlineKoteles = true; ///< customers only
        bool maganszemely = false; ///< customers only
        QString kategoria;
        bool operator==(const Eredmeny&) const = default;
    };

    /// A customer: the tax number, the country code (empty: "HU") and the category it has.
    /// A number whose first eight characters are digits is a Hungarian one: valid only with
    /// the right check digit; "UJ" is for numbers of any other form.
    static Eredmeny vevo(const QString& adoszam, const QString& orszagkod,
                         const QString& kategoria);
    /// A supplier: valid Hungarian ("HU" in front allowed) or unknown.
    static Eredmeny szallito(const QString& adoszam, const QString& kategoria);

    /// Works on the rows of the register `kurzor` shows (`ugyfelek` or `eladok`).
    Adoszamosztalyozas(Kurzor& kurzor, Partner fajta);

    /// Classifies the row with this key and writes the result. Throws platform::db::Error
    /// (a category that does not fit its column included) and leaves the row as it was.
    void osztalyoz(qlonglong kulcs);
    /// Classifies every row of the cursor's view (its order and filter), each once; before
    /// each row `varakozas` gets its name and address. Re-reads the cursor at the end.
    void mind(const kozos::Varakozas& varakozas = {});

private:
    static QString helyek(const QList<qlonglong>& kulcsok, platform::db::Params& p);
    platform::db::Result sorok(const QList<qlonglong>& kulcsok) const;
    Eredmeny eredmeny(const platform::db::Row& sor) const;
    void iras(const Eredmeny& e, const QList<qlonglong>& kulcsok);

    Kurzor& m_kurzor;
    const PartnerJellemzok& m_j;
};

} // namespace masterdata
