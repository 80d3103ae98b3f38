#pragma once

#include "nav/PtgszlahCimek.h"

#include <QDialog>
#include <QMap>

class QComboBox;
class QLineEdit;

namespace nav {

/// Edits the rows of one PTGSZLAH address table: pick a row, change it, add one, save. A
/// changed row is written when another row is chosen, on "Új" and when the dialog closes, as
/// the form's panels post their rows.
class PtgszlahCimAblak : public QDialog {
    Q_OBJECT
public:
    /// `kivalasztott`: the id of the row to start on (null: the first).
    PtgszlahCimAblak(platform::db::Connection& db, PtgszlahCimek::Tabla tabla,
                     const QVariant& kivalasztott = {}, QWidget* parent = nullptr);

    /// Shows the dialog; returns the id of the row it held current when it closed (null:
    /// none).
    static QVariant mutat(platform::db::Connection& db, PtgszlahCimek::Tabla tabla,
                          const QVariant& kivalasztott, QWidget* parent = nullptr);
    /// The caption of a column of the table's panel.
    static QString felirat(PtgszlahCimek::Tabla tabla, const QString& oszlop);

    /// The stored row the dialog holds current (after an untouched "Új", the row before it).
    QVariant aktualisId() const;

    void ujSor();
    void mentes();
    void kilepes();
    /// Esc and closing the window keep a typed change too.
    void reject() override;

private:
    void betoltes(const QVariant& kivalasztott);
    void sorValtas(int index);
    void sorMutatasa(int index);
    void uresSor();
    bool modositott() const;
    /// Writes the row shown when it was changed; false when the database refused it.
    bool rogzites();

    PtgszlahCimek m_cimek;
    PtgszlahCimek::Tabla m_tabla;
    std::vector<QVariantMap> m_sorok;
    int m_index = -1;      ///< the stored row shown; -1: a new row
    int m_elozoIndex = -1; ///< the row shown before "Új"
    QMap<QString, QString> m_eredeti; ///< the values shown, to tell a change
    QComboBox* m_sorValaszto;
    QMap<QString, QLineEdit*> m_mezok;
};

} // namespace nav
