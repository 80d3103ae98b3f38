#include "invoicing/windows/PdfNaploAblak.h"
#include "kozos/Beallitasok.h"
#include "support/CsonkaFelirat.h"
#include "support/ScriptedMessages.h"
#include "support/TestDatabase.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTableView>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using invoicing::windows::PdfNaploAblak;

inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace {

QPushButton* gomb(QWidget& w, const QString& felirat)
{
    for (auto* g : w.findChildren<QPushButton*>())
        if (g->text() == felirat)
            return g;
    return nullptr;
}

} // namespace

TEST(PdfNaploAblak, KeresettBejegyzestANevezettMegjelenitoNyitjaMegAMentettUtonIs)
{
    TestDatabase t;
    for (const char* kod : {"2024-00001BSZ.pdf", "2024-00002DEV.pdf", "2024-00002BSZ.pdf"})
        t.db().exec(QStringLiteral("INSERT INTO pdf_naplo (kod, kategoria, pdf_nev, pdf_nev_t, "
                                   "brutto_ertek) VALUES (?, 'szamla', ?, ?, 12345.5)"),
                    {QString::fromLatin1(kod), QString::fromLatin1(kod),
                     QStringLiteral("/munka/szám lák/") + QString::fromLatin1(kod)});
    // "Elmentés" writes user.conf into the current directory
    QTemporaryDir mappa;
    const QString regi = QDir::currentPath();
    QDir::setCurrent(mappa.path());
    ScriptedMessages uzenetek;
    kozos::Beallitasok b;
    b.pdf_megjelenito = QStringLiteral("/opt/olvaso");

    PdfNaploAblak ablak(t.db(), b);
    QStringList inditott;
    ablak.setIndito([&](const QString& p, const QStringList& a) {
        inditott << p + u'|' + a.join(u'#');
        return true;
    });
    auto* racs = ablak.findChild<QTableView*>(QStringLiteral("DBGrid1"));
    ASSERT_TRUE(racs);
    EXPECT_EQ(racs->model()->rowCount(), 3);
    EXPECT_EQ(racs->model()->index(0, 4).data().toString(), QStringLiteral("12 345,50"));

    ablak.findChild<QLineEdit*>(QStringLiteral("betuk"))->setText(QStringLiteral("2024-00002"));
    gomb(ablak, QStringLiteral("Keresd"))->click();
    EXPECT_EQ(ablak.aktualisSor(), 1);
    // nothing found: the cursor stays
    ablak.findChild<QLineEdit*>(QStringLiteral("betuk"))->setText(QStringLiteral("2030"));
    gomb(ablak, QStringLiteral("Keresd"))->click();
    EXPECT_EQ(ablak.aktualisSor(), 1);

    gomb(ablak, QStringLiteral("Megtekintés (külső)"))->click();
    ablak.findChild<QLineEdit*>(QStringLiteral("Filepdf"))->setText(QStringLiteral("/usr/bin/uj olvaso"));
    gomb(ablak, QStringLiteral("Elmentés"))->click();
    gomb(ablak, QStringLiteral("Megtekintés (külső)"))->click();
    EXPECT_EQ(inditott, (QStringList{QStringLiteral("/opt/olvaso|/munka/szám lák/2024-00002DEV.pdf"),
                                     QStringLiteral("/usr/bin/uj olvaso|/munka/szám lák/2024-00002DEV.pdf")}));
    EXPECT_EQ(b.pdf_megjelenito, QStringLiteral("/usr/bin/uj olvaso"));
    QFile conf(QStringLiteral("user.conf"));
    EXPECT_TRUE(conf.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(conf.readAll()).trimmed(), QStringLiteral("/usr/bin/uj olvaso"));
    EXPECT_TRUE(uzenetek.texts().isEmpty());
    QDir::setCurrent(regi);
}

TEST(PdfNaploAblak, AzOszlopfeliratokEgeszbenLatszanak)
{
    TestDatabase t;
    kozos::Beallitasok b;
    const QFont eredeti = QApplication::font();
    const auto visszaallitas = qScopeGuard([&eredeti] { QApplication::setFont(eredeti); });
    QFont nagyobb = eredeti;
    nagyobb.setPointSizeF(11);
    for (const QFont& betu : {eredeti, nagyobb}) {
        QApplication::setFont(betu);
        PdfNaploAblak ablak(t.db(), b);
        ablak.show();
        auto* racs = ablak.findChild<QTableView*>(QStringLiteral("DBGrid1"));
        ASSERT_NE(racs, nullptr);
        EXPECT_EQ(csonkaFeliratok(*racs), QStringList()) << betu.pointSizeF();
    }
}

TEST(PdfNaploAblak, ElindithatatlanMegjelenitoHelyettAzAsztalAlapertelmezettjeNyitMegSzolva)
{
    TestDatabase t;
    t.db().exec(QStringLiteral("INSERT INTO pdf_naplo (kod, kategoria, pdf_nev, pdf_nev_t) "
                               "VALUES ('2024-00001BSZ.pdf', 'szamla', '2024-00001BSZ.pdf', "
                               "'/munka/szamlak/2024-00001BSZ.pdf')"));
    QTemporaryDir mappa;
    ScriptedMessages uzenetek;
    kozos::Beallitasok b;
    b.pdf_megjelenito = mappa.filePath(QStringLiteral("nincs ilyen/olvaso"));
    const QString pdf = QStringLiteral("/munka/szamlak/2024-00001BSZ.pdf");
    const QString nemIndul = QString::fromUtf8(invoicing::PdfNaplo::kNemIndul)
                             + b.pdf_megjelenito + u'\r';
    struct Eset {
        bool alapMegnyit;
        QString uzenet;
    };
    const Eset esetek[] = {
        {true, nemIndul + QString::fromUtf8(invoicing::PdfNaplo::kAlapMegjelenito)},
        {false, nemIndul + QString::fromUtf8(invoicing::PdfNaplo::kAlapSem) + pdf}};
    for (const Eset& e : esetek) {
        PdfNaploAblak ablak(t.db(), b);
        QStringList megnyitott;
        ablak.setAlapMegnyito([&](const QString& ut) {
            megnyitott << ut;
            return e.alapMegnyit;
        });
        uzenetek.clear();

        gomb(ablak, QStringLiteral("Megtekintés (külső)"))->click();

        EXPECT_EQ(megnyitott, QStringList{pdf});
        EXPECT_EQ(uzenetek.texts(), QStringList{e.uzenet});
    }
}
