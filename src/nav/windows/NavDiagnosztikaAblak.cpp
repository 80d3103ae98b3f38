/*
 * Builds the diagnostics dialog around a NavDiagnosztika object. Each button runs one client
 * operation on the id of the current log row. Every run, activation or repair then reloads the log
 * into the table model and tries to reselect that id. A change of row copies the row's columns
 * into read-only fields and fetches the five request and response texts shown on the tabs. A
 * database error from an operation is shown in a message box, and the refresh still follows. The
 * transaction list's date range comes from a DatumKerdes callback, either passed in or built on a
 * dialog that this window owns.
 */
#include "nav/windows/NavDiagnosztikaAblak.h"

#include "platform/db/Error.h"
#include "platform/db/TableModel.h"
#include "nav/windows/GombAlapertelmezes.h"
#include "nav/windows/SemaHibaAblak.h"
#include "kozos/Beallitasok.h"
#include "kozos/windows/DatumtartomanyAblak.h"
#include "platform/text/Utf8.h"
#include "platform/ui/Messages.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace nav {

namespace {

using platform::u8;

// A read-only, non-wrapping text box with the given object name, used for the request and response
// texts.
QPlainTextEdit* memo(const QString& nev, QWidget* szulo)
{
    auto* m = new QPlainTextEdit(szulo);
    m->setObjectName(nev);
    m->setReadOnly(true);
    m->setLineWrapMode(QPlainTextEdit::NoWrap);
    return m;
}

QPushButton* gomb(const QString& felirat, const QString& nev, QWidget* szulo)
{
    auto* g = new QPushButton(felirat, szulo);
    g->setObjectName(nev);
    return g;
}

} // namespace

NavDiagnosztikaAblak::NavDiagnosztikaAblak(platform::db::Connection& db,
                                           kozos::Beallitasok& beallitasok, KliensBeallitasok kb,
                                           DatumKerdes datumKerdes, QWidget* parent)
    : QDialog(parent), m_db(db), m_b(beallitasok), m_diag(db, beallitasok, std::move(kb)),
      m_datumKerdes(std::move(datumKerdes)), m_model(new platform::db::TableModel(this))
{
    // With no callback supplied, the date dialog is parented to this window, so it is freed with
    // it. The callback captures it by reference, which stays valid while the window lives.
    if (!m_datumKerdes)
        m_datumKerdes = kozosDatumKerdes(*new kozos::DatumtartomanyAblak(this));
    // The lambda writes into m_validalas, which only epit creates below. The client may call it
    // only after construction has finished.
    m_diag.kliens().setValidalasiAblak([this](const QStringList& hibak) {
        m_validalas->setPlainText(hibak.join(u'\n'));
        SemaHibaAblak::mutat(hibak, this);
    });
    // epit must run before frissit, because frissit fills m_model, m_grid, the fields and the
    // memos that epit creates.
    epit();
    frissit();
    // Enter on the grid or in a read-only field sends nothing
    enterNemNyomGombot(this);
}

void NavDiagnosztikaAblak::mutat(platform::db::Connection& db, kozos::Beallitasok& beallitasok,
                                 kozos::DatumtartomanyAblak& datumtolig, QWidget* parent)
{
    // The window lives on the stack and is destroyed when exec returns. The client settings are
    // left at their default.
    NavDiagnosztikaAblak ablak(db, beallitasok, {}, kozosDatumKerdes(datumtolig), parent);
    ablak.utolsoSorra();
    ablak.exec();
}

NavDiagnosztikaAblak::DatumKerdes
NavDiagnosztikaAblak::kozosDatumKerdes(kozos::DatumtartomanyAblak& datumtolig)
{
    // The captured reference requires datumtolig to outlive the callback. exec's result is
    // ignored, so a cancelled dialog still yields the dates it shows.
    return [&datumtolig] {
        datumtolig.exec();
        return kozos::Datumtartomany{datumtolig.Datumtol(), datumtolig.Datumig()};
    };
}

