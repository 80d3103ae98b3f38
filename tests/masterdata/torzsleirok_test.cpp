#include "masterdata/Kurzor.h"
#include "masterdata/Torzsleirok.h"
#include "support/TestDatabase.h"
#include "TorzsAdatok.h"

#include <QSet>

#include <gtest/gtest.h>

using namespace masterdata;

namespace {

// Every column a register's descriptions name, each with what names it.
QList<std::pair<QString, QString>> nevezettOszlopok(const Leiro& l, const AblakLeiro& a)
{
    QList<std::pair<QString, QString>> out{{l.kodOszlop, "kodOszlop"},
                                           {l.nevOszlop, "nevOszlop"},
                                           {l.kulcs, "kulcs"}};
    for (const QString& o : l.rendezesek)
        out.append({o, "rendezesek"});
    if (!l.kezdoRendezes.isEmpty())
        out.append({l.kezdoRendezes, "kezdoRendezes"});
    for (const GepelesiLepes& g : l.gepelesiLepesek())
        out.append({g.oszlop, "gepeles"});
    for (const SzuroMezo& m : l.szuroMezok)
        out.append({m.oszlop, "szuroMezok " + m.felirat});
    if (!l.kezdoSzuroOszlop.isEmpty())
        out.append({l.kezdoSzuroOszlop, "kezdoSzuroOszlop"});
    for (const RacsOszlop& r : l.racs)
        out.append({r.mezo, "racs " + r.cim});
    for (const QString& o : l.irhatoOszlopok)
        out.append({o, "irhatoOszlopok"});
    for (auto it = l.mezoFeliratok.begin(); it != l.mezoFeliratok.end(); ++it)
        out.append({it.key(), "mezoFeliratok " + it.value()});
    if (!a.memoOszlop.isEmpty())
        out.append({a.memoOszlop, "memoOszlop"});
    for (const PanelMezo& m : a.panel)
        out.append({m.oszlop, "panel " + m.felirat});
    for (const RacsOszlop& r : a.xlsOszlopok)
        out.append({r.mezo, "xlsOszlopok " + r.cim});
    return out;
}

} // namespace

class TorzsleirokTest : public ::testing::Test {
protected:
    void SetUp() override { t.upgrade(); }

    TestDatabase t;
    platform::db::Connection& db = t.db();
};

// A row that misspells a column, or lets its window edit a column the register refuses to
// write, fails here rather than in front of the user.
TEST_F(TorzsleirokTest, each_register_names_columns_of_its_view_and_its_window_edits_writable_ones)
{
    QSet<QString> osztalyok;
    for (const TorzsSor& sor : torzsTabla()) {
        const Leiro l = torzsLeiro(sor.torzs);
        const AblakLeiro a = ablakLeiro(sor.torzs);
        SCOPED_TRACE(sor.osztaly);
        // One row, so that the view reads its computed columns too.
        db.exec(QString("INSERT INTO %1 (%2, %3) VALUES ('T1', 'Teszt')")
                    .arg(l.tabla, l.kodOszlop, l.nevOszlop));
        Kurzor k(db, l);
        const QStringList nezet = k.blokk(0, 1).columns();
        ASSERT_FALSE(nezet.isEmpty()) << "no row in view";

        for (const auto& [oszlop, hol] : nevezettOszlopok(l, a))
            EXPECT_TRUE(nezet.contains(oszlop, Qt::CaseInsensitive))
                << qPrintable(oszlop + " (" + hol + ")");
        for (const PanelMezo& m : a.panel)
            EXPECT_TRUE(l.irhatoOszlopok.contains(m.oszlop, Qt::CaseInsensitive))
                << qPrintable(m.oszlop);
        if (!a.memoOszlop.isEmpty()) {
            EXPECT_TRUE(l.irhatoOszlopok.contains(a.memoOszlop, Qt::CaseInsensitive));
        }
        EXPECT_EQ(a.osztaly, QString::fromLatin1(sor.osztaly));
        EXPECT_FALSE(a.cim.trimmed().isEmpty());
        // The window's name is the main menu's key: two rows must not share one.
        EXPECT_FALSE(osztalyok.contains(a.osztaly));
        osztalyok.insert(a.osztaly);
    }
}
