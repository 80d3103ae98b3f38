/*
 * Builds the control column of a register window from its AblakLeiro and binds the controls that
 * act only on the Kurzor: the filter column box, the filter text, the order radio buttons and the
 * six paging buttons. The constructor lays the widgets out one or two columns wide and ends by
 * calling kapcsolas, which needs every widget to exist already. Each cursor-moving control emits
 * racsraFokusz when it is done, so the window can give the focus back to the grid. The window
 * connects the remaining buttons itself.
 */
#include "masterdata/windows/KezeloOszlop.h"

#include "masterdata/Kurzor.h"
#include "platform/ui/FocusFrame.h"

#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace masterdata::windows {

namespace {
// Width of one column in pixels, so a two-column control column is 460 wide.
constexpr int kOszlopSzelesseg = 230;
} // namespace

KezeloOszlop::KezeloOszlop(const AblakLeiro& leiro, Kurzor& kurzor, QWidget* parent)
    : QWidget(parent), m_kurzor(kurzor)
{
    // The filter box is built only when the cursor's descriptor has filter fields. With none,
    // msturomezonev and mszuro stay null and kapcsolas skips them.
    QStringList szuroFeliratok;
    for (const SzuroMezo& m : m_kurzor.leiro().szuroMezok)
        szuroFeliratok << m.felirat;

    setFixedWidth(leiro.kezeloKetOszlopban ? 2 * kOszlopSzelesseg : kOszlopSzelesseg);
    auto* oszlopok = new QHBoxLayout(this);
    oszlopok->setContentsMargins(0, 0, 0, 0);
    auto* oszlop = new QVBoxLayout;
    oszlopok->addLayout(oszlop);

    QFrame* kereso = keret();
    auto* kl = new QVBoxLayout(kereso);
    kl->addWidget(new QLabel(leiro.keresoFelirat, kereso));
    betuk = new QLineEdit(kereso);
    betuk->setObjectName(QStringLiteral("betuk"));
    betuk->setToolTip(leiro.keresoSugo);
    kl->addWidget(betuk);
    oszlop->addWidget(kereso);

    if (!szuroFeliratok.isEmpty()) {
        QFrame* szuro = keret();
        auto* sl = new QVBoxLayout(szuro);
        sl->addWidget(new QLabel(QStringLiteral("Szükités"), szuro));
        msturomezonev = new QComboBox(szuro);
        msturomezonev->setObjectName(QStringLiteral("msturomezonev"));
        msturomezonev->addItems(szuroFeliratok);
        mszuro = new QLineEdit(szuro);
        mszuro->setObjectName(QStringLiteral("mszuro"));
        sl->addWidget(msturomezonev);
        sl->addWidget(mszuro);
        oszlop->addWidget(szuro);
    }

    // The code and name labels always come first, so rendGombok holds at least two buttons and
    // indexes 0 and 1 below exist. A further label becomes the button of foindex 3, and so on.
    if (!leiro.rendKodFelirat.isEmpty()) {
        QFrame* rend = keret();
        auto* rl = new QVBoxLayout(rend);
        const QStringList feliratok =
            QStringList{leiro.rendKodFelirat, leiro.rendNevFelirat} + leiro.tovabbiRendFeliratok;
        for (const QString& felirat : feliratok) {
            auto* r = new QRadioButton(felirat, rend);
            // Not auto-exclusive, so a click does not decide by itself which button is checked.
            // rendGombokFrissitese checks the one matching the cursor's foindex after the reorder.
            r->setAutoExclusive(false);
            rl->addWidget(r);
            rendGombok << r;
        }
        sorszam = rendGombok[0];
        vevonev = rendGombok[1];
        sorszam->setObjectName(QStringLiteral("sorszam"));
        vevonev->setObjectName(QStringLiteral("vevonev"));
        oszlop->addWidget(rend);
    }

    // In two columns, a stretch pushes the search, filter and order boxes up in the first column.
    // Everything from the paging grid on goes into a second column.
    if (leiro.kezeloKetOszlopban) {
        oszlop->addStretch();
        oszlop = new QVBoxLayout;
        oszlopok->addLayout(oszlop);
    }
    auto* lepeget = new QGridLayout;
    elso = gomb(QStringLiteral("|<"), QStringLiteral("Első sor"));
    elozo = gomb(QStringLiteral("<"), QStringLiteral("Előző sor"));
    kovetkezo = gomb(QStringLiteral(">"), QStringLiteral("Következő sor"));
    utolso = gomb(QStringLiteral(">|"), QStringLiteral("Utolsó sor"));
    lapVissza = gomb(QStringLiteral("<<"), QStringLiteral("Lapozás vissza"));
    lapElore = gomb(QStringLiteral(">>"), QStringLiteral("Lapozás előre"));
    lepeget->addWidget(elso, 0, 0);
    lepeget->addWidget(elozo, 0, 1);
    lepeget->addWidget(kovetkezo, 0, 2);
    lepeget->addWidget(utolso, 0, 3);
    // The two page buttons each span two of the four cells of the second row.
    lepeget->addWidget(lapVissza, 1, 0, 1, 2);
    lepeget->addWidget(lapElore, 1, 2, 1, 2);
    oszlop->addLayout(lepeget);

    uj = gomb(leiro.ujFelirat);
    javitas = gomb(leiro.javitasFelirat);
    torles = gomb(leiro.torlesFelirat);
    for (QPushButton* b : {uj, javitas, torles})
        oszlop->addWidget(b);

    // Extra buttons added later land between the data commands and the closing buttons, because
    // the stretch goes below them.
    tobbiGomb = new QVBoxLayout;
    oszlop->addLayout(tobbiGomb);
    oszlop->addStretch();
    megse = gomb(leiro.megseFelirat);
    ok = gomb(leiro.okFelirat);
    megse->setObjectName(QStringLiteral("megse"));
    ok->setObjectName(QStringLiteral("ok"));
    oszlop->addWidget(megse);
    oszlop->addWidget(ok);
    kapcsolas();
}

