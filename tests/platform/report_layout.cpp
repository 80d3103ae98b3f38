/*
 * Checks a laid-out report against the words pdftotext found on its printed page. textsNotWhole
 * maps each text element of a fully shown band to page coordinates, gathers the words whose centre
 * falls in its box and compares them with the element's text. headingWordsTooWide measures each
 * column-heading word with the report's font at several resolutions. Both return readable fault
 * lines, empty when nothing is wrong.
 */
#include "report_layout.h"

#include "platform/report/TextMetrics.h"

#include <QFontMetricsF>
#include <QImage>
#include <QRegularExpression>

#include <algorithm>

namespace reportfiles {

namespace {

using platform::report::Element;

QStringList wordsOf(const QString& text)
{
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    return text.split(blanks, Qt::SkipEmptyParts);
}

QString withoutBlanks(const QString& text)
{
    return wordsOf(text).join(QString());
}

// A right-aligned "-1 234,50" counts as a number, while a right-aligned label "Total" does not.
bool isNumber(const Element& e)
{
    const QString t = e.text.trimmed();
    return (e.style.alignment & Qt::AlignRight) && !t.isEmpty()
           && (t[0].isDigit() || t[0] == u'-');
}

} // namespace

QList<PdfWord> inReadingOrder(QList<PdfWord> words)
{
    // Words whose tops lie within 0.5 mm share a line and are ordered left to right; otherwise the
    // higher word comes first.
    std::sort(words.begin(), words.end(), [](const PdfWord& a, const PdfWord& b) {
        if (std::abs(a.box.top() - b.box.top()) > 0.5)
            return a.box.top() < b.box.top();
        return a.box.left() < b.box.left();
    });
    return words;
}

QStringList textsNotWhole(const platform::report::Document& doc, int page,
                          const QList<PdfWord>& words)
{
    QStringList faults;
    const QRectF area = doc.setup.contentRect();
    for (const auto& placement : doc.pages[size_t(page)].placements) {
        const auto& band = doc.bands[size_t(placement.band)];
        if (placement.visible + 0.01 < band.height())
            continue; // cut at the page foot: the rest stands on the next page
        for (const Element& e : band.elements()) {
            if (e.kind != Element::Kind::Text || e.text.trimmed().isEmpty())
                continue;
            // Element rects are relative to the band, so they are shifted by the content area's
            // left edge and the band's top on the page, into the same mm as the PdfWord boxes.
            const QRectF box = e.rect.translated(area.left(), placement.top);
            QList<PdfWord> in;
            for (const PdfWord& w : words) {
                const double middle = w.box.center().y();
                // boxes may touch: a word ending at the edge of the next is not in it
                if (middle < box.top() || middle > box.bottom()
                    || w.box.right() <= box.left() + 0.3 || w.box.left() >= box.right() - 0.3)
                    continue;
                // A word that belongs to the box may stick out by up to 0.2 mm on either side
                // before it counts as crossing the edge; either way it is still counted as one of
                // the element's words.
                if (w.box.left() < box.left() - 0.2 || w.box.right() > box.right() + 0.2)
                    faults << QStringLiteral("\"%1\" crosses the edge of \"%2\"")
                                  .arg(w.text, e.text);
                in << w;
            }
            in = inReadingOrder(in);
            QStringList read;
            for (const PdfWord& w : in)
                read << w.text;
            // Blanks are dropped on both sides so that a wrapped text still matches: "Net amount"
            // printed as "Net" over "amount" reads "Netamount" either way. A mismatch skips the
            // word checks, which would only repeat it.
            if (withoutBlanks(read.join(QString())) != withoutBlanks(e.text)) {
                faults << QStringLiteral("\"%1\" reads \"%2\"").arg(e.text, read.join(u' '));
                continue;
            }
            for (const QString& word : wordsOf(e.text)) {
                // A word about as wide as the box may have to break, and a word found whole is
                // fine; any other word must come out as pieces split after its hyphens, each found
                // whole, so "cost-centre" printed as "cost-" and "centre" passes.
                if (platform::report::textWidth(word, e.style) >= e.rect.width() - 0.1
                    || read.contains(word))
                    continue;
                // a line may end after a hyphen
                static const QRegularExpression afterHyphen(QStringLiteral("(?<=-)"));
                const QStringList parts = word.split(afterHyphen, Qt::SkipEmptyParts);
                if (parts.size() < 2
                    || !std::all_of(parts.begin(), parts.end(),
                                    [&](const QString& p) { return read.contains(p); }))
                    faults << QStringLiteral("\"%1\" is broken in \"%2\"").arg(word, e.text);
            }
            // All words of a number must share the first word's top within 0.5 mm.
            if (isNumber(e)
                && std::any_of(in.begin(), in.end(), [&](const PdfWord& w) {
                       return std::abs(w.box.top() - in.first().box.top()) > 0.5;
                   }))
                faults << QStringLiteral("\"%1\" is not on one line").arg(e.text);
        }
    }
    return faults;
}

QStringList headingWordsTooWide(const platform::report::Document& doc)
{
    QStringList faults;
    for (const auto& band : doc.bands) {
        for (const auto& e : band.elements()) {
            if (e.kind != Element::Kind::Text || !doc.table.titles.contains(e.text))
                continue;
            for (const int dpi : {72, 96, 150, 300, 600, 1200}) {
                // A 1x1 monochrome image serves as the paint device only so that the font metrics
                // use its resolution; 300 dpi is 300 / 0.0254, about 11811 dots per metre.
                QImage device(1, 1, QImage::Format_Mono);
                device.setDotsPerMeterX(int(dpi / 0.0254 + 0.5));
                device.setDotsPerMeterY(int(dpi / 0.0254 + 0.5));
                const QFontMetricsF m(platform::report::fontOf(e.style), &device);
                for (const QString& word : wordsOf(e.text)) {
                    // Converts the advance from device pixels back to mm: 300 px at 300 dpi is
                    // 25.4 mm.
                    const double mm = m.horizontalAdvance(word) * 25.4 / dpi;
                    if (mm > e.rect.width())
                        faults << QStringLiteral("\"%1\" at %2 dpi: %3 > %4 mm")
                                      .arg(word)
                                      .arg(dpi)
                                      .arg(mm, 0, 'f', 2)
                                      .arg(e.rect.width(), 0, 'f', 2);
                }
            }
        }
    }
    // The same heading text may stand in several bands, which would give identical lines.
    faults.removeDuplicates();
    return faults;
}

} // namespace reportfiles
