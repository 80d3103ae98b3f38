/*
 * Builds the main window's menu bar from a fixed table and keeps exactly one QAction per key, so a
 * menu entry and any button asking for the same key share one action. The constructor walks the
 * table in order. It creates each top-level menu and sub-menu the first time its caption appears
 * and fetches each entry's action through action(). action() creates actions disabled and records
 * them by key. bekot() later attaches an operation to a key's action and enables it, so until then
 * the entry cannot fire. Because action() returns an existing action unchanged, the first caption
 * given for a key is the one it keeps.
 */
#include "app/windows/FooldalMenu.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace app {

namespace {

// One row of the menu table: the top-level caption, an optional sub-menu caption, the entry's
// caption and the key its action is stored and bound under.
struct Pont {
    const char* menu;    // top-level menu caption
    const char* almenu;  // sub-menu caption or nullptr
    const char* felirat; // entry caption; nullptr = separator
    // The key later passed to action() and bekot(); it is read with fromLatin1, while all captions
    // are read as UTF-8.
    const char* kulcs;
};

// Captions exactly as the users know them, in their order.
const Pont kPontok[] = {
    {"NAV export", nullptr, "Adóhatósági ellenőrzési adatszolgáltatás", "Tfnav_export_krento"},
    {"NAV export", nullptr,
     "Havi adatszolgáltatás PTGSZLAH adatlap segítségével  ( ANYK NAV modul számára )",
     "Tfnav_ptgszlah_export"},
    {"&Alapadatok", nullptr, "&Vásárló Ügyfelek", "Tfugyfelek"},
    {"&Alapadatok", nullptr, "Eladó ügyfelek", "Teladok"},
    {"&Alapadatok", nullptr, "Autók", "JarmuAblak"},
    {"&Alapadatok", nullptr, "&Cikktörzs,föraktár készlet", "KatalogusAblak"},
    {"&Alapadatok", nullptr, "&Naptár", "NaptarAblak"},
    {"&Alapadatok", nullptr, "&Települések", "TFvarosok"},
    {"&Alapadatok", nullptr, "&ITJ SZTJ VTSZ számok", "TFitjsztj"},
    {"&Alapadatok", nullptr, "Tipusok és megnevezéseik", "Ttipusok"},
    {"&Alapadatok", nullptr, "Gyártmányok", "Tgyartok"},
    {"&Alapadatok", nullptr, "Szinkódok", "Tszinkodok"},
    {"&Alapadatok", nullptr, "Dolgozók", "Tdolgozok"},
    {"&Alapadatok", nullptr, "Számla szövegek", "Tszamlaszovegek"},
    {"&Alapadatok", nullptr, "0%-os ÁFa kulcsok", "TFafakulcsok"},
    {"&Alapadatok", nullptr, "Országok", "Tforszagok"},
    {"Forgalmazás", nullptr, "Bevételezés - Saját vásárlás", "TBevetelek"},
    {"Forgalmazás", nullptr, "Anyagkiadás - eladás számlával", "TEladasok"},
    {"Forgalmazás", nullptr, "Anyagkiadás szállitólevéllel", "Tszallitok"},
    {"Forgalmazás", nullptr, "Ajánlatadás ", "Tajanlatok"},
    {"Forgalmazás", nullptr, "Főraktár anyagkarton ", "TForakkarton"},
    {"Munkalapok", nullptr, "Munkalapok karbantartása", "Tmunkalapok"},
    {"Munkalapok", nullptr, "Adott időintervallumban kiállított munkalapok listája",
     "Tmunkalapoknyom"},
    {"Munkalapok", nullptr, "Adott időintevallumban, egy dolgozó munklapjai ",
     "Tdolgelszamolasnyom"},
    {"Munkalapok", nullptr, "Adott időintervallumban egy anyag forgalma", "Tforgalomkartonnyom"},
    {"Listák", nullptr, "Pillanatnyi készlet listája  beszerzési  áron", "Trakkeszletlist"},
    {"Listák", nullptr, "Pillanatnyi készlet listája  eladási áron", "Trakkeszletlisteladar"},
    {"Listák", "Bizonylatlisták", "Kiállitott számlák listája ( teljesités dátuma szerint )",
     "Tfpszamlaknyom"},
    {"Listák", "Bizonylatlisták", "Kiállitott bevételezések listája", "Tfpbeveteleknyom"},
    {"Listák", "Bizonylatlisták", "Kiállitott ajánlatok listája", "Tfpajanlatoknyom"},
    {"Listák", "Bizonylatlisták", "KIállított szállítólevelek listája", "Tfpszallitoknyom"},
    {"Listák", "Elszámolások", "Dolgozók elszámolása számlák alapján", "Tdolgelszamolas_mktet"},
    {"Listák", "Elszámolások", "Dolgozók elszámoltatása szállitók alapján",
     "Tdolgelszamolas_szktet"},
    {"Listák", "Elszámolások", "Dolgozók elszámoltatása ajánlat alapján",
     "Tdolgelszamolas_ajtet"},
    {"Listák", nullptr, "Lejárt zöldkártyájú autók listája", "Tlejart_zoldkartya"},
    {"Listák", nullptr, "Lejárt műszaki vizsgájú autók listája", "Tlejart_muszaki"},
    {"Listák", nullptr, "Egy autó számlái", "Tfpszamlaknyom_egyauto"},
    {"Listák", nullptr, "Egy autó számlázott tételei", "Tfpszamlaknyom_egyauto_teteles"},
    {"Listák", nullptr, "Adott napra kivételezett anyagok", "Tegydolg_anyagai"},
    {"Listák", nullptr, "Egy dolgozó munkaóra összesítése ( dátumtól, -ig )",
     "Tegydolg_elfoglaltsaga"},
    {"&Tecnikai programok", nullptr, "&Regisztráció és a program müködésének beállitása",
     "BeallitasAblak"},
    {"&Tecnikai programok", nullptr, "Föraktár készletek ellenörzése", "keszlet_ellenorzes"},
    {"&Tecnikai programok", nullptr, "Évzárás - évnyitás ", "evzaras"},
    {"&Tecnikai programok", "Törlések", "Bizonylatok kitörlése", "bizonylatok_torlese"},
    {"&Tecnikai programok", "Törlések", "Törzsadatok törlése", "torzsadatok_torlese"},
    {"&Tecnikai programok", "Törlések", "Cikktörzs készlet nullázása", "keszlet_nullazas"},
    {"&Tecnikai programok", nullptr,
     "Ügyfelek címadatainak feltöltése a NAV export cím adatmezőbe", "cim_feltoltes"},
    {"&Tecnikai programok", nullptr, "Database desktop", "TablaBongeszoAblak"},
    {"&Tecnikai programok", nullptr, "Egyedi formai beállitások törlése ( alaphelyzetbe)",
     "design_alapba"},
    {"&Tecnikai programok", nullptr, "Pillanatnyi készlet bevezetése a nyitóba",
     "nyito_keszlet"},
    {"&Tecnikai programok", nullptr, "Szerkezet módositások", "szerkezet_modositasok"},
    {"&Tecnikai programok", nullptr, "Rendszámok bevezetése az eladási tételekben",
     "rendszamok_bevezetese"},
    {"&Tecnikai programok", nullptr, "Dolgozó kódok bevezetése a munkalap tételekbe",
     "dolgozokodok_bevezetese"},
    {"Mentes", nullptr, "Mentés lemezre (mdp)", "MentesAblak"},
    {"Mentes", nullptr, "Betöltés lemezről (mdp)", "VisszatoltesAblak"},
};

} // namespace

