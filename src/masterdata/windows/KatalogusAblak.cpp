/*
 * Builds and runs the parts-and-labour catalogue window on two cursors. Parts use the register's
 * own cursor, and labour uses `m_munkak`, opened on the same database. `epites` adds the
 * spreadsheet parts page, the vehicle-type memo and the labour panel, and `kapcsolas` replaces the
 * base "Új" and closing handlers and routes grid keys, double clicks and focus changes. `m_fajta`
 * follows the grid that last had the focus and decides whose code and row the window answers with.
 * The breadcrumb shows its word and gets its old text back in `done`. An optional link limits
 * labour items to the current part's `AGCIKKSZAM` and follows the parts cursor.
 */
#include "masterdata/windows/KatalogusAblak.h"

#include "masterdata/KatalogusLeirok.h"
#include "masterdata/windows/KezeloOszlop.h"
#include "masterdata/windows/KurzorRacs.h"
#include "masterdata/windows/MemoKotes.h"
#include "masterdata/windows/CikkBevitel.h"
#include "masterdata/windows/KatalogusAblakMunkak.h"
#include "masterdata/windows/MunkaBevitel.h"
#include "masterdata/windows/XlsRacs.h"
#include "platform/text/Utf8.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace masterdata::windows {

namespace {

using Fajta = KatalogusValasz::Fajta;

// This labour column links a labour item to a part, and it is used both for the link filter and
// for the linked sort.
constexpr auto kAgcikkszam = "AGCIKKSZAM";

using platform::u8;

// Both Return and the keypad Enter count as accepting.
bool enter(const QKeyEvent* k)
{
    return k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
}

bool resze(const QWidget* szulo, const QWidget* w)
{
    // True for the parent itself or any of its descendants; a null widget, such as focus leaving
    // the application, never counts.
    return w && (w == szulo || szulo->isAncestorOf(w));
}

} // namespace

KatalogusAblak::KatalogusAblak(Kurzor& cikkek, AblakLeiro leiro, Valaszto vtszValaszto,
                               kozos::Beallitasok& beallitasok, kozos::Muveletsor& muveletsor,
                               Hangjelzo hang, QWidget* parent)
    : RegisterAblak(cikkek, std::move(leiro), beallitasok, muveletsor, std::move(hang), parent),
      m_munkak(std::make_unique<Kurzor>(cikkek.db(), munkatorzsLeiro())),
      m_katalogus(cikkek.db(), beallitasok), m_vtsz(std::move(vtszValaszto))
{
    // `epites` must run first, because `kapcsolas` connects to the grids and panel that it
    // creates.
    epites();
    kapcsolas();
}

KatalogusAblak::~KatalogusAblak() = default;

void KatalogusAblak::epites()
{
    m_xls = new XlsRacs(kurzor(), kurzor().leiro().racs, QStringLiteral("KatalogusAblak.rDBGrid1"),
                        lapok());
    m_xls->szuroGombok();
    lapok()->addTab(m_xls, u8("Táblázat rendszerben"));

    alsoSav()->addWidget(new QLabel(u8("Autótipusok, melyekbe az alkatrész beépülhet"), this));
    auto* gktipus = new QPlainTextEdit(this);
    gktipus->setObjectName(QStringLiteral("DBMemo2"));
    gktipus->setMaximumHeight(40);
    // Both memos are capped at 40 pixels high so the grids keep most of the lower band.
    DBMemo1()->setMaximumHeight(40);
    alsoSav()->addWidget(gktipus);
    // The second memo is bound to the "GKTIPUS" column, and `deaktivalas` saves it.
    m_gktipus = new MemoKotes(gktipus, kurzor(), QStringLiteral("GKTIPUS"));

    alsoSav()->addWidget(
        new QLabel(u8("A sávval jelölt tételhezrendelt munkatevékenységek"), this));
    m_munkaSav = new KatalogusAblakMunkak(*m_munkak, QStringLiteral("KatalogusAblak.rDBGrid2"), this);
    alsoSav()->addWidget(m_munkaSav, 1);
    // Both grids grow with the window, the parts grid the more.
    alsoSavNyujthato(3, 2);
    kilepes()->setToolTip(u8("Kilépés érvényes adattal"));
    // Fits a 1280 x 720 screen with its task bar and the window's title bar.
    resize(1100, 640);
}

