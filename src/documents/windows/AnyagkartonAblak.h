#pragma once

#include "documents/Anyagkarton.h"
#include "kozos/Beallitasok.h"
#include "masterdata/KatalogusValasz.h"
#include "platform/db/Connection.h"

#include <QDialog>

#include <functional>
#include <optional>

class QLineEdit;
class QTableView;
class QToolButton;

namespace platform::db {
class TableModel;
}
namespace platform::ui {
class ColumnFilterBar;
class ColumnFilterModel;
}

namespace documents::windows {

/// The stock card of one article ("Anyagkarton"), read-only, built when it opens.
class AnyagkartonAblak : public QDialog {
    Q_OBJECT
public:
    /// The catalogue as a picker; nothing or "xxx" in `betuk` when cancelled.
    using KatalogusValaszto = std::function<std::optional<masterdata::KatalogusValasz>()>;

    AnyagkartonAblak(platform::db::Connection& db, const kozos::Beallitasok& beallitasok,
                     const QString& cikkszam, QWidget* parent = nullptr);

    /// Shows the catalogue, then the card of the chosen article; a cancelled pick stops.
    static void megnyitas(platform::db::Connection& db, const kozos::Beallitasok& beallitasok,
                          const KatalogusValaszto& valaszto, QWidget* parent);
    /// The code the card is made for: the chosen row's code; empty when the pick was
    /// cancelled.
    static QString valasztottKod(const std::optional<masterdata::KatalogusValasz>& valasz);

    const Anyagkarton& karton() const { return m_karton; }
    QTableView* racs() const { return m_racs; }
    /// The filter bar over the movement grid's columns.
    platform::ui::ColumnFilterBar* szurok() const { return m_szurok; }
    /// The grid's filter button: it empties every column filter.
    QToolButton* szuroGomb() const { return m_szuroGomb; }
    QLineEdit* bevetelMezo() const { return m_bevetel; }
    QLineEdit* kiadasMezo() const { return m_kiadas; }
    QLineEdit* egyenlegMezo() const { return m_egyenleg; }

    void nyomtatas();
    void szurokTorlese();

private:
    QWidget* racsPanel();

    const kozos::Beallitasok& m_b;
    Anyagkarton m_karton;
    QTableView* m_racs = nullptr;
    platform::db::TableModel* m_modell = nullptr;
    platform::ui::ColumnFilterModel* m_szuro = nullptr;
    platform::ui::ColumnFilterBar* m_szurok = nullptr;
    QToolButton* m_szuroGomb = nullptr;
    QLineEdit* m_bevetel = nullptr;
    QLineEdit* m_kiadas = nullptr;
    QLineEdit* m_egyenleg = nullptr;
};

} // namespace documents::windows
