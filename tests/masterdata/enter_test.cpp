#include "masterdata/Torzsleirok.h"
#include "masterdata/windows/BeviteliAblak.h"
#include "masterdata/windows/KatalogusAblak.h"
#include "masterdata/windows/KezeloOszlop.h"
#include "masterdata/windows/KodlistaBevitel.h"
#include "masterdata/windows/SzerkesztoPanel.h"
#include "support/ModalValasz.h"
#include "TorzsAblakTeszt.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <functional>

using namespace masterdata;
using namespace masterdata::windows;

namespace {

constexpr auto kDatum = "2026.01.02.";
const QStringList kDatumok = {"GYARTASIEV", "MUSZAK_LEJ", "ZOLD_LEJAR", "OLAJCS_DAT"};

// What a field typed into holds afterwards, and what its column stores.
struct Gepeles {
    QString oszlop;
    QString szoveg;
};

QString tartalom(QWidget* w)
{
    if (auto* e = qobject_cast<QLineEdit*>(w))
        return e->text();
    if (auto* c = qobject_cast<QComboBox*>(w))
        return c->currentText();
    return {};
}

// Walks the dialog's fields the way a user fills them in: in each text field "1" (a date
// in a date field) and one Enter; a button is passed by Tab. Stops at OK. Each Enter must
// leave the dialog open, the text shown in its field and the focus on the next control.
QList<Gepeles> mindenMezobeEnter(BeviteliAblak* d, QStringList* hibak)
{
    QList<Gepeles> gepelt;
    for (int lepes = 0; lepes < 100; ++lepes) {
        QWidget* w = d->focusWidget();
        if (w && qobject_cast<QComboBox*>(w->parentWidget()))
            w = w->parentWidget();
        if (!w) {
            *hibak << QStringLiteral("nincs fókusz");
            break;
        }
        if (w == d->okGomb())
            return gepelt;
        if (qobject_cast<QPushButton*>(w) || qobject_cast<QPlainTextEdit*>(w)) {
            QTest::keyClick(w, Qt::Key_Tab);
            continue;
        }
        auto* e = qobject_cast<QLineEdit*>(w);
        if (auto* c = qobject_cast<QComboBox*>(w))
            e = c->lineEdit();
        QString szoveg;
        if (e && !e->isReadOnly()) {
            szoveg = kDatumok.contains(w->objectName()) ? QString::fromLatin1(kDatum)
                                                         : QStringLiteral("1");
            e->clear();
            QTest::keyClicks(e, szoveg);
            // A list completes the typed text from its entries; what it shows is kept.
            szoveg = tartalom(w);
        }
        QTest::keyClick(w, Qt::Key_Return);
        if (!d->isVisible()) {
            *hibak << w->objectName() + QStringLiteral(": bezárta az ablakot");
            return gepelt;
        }
        if (!szoveg.isEmpty()) {
            if (tartalom(w) != szoveg)
                *hibak << w->objectName() + QStringLiteral(": elveszett: ") + tartalom(w);
            gepelt << Gepeles{w->objectName(), szoveg};
        }
        if (d->focusWidget() == w)
            *hibak << w->objectName() + QStringLiteral(": nem lépett tovább");
    }
    *hibak << QStringLiteral("nem ért az OK gombig");
    return gepelt;
}

} // namespace

class EnterTest : public TorzsAblakTeszt {
protected:
    void adatok() override
    {
        db.exec("INSERT INTO cikktorzs (KOD, NEV, AFA, TIPUS) VALUES ('00121', 'Olajszűrő', "
                "'27', 'A')");
        db.exec("INSERT INTO auto (KOD, NEV, GYARTASIEV) VALUES ('ABC123', 'Astra', "
                "'2010-05-06')");
    }
};

