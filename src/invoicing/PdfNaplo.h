#pragma once

#include "platform/db/Connection.h"
#include "kozos/Beallitasok.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace invoicing {

/// The log of the invoice PDF files (`pdf_naplo`): finding an entry, the external viewer
/// and its saved path.
class PdfNaplo {
public:
    static constexpr auto kIrasiHiba = "Irási hiba. A PDF olvasó elérhetősége nincs elmentve.";

    static constexpr auto kNemIndul = "A PDF megjelenítő nem indítható el: ";
    static constexpr auto kAlapMegjelenito =
        "A dokumentum a rendszer alapértelmezett PDF megjelenítőjével nyílik meg.";
    static constexpr auto kAlapSem =
        "A rendszer alapértelmezett PDF megjelenítője sem nyitotta meg a dokumentumot:\r";
    static constexpr auto kNincsKivalasztva = "Nincs kiválasztott PDF dokumentum.";
    static constexpr auto kNemTalalhato =
        "A PDF dokumentum nem található ezen a számítógépen, ezért nem nyitható meg:\r";
    static constexpr auto kNemPdf =
        "A megadott fájl nem PDF dokumentum, ezért nem nyitható meg:\r";

    /// Starts a program with its arguments, without a shell; false when it cannot start.
    using Indito = std::function<bool(const QString& program, const QStringList& argumentumok)>;
    /// Opens a file in the desktop's default viewer; false when it cannot.
    using Megnyito = std::function<bool(const QString& utvonal)>;

    /// `beallitasFajl` is "user.conf" of the current directory unless a test says otherwise.
    PdfNaplo(platform::db::Connection& db, kozos::Beallitasok& b,
             QString beallitasFajl = QStringLiteral("user.conf"));

    /// Every entry in the table's stored order.
    platform::db::Result sorok();

    /// The first entry whose `kod` begins with `betuk`, ignoring case; `aktualis` when none.
    static int kereses(const platform::db::Result& sorok, const QString& betuk, int aktualis);

    /// The program and its one argument, the file's full path as it is (blanks and all).
    /// Without a usable viewer setting the desktop's opener is used off Windows.
    static QPair<QString, QStringList> megtekintoParancs(const QString& megjelenito,
                                                         const QString& pdfUtvonal);
    /// The full path of the local PDF file a log entry names; empty (the reason shown) when it
    /// names no existing PDF file of this computer (an address, an option, another file).
    static QString helyiPdf(const QString& pdfUtvonal);
    /// Opens a log entry's PDF file in the viewer of `pdf_megjelenito`; when that cannot
    /// start, says so and tries `alapMegnyito`, the desktop's default viewer. Only an existing
    /// local PDF file is handed on, by its full path. False (the reason shown) when nothing
    /// opened it.
    bool megtekintes(const QString& pdfUtvonal, const Indito& indito = {},
                     const Megnyito& alapMegnyito = {}) const;

    /// `pdf_megjelenito` := `ut`, written as the only line of the settings file; a write
    /// error shows its message (the path still applies for this run).
    bool megjelenitoMentes(const QString& ut);

private:
    platform::db::Connection& m_db;
    kozos::Beallitasok& m_b;
    QString m_beallitasFajl;
};

} // namespace invoicing
