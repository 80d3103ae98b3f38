/*
 * Builds the type-ahead look-up steps of a list and runs a search through the cursor, keeping the
 * typed text only while it is at most kHatar characters long, so the next character starts a fresh
 * search.
 */
#include "masterdata/ListaGepeles.h"

namespace masterdata {

QList<GepelesiLepes> ListaGepeles::lepesek(const QStringList& oszlopok, const QString& urito)
{
    QList<GepelesiLepes> out;
    // the character that overfills the box is still looked up
    for (const QString& oszlop : oszlopok)
        out.append({oszlop, kHatar + 1, !urito.isEmpty() && oszlop == urito});
    return out;
}

QString ListaGepeles::kereses(Kurzor& kurzor, const QString& szoveg)
{
    if (szoveg.isEmpty())
        return {};
    const QString talalt = kurzor.gepeles(szoveg).betuk;
    return szoveg.size() <= kHatar ? talalt : QString();
}

QString ListaGepeles::gepeles(Kurzor& kurzor, const QString& betuk, QChar karakter)
{
    return kereses(kurzor, betuk + karakter.toUpper());
}

} // namespace masterdata