bool NavDiagnosztikaAblak::event(QEvent* e)
{
    // The current id is read before frissit replaces the model's rows, and sorValasztas then moves
    // back to it. If that id is gone, the current index is left as the reload left it.
    if (e->type() == QEvent::WindowActivate) {
        const quint32 id = aktualisSor();
        m_diag.aktivalas();
        frissit();
        sorValasztas(id);
    }
    return QDialog::event(e);
}

void NavDiagnosztikaAblak::epit()
{
    setWindowTitle(u8("Online számla kliens diagnosztika"));
    auto* fo = new QVBoxLayout(this);
    auto* gombSor = new QHBoxLayout;
    gombok(gombSor);
    fo->addLayout(gombSor);

    m_lapok = new QTabWidget(this);
    m_tokenexchange = memo(QStringLiteral("m_tokenexchange"), this);
    m_handshake = memo(QStringLiteral("mhandshake"), this);
    m_manageInvoiceReply = memo(QStringLiteral("Mmanage_invoice_reply"), this);
    m_futasido = memo(QStringLiteral("M_futasido"), this);
    m_transactionResult = memo(QStringLiteral("M_transaction_result"), this);
    m_lapok->addTab(m_tokenexchange, QStringLiteral("Tokenexchange"));
    m_lapok->addTab(m_handshake, QStringLiteral("Handshake"));
    m_lapok->addTab(memo(QStringLiteral("m_szamla_xml"), this), QStringLiteral("Szamla xml"));
    m_lapok->addTab(m_manageInvoiceReply, QStringLiteral("ManageInvoice_reply"));
    m_lapok->addTab(m_futasido, u8("Futásidejű információk"));
    m_lapok->addTab(m_transactionResult, QStringLiteral("Transaction result"));
    QWidget* naplo = naploLap();
    m_lapok->addTab(naplo, u8("Feldolgozási napló"));
    m_lapok->addTab(new QWidget(this), QStringLiteral("Reg.adatok"));
    // The window opens on the processing log tab rather than on the first tab.
    m_lapok->setCurrentWidget(naplo);
    fo->addWidget(m_lapok, 1);
    resize(1100, 640);
}

void NavDiagnosztikaAblak::gombok(QHBoxLayout* sor)
{
    // Each button goes through futtat, which supplies the current row id, catches database errors
    // and refreshes. muvelet is copied into the slot because the reference parameter would not
    // outlive this call.
    const auto kot = [&](const char* felirat, const char* nev,
                         const std::function<void(quint32)>& muvelet) {
        QPushButton* g = gomb(QString::fromUtf8(felirat), QString::fromLatin1(nev), this);
        connect(g, &QPushButton::clicked, this, [this, muvelet] { futtat(muvelet); });
        sor->addWidget(g);
    };
    kot("TokenExchangeRequest", "PngBitBtn_tokenexchange",
        [this](quint32 id) { m_diag.tokenCsere(id); });
    kot("ManageInvoice", "BitBtn_manageInvoice", [this](quint32 id) {
        m_validalas->clear(); // the error list of an earlier validation is not this one's
        m_diag.bekuldes(id);
    });
    kot("QueryTransaction Status", "BitBtn_QueryInvoiceStatus",
        [this](quint32 id) { m_diag.statusz(id); });
    // queryTaxpayer works without a row, so the id is ignored.
    kot("queryTaxpayer", "BitBtn_vevoadoszam_ell", [this](quint32) { m_diag.adozo(); });
    QPushButton* lista = gomb(QStringLiteral("queryTransactionList"),
                              QStringLiteral("BitBtn_queryTransactionList"), this);
    // This button skips futtat because it must ask for the date range first. tranzakcioLista does
    // its own error handling and refresh.
    connect(lista, &QPushButton::clicked, this, [this] { tranzakcioLista(aktualisSor()); });
    sor->addWidget(lista);
    kot("queryInvoiceCheck", "BitBtn_queryInvoiceCheck",
        [this](quint32 id) { m_diag.szamlaEllenorzes(id); });
    sor->addStretch(1);
    QPushButton* ok = gomb(QStringLiteral("OK"), QStringLiteral("BitBtn_ok"), this);
    ok->setToolTip(u8("Megnyomása esetén a számla\r\nadatai véglegsitődnek."));
    // OK only closes the dialog with accept; it starts no request.
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    sor->addWidget(ok);
}

