/*
 * Parses and reformats replies of the tax authority's service using Qt's streaming XML reader.
 * `formaz` reads the reply token by token and writes it back through an auto-indenting writer, so
 * the saved text is laid out the same whichever way the reply arrived. `olvas` makes one pass over
 * the start elements, keeping a stack of open local names so that each element's parent can be
 * tested, and copies the elements the client needs into a `NavValasz`. Both return nullopt on a
 * parse error or when no element was seen, so empty input gives nullopt.
 */
#include "nav/NavValasz.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace nav {

std::optional<QByteArray> NavValasz::formaz(const QByteArray& xml)
{
    // A parse error breaks the loop, and the check after it turns that into nullopt, so a reply
    // cut off midway is never returned half-written.
    QXmlStreamReader r(xml);
    QByteArray ki;
    QXmlStreamWriter w(&ki);
    w.setAutoFormatting(true);
    w.setAutoFormattingIndent(2);
    // Set by the first start element; text with no element at all, including an empty array, is
    // refused below.
    bool vanGyoker = false;
    while (!r.atEnd()) {
        r.readNext();
        if (r.hasError())
            break;
        switch (r.tokenType()) {
        case QXmlStreamReader::StartDocument:
            // A declaration is written only when the reply had one with a version, so a reply
            // without a declaration does not gain one.
            if (!r.documentVersion().isEmpty()) {
                if (r.isStandaloneDocument())
                    w.writeStartDocument(r.documentVersion().toString(), true);
                else
                    w.writeStartDocument(r.documentVersion().toString());
            }
            break;
        case QXmlStreamReader::Characters:
            // Whitespace-only text is dropped so that the writer's two-space indentation replaces
            // the reply's own line breaks instead of adding to them.
            if (!r.isWhitespace())
                w.writeCharacters(r.text().toString());
            break;
        case QXmlStreamReader::StartElement:
            // Written by their own names, so the reply keeps its prefixes and declarations.
            vanGyoker = true;
            w.writeStartElement(r.qualifiedName().toString());
            // Namespace declarations are not part of `attributes()` here, so they are written back
            // by hand as `xmlns` or `xmlns:prefix` attributes.
            for (const QXmlStreamNamespaceDeclaration& n : r.namespaceDeclarations())
                w.writeAttribute(n.prefix().isEmpty() ? QStringLiteral("xmlns")
                                                      : QStringLiteral("xmlns:") + n.prefix().toString(),
                                 n.namespaceUri().toString());
            for (const QXmlStreamAttribute& a : r.attributes())
                w.writeAttribute(a.qualifiedName().toString(), a.value().toString());
            break;
        case QXmlStreamReader::EndElement:
            w.writeEndElement();
            break;
        case QXmlStreamReader::EndDocument:
            w.writeEndDocument();
            break;
        // Comments, processing instructions and other tokens are copied unchanged.
        default:
            w.writeCurrentToken(r);
        }
    }
    if (r.hasError() || !vanGyoker)
        return std::nullopt;
    return ki;
}

std::optional<NavValasz> NavValasz::olvas(const QByteArray& xml)
{
    NavValasz v;
    QXmlStreamReader r(xml);
    QStringList ut; // local names of the open elements
    // Set on the first start element; without one the result is nullopt, as in `formaz`.
    bool vanGyoker = false;
    // Tracks whether `elsoUzenet` has been set, so that only the first `message` is kept there,
    // even if that first message is empty.
    bool vanUzenet = false;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isEndElement()) {
            ut.removeLast();
            continue;
        }
        if (!r.isStartElement())
            continue;
        vanGyoker = true;
        const QString nev = r.name().toString();
        // The parent is the last open name before this one is pushed; for the root it is empty.
        const QString szulo = ut.isEmpty() ? QString() : ut.last();
        ut << nev;
        // Called only in a branch that wants the text. Because it reads through the end element,
        // the EndElement branch above never sees that element, so the name is popped here instead.
        const auto szoveg = [&] {
            ut.removeLast(); // readElementText consumes the end element
            return r.readElementText(QXmlStreamReader::SkipChildElements).trimmed();
        };
        // Only the first `funcCode`, the first `transactionId` outside a `transaction`, and the
        // first `errorCode` outside a `processingResult` are kept. Token, validity, taxpayer and
        // page fields keep the last one seen. A `transaction` element opens a new list entry, and
        // its own children fill only that entry.
        if (szulo == u"transaction" && !v.tranzakciok.isEmpty()) {
            NavTranzakcio& t = v.tranzakciok.last();
            if (nev == u"transactionId")
                t.transactionId = szoveg();
            else if (nev == u"insDate")
                t.insDate = szoveg();
            else if (nev == u"requestStatus")
                t.requestStatus = szoveg();
        } else if (nev == u"funcCode" && v.funcCode.isEmpty())
            v.funcCode = szoveg();
        else if (nev == u"errorCode" && szulo != u"processingResult" && v.errorCode.isEmpty())
            v.errorCode = szoveg();
        else if (nev == u"message") {
            // Read whatever the parent is, because the element text must be consumed either way.
            const QString t = szoveg();
            if (!vanUzenet)
                v.elsoUzenet = t;
            vanUzenet = true;
            // When several result or exception blocks carry a message, the last one seen wins.
            if (szulo == u"result" || szulo == u"GeneralExceptionResponse")
                v.eredmenyUzenet = t;
        } else if (nev == u"transactionId" && v.transactionId.isEmpty())
            v.transactionId = szoveg();
        else if (nev == u"encodedExchangeToken")
            v.encodedExchangeToken = szoveg();
        else if (nev == u"tokenValidityFrom")
            v.tokenValidityFrom = szoveg();
        else if (nev == u"tokenValidityTo")
            v.tokenValidityTo = szoveg();
        else if (nev == u"invoiceStatus")
            v.invoiceStatusok << szoveg();
        else if (nev == u"validationResultCode" && szoveg() == u"WARN")
            v.figyelmeztetes = true;
        else if (nev == u"originalRequest")
            v.eredetiKeresek << QByteArray::fromBase64(szoveg().toLatin1());
        else if (nev == u"taxpayerValidity")
            v.taxpayerValidity = szoveg();
        else if (nev == u"invoiceCheckResult")
            v.invoiceCheckResult = szoveg();
        else if (nev == u"currentPage")
            v.currentPage = szoveg().toInt();
        else if (nev == u"availablePage")
            v.availablePage = szoveg().toInt();
        else if (nev == u"transaction")
            v.tranzakciok.append(NavTranzakcio{});
    }
    // A reader error, such as a reply cut off midway, discards the partly filled values.
    if (r.hasError() || !vanGyoker)
        return std::nullopt;
    return v;
}

} // namespace nav
