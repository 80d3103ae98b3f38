#pragma once

#include "kozos/Varakozas.h"
#include "nav/PtgszlahExport.h"

#include <QDialog>

class QComboBox;
class QLineEdit;

namespace kozos {
struct Beallitasok;
}
namespace kozos::windows {
class DatumMezo;
}

namespace nav {

/// The monthly PTGSZLAH form file of the invoices of a period.
class PtgszlahExportAblak : public QDialog {
    Q_OBJECT
public:
    /// `varakozas` is the please-wait window shown while the invoices are gathered.
    PtgszlahExportAblak(platform::db::Connection& db, const kozos::Beallitasok& beallitasok,
                        kozos::Varakozas varakozas = {}, QWidget* parent = nullptr);

    static void mutat(platform::db::Connection& db, const kozos::Beallitasok& beallitasok,
                      kozos::Varakozas varakozas, QWidget* parent = nullptr);

    void adatfeladas();

private:
    QWidget* adozoPanel(platform::db::Connection& db);
    void honapValtas(int index);
    void penzatvevokBetoltese(const QVariant& kivalasztott = {});
    void fajlNevDatumbol(const QDate& datum);
    void datumElhagyasa(const kozos::windows::DatumMezo* mezo, QDate& latott);
    void idoszak(const QDate& tol, const QDate& ig);

    const kozos::Beallitasok& m_beallitasok;
    PtgszlahExport m_export;
    kozos::windows::DatumMezo* m_tol;
    kozos::windows::DatumMezo* m_ig;
    QComboBox* m_honap;
    QComboBox* m_szukites;
    QComboBox* m_penzatvevo;
    QLineEdit* m_fajlNev;
    QLineEdit* m_mappa;
    QVariant m_levelezesId; ///< the mailing address row (null: the first)
    // the dates last set or left, so that only a changed date renames the file
    QDate m_tolLatott;
    QDate m_igLatott;
};

} // namespace nav