void KatalogusAblak::kapcsolas()
{
    KatalogusAblakMunkak* s = m_munkaSav;
    // All three grids, the parts spreadsheet and both labour pages, get the register's grid key
    // handling.
    racsBillentyuk(m_xls->racs());
    racsBillentyuk(s->DBGrid2());
    racsBillentyuk(s->xls()->racs());
    // A double click on the parts grid edits the part, while a double click on either labour grid
    // edits the labour item.
    connect(m_xls->racs(), &QAbstractItemView::doubleClicked, this, &RegisterAblak::javitas);
    for (QAbstractItemView* r : {static_cast<QAbstractItemView*>(s->DBGrid2()),
                                 static_cast<QAbstractItemView*>(s->xls()->racs())})
        connect(r, &QAbstractItemView::doubleClicked, this, &KatalogusAblak::munkaJavitas);
    connect(s->kezelo()->uj, &QPushButton::clicked, this, &KatalogusAblak::munkaUj);
    connect(s->kezelo()->javitas, &QPushButton::clicked, this, &KatalogusAblak::munkaJavitas);
    connect(s->kezelo()->torles, &QPushButton::clicked, this, &KatalogusAblak::munkaTorles);
    connect(s->kotesGomb(), &QPushButton::clicked, this, &KatalogusAblak::munkaKotesValtas);
    // Enter in the labour search box first moves the focus to the labour grid, which switches the
    // answer to labour through the focus handler, and then searches.
    connect(s->mbetuk(), &QLineEdit::returnPressed, this, [this] {
        m_munkaSav->DBGrid2()->setFocus();
        munkaGepeles(m_munkaSav->mbetuk()->text());
    });

    // The "Új" button starts afresh; Ins in the grid menu keeps the filters and the view.
    disconnect(kezelo()->uj, &QPushButton::clicked, this, &RegisterAblak::uj);
    // The base handler is disconnected first so that a click does not also run the plain `uj`.
    connect(kezelo()->uj, &QPushButton::clicked, this, &KatalogusAblak::ujGombbal);
    // Leaving a column of the spreadsheet parts grid starts the search afresh; queued, so
    // that the click or key that moved the cell has finished with the grid's rows.
    connect(m_xls->racs(), &KurzorRacs::oszlopValtozott, this, &KatalogusAblak::szurokKi,
            Qt::QueuedConnection);

    // "Kilépés" answers with the table of the answer word, not always with the part.
    disconnect(kilepes(), &QPushButton::clicked, this, &KatalogusAblak::ok);
    // As with "Új", the old handler is disconnected before the new one is connected, so the
    // closing button runs only `kilepesKattintas`.
    connect(kilepes(), &QPushButton::clicked, this, &KatalogusAblak::kilepesKattintas);
    // Each grid gets the register's grid menu attached.
    for (QAbstractItemView* r : {static_cast<QAbstractItemView*>(m_xls->racs()),
                                 static_cast<QAbstractItemView*>(s->DBGrid2()),
                                 static_cast<QAbstractItemView*>(s->xls()->racs())})
        racsMenuCsatolas(r);

    // Each change of the current part re-links the labour grid while the link is on.
    connect(&kurzor(), &Kurzor::aktualisValtozott, this, &KatalogusAblak::kotesKovetese);
    // Only the newly focused widget matters to `fokuszValtozas`.
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget*, QWidget* most) { fokuszValtozas(most); });
}

QPushButton* KatalogusAblak::kilepes() const
{
    return kezelo()->ok;
}

QString KatalogusAblak::valaszSzo() const
{
    // The word comes from a `KatalogusValasz` with an empty answer, so only the kind decides it.
    return KatalogusValasz{m_fajta, {}}.szo();
}

void KatalogusAblak::valaszFajta(Fajta fajta)
{
    m_fajta = fajta;
    // While the window is hidden, only the kind is stored and the breadcrumb is left alone.
    if (isVisible())
        m_muveletsor.beallit(valaszSzo());
}

