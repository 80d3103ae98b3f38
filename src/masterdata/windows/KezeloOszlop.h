#pragma once

#include "masterdata/AblakLeiro.h"

#include <QWidget>

class QComboBox;
class QFrame;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QVBoxLayout;

namespace masterdata {
class Kurzor;
}

namespace masterdata::windows {

/// The right-hand column of a register window: search box, fragment filter, order buttons,
/// paging, the data commands and the closing buttons. The controls that only move, order or
/// filter the cursor work on it directly; the window wires the rest.
class KezeloOszlop : public QWidget {
    Q_OBJECT
public:
    KezeloOszlop(const AblakLeiro& leiro, Kurzor& kurzor, QWidget* parent = nullptr);

    /// Checks the order button of the cursor's `foindex`.
    void rendGombokFrissitese();

    QLineEdit* betuk = nullptr;
    QComboBox* msturomezonev = nullptr; ///< null when the register has no filter
    QLineEdit* mszuro = nullptr;
    QRadioButton* sorszam = nullptr;    ///< null when the register has no order buttons
    QRadioButton* vevonev = nullptr;
    /// Every order button, the one of `foindex` n at n - 1 (`sorszam` and `vevonev` first).
    QList<QRadioButton*> rendGombok;
    QPushButton* elso = nullptr;
    QPushButton* elozo = nullptr;
    QPushButton* kovetkezo = nullptr;
    QPushButton* utolso = nullptr;
    QPushButton* lapVissza = nullptr;
    QPushButton* lapElore = nullptr;
    QPushButton* uj = nullptr;
    QPushButton* javitas = nullptr;
    QPushButton* torles = nullptr;
    QPushButton* megse = nullptr;
    QPushButton* ok = nullptr;
    /// Room for the extra buttons of a register, above the closing buttons.
    QVBoxLayout* tobbiGomb = nullptr;

signals:
    /// A control has done its work; the grid takes the focus back.
    void racsraFokusz();

protected:
    bool eventFilter(QObject* obj, QEvent* event) override;

private:
    void kapcsolas();

    QPushButton* gomb(const QString& felirat, const QString& sugo = {});
    QFrame* keret();

    Kurzor& m_kurzor;
};

} // namespace masterdata::windows