// Enter in a field of an entry dialog moves on and keeps what was typed; only OK saves, and
// it saves every field as typed.
TEST_F(EnterTest, enter_in_each_field_of_each_entry_dialog_moves_on_and_loses_nothing)
{
    struct Eset {
        const char* nev;
        std::function<void()> nyit;
        std::function<QVariantMap()> sor;
    };
    KatalogusAblak& katalogus = ablakok->katalogus();
    const auto aktualis = [this](Torzs t) { return [this, t] { return ablak(t).kurzor().sor(); }; };
    const Eset esetek[] = {
        {"ügyfél", [&] { ablak(Torzs::Ugyfelek).uj(); }, aktualis(Torzs::Ugyfelek)},
        {"szállító", [&] { ablak(Torzs::Eladok).uj(); }, aktualis(Torzs::Eladok)},
        {"új jármű", [&] { ablak(Torzs::Autok).uj(); }, aktualis(Torzs::Autok)},
        {"jármű javítása", [&] { ablak(Torzs::Autok).javitas(); }, aktualis(Torzs::Autok)},
        {"anyag", [&] { katalogus.uj(); }, aktualis(Torzs::Cikktorzs)},
        {"munka", [&] { katalogus.munkaUj(); }, [&] { return katalogus.munkak().sor(); }},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.nev);
        QStringList hibak;
        QList<Gepeles> gepelt;
        modalValasz([&] {
            auto* d = qobject_cast<BeviteliAblak*>(QApplication::activeModalWidget());
            ASSERT_NE(d, nullptr);
            gepelt = mindenMezobeEnter(d, &hibak);
            if (d->isVisible())
                d->okGomb()->click();
        });

        e.nyit();

        EXPECT_EQ(hibak, QStringList{});
        EXPECT_GT(gepelt.size(), 5);
        const QVariantMap tarolt = e.sor();
        for (const Gepeles& g : gepelt) {
            QVariant v;
            for (auto it = tarolt.begin(); it != tarolt.end(); ++it) {
                if (it.key().compare(g.oszlop, Qt::CaseInsensitive) == 0)
                    v = it.value();
            }
            const QString mentett = v.typeId() == QMetaType::QDate
                                        ? v.toDate().toString(QStringLiteral("yyyy.MM.dd."))
                                        : v.toString();
            EXPECT_EQ(mentett, g.szoveg) << g.oszlop.toStdString();
        }
    }
}

// In a register window Enter in a text field (the filter, the memo, the panel's fields)
// presses no button: the window stays open, no row is added or removed and the text stays.
// The search boxes are left out: Enter there searches, and a miss empties them by rule.
TEST_F(EnterTest, enter_in_a_register_windows_fields_presses_no_button)
{
    for (const TorzsSor& t : torzsTabla()) {
        RegisterAblak& a = ablak(t.torzs);
        SCOPED_TRACE(a.objectName().toStdString());
        QStringList hibak;
        int sorokElotte = -1;
        int sorokUtana = -1;
        modalValasz([&] {
            const auto tablaSorok = [&] {
                return db.scalar(QStringLiteral("SELECT COUNT(*) FROM %1")
                                     .arg(a.kurzor().leiro().tabla))
                    .toInt();
            };
            sorokElotte = tablaSorok();
            // Javítás shows the edit panel of the registers that have one.
            if (a.panel())
                a.javitas();
            QList<QWidget*> mezok;
            for (QWidget* w : a.findChildren<QWidget*>()) {
                const bool szoveges =
                    qobject_cast<QLineEdit*>(w) || qobject_cast<QPlainTextEdit*>(w);
                if (szoveges && w->isVisible() && w->isEnabled()
                    && !qobject_cast<QComboBox*>(w->parentWidget())
                    && !w->objectName().endsWith(QStringLiteral("betuk")))
                    mezok << w;
            }
            for (QWidget* w : mezok) {
                if (!a.isVisible())
                    break;
                // A panel hidden by the Enter that saved it, a memo with no row to show.
                if (!w->isVisible() || !w->isEnabled())
                    continue;
                w->setFocus();
                if (auto* e = qobject_cast<QLineEdit*>(w))
                    e->clear();
                QTest::keyClicks(w, "zq");
                QTest::keyClick(w, Qt::Key_Return);
                const QString szoveg = qobject_cast<QLineEdit*>(w)
                                           ? qobject_cast<QLineEdit*>(w)->text()
                                           : qobject_cast<QPlainTextEdit*>(w)->toPlainText();
                if (!a.isVisible())
                    hibak << w->objectName() + QStringLiteral(": bezárta az ablakot");
                else if (!szoveg.contains(QStringLiteral("zq")) && w->isVisible())
                    hibak << w->objectName() + QStringLiteral(": elveszett");
            }
            sorokUtana = tablaSorok();
            if (a.isVisible())
                a.kezelo()->megse->click();
        });

        a.megnyitas();

        EXPECT_EQ(hibak, QStringList{});
        EXPECT_EQ(sorokUtana, sorokElotte);
    }
}
