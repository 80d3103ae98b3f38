#pragma once

#include "masterdata/Katalogus.h"
#include "masterdata/KatalogusValasz.h"
#include "masterdata/windows/RegisterAblak.h"
#include "masterdata/windows/Valasztok.h"

#include <memory>

class QPushButton;

namespace masterdata::windows {

class MemoKotes;
class KatalogusAblakMunkak;
class XlsRacs;

/// The parts and labour catalogue: the parts grid on the register's cursor (`Table1`,
/// `cikktorzs`) above, the labour grid on its own cursor (`Table2`, `munkatorzs`) below,
/// each with its search box, filter and data commands. As a picker it answers with the
/// table whose grid last had the focus: `valasztas()` says which ("anyag" or "munka") and
/// hands over that table's row. While the window is open the breadcrumb shows the word.
class KatalogusAblak : public RegisterAblak {
    Q_OBJECT
public:
    /// `vtszValaszto`: the VTSZ register the entry dialogs pick codes from.
    KatalogusAblak(Kurzor& cikkek, AblakLeiro leiro, Valaszto vtszValaszto,
                   kozos::Beallitasok& beallitasok, kozos::Muveletsor& muveletsor, Hangjelzo hang,
                   QWidget* parent = nullptr);
    ~KatalogusAblak() override;

    /// Opens the catalogue as a picker; an accepted answer empties the search box unless
    /// told otherwise.
    KatalogusValasz valasztas(bool betukUrites = true);
    /// "anyag" or "munka": the table the window answers with now.
    QString valaszSzo() const;

    Kurzor& munkak() { return *m_munkak; }
    KatalogusAblakMunkak* munkaSav() const { return m_munkaSav; }
    XlsRacs* xlsCikkek() const { return m_xls; }
    QPushButton* kilepes() const;

    /// The labour commands, as the labour panel's buttons and double click start them.
    void munkaUj();
    void munkaJavitas();
    void munkaTorles();
    /// "Adott anyag munkái": shows only the current part's labour items, or all again.
    void munkaKotesValtas();

public slots:
    void done(int eredmeny) override;

protected:
    void aktivalas(bool megnyitaskor) override;
    void deaktivalas() override;
    bool bevitel(const QString& muvelet, SorSzerkesztes& sor) override;
    UjSor ujSorErtekei() override;
    bool racsBillentyu(QAbstractItemView* racs, const QKeyEvent* k) override;
    Valasz valasz() override;

private:
    void epites();
    void kapcsolas();
    void valaszFajta(KatalogusValasz::Fajta fajta);
    void fokuszValtozas(QWidget* most);
    void kilepesKattintas();
    void munkaGepeles(const QString& szoveg);
    void kotesKovetese();
    /// Both fragment filters off and the spreadsheet grids' column filters emptied.
    void szurokKi();
    /// The "Új" button: a new part with every filter off, both tables read again.
    void ujGombbal();
    void munkaRacsra();

    std::unique_ptr<Kurzor> m_munkak;
    Katalogus m_katalogus;
    KatalogusAblakMunkak* m_munkaSav = nullptr;
    XlsRacs* m_xls = nullptr;
    MemoKotes* m_gktipus = nullptr;
    Valaszto m_vtsz;
    KatalogusValasz::Fajta m_fajta = KatalogusValasz::Fajta::Anyag;
    QString m_elozoMuveletsor;
    bool m_kotve = false;
    QString m_kotottKod;
};

} // namespace masterdata::windows