// The answer word follows the grid that last had the focus.
void KatalogusAblak::fokuszValtozas(QWidget* most)
{
    // Focus changes while the window is hidden are ignored. Focus outside both tab widgets, such
    // as search boxes or buttons, keeps the current kind.
    if (!isVisible())
        return;
    if (resze(lapok(), most))
        valaszFajta(Fajta::Anyag);
    else if (resze(m_munkaSav->lapok(), most))
        valaszFajta(Fajta::Munka);
}

KatalogusValasz KatalogusAblak::valasztas(bool betukUrites)
{
    KatalogusValasz v;
    // The base picker supplies the answer, and it is tagged with the kind current when it returns.
    v.valasz = valaszt(betukUrites);
    v.fajta = m_fajta;
    return v;
}

Valasz KatalogusAblak::valasz()
{
    Valasz v = RegisterAblak::valasz();
    if (m_fajta == Fajta::Munka) {
        // For labour, acceptance is decided again on the labour cursor. The answer counts as
        // accepted only if the search text is not the cancel marker and the labour table is not
        // empty; otherwise the code and row are emptied.
        v.elfogadva = v.betuk != QLatin1String(Valasz::kMegszakitva) && !m_munkak->ures();
        v.kod = v.elfogadva ? m_munkak->kod() : QString();
        v.sor = v.elfogadva ? m_munkak->sor() : QVariantMap();
    }
    return v;
}

void KatalogusAblak::kilepesKattintas()
{
    // The closing button accepts with the current code of the active table's cursor as the search
    // text.
    setBetuk(m_fajta == Fajta::Munka ? m_munkak->kod() : kurzor().kod());
    done(QDialog::Accepted);
}

void KatalogusAblak::aktivalas(bool megnyitaskor)
{
    // The breadcrumb text is saved only on opening, so a later activation cannot overwrite it with
    // the catalogue's own word.
    if (megnyitaskor)
        m_elozoMuveletsor = m_muveletsor.szoveg();
    RegisterAblak::aktivalas(megnyitaskor);
    // On each activation the labour table is read again, the link is moved to the current part,
    // and the answer starts on parts.
    m_munkak->frissit();
    kotesKovetese();
    valaszFajta(Fajta::Anyag);
}

void KatalogusAblak::deaktivalas()
{
    // The vehicle-type memo is saved before the base deactivation runs.
    m_gktipus->mentes();
    RegisterAblak::deaktivalas();
}

// The caller has the answer word from `valasztas`; the breadcrumb gets its text back.
void KatalogusAblak::done(int eredmeny)
{
    // The base closes first, and only then does the breadcrumb get back the text saved on opening.
    RegisterAblak::done(eredmeny);
    m_muveletsor.beallit(m_elozoMuveletsor);
}

bool KatalogusAblak::racsBillentyu(QAbstractItemView* racs, const QKeyEvent* k)
{
    // The table is chosen by where the grid sits, not by `m_fajta`, so Enter answers for the grid
    // it was pressed in.
    const bool munka = resze(m_munkaSav->lapok(), racs);
    if (enter(k)) {
        valaszFajta(munka ? Fajta::Munka : Fajta::Anyag);
        setBetuk(munka ? m_munkak->kod() : kurzor().kod());
        done(QDialog::Accepted);
        return true;
    }
    if (k->key() == Qt::Key_Escape) {
        // Escape rejects from any of the three grids.
        reject();
        return true;
    }
    const QString szoveg = k->text();
    // Only a printable character or backspace (character 8) extends a search; any other key is
    // left unhandled here.
    if (szoveg.isEmpty() || !(szoveg[0].isPrint() || szoveg[0] == QChar(8)))
        return false;
    // The character is appended to that table's own search text, the labour box or the parts
    // `betuk()`.
    if (munka)
        munkaGepeles(m_munkaSav->mbetuk()->text() + szoveg[0]);
    else
        gepeles(betuk() + szoveg[0]);
    return true;
}

void KatalogusAblak::munkaGepeles(const QString& szoveg)
{
    // The labour cursor does the search. The box then shows the text the cursor kept, and a miss
    // sounds the "nincs" signal.
    const Kurzor::Gepeles g = m_munkak->gepeles(szoveg);
    m_munkaSav->mbetuk()->setText(g.betuk);
    if (!g.talalt)
        hang(QStringLiteral("nincs"));
    kurzor().rendez(kurzor().foindex());
}

