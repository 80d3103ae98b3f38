#pragma once

#include "platform/db/Connection.h"
#include "platform/report/Document.h"
#include "platform/report/Layout.h"
#include "kozos/Beallitasok.h"

namespace masterdata {

/// The customer list: every customer of `ugyfelek`, whatever the register window shows,
/// in code or in name order.
class UgyfelLista : public platform::report::Layout {
public:
    enum class Rendezes { Kod, Nev };
    /// The list for the customer register's order: `foindex` 1 by code, any other by name.
    static Rendezes rendezes(int foindex) { return foindex == 1 ? Rendezes::Kod : Rendezes::Nev; }

    UgyfelLista(platform::db::Connection& db, const kozos::Beallitasok& beallitasok,
                Rendezes rendezes);

    /// Reads the customers and lays the list out, ready for the preview and the exports.
    platform::report::Document keszit(const QDateTime& most = QDateTime::currentDateTime()) const;

    QString cim() const;

    QString name() const override;
    void pageHeader(platform::report::Band& band,
                    const platform::report::Context& context) const override;
    void pageFooter(platform::report::Band& band,
                    const platform::report::Context& context) const override;

private:
    platform::db::Connection& m_db;
    const kozos::Beallitasok& m_b;
    Rendezes m_rendezes;
};

} // namespace masterdata