void KezeloOszlop::kapcsolas()
{
    if (mszuro) {
        msturomezonev->setCurrentText(m_kurzor.szuroFelirat());
        // The column is taken when the list is left, as the filter box is then reached.
        msturomezonev->installEventFilter(this);
        connect(mszuro, &QLineEdit::returnPressed, this, [this] { m_kurzor.szur(mszuro->text()); });
    }
    for (int i = 0; i < rendGombok.size(); ++i) {
        // Button i orders by foindex i + 1, the same layout rule rendGombok keeps.
        connect(rendGombok[i], &QRadioButton::clicked, this, [this, f = i + 1] {
            m_kurzor.rendez(f);
            rendGombokFrissitese();
            emit racsraFokusz();
        });
    }
    // Pairs each paging button with the Kurzor step it runs, through a pointer to member, so one
    // loop wires all six.
    const std::pair<QPushButton*, void (Kurzor::*)()> lepesek[] = {
        {elso, &Kurzor::elso},           {elozo, &Kurzor::elozo},
        {kovetkezo, &Kurzor::kovetkezo}, {utolso, &Kurzor::utolso},
        {lapVissza, &Kurzor::lapVissza}, {lapElore, &Kurzor::lapElore}};
    for (const auto& [gomb, lepes] : lepesek) {
        connect(gomb, &QPushButton::clicked, this, [this, l = lepes] {
            (m_kurzor.*l)();
            emit racsraFokusz();
        });
    }
}

bool KezeloOszlop::eventFilter(QObject* obj, QEvent* event)
{
    // Only leaving the filter column box sets the column on the cursor. The event is still passed
    // on, so the box loses the focus normally.
    if (obj == msturomezonev && event->type() == QEvent::FocusOut)
        m_kurzor.szuroFeliratbol(msturomezonev->currentText());
    return QWidget::eventFilter(obj, event);
}

void KezeloOszlop::rendGombokFrissitese()
{
    // Checks exactly one button when foindex is between 1 and the button count, and none
    // otherwise. For example, foindex 2 checks vevonev and clears sorszam.
    for (int i = 0; i < rendGombok.size(); ++i)
        rendGombok[i]->setChecked(m_kurzor.foindex() == i + 1);
}

QPushButton* KezeloOszlop::gomb(const QString& felirat, const QString& sugo)
{
    auto* b = new QPushButton(felirat, this);
    // No button may take Enter from the search box or the filter.
    b->setAutoDefault(false);
    b->setToolTip(sugo);
    return b;
}

// `claktiv` while one of its controls has the focus, `clinaktiv` otherwise.
QFrame* KezeloOszlop::keret()
{
    return new platform::ui::FocusFrame(this);
}

} // namespace masterdata::windows