void KatalogusAblak::szurokKi()
{
    // The parts filter box, the spreadsheet column filters and the cursor filter are cleared
    // first, and then the labour panel does the same.
    kezelo()->mszuro->clear();
    m_xls->szurokTorlese();
    kurzor().szuroKi();
    m_munkaSav->szurokKi();
}

UjSor KatalogusAblak::ujSorErtekei()
{
    // The new part's starting values come from the catalogue, based on the parts cursor.
    return m_katalogus.ujCikk(kurzor());
}

void KatalogusAblak::ujGombbal()
{
    // Every filter goes off before the insert, and both cursors are read again after it.
    szurokKi();
    uj();
    kurzor().frissit();
    m_munkak->frissit();
}

bool KatalogusAblak::bevitel(const QString& muvelet, SorSzerkesztes& sor)
{
    // A fresh dialog is made on the stack for each edit, sharing the catalogue and the VTSZ
    // picker.
    CikkBevitel d(sor.kurzor().leiro(), m_katalogus, m_vtsz, this);
    return d.szerkeszt(muvelet, sor);
}

void KatalogusAblak::munkaUj()
{
    szurokKi();
    // The new labour row is prefilled by the catalogue from the current part's code.
    const UjSor u = m_katalogus.ujMunka(*m_munkak, kurzor().kod());
    ujSorFelvitele(*m_munkak, u, [this](SorSzerkesztes& sor) {
        MunkaBevitel d(sor.kurzor().leiro(), m_katalogus, m_vtsz, this);
        return d.szerkeszt(QStringLiteral("INS"), sor);
    });
    // After the insert, the link's order is restored and the answer turns to labour.
    munkaRacsra();
}

void KatalogusAblak::munkaJavitas()
{
    sorModositasa(*m_munkak, [this](SorSzerkesztes& sor) {
        // Whatever it was, a labour item is saved as labour.
        sor.beallit(QStringLiteral("TIPUS"), QStringLiteral("M"));
        MunkaBevitel d(sor.kurzor().leiro(), m_katalogus, m_vtsz, this);
        return d.szerkeszt(QStringLiteral("MOD"), sor);
    });
    munkaRacsra();
}

void KatalogusAblak::munkaTorles()
{
    // The delete asks the same question the window's description gives for parts.
    sorTorlese(*m_munkak, ablakLeiro().torlesKerdes);
    munkaRacsra();
}

// After a labour command: the link's order again, and the labour grid answers.
void KatalogusAblak::munkaRacsra()
{
    // While linked, the labour table is sorted by the link column again after each command.
    if (m_kotve)
        m_munkak->rendezOszlopSzerint(QString::fromLatin1(kAgcikkszam));
    m_munkaSav->DBGrid2()->setFocus();
    valaszFajta(Fajta::Munka);
}

void KatalogusAblak::munkaKotesValtas()
{
    // Each press flips the link, and the button caption is updated to offer the opposite action.
    m_kotve = !m_kotve;
    m_munkaSav->kotesMutatasa(m_kotve);
    if (m_kotve) {
        // The linked part's code is remembered so that `kotesKovetese` re-links only when the part
        // actually changes.
        m_kotottKod = kurzor().kod();
        m_munkak->kotes(QString::fromLatin1(kAgcikkszam), m_kotottKod);
        m_munkak->rendezOszlopSzerint(QString::fromLatin1(kAgcikkszam));
    } else {
        m_kotottKod.clear();
        m_munkak->kotesKi();
        // Unlinking restores the cursor's sort number 1.
        m_munkak->rendez(1);
    }
}

// While linked, the labour grid follows the parts cursor to each new part.
void KatalogusAblak::kotesKovetese()
{
    // Nothing is done while unlinked or while the current part's code is still the one linked.
    if (!m_kotve || kurzor().kod() == m_kotottKod)
        return;
    m_kotottKod = kurzor().kod();
    m_munkak->kotes(QString::fromLatin1(kAgcikkszam), m_kotottKod);
}

} // namespace masterdata::windows
