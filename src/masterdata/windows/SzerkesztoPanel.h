#pragma once

#include "masterdata/AblakLeiro.h"

#include <QFrame>
#include <QVariantMap>

namespace masterdata {
class Kurzor;
}

namespace masterdata::windows {

/// The edit panel inside a register window: one edit per field, Enter moving on and
/// saving (a new row or the row it was opened on) in the fields that say so, Esc (or the
/// "ok" button) hiding it without saving.
class SzerkesztoPanel : public QFrame {
    Q_OBJECT
public:
    SzerkesztoPanel(Kurzor& kurzor, QList<PanelMezo> mezok, const QString& cim, bool okGomb,
                    QWidget* parent = nullptr);

    /// Empty fields for a new row, the first one focused.
    void uj();
    /// The fields of an existing row, the field `fokusz` focused.
    void javitas(qlonglong kulcs, const QVariantMap& sor, int fokusz);
    void elrejt();

    bool ujSor() const { return m_kulcs == 0; }
    qlonglong kulcs() const { return m_kulcs; }
    /// The values to save; a number field that is not a number gives an error text instead.
    QVariantMap ertekek(QString* hiba) const;
    QWidget* mezo(int i) const { return m_mezok.value(i); }
    QWidget* mezo(const QString& oszlop) const;

    /// Saves the fields; a refused value is shown and the panel stays open.
    bool mentes();

signals:
    /// The panel was hidden, after saving or without it.
    void bezarva();

protected:
    bool eventFilter(QObject* obj, QEvent* event) override;

private:
    void fokuszal(int i);

    Kurzor& m_kurzor;
    QList<PanelMezo> m_leiras;
    QList<QWidget*> m_mezok;
    qlonglong m_kulcs = 0;
};

} // namespace masterdata::windows
