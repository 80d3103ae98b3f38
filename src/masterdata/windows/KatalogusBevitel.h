#pragma once

#include "masterdata/windows/BeviteliAblak.h"
#include "masterdata/windows/Valasztok.h"

class QFormLayout;
class QLineEdit;

namespace masterdata {
class Katalogus;
}

namespace masterdata::windows {

/// What the catalogue's two entry dialogs share: the code field that warns when another
/// row already has the typed code, and the VTSZ/SZJ field with its ">" picker.
class KatalogusBevitel : public BeviteliAblak {
    Q_OBJECT
public:
    KatalogusBevitel(const Leiro& leiro, const QString& osztaly, const QString& cim,
                     const Katalogus& katalogus, Valaszto vtszValaszto,
                     QWidget* parent = nullptr);

    QPushButton* vtszGomb() const { return m_vtszGomb; }

protected:
    /// The code field; leaving it checks the typed code.
    QWidget* kodMezo(QFormLayout* urlap);
    /// `ITJSZTJ` with ">", which opens the VTSZ picker (when there is one) on the code typed
    /// so far.
    QWidget* vtszMezo(QFormLayout* urlap);

    bool eventFilter(QObject* obj, QEvent* event) override;

private:
    void kodEllenorzes();
    void vtszValasztas();

    const Katalogus& m_katalogus;
    Valaszto m_vtszValaszto;
    QLineEdit* m_kod = nullptr;
    QLineEdit* m_vtsz = nullptr;
    QPushButton* m_vtszGomb = nullptr;
};

} // namespace masterdata::windows
