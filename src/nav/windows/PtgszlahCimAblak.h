#pragma once

#include "nav/PtgszlahCimek.h"

#include <QDialog>
#include <QMap>

class QComboBox;
class QLineEdit;

namespace nav {

/// Edits the rows of one PTGSZLAH address table: pick a row, change it, add one, save.
class PtgszlahCimAblak : public QDialog {
    Q_OBJECT
public:
    PtgszlahCimAblak(platform::db::Connection& db, PtgszlahCimek::Tabla tabla,
                     QWidget* parent = nullptr);

    static void mutat(platform::db::Connection& db, PtgszlahCimek::Tabla tabla,
                      QWidget* parent = nullptr);
    /// The caption of a column of the table's panel.
    static QString felirat(PtgszlahCimek::Tabla tabla, const QString& oszlop);

    void ujSor();
    void mentes();

private:
    void betoltes(const QVariant& kivalasztott);
    void sorMutatasa(int index);

    PtgszlahCimek m_cimek;
    PtgszlahCimek::Tabla m_tabla;
    std::vector<QVariantMap> m_sorok;
    QVariant m_id;
    QComboBox* m_sorValaszto;
    QMap<QString, QLineEdit*> m_mezok;
};

} // namespace nav
