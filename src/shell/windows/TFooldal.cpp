#include "shell/windows/TFooldal.h"

#include "shell/Allapotsorok.h"
#include "shell/InternetAllapot.h"

#include <QApplication>
#include <QDir>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPixmap>
#include <QPrinterInfo>
#include <QRadioButton>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>

namespace shell {

TFooldal::TFooldal(const QString& munkakonyvtar, QWidget* parent) : QMainWindow(parent)
{
    setWindowTitle(QStringLiteral("Műhely Ügyviteli Rendszer - Netto 3.0 [2026.12]"));
    feluletet_epit();
    FormCreate(munkakonyvtar);
}

TFooldal::~TFooldal() = default;

void TFooldal::FormCreate(const QString& munkakonyvtar)
{
    m_b.mkodverem.clear();
    if (!m_inditas.letrehozas(munkakonyvtar))
        return;
    feliratok_beallitasa();
    kepek_betoltese();
}

void TFooldal::feluletet_epit()
{
    auto* kozep = new QWidget(this);
    auto* fo = new QVBoxLayout(kozep);

    m_muveletsor = new QLabel(m_muveletsor_szoveg.szoveg(), kozep);
    connect(&m_muveletsor_szoveg, &Muveletsor::valtozott, m_muveletsor, &QLabel::setText);
    m_muveletsor->setFrameShape(QFrame::StyledPanel);
    fo->addWidget(m_muveletsor);

    auto* fejlec = new QHBoxLayout;
    m_tulajdonos = new QLabel(kozep);
    QFont f = m_tulajdonos->font();
    f.setPointSize(f.pointSize() + 4);
    f.setBold(true);
    m_tulajdonos->setFont(f);
    fejlec->addWidget(m_tulajdonos, 1);
    m_logo = new QLabel(kozep);
    fejlec->addWidget(m_logo);
    fo->addLayout(fejlec);

    m_hatterkep = new QLabel(kozep);
    m_hatterkep->setAlignment(Qt::AlignCenter);
    m_hatterkep->setMinimumHeight(200);
    m_hatterkep->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Expanding);
    fo->addWidget(m_hatterkep, 1);

    auto* beallitas = new QGroupBox(QStringLiteral("Beállítások"), kozep);
    auto* racs = new QVBoxLayout(beallitas);
    for (int i = 0; i < 11; ++i) {
        auto* l = new QLabel(beallitas);
        racs->addWidget(l);
        m_allapotsorok << l;
    }
    fo->addWidget(beallitas);

    setCentralWidget(kozep);
    m_kornyezet = new QLabel(this);
    m_internet = new QLabel(this);
    m_nyomtato = new QLabel(this);
    m_stilus = new QLabel(this);
    statusBar()->addWidget(m_kornyezet);
    statusBar()->addWidget(m_internet);
    statusBar()->addPermanentWidget(m_stilus);
    statusBar()->addPermanentWidget(m_nyomtato);
    resize(1280, 720);
}

void TFooldal::feliratok_beallitasa()
{
    m_tulajdonos->setText(m_b.sajat_nev + u' ' + m_b.sajat_irszam_varos + u' ' + m_b.sajat_cim);
    const Allapotsorok s = Allapotsorok::keszit(m_b);
    const QStringList sorok = {s.vonalkod,  s.negativ_keszlet,     s.eladasi_ar, s.elrendezes,
                               s.nullkulcs, s.telephely,           s.nyomtatasi_rendszer,
                               s.cikkszam,  s.vtsz,
                               s.minden_szamla
                                   ? QStringLiteral("Minden számla beküldésre kerül ")
                                   : QStringLiteral("Csak a törvény szerinti minimum kerül beküldésre"),
                               QStringLiteral("Előrehozás:  ") + s.elorehozas};
    for (int i = 0; i < m_allapotsorok.size() && i < sorok.size(); ++i)
        m_allapotsorok[i]->setText(sorok[i]);
    m_kornyezet->setText(s.kornyezet);
    m_internet->setText(InternetAllapot::lekerdez(m_b.internet_tiltva).szoveg);
    const QPrinterInfo nyomtato = QPrinterInfo::defaultPrinter();
    const int index = QPrinterInfo::availablePrinterNames().indexOf(nyomtato.printerName());
    m_nyomtato->setText(QString::number(index) + u' ' + nyomtato.printerName());
    if (!m_b.stilus_nev.isEmpty())
        m_stilus->setText(QStringLiteral("Stilus: ") + m_b.stilus_nev);
}

void TFooldal::kepek_betoltese()
{
    // Pictures are optional: a missing file leaves the place empty.
    const QDir dir(m_b.munkakonyvtar);
    const QPixmap hatter(dir.filePath(QStringLiteral("hatterkep%1.jpg").arg(m_b.hatterkep_sorszam)));
    m_hatterkep->setPixmap(hatter);
    m_hatterkep->setVisible(m_b.grafika_be && !hatter.isNull());
    if (m_b.kell_logo) {
        const QPixmap logo(dir.filePath(QStringLiteral("logo.jpg")));
        if (!logo.isNull())
            m_logo->setPixmap(logo.scaledToHeight(64, Qt::SmoothTransformation));
    }
}

void TFooldal::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (m_elso_megjelenes) {
        m_elso_megjelenes = false;
        QTimer::singleShot(0, this, &TFooldal::FormActivate);
    }
}

void TFooldal::FormActivate()
{
    if (!m_inditas.aktivalas()) {
        close();
        QTimer::singleShot(0, qApp, &QApplication::quit);
    }
}


} // namespace shell
