/*
 * Declares the audit export dialog. It owns its EllenorzesiExport object and the widgets that pick
 * the invoice kind, a period (a from/to date pair, or a year and month), a start and end number,
 * and the output name and folder. It also holds a progress bar and a plain-text box, and a static
 * mutat opens it.
 */
#pragma once

#include "nav/EllenorzesiExport.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;

namespace kozos::windows {
class DatumMezo;
}

namespace nav {

/// The audit invoice export: one kind at a time, by date or by number range.
class EllenorzesiExportAblak : public QDialog {
    Q_OBJECT
public:
    EllenorzesiExportAblak(platform::db::Connection& db, const kozos::Beallitasok& beallitasok,
                           QWidget* parent = nullptr);

    static void mutat(platform::db::Connection& db, const kozos::Beallitasok& beallitasok,
                      QWidget* parent = nullptr);

    void exportDatumSzerint();
    void exportSorszamSzerint();
    void ellenorzes();
    void egyediNevGeneralas();

private:
    void fajtaValtas(int index);
    void evValtas(const QString& ev);
    void honapValtas(int index);
    void mappaKereses();
    QString mappa() const;
    void eredmenyKiirasa(const EllenorzesiEredmeny& e);
    void vedett(const std::function<void()>& muvelet);
    EllenorzesiExport::Haladas haladas();

    // Only a reference is kept, so the settings object passed in must outlive the dialog.
    const kozos::Beallitasok& m_beallitasok;
    // This is a plain member, not a pointer, so the export object is created and destroyed
    // together with the dialog.
    EllenorzesiExport m_export;
    QComboBox* m_fajta;
    kozos::windows::DatumMezo* m_tol;
    kozos::windows::DatumMezo* m_ig;
    QComboBox* m_ev;
    QComboBox* m_honap;
    QLineEdit* m_kezdoSzam;
    QLineEdit* m_zaroSzam;
    QLineEdit* m_fajlNev;
    QLineEdit* m_mappa;
    QLineEdit* m_sajatNev;
    QCheckBox* m_sajatCelu;
    QProgressBar* m_haladas;
    QPlainTextEdit* m_hianyos;
};

} // namespace nav
