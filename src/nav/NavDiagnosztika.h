#pragma once

#include "platform/db/Connection.h"
#include "platform/db/Result.h"
#include "kozos/AdozoValasz.h"
#include "nav/NavOnlineKliens.h"
#include "nav/NavValasz.h"

#include <QDate>
#include <QString>


namespace kozos {
struct Beallitasok;
}

namespace nav {

/// What the client's diagnostics window does: each operation by hand on a chosen row of the
/// NAV log, the two log repairs, and the texts of its pages. One client serves the window, so
/// a token exchange is used by the next submission. No page gets a password, a key or a token
/// in the clear.
class NavDiagnosztika {
public:
    NavDiagnosztika(platform::db::Connection& db, kozos::Beallitasok& beallitasok,
                    KliensBeallitasok kb = {});

    NavOnlineKliens& kliens() { return m_kliens; }

    /// Every row of `nav_online_szamlak` in `id` order.
    platform::db::Result naplo();

    // Each on the log row `id` (0: none chosen); the client shows its own messages.
    bool tokenCsere(quint32 id);
    /// A row still awaiting an answer is cleared up with the authority first.
    bool bekuldes(quint32 id);
    bool statusz(quint32 id);
    bool szamlaEllenorzes(quint32 id);
    /// Transactions of whole local days; shows "A lekérdezés megtörtént." or the failure.
    /// The reply is only saved ("xml_most/queryTransactionList_reply.xml").
    bool tranzakcioLista(quint32 id, const QDate& tol, const QDate& ig);
    /// The taxpayer query of `lekerdezett_adoszam`; shows "<number> rendben.", "<number> nem
    /// ismert." or why it could not be asked. Nothing happens when the number is empty.
    void adozo();

    /// "Transaction id c12 ->c30ra": the column made 30 characters wide.
    void tranzakcioIdSzelesites();
    /// "Transaction id ujraolvasása": the transaction id of an accepted submission reply
    /// stored on the row again; false (nothing changed) for any other reply.
    bool tranzakcioIdUjraolvasas(quint32 id);

    // The pages' texts for the row `id`.
    QString tokenKeres(quint32 id);     ///< the last token request, password hash hidden
    QString handshake(quint32 id);      ///< funcCode, encoded token and validity times
    QString bekuldesValasz(quint32 id); ///< "manageinvoice_reply.xml" or "Hibás a forrás xml"
    QString statuszValasz(quint32 id);  ///< the last status reply
    QString futasido(quint32 id);       ///< the signatures of the last requests

    /// On every activation of the window: the client's invoice is number "2018-00001" of kind
    /// "BSZ", whose work folder is made.
    void aktivalas();

private:
    QString mappa(quint32 id);
    QString fajlSzoveg(quint32 id, const char* nev);

    platform::db::Connection& m_db;
    kozos::Beallitasok& m_b;
    KliensBeallitasok m_kb;
    NavOnlineKliens m_kliens;
};

} // namespace nav
