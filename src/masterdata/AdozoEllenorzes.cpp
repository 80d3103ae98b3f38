#include "masterdata/AdozoEllenorzes.h"

#include <QDateTime>

namespace masterdata {

namespace {

using A = kozos::AdozoValasz::Allapot;

// The two tables by kind, never from the user's text.
const char* tabla(Partner fajta)
{
    return fajta == Partner::Vevo ? "ugyfelek" : "eladok";
}

} // namespace

AdozoEllenorzes::AdozoEllenorzes(Kurzor& kurzor, Partner fajta, kozos::AdozoLekerdezo lekerdezo)
    : m_kurzor(kurzor), m_fajta(fajta), m_lekerdezo(std::move(lekerdezo))
{
}

kozos::AdozoValasz AdozoEllenorzes::ellenoriz(qlonglong kulcs, bool csoportos)
{
    platform::db::Connection& db = m_kurzor.db();
    const QString t = QString::fromLatin1(tabla(m_fajta));
    const QString oszlop = csoportos && m_fajta == Partner::Vevo
                               ? QStringLiteral("csoportos_adoszam")
                               : QStringLiteral("ADOSZAM");
    const auto sor = db.select(QStringLiteral("SELECT %1 AS szam FROM %2 WHERE id = ?")
                                   .arg(oszlop, t),
                               {kulcs});
    if (sor.empty())
        return {A::Sikertelen, {}, {}, QStringLiteral("A partner sora nem található.")};
    const kozos::AdozoValasz v = m_lekerdezo(sor.first().text(QStringLiteral("szam")));
    if (v.allapot == A::HibasAdoszam)
        return v; // nothing was asked
    const QDateTime most = QDateTime::currentDateTime();
    platform::db::Transaction tx(db);
    if (v.allapot == A::Ervenyes) {
        // only what the answer says: the private-person flag and the category may have been
        // set by hand, and the invoice data reads them; the classification command sets them
        db.exec(QStringLiteral("UPDATE %1 SET ut_adoszam_ell_datuma = ?, adoszama_ervenyes = 1, "
                               "informacio_nav = ? WHERE id = ?")
                    .arg(t),
                {most, v.infoSor, kulcs});
    } else if (v.allapot == A::NemIsmert) {
        db.exec(QStringLiteral("UPDATE %1 SET ut_adoszam_ell_datuma = ?, informacio_nav = '' "
                               "WHERE id = ?")
                    .arg(t),
                {most, kulcs});
    } else {
        // no answer: what is stored stays
        db.exec(QStringLiteral("UPDATE %1 SET ut_adoszam_ell_datuma = ? WHERE id = ?").arg(t),
                {most, kulcs});
    }
    tx.commit();
    m_kurzor.frissit();
    return v;
}

} // namespace masterdata
