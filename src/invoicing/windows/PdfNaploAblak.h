#pragma once

#include "platform/db/Connection.h"
#include "invoicing/PdfNaplo.h"
#include "kozos/Beallitasok.h"

#include <QDialog>

class QLineEdit;
class QTableView;

namespace platform::db {
class TableModel;
}

namespace invoicing::windows {

/// "Eddig elkészített PDF dokumentumok": the PDF log, its search and the external viewer.
class PdfNaploAblak : public QDialog {
    Q_OBJECT
public:
    PdfNaploAblak(platform::db::Connection& db, kozos::Beallitasok& b, QWidget* parent = nullptr);

    /// Shows the window modally and frees it.
    static void megnyitas(platform::db::Connection& db, kozos::Beallitasok& b,
                          QWidget* parent = nullptr);

    /// Replaces the program starter (tests).
    void setIndito(PdfNaplo::Indito indito) { m_indito = std::move(indito); }
    /// Replaces the desktop's default viewer, the fallback of a viewer that does not start
    /// (tests).
    void setAlapMegnyito(PdfNaplo::Megnyito megnyito) { m_alapMegnyito = std::move(megnyito); }

    void kereses();
    void megtekintes();
    void mentes();
    void frissites();
    int aktualisSor() const;

private:
    void reszletek();

    PdfNaplo m_naplo;
    PdfNaplo::Indito m_indito;
    PdfNaplo::Megnyito m_alapMegnyito;
    platform::db::TableModel* m_modell = nullptr;
    QTableView* m_racs = nullptr;
    QLineEdit* m_betuk = nullptr;
    QLineEdit* m_teljesUt = nullptr;
    QLineEdit* m_nev = nullptr;
    QLineEdit* m_megjelenito = nullptr;
};

} // namespace invoicing::windows
