#pragma once

#include <QWidget>

class QComboBox;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace masterdata {
class Kurzor;
}

namespace masterdata::windows {

class KezeloOszlop;
class KurzorRacs;
class XlsRacs;

/// The labour half of the catalogue: the labour grid `DBGrid2` and its spreadsheet-style
/// page, and beside them the labour panel (search box `mbetuk`, filter `mmszuro` with its
/// column list `ComboBox1`, paging, "Új", "Javítás", "Törlés" and "Adott anyag munkái").
/// The catalogue window wires the commands.
class KatalogusAblakMunkak : public QWidget {
    Q_OBJECT
public:
    static constexpr auto kAdottAnyag = "Adott anyag munkái";
    static constexpr auto kOsszes = "Az összes munkatevékenység";

    KatalogusAblakMunkak(Kurzor& munkak, const QString& tarolasiKulcs, QWidget* parent = nullptr);

    KurzorRacs* DBGrid2() const { return m_racs; }
    XlsRacs* xls() const { return m_xls; }
    QTabWidget* lapok() const { return m_lapok; }
    KezeloOszlop* kezelo() const { return m_kezelo; }
    QLineEdit* mbetuk() const;
    QLineEdit* mmszuro() const;
    QComboBox* ComboBox1() const;
    QPushButton* kotesGomb() const { return m_kotes; }

    /// The caption of the link button: what pressing it will show.
    void kotesMutatasa(bool kotve);
    /// Switches the labour filter and the spreadsheet page's column filters off.
    void szurokKi();

private:
    Kurzor& m_munkak;
    QTabWidget* m_lapok = nullptr;
    KurzorRacs* m_racs = nullptr;
    XlsRacs* m_xls = nullptr;
    KezeloOszlop* m_kezelo = nullptr;
    QPushButton* m_kotes = nullptr;
};

} // namespace masterdata::windows