QWidget* NavDiagnosztikaAblak::naploLap()
{
    auto* lap = new QWidget(this);
    m_grid = new QTableView(lap);
    m_grid->setObjectName(QStringLiteral("naplo"));
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->verticalHeader()->hide();
    const auto jobbra = Qt::AlignRight | Qt::AlignVCenter;
    // Builds a column from a database field name and a caption. The alignment defaults to left.
    const auto c = [](const char* mezo, const char* cim,
                      Qt::Alignment igazitas = Qt::AlignLeft | Qt::AlignVCenter) {
        return platform::db::TableModel::Column{QString::fromLatin1(mezo), u8(cim), igazitas, {}};
    };
    m_model->setColumns({
        c("szamlaszam", "szamlaszam"),
        c("afa_ertek_ft", "ÁFA értéke (Ft)", jobbra),
        c("szamla_valid", "XML"),
        c("crcszam", "crcszam"),
        c("lezaras_idopontja", "lezaras_idopontja"),
        c("requestid", "Requiestid"),
        c("bekuldes_kezdete", "Beküldés időpontja"),
        c("tranzakction_id", "tranzakction_id"),
        c("last_result_time", "Eredmény kiolv. ideje"),
        c("result_kod", "Eredmény"),
        c("result_message", "result_message"),
    });
    m_grid->setModel(m_model);
    // The selection model only exists once a model is set, so this connection must follow
    // setModel.
    connect(m_grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &NavDiagnosztikaAblak::sorValtas);

    auto* adatok = new QGridLayout;
    // Places a label at grid column oszlopHely and its edit one column to the right, and records
    // the pair in m_mezok. This gives two label/edit pairs per row, and sorValtas fills every
    // recorded edit from the current row.
    const auto mezo = [&](const char* cim, const char* oszlop, int sor, int oszlopHely) {
        auto* e = new QLineEdit(lap);
        e->setObjectName(QString::fromLatin1(oszlop));
        e->setReadOnly(true);
        adatok->addWidget(new QLabel(u8(cim), lap), sor, oszlopHely);
        adatok->addWidget(e, sor, oszlopHely + 1);
        m_mezok.append({QString::fromLatin1(oszlop), e});
    };
    mezo("Kérés azonosító", "requestid", 0, 0);
    mezo("Kapcsolat kérés ideje", "timestamp", 1, 0);
    mezo("Tranzakció vége", "live_connect_start", 2, 0);
    mezo("Tranzakció vége", "live_connect_end", 3, 0);
    mezo("NAV XML cserekulcs ", "tokenexchange", 0, 2);
    mezo("Feldolgozás azonosító", "tranzakction_id", 1, 2);
    mezo("Feldolgozás eredmény kódja és szöveges értelmezése", "result_kod", 2, 2);
    mezo("", "result_message", 3, 2);

    m_validalas = memo(QStringLiteral("M_transaction_result1"), lap);
    auto* javitasok = new QHBoxLayout;
    QPushButton* szelesit = gomb(QStringLiteral("Transaction id c12 ->c30ra"),
                                 QStringLiteral("BitBtn_tridstrumod"), lap);
    // The widening touches the whole log rather than one row, so it skips futtat. It moves to the
    // last row after the refresh instead of restoring the old one.
    connect(szelesit, &QPushButton::clicked, this, [this] {
        try {
            m_diag.tranzakcioIdSzelesites();
        } catch (const platform::db::Error& e) {
            platform::ui::error(u8("A NAV napló nem módosítható: ") + e.message());
        }
        frissit();
        utolsoSorra();
    });
    QPushButton* ujraolvas = gomb(u8("Transaction id ujraolvasása"),
                                  QStringLiteral("BitBtn_tridreload"), lap);
    connect(ujraolvas, &QPushButton::clicked, this,
            [this] { futtat([this](quint32 id) { m_diag.tranzakcioIdUjraolvasas(id); }); });
    javitasok->addWidget(szelesit);
    javitasok->addWidget(ujraolvas);
    javitasok->addStretch(1);

    auto* l = new QVBoxLayout(lap);
    l->addWidget(m_grid, 1);
    l->addLayout(adatok);
    l->addWidget(m_validalas);
    l->addLayout(javitasok);
    return lap;
}

