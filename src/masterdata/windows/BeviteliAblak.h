#pragma once

#include "masterdata/SorSzerkesztes.h"

#include <QDialog>
#include <QStringList>

class QFormLayout;
class QPushButton;

namespace masterdata::windows {

/// A field of an entry dialog, bound to a column of the row being edited.
struct BeviteliMezo {
    enum class Fajta {
        Szoveg, ///< a line of text
        Egesz,  ///< a whole number; empty is NULL
        Tort,   ///< a number with decimals ("," or "."); empty is NULL
        Datum,  ///< a date in the program's format; empty is NULL
        Jelolo, ///< a check box on a boolean column (1 / 0)
        Lista,  ///< a list of choices that also takes typed text
        Memo,   ///< several lines; Enter starts a new line here
    };
    BeviteliMezo(QString oszlop_, Fajta fajta_ = Fajta::Szoveg, QStringList lista_ = {},
                 bool csakOlvas_ = false)
        : oszlop(std::move(oszlop_)), fajta(fajta_), lista(std::move(lista_)),
          csakOlvas(csakOlvas_)
    {
    }
    QString oszlop;
    Fajta fajta = Fajta::Szoveg;
    QStringList lista;
    bool csakOlvas = false;
};

/// The entry dialog of a full register: editors bound to the columns of a row being edited,
/// labelled with the captions of the register's descriptor (`Leiro::mezoFeliratok`). Enter
/// moves to the next control (a focused button is pressed), Esc and "Mégse" cancel, "&OK"
/// reads the editors, applies the register's rules, checks the values (a value that does
/// not fit its field is refused with a message naming the field) and saves the row.
/// Registers derive from it, lay out their fields and add their buttons and rules.
class BeviteliAblak : public QDialog {
    Q_OBJECT
public:
    /// A dialog for rows of the register `leiro` describes (its field captions label the
    /// editors and name them in messages).
    BeviteliAblak(const Leiro& leiro, const QString& osztaly, const QString& cim,
                  QWidget* parent = nullptr);

    /// Shows the dialog modally on `sor` for `muvelet` ("INS" or "MOD"); true when the row
    /// was saved by OK.
    bool szerkeszt(const QString& muvelet, SorSzerkesztes& sor);

    QPushButton* okGomb() const { return m_ok; }
    QPushButton* megseGomb() const { return m_megse; }
    /// The editor of a column (null when the dialog has none).
    QWidget* szerkeszto(const QString& oszlop) const;
    /// What the editor of a column shows now, as text.
    QString szoveg(const QString& oszlop) const;
    /// Shows a value in the editor of a column (the row changes only when it is read).
    void mutat(const QString& oszlop, const QVariant& ertek);
    /// Reads every editor into the row; a value that is not a number or a date is shown with
    /// its field's name and false returned.
    bool kiolvas();
    /// Shows the row's values in the editors.
    void betolt();
    /// Reads, checks and saves the row (OK does this, so do the checks that need the row in
    /// the table); false with the reason shown when it cannot be saved.
    bool mentes();
    /// Reads, checks and saves the row as it was typed, without the register's OK rules
    /// (the checks that need the row in the table while the dialog stays open).
    bool mentesSzabalyokNelkul();

protected:
    using Fajta = BeviteliMezo::Fajta;

    /// Makes the editor of a field and adds it with its caption to `urlap`, with `gomb`
    /// (a picker button) after it; returns the editor.
    QWidget* mezo(QFormLayout* urlap, const BeviteliMezo& mezo, QWidget* gomb = nullptr);
    /// Makes the editor of a field, for a row the dialog lays out itself.
    QWidget* szerkesztoKeszites(const BeviteliMezo& mezo);
    /// Editors and buttons side by side, as one row of a form.
    QWidget* egySorban(const QList<QWidget*>& elemek);
    /// A small button beside a field (">" for the pickers) that takes no Enter of its own.
    QPushButton* gomb(const QString& felirat, const QString& sugo = {});
    /// The OK and cancel buttons in a row, to be placed by the dialog.
    QWidget* gombsor();

    /// The register's rules on OK, with the editors already read into the row; false keeps
    /// the dialog open without saving.
    virtual bool mentesElott(SorSzerkesztes& sor);
    /// When the dialog opens on a row: by default the first editor takes the focus.
    virtual void megnyitaskor();

    SorSzerkesztes& sor() const { return *m_sor; }
    const QString& muvelet() const { return m_muvelet; }
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* obj, QEvent* event) override;

private:
    struct Elem {
        BeviteliMezo mezo;
        QWidget* szerkeszto;
    };
    const Elem* elem(const QString& oszlop) const;
    /// Shows the row read, checks it and saves it.
    bool tarolas();
    QString felirat(const QString& oszlop) const;
    void okKattintas();

    QHash<QString, QString> m_feliratok;
    QList<Elem> m_elemek;
    QPushButton* m_ok = nullptr;
    QPushButton* m_megse = nullptr;
    SorSzerkesztes* m_sor = nullptr;
    QString m_muvelet;
};

} // namespace masterdata::windows
