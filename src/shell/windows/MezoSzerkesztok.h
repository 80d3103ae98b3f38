#pragma once

#include "shell/Regisztracio.h"
#include "shell/RegisztracioMezok.h"

#include <QList>

class QFormLayout;
class QWidget;

namespace shell {

/// The editors of the settings dialog's fields: made from the field list, filled from
/// and read back into the records of `Regisztracio`.
class MezoSzerkesztok {
public:
    /// Makes the editor of a field by its kind and registers it.
    QWidget* letrehoz(const Mezo& mezo, QWidget* szulo);
    /// Registers an editor made by the caller (a line edit, check box, spin box,
    /// plain text edit or combo box).
    void regisztral(const Mezo& mezo, QWidget* szerkeszto);

    /// Adds the row of a field: its label, its editor (made by its kind unless given),
    /// its hint and an optional widget after the editor (a button). Returns the editor.
    QWidget* sor(QFormLayout* form, const Mezo& mezo, QWidget* szulo,
                 QWidget* szerkeszto = nullptr, QWidget* kiegeszito = nullptr);
    /// A row for each field.
    void sorok(QFormLayout* form, const QList<Mezo>& mezok, QWidget* szulo);

    /// Fills the editors of the fields the records hold; the others keep what they show.
    void betolt(const Regisztracio::Adatok& adatok);
    Regisztracio::Adatok kiolvas() const;

    QWidget* szerkeszto(const QString& oszlop) const;

private:
    struct Elem {
        Mezo mezo;
        QWidget* szerkeszto;
    };
    QList<Elem> m_elemek;
};

} // namespace shell
