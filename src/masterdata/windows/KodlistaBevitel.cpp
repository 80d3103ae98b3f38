/*
 * A frameless dialog that asks for a code and a name; it is reached only through the static
 * bekeres and beszuras, as its constructor is private. Cancelling by X, by Esc, or by Enter on X
 * writes the cancel mark into the code field and rejects. OK runs the caller's Ellenorzes and
 * accepts only when that returns an empty text. bekeres turns either outcome into an optional
 * pair, and beszuras builds the check and the insert from a Kurzor's code and name columns.
 */
#include "masterdata/windows/KodlistaBevitel.h"

#include "masterdata/Kurzor.h"
#include "masterdata/Valasz.h"
#include "masterdata/windows/AdatbazisMuvelet.h"
#include "platform/ui/Messages.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace masterdata::windows {

KodlistaBevitel::KodlistaBevitel(QWidget* lista, Ellenorzes ellenorzes)
    : QDialog(lista, Qt::Dialog | Qt::FramelessWindowHint), m_ellenorzes(std::move(ellenorzes))
{
    setObjectName(QStringLiteral("KodlistaBevitel"));
    Edkod = new QLineEdit(this);
    Ednev = new QLineEdit(this);
    Edkod->setObjectName(QStringLiteral("Edkod"));
    Ednev->setObjectName(QStringLiteral("Ednev"));
    X = new QPushButton(QStringLiteral("X"), this);
    OK = new QPushButton(QStringLiteral("OK"), this);
    for (QPushButton* b : {X, OK})
        b->setAutoDefault(false);
    auto* urlap = new QFormLayout(this);
    urlap->addRow(QStringLiteral("Kód"), Edkod);
    urlap->addRow(QStringLiteral("Megnevezés"), Ednev);
    auto* gombok = new QHBoxLayout;
    gombok->addStretch();
    gombok->addWidget(X);
    gombok->addWidget(OK);
    urlap->addRow(gombok);

    // Both edits are filtered so that Enter moves on instead of reaching keyPressEvent.
    Edkod->installEventFilter(this);
    Ednev->installEventFilter(this);
    connect(X, &QPushButton::clicked, this, &KodlistaBevitel::megszakitas);
    connect(OK, &QPushButton::clicked, this, &KodlistaBevitel::okKattintas);

    if (lista) {
        // Near the list's bottom left corner, but wholly inside it: placed 45 pixels above
        // the bottom edge it would hang out of the window, and off a small screen.
        adjustSize();
        const QRect g = lista->frameGeometry();
        const QRect belso = lista->geometry();
        // Example: a frame at top 100 and 400 high gives 455. With the inner rect ending at 489
        // and a dialog 120 high, the second bound is 360, so y is 360. The max then keeps the
        // dialog no higher than the inner top.
        const int y = std::min(g.top() + g.height() - 45, belso.bottom() + 1 - height() - 10);
        move(g.left() + 10, std::max(y, belso.top()));
    }
}

std::optional<KodlistaBevitel::KodNev> KodlistaBevitel::bekeres(QWidget* lista, const Ellenorzes& ellenorzes,
                                                  int kodHossz, int nevHossz)
{
    KodlistaBevitel d(lista, ellenorzes);
    // A length of 0 or less leaves the edit's own limit in place.
    if (kodHossz > 0)
        d.Edkod->setMaxLength(kodHossz);
    if (nevHossz > 0)
        d.Ednev->setMaxLength(nevHossz);
    d.Edkod->setFocus();
    // Typing "xxx" as the code counts as cancelling, as the cancel itself writes it.
    if (d.exec() != QDialog::Accepted || d.Edkod->text() == QLatin1String(Valasz::kMegszakitva))
        return std::nullopt;
    return KodNev{d.Edkod->text(), d.Ednev->text()};
}

bool KodlistaBevitel::beszuras(QWidget* lista, Kurzor& kurzor)
{
    const Leiro& l = kurzor.leiro();
    auto ertekek = [&l](const KodNev& kn) {
        return QVariantMap{{l.kodOszlop, kn.kod}, {l.nevOszlop, kn.nev}};
    };
    // The same map of code column and name column feeds both the check and the insert. Each length
    // limit is the column size the cursor reports.
    const std::optional<KodNev> kn = bekeres(
        lista, [&](const KodNev& k) { return kurzor.mentesiHiba(ertekek(k)); },
        kurzor.oszlopHossz(l.kodOszlop), kurzor.oszlopHossz(l.nevOszlop));
    // True only when the dialog was accepted and adatbazisMuvelet reports success for the insert.
    return kn && adatbazisMuvelet([&] { kurzor.beszur(ertekek(*kn)); });
}

void KodlistaBevitel::megszakitas()
{
    // bekeres tests for this mark after exec, so cancelling and typing the mark are treated alike.
    Edkod->setText(QString::fromLatin1(Valasz::kMegszakitva));
    reject();
}

void KodlistaBevitel::okKattintas()
{
    const KodNev kn{Edkod->text(), Ednev->text()};
    // A code equal to the cancel mark skips the check and accepts, and bekeres then returns empty.
    // A refused row keeps the dialog open with the focus on the code.
    if (kn.kod != QLatin1String(Valasz::kMegszakitva) && m_ellenorzes) {
        if (const QString hiba = m_ellenorzes(kn); !hiba.isEmpty()) {
            platform::ui::warning(hiba);
            Edkod->setFocus();
            return;
        }
    }
    accept();
}

// Enter moves from the code to the name and from the name to the OK button.
bool KodlistaBevitel::eventFilter(QObject* obj, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            (obj == Edkod ? static_cast<QWidget*>(Ednev) : OK)->setFocus();
            return true;
        }
    }
    return QDialog::eventFilter(obj, event);
}

void KodlistaBevitel::keyPressEvent(QKeyEvent* event)
{
    // Keys reach here only when no child took them. Returning without calling QDialog stops Enter
    // from pressing a default button and stops Esc from a plain reject that would leave no mark.
    switch (event->key()) {
    case Qt::Key_Escape:
        megszakitas();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (focusWidget() == OK)
            okKattintas();
        else if (focusWidget() == X)
            megszakitas();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

} // namespace masterdata::windows