// The bar is the QObject parent, and actions are parented to m_szulo (the same bar), so this
// object and every action it makes are destroyed with the menu bar.
FooldalMenu::FooldalMenu(QMenuBar* bar) : QObject(bar), m_szulo(bar)
{
    // Caption-to-menu maps let table rows of one menu share a single QMenu; menus appear on the
    // bar in order of first appearance, here "NAV export" first, then "&Alapadatok".
    QHash<QString, QMenu*> menuk;
    QHash<QString, QMenu*> almenuk;
    for (const Pont& p : kPontok) {
        const QString menuNev = QString::fromUtf8(p.menu);
        // operator[] inserts a null pointer for an unseen caption and the reference then fills
        // that slot, so lookup and insertion cost one hash access.
        QMenu*& menu = menuk[menuNev];
        if (!menu)
            menu = bar->addMenu(menuNev);
        QMenu* cel = menu;
        if (p.almenu) {
            // Sub-menus are keyed by "menu/sub-menu", so the same sub-menu caption under two
            // different menus gives two separate sub-menus.
            const QString kulcs = menuNev + u'/' + QString::fromUtf8(p.almenu);
            QMenu*& al = almenuk[kulcs];
            if (!al)
                al = menu->addMenu(QString::fromUtf8(p.almenu));
            cel = al;
        }
        // A key repeated in the table would get the same action placed in a second spot, still
        // carrying the caption of its first row.
        QAction* a = action(QString::fromLatin1(p.kulcs), QString::fromUtf8(p.felirat));
        cel->addAction(a);
    }
    // The exit entry goes straight onto the bar after every menu; like the table entries it stays
    // disabled until "vege" is bound with bekot().
    QAction* vege = action(QStringLiteral("vege"), QStringLiteral("&Vége"));
    vege->setShortcut(QKeySequence(Qt::Key_Escape));
    // With WindowShortcut, Escape triggers the action only while the window holding the bar is
    // active.
    vege->setShortcutContext(Qt::WindowShortcut);
    bar->addAction(vege);
}

// Looks up the key first; a new key gets an action that starts disabled, so nothing can trigger it
// before bekot(). The caption is used only at creation, so calling with the default empty caption
// for a new key yields an action without text.
QAction* FooldalMenu::action(const QString& kulcs, const QString& felirat)
{
    if (QAction* a = m_actions.value(kulcs))
        return a;
    // Ownership lies with m_szulo; m_actions holds only non-owning pointers.
    auto* a = new QAction(felirat, m_szulo);
    a->setEnabled(false);
    m_actions.insert(kulcs, a);
    return a;
}

// An unknown key still works here: action() creates a free-standing, captionless action for it,
// which is then bound and enabled.
void FooldalMenu::bekot(const QString& kulcs, std::function<void()> muvelet)
{
    QAction* a = action(kulcs);
    // Dropping this action's connections to this object makes a second bekot() on the same key
    // replace the operation instead of running both; connections to other receivers are kept.
    a->disconnect(this);
    // The lambda holds its own copy of the std::function; with this as context object, the
    // connection ends when this object is destroyed.
    connect(a, &QAction::triggered, this, [muvelet]() { muvelet(); });
    a->setEnabled(true);
}

} // namespace app
