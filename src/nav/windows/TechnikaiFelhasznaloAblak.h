#pragma once

#include "platform/db/Connection.h"
#include "nav/KapcsolatTeszt.h"
#include "nav/NavOnlineKliens.h"
#include "nav/TechnikaiFelhasznalo.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace kozos {
struct Beallitasok;
}

namespace nav {

/// Settings of the technical user and its connection test. The password and the two keys sit
/// in password fields: they are never shown back in clear.
class TechnikaiFelhasznaloAblak : public QDialog {
    Q_OBJECT
public:
    TechnikaiFelhasznaloAblak(platform::db::Connection& db, const kozos::Beallitasok& beallitasok,
                               KliensBeallitasok kb = {}, QWidget* parent = nullptr);
    ~TechnikaiFelhasznaloAblak() override;

    /// Opens the window modally and frees it afterwards.
    static void megnyitas(QWidget* parent, platform::db::Connection& db,
                          const kozos::Beallitasok& beallitasok);

    void adatokMentese();
    void adatokBeolvasasa();
    void kapcsolatTeszt();
    void bezaras();

    /// The picture after the last test.
    KapcsolatTesztEredmeny::Kep eredmenyKep() const { return m_kep; }

private:
    void kezdoAllapot();
    void epit();
    Hitelesito mezok() const;
    void kitolt(const Hitelesito& h);
    bool betolt();
    void kep(KapcsolatTesztEredmeny::Kep k);

    platform::db::Connection& m_db;
    const kozos::Beallitasok& m_b;
    KliensBeallitasok m_kb;
    KapcsolatTesztEredmeny::Kep m_kep = KapcsolatTesztEredmeny::Kep::Marad;

    QLineEdit* m_felh = nullptr;
    QLineEdit* m_jelszo = nullptr;
    QLineEdit* m_cserekulcs = nullptr;
    QLineEdit* m_alairokulcs = nullptr;
    QLineEdit* m_softwareid = nullptr;
    QLineEdit* m_vevoadoszam = nullptr;
    QLabel* m_eredmeny = nullptr;
    QPlainTextEdit* m_memo = nullptr;
};

} // namespace nav
