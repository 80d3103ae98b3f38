#pragma once

#include "platform/db/Connection.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;
class QTableView;
class QToolButton;

namespace shell {

class TablaBongeszo;

/// "Database desktop": browses, edits, adds and deletes the rows of any table of the
/// program's database, named in a box; created for each use.
class TablaBongeszoAblak : public QDialog {
    Q_OBJECT
public:
    explicit TablaBongeszoAblak(platform::db::Connection& db, QWidget* parent = nullptr);

    /// Creates the browser, shows it modally and frees it.
    static void mutat(QWidget* parent, platform::db::Connection& db);

    QLineEdit* nev() const { return m_nev; }
    QComboBox* rendezes() const { return m_rendezes; }
    QTableView* racs() const { return m_racs; }
    TablaBongeszo* modell() const { return m_modell; }

    void megnyitas();
    void beallitas();
    void elso();
    void elozo();
    void kovetkezo();
    void utolso();
    void uj();
    void torles();
    void frissites();

private:
    using Muvelet = void (TablaBongeszoAblak::*)();
    QToolButton* navigatorGomb(const QString& jel, const QString& tipp, Muvelet muvelet);
    void sorra(int sor);
    int aktualis() const;
    void gombokFrissitese();

    TablaBongeszo* m_modell = nullptr;
    QLineEdit* m_nev = nullptr;
    QPushButton* m_megnyitas = nullptr;
    QComboBox* m_rendezes = nullptr;
    QPushButton* m_beallitas = nullptr;
    QPushButton* m_kilepes = nullptr;
    QTableView* m_racs = nullptr;
    QToolButton* m_uj = nullptr;
    QToolButton* m_torles = nullptr;
};

} // namespace shell