quint32 NavDiagnosztikaAblak::aktualisSor() const
{
    const int sor = m_grid->currentIndex().row();
    // Returns 0 when there is no current row. Otherwise it returns the row's id field, cut to 32
    // bits.
    return sor < 0 ? 0 : quint32(m_model->value(sor, QStringLiteral("id")).toULongLong());
}

void NavDiagnosztikaAblak::sorValasztas(quint32 id)
{
    // A linear scan over all rows. If no row matches, the current index is left unchanged; if
    // several match, the last one ends up current.
    for (int i = 0; i < m_model->rowCount(); ++i)
        if (m_model->value(i, QStringLiteral("id")).toULongLong() == id)
            m_grid->setCurrentIndex(m_model->index(i, 0));
}

void NavDiagnosztikaAblak::utolsoSorra()
{
    // Does nothing on an empty log.
    if (m_model->rowCount() > 0)
        m_grid->setCurrentIndex(m_model->index(m_model->rowCount() - 1, 0));
}

void NavDiagnosztikaAblak::futtat(const std::function<void(quint32)>& muvelet)
{
    // The id is taken before the operation, because frissit replaces the rows and the old row
    // number may no longer point to the same entry.
    const quint32 id = aktualisSor();
    try {
        muvelet(id);
    } catch (const platform::db::Error& e) {
        platform::ui::error(u8("Adatbázis hiba a NAV kapcsolat közben: ") + e.message());
    }
    frissit();
    sorValasztas(id);
}

void NavDiagnosztikaAblak::tranzakcioLista(quint32 id)
{
    // The dates are asked before the try block. The callback always returns a range, so the query
    // always runs.
    const kozos::Datumtartomany t = m_datumKerdes();
    try {
        m_diag.tranzakcioLista(id, t.tol, t.ig);
    } catch (const platform::db::Error& e) {
        platform::ui::error(u8("Adatbázis hiba a NAV kapcsolat közben: ") + e.message());
    }
    frissit();
    sorValasztas(id);
}

void NavDiagnosztikaAblak::frissit()
{
    // sorValtas is called directly, so the fields and tabs match the reloaded rows whether or not
    // the model change moved the current row.
    m_model->setResult(m_diag.naplo());
    sorValtas();
}

void NavDiagnosztikaAblak::sorValtas()
{
    const int sor = m_grid->currentIndex().row();
    // With no current row, every field is emptied.
    for (const auto& [oszlop, e] : m_mezok)
        e->setText(sor < 0 ? QString() : m_model->value(sor, oszlop).toString());
    // With no current row, the id is 0 and the tabs show whatever m_diag returns for 0.
    lapok(aktualisSor());
}

void NavDiagnosztikaAblak::lapok(quint32 id)
{
    m_tokenexchange->setPlainText(m_diag.tokenKeres(id));
    m_handshake->setPlainText(m_diag.handshake(id));
    m_manageInvoiceReply->setPlainText(m_diag.bekuldesValasz(id));
    m_futasido->setPlainText(m_diag.futasido(id));
    m_transactionResult->setPlainText(m_diag.statuszValasz(id));
}

} // namespace nav
