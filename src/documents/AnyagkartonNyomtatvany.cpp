#include "documents/AnyagkartonNyomtatvany.h"

#include "platform/report/Engine.h"
#include "platform/report/NumberMask.h"
#include "platform/text/Dates.h"
#include "platform/text/Numbers.h"

namespace documents {

using platform::report::Band;
using platform::report::Column;
using platform::report::Context;
using platform::report::Sum;
using platform::report::TextStyle;

namespace {

const QString kMe = QStringLiteral("0.");

TextStyle stilus(double meret, bool felkover = false, Qt::Alignment igazitas = Qt::AlignLeft)
{
    TextStyle s;
    s.pointSize = meret;
    s.bold = felkover;
    s.alignment = igazitas | Qt::AlignVCenter;
    return s;
}

} // namespace

AnyagkartonNyomtatvany::AnyagkartonNyomtatvany(const kozos::Beallitasok& beallitasok,
                                               const Anyagkarton& karton)
    : m_b(beallitasok), m_karton(karton)
{
    const QString me = karton.megyseg();
    auto mennyiseg = [me](const char* mezo) {
        const QString m = QString::fromLatin1(mezo);
        return [m, me](const platform::db::Row& r) -> QVariant {
            if (r.isNull(m))
                return QString();
            return platform::report::formatNumber(platform::asNumber(r.value(m)), kMe) + u' '
                   + me;
        };
    };
    const auto jobb = Qt::AlignRight | Qt::AlignVCenter;
    setColumns({
        Column{.title = QStringLiteral("Ssz"), .left = 0, .width = 10, .field = "ssz",
               .mask = QStringLiteral("0"), .alignment = jobb},
        Column{.title = QStringLiteral("Bizszám"), .left = 12, .width = 34, .field = "kod"},
        Column{.title = QStringLiteral("Ügyfél kódja és neve"), .left = 48, .width = 72,
               .value = [](const platform::db::Row& r) -> QVariant {
                   return r.text(QStringLiteral("avkod")) + u' ' + r.text(QStringLiteral("avnev"));
               }},
        Column{.title = QStringLiteral("Dátum"), .left = 122, .width = 22, .field = "datum"},
        Column{.title = QStringLiteral("Jelleg"), .left = 146, .width = 32, .field = "allomany"},
        Column{.title = QStringLiteral("Stornózott bsz."), .left = 180, .width = 26,
               .field = "storno"},
        Column{.title = QStringLiteral("Bevételezett készlet"), .left = 208, .width = 28,
               .value = mennyiseg("be_keszlet"), .alignment = jobb},
        Column{.title = QStringLiteral("Kiadott készlet"), .left = 238, .width = 28,
               .value = mennyiseg("ki_keszlet"), .alignment = jobb},
        Column{.title = QStringLiteral("Rk."), .left = 268, .width = 8, .field = "keszletbol"},
    });
    setSums({Sum::of(QStringLiteral("be_keszlet")), Sum::of(QStringLiteral("ki_keszlet"))});
}

platform::report::Document AnyagkartonNyomtatvany::keszit(const QDateTime& most) const
{
    return platform::report::prepare(*this, m_karton.eredmeny(), most);
}

QString AnyagkartonNyomtatvany::name() const
{
    return QStringLiteral("Föraktár készlet nyomtatása"); // the preview's caption
}

platform::report::PageSetup AnyagkartonNyomtatvany::pageSetup() const
{
    platform::report::PageSetup p;
    p.orientation = platform::report::PageSetup::Orientation::Landscape;
    return p;
}

void AnyagkartonNyomtatvany::pageHeader(Band& band, const Context&) const
{
    const double w = contentWidth();
    band.setHeight(30);
    band.text(QRectF(0, 0, w * 0.6, 5), m_b.sajat_nev, stilus(10, true));
    band.text(QRectF(0, 5, w * 0.6, 5), m_b.sajat_cim, stilus(9));
    band.text(QRectF(w * 0.6, 0, w * 0.4, 5), m_b.program_nev, stilus(9, false, Qt::AlignRight));
    band.text(QRectF(w * 0.6, 5, w * 0.4, 5), m_b.program_valtozat,
              stilus(9, false, Qt::AlignRight));
    band.text(QRectF(0, 12, w * 0.3, 8), QStringLiteral("Anyagkarton"), stilus(13, true));
    band.text(QRectF(w * 0.3, 12, w * 0.55, 8), m_karton.cikkKod() + u' ' + m_karton.cikkNev(),
              stilus(11, true));
    band.pageNumber(QRectF(w - 25, 12, 25, 8), QStringLiteral("%1 / %2"),
                    stilus(9, false, Qt::AlignRight));
    band.rule(21, 0.3);
}

void AnyagkartonNyomtatvany::detail(Band& band, const platform::db::Row& row,
                                    const QStringList& cells) const
{
    if (platform::asNumber(row.value(QStringLiteral("be_keszlet"))) != 0)
        band.setBackground(QColor(0xE8, 0xE8, 0xE8));
    Layout::detail(band, row, cells);
}

void AnyagkartonNyomtatvany::summary(Band& band, const platform::report::Totals& totals,
                                     const Context&) const
{
    const QString me = u' ' + m_karton.megyseg();
    band.setHeight(8);
    band.rule(0.5, 0.3);
    band.text(QRectF(100, 1.5, 100, 5), QStringLiteral("Bevételek és kiadások összesen :"),
              stilus(9, true));
    band.text(QRectF(208, 1.5, 28, 5),
              platform::report::formatNumber(totals[QStringLiteral("be_keszlet")], kMe) + me,
              stilus(9, true, Qt::AlignRight));
    band.text(QRectF(238, 1.5, 28, 5),
              platform::report::formatNumber(totals[QStringLiteral("ki_keszlet")], kMe) + me,
              stilus(9, true, Qt::AlignRight));
}

void AnyagkartonNyomtatvany::pageFooter(Band& band, const Context& context) const
{
    const double w = contentWidth();
    band.setHeight(11);
    band.rule(0.5, 0.3);
    band.text(QRectF(0, 1, w, 5),
              QStringLiteral("Készült: ") + platform::dateText(context.printedAt.date()),
              stilus(8));
    band.text(QRectF(0, 6, w, 5), m_b.program_sor, stilus(8));
}

} // namespace documents
