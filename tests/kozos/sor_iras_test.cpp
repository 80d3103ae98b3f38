#include "kozos/SorIras.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace {

// Two databases open side by side in one run: one made by an older version with a narrow
// payment mode, one of today's width.
class SorIrasTest : public ::testing::Test {
protected:
    SorIrasTest()
    {
        regi.db().exec("ALTER TABLE mszkifej MODIFY FIZMOD varchar(10) DEFAULT NULL");
        uj.db().exec("ALTER TABLE mszkifej MODIFY FIZMOD varchar(15) DEFAULT NULL");
    }

    TestDatabase regi;
    TestDatabase uj;
};

TEST_F(SorIrasTest, widths_follow_the_database_and_its_schema_as_they_are_now)
{
    struct Lepes {
        const char* nev;
        TestDatabase* t;
        const char* elotte; // statement run on that database first, or none
        int szelesseg;
    };
    const Lepes lepesek[] = {
        {"older database", &regi, nullptr, 10},
        {"newer database after the older one", &uj, nullptr, 15},
        {"older database again", &regi, nullptr, 10},
        {"older database after its upgrade",
         &regi, "ALTER TABLE mszkifej MODIFY FIZMOD varchar(15) DEFAULT NULL", 15},
        {"newer database narrowed", &uj,
         "ALTER TABLE mszkifej MODIFY FIZMOD varchar(12) DEFAULT NULL", 12},
    };
    const QString fizmod = QStringLiteral("Halaszt.Kp."); // 11 characters

    for (const Lepes& l : lepesek) {
        SCOPED_TRACE(l.nev);
        if (l.elotte)
            l.t->db().exec(QString::fromLatin1(l.elotte));
        kozos::SorIras fejek(l.t->db(), QStringLiteral("mszkifej"));

        EXPECT_EQ(fejek.hossz(QStringLiteral("FIZMOD")), l.szelesseg);
        EXPECT_EQ(fejek.tulHosszuOszlop({{QStringLiteral("FIZMOD"), fizmod}}),
                  l.szelesseg < fizmod.size() ? QStringLiteral("FIZMOD") : QString());
    }
}

} // namespace
