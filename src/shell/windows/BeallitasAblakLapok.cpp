// The pages of the settings dialog, built in code from the field lists.
#include "shell/windows/BeallitasAblak.h"

#include <QComboBox>
#include <QDir>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTableView>
#include <QVBoxLayout>

namespace shell {

namespace {

// Each button gets an object name, just as the dialog's other widgets do.
QPushButton* gomb(const QString& felirat, const QString& nev, QWidget* szulo)
{
    auto* g = new QPushButton(felirat, szulo);
    g->setObjectName(nev);
    return g;
}

} // namespace

// Because the widget is resizable, the page fills the view's width and scrolls only when it is
// taller than the view.
QWidget* BeallitasAblak::gorgetheto(QWidget* lap)
{
    auto* g = new QScrollArea(this);
    g->setWidgetResizable(true);
    g->setFrameShape(QFrame::NoFrame);
    g->setWidget(lap);
    return g;
}

QWidget* BeallitasAblak::mezosLap(RegisztracioLap lap)
{
    auto* w = new QWidget(this);
    auto* form = new QFormLayout(w);
    // The rows are made through m_mezok, so its later lookups by column name (szerkeszto) and its
    // filling and reading of the fields reach these editors.
    m_mezok.sorok(form, regisztracioMezok(lap), w);
    return w;
}

QWidget* BeallitasAblak::cegLap()
{
    auto* w = new QWidget(this);
    auto* fo = new QHBoxLayout(w);
    auto* form = new QFormLayout;
    fo->addLayout(form, 1);
    for (const Mezo& m : regisztracioMezok(RegisztracioLap::Ceg)) {
        QWidget* e = m_mezok.sor(form, m, w);
        // The address parts the NAV exports need are greyed, as the note below says.
        if (m.oszlopnev().startsWith(QLatin1String("R_")))
            e->setStyleSheet(QStringLiteral("background: #d9d9d9;"));
    }
    // The note is the form's last row, below all the fields.
    form->addRow(new QLabel(QStringLiteral(
                                "A szürkével szinezett adatmezők a  NAV export funkcióhoz "
                                "szükségesek\nTartamilag, értelemszerűen összeadva meg kell "
                                "egyeznie\na 'Cím egy sorban ' megnevezésű mezővel."),
                            w));

    auto* logo = new QVBoxLayout;
    m_logo = new QLabel(w);
    m_logo->setObjectName(QStringLiteral("logo"));
    // The fixed size leaves a margin around the 160×80 scaled image.
    m_logo->setFixedSize(170, 90);
    m_logo->setFrameShape(QFrame::Box);
    m_logo->setAlignment(Qt::AlignCenter);
    m_logo->setToolTip(QStringLiteral("Kattintásra a logo.jpg újra betöltődik"));
    // A missing or unreadable logo.jpg leaves the frame empty without any message. A click reload,
    // by contrast, reports the failure.
    const QPixmap kep(QDir(m_b.munkakonyvtar).filePath(QStringLiteral("logo.jpg")));
    if (!kep.isNull())
        m_logo->setPixmap(kep.scaled(160, 80, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    // Presses on the label reach eventFilter, which reloads the image.
    m_logo->installEventFilter(this);
    logo->addWidget(m_logo);
    logo->addStretch();
    fo->addLayout(logo);
    return w;
}

QWidget* BeallitasAblak::adatbiztonsagLap()
{
    auto* w = new QWidget(this);
    auto* fo = new QVBoxLayout(w);
    m_jelszo_ki = new QRadioButton(QStringLiteral("Nincs szükség jelszós védelmi rendszerre"), w);
    m_jelszo_be = new QRadioButton(QStringLiteral("Jelszós védelem aktivizálása"), w);
    m_jelszo_ki->setObjectName(QStringLiteral("jelszo_ki"));
    m_jelszo_be->setObjectName(QStringLiteral("jelszo_be"));
    fo->addWidget(m_jelszo_ki);
    fo->addWidget(m_jelszo_be);

    auto* csoport = new QGroupBox(QStringLiteral("Jelszó megadása és cseréje"), w);
    // This group is what jelszomezokEngedelyezese enables or disables as a whole.
    m_jelszomezok = csoport;
    auto* form = new QFormLayout(csoport);
    const auto jelszomezo = [csoport](const QString& nev) {
        auto* e = new QLineEdit(csoport);
        e->setObjectName(nev);
        e->setEchoMode(QLineEdit::Password);
        return e;
    };
    m_regi_jelszo = jelszomezo(QStringLiteral("regi_jelszo"));
    m_uj_jelszo = jelszomezo(QStringLiteral("uj_jelszo"));
    m_uj_jelszo_ujra = jelszomezo(QStringLiteral("uj_jelszo_ujra"));
    form->addRow(QStringLiteral("Eddig használt régi jelszó"), m_regi_jelszo);
    form->addRow(QStringLiteral("Új jelszó amire lekivánja cserélni"), m_uj_jelszo);
    form->addRow(QStringLiteral("Új jelszó megegyszer biztos ami biztos."), m_uj_jelszo_ujra);
    auto* ervenyesit = gomb(QStringLiteral("Az uj jelszó érvényesitése"),
                            QStringLiteral("jelszo_ervenyesitese"), csoport);
    form->addRow(ervenyesit);
    fo->addWidget(csoport);
    fo->addStretch();

    // The buttons are wired to clicked, not toggled, so only a user's click writes; kapcsolok's
    // setChecked does not.
    connect(m_jelszo_ki, &QRadioButton::clicked, this, [this] { jelszovedelemValasztas(false); });
    connect(m_jelszo_be, &QRadioButton::clicked, this, [this] { jelszovedelemValasztas(true); });
    // editingFinished fires on Enter or when focus leaves the field, and that is when the old
    // password is checked.
    connect(m_regi_jelszo, &QLineEdit::editingFinished, this,
            &BeallitasAblak::regiJelszoElhagyasa);
    connect(ervenyesit, &QPushButton::clicked, this, &BeallitasAblak::jelszoErvenyesitese);
    return w;
}

QWidget* BeallitasAblak::hangLap()
{
    auto* w = new QWidget(this);
    auto* fo = new QVBoxLayout(w);
    m_hang_ki = new QRadioButton(QStringLiteral("Nincs szükség hangjelzésekre"), w);
    m_hang_be = new QRadioButton(
        QStringLiteral("Alapértelmezett hangjelzéseket kivánom használni"), w);
    m_hang_ki->setObjectName(QStringLiteral("hang_ki"));
    m_hang_be->setObjectName(QStringLiteral("hang_be"));
    fo->addWidget(m_hang_ki);
    fo->addWidget(m_hang_be);

    m_hangmodell = new platform::db::TableModel(this);
    QList<platform::db::TableModel::Column> oszlopok;
    // Only these three fields are shown. The row's id is still read from the model when the sound
    // file is written.
    for (const auto& [mezo, cim] : {std::pair{"KOD", "Kód"}, std::pair{"NEV", "Megnevezés"},
                                    std::pair{"HANGFILE", "Hangfájl"}}) {
        platform::db::TableModel::Column c;
        c.field = QString::fromLatin1(mezo);
        c.title = QString::fromUtf8(cim);
        oszlopok << c;
    }
    m_hangmodell->setColumns(oszlopok);
    m_hangok = new QTableView(w);
    m_hangok->setObjectName(QStringLiteral("hangok"));
    m_hangok->setModel(m_hangmodell);
    // With single row selection, the current row is always the one whose file is edited below.
    m_hangok->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_hangok->setSelectionMode(QAbstractItemView::SingleSelection);
    m_hangok->horizontalHeader()->setStretchLastSection(true);
    fo->addWidget(m_hangok, 1);

    auto* sor = new QHBoxLayout;
    m_hangfajl = new QLineEdit(w);
    m_hangfajl->setObjectName(QStringLiteral("hangfajl"));
    // Typed input is limited to 60 characters.
    m_hangfajl->setMaxLength(60);
    auto* tallozas = gomb(QStringLiteral("..."), QStringLiteral("hangfajl_tallozas"), w);
    sor->addWidget(new QLabel(QStringLiteral("Hangfájl:"), w));
    sor->addWidget(m_hangfajl, 1);
    sor->addWidget(tallozas);
    fo->addLayout(sor);

    connect(m_hang_ki, &QRadioButton::clicked, this, [this] { hangjelzesValasztas(false); });
    connect(m_hang_be, &QRadioButton::clicked, this, [this] { hangjelzesValasztas(true); });
    // The file field follows the current row, whether it changes by mouse or by keyboard.
    connect(m_hangok->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &BeallitasAblak::hangsorValtozott);
    // The file name is written when the user presses Enter or leaves the field, but only if it
    // differs from the stored one.
    connect(m_hangfajl, &QLineEdit::editingFinished, this, &BeallitasAblak::hangfajlElhagyasa);
    connect(tallozas, &QPushButton::clicked, this, &BeallitasAblak::hangfajlTallozas);
    return w;
}

QWidget* BeallitasAblak::szamlaLap()
{
    auto* w = new QWidget(this);
    auto* form = new QFormLayout(w);
    for (const Mezo& m : regisztracioMezok(RegisztracioLap::Szamla)) {
        const QString oszlop = m.oszlopnev();
        // The FADSZOVEG row gets a "< alap" button at its end, which fills in the default text
        // from the logic.
        if (oszlop == QLatin1String("FADSZOVEG")) {
            auto* alap = gomb(QStringLiteral("< alap"), QStringLiteral("fad_alap"), w);
            m_mezok.sor(form, m, w, nullptr, alap);
            connect(alap, &QPushButton::clicked, this, &BeallitasAblak::fadAlap);
        } else if (oszlop == QLatin1String("szoveg10")) {
            // The zero-rate VAT key cannot be typed; it changes only through the picker button
            // beside it, after the key is stored.
            auto* kulcs = new QLineEdit(w);
            kulcs->setReadOnly(true);
            auto* valaszt = gomb(QStringLiteral("->"), QStringLiteral("nullkulcs_valasztas"), w);
            m_mezok.sor(form, m, w, kulcs, valaszt);
            connect(valaszt, &QPushButton::clicked, this, &BeallitasAblak::nullkulcsValasztas);
        } else {
            m_mezok.sor(form, m, w);
        }
    }
    return w;
}

QWidget* BeallitasAblak::egyebLap()
{
    auto* w = new QWidget(this);
    auto* form = new QFormLayout(w);
    for (const Mezo& m : regisztracioMezok(RegisztracioLap::Egyeb)) {
        if (m.oszlopnev() == QLatin1String("szoveg9")) {
            // The szoveg9 field is edited with a combo box of three report systems instead of a
            // line edit.
            auto* rendszer = new QComboBox(w);
            rendszer->addItems({QStringLiteral("QURPT Quickreport"),
                                QStringLiteral("FARPT Fastreport "),
                                QStringLiteral("FORPT Fortress Report")});
            // The combo box is passed in as the row's editor, so m_mezok fills and reads it like
            // the other fields.
            m_mezok.sor(form, m, w, rendszer);
        } else {
            m_mezok.sor(form, m, w);
        }
    }
    return w;
}

} // namespace shell
