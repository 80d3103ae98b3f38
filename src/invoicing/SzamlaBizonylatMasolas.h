#pragma once

#include "documents/BizonylatFej.h"
#include "documents/BizonylatTetel.h"
#include "invoicing/SzamlaSzerkeszto.h"

#include <QList>

#include <optional>

namespace invoicing {

/// A stored delivery note, quote or work sheet picked to fill an invoice's lines.
struct MasolandoBizonylat {
    documents::BizonylatFej fej;
    QList<documents::BizonylatTetel> tetelek;
};

/// Fills the item editor's empty lines with the items of a document, so the work recorded
/// there is invoiced without typing it again. Only the editor's copy changes: nothing is
/// stored before the editor's OK, and the document itself is left as it was.
class SzamlaBizonylatMasolas {
public:
    enum class Forras { Szallitolevel, Ajanlat, Munkalap };

    static constexpr auto kAjanlatKeszlet =
        "Az ajánlat már csökkentette a raktárkészletet, ezért ez a számla nem mozgat készletet "
        "(a készletcsökkentés kikapcsolva), különben az anyagok kétszer kerülnének kiadásra.";

    struct Eredmeny {
        int masolt = 0;    ///< items copied
        int ujSorok = 0;   ///< lines added because the empty ones ran out
        bool keszletKikapcsolva = false; ///< the invoice's stock flag was cleared
    };

    explicit SzamlaBizonylatMasolas(SzamlaSzerkeszto& szerkeszto);

    /// Copies the items of `bizonylat` (nothing when the pick was cancelled) into the lines
    /// from the first empty one on, adding lines when they run out; a filled line is never
    /// overwritten. A delivery note was already issued from stock, so the invoice moves
    /// none; a quote that moved stock does the same and says so; a work sheet never moves
    /// stock, so the invoice keeps its flag. A quote gives the invoice its vehicle, customer
    /// and odometer. Part lines carry the source's cost price (else the article's average
    /// cost). Totals the lines in any case.
    Eredmeny masolas(Forras forras, const std::optional<MasolandoBizonylat>& bizonylat);

private:
    SzamlaSzerkeszto& m_sz;
};

} // namespace invoicing
