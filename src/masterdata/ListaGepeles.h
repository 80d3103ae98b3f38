#pragma once

#include "masterdata/Kurzor.h"
#include "masterdata/Leiro.h"

#include <QStringList>

namespace masterdata {

/// The type-ahead of the document and invoice lists: the typed text is looked up first, by
/// the list's columns in turn; a box grown past 8 characters starts again even when it found
/// a row, so the ninth character still moves the list.
class ListaGepeles {
public:
    static constexpr int kHatar = 8;

    /// The list's look-up steps over `oszlopok` in turn; after the attempt on `urito` (when
    /// given) the box starts again.
    static QList<GepelesiLepes> lepesek(const QStringList& oszlopok, const QString& urito = {});
    /// `szoveg` looked up; the text to leave in the search box: empty when nothing was found
    /// or the text is longer than the limit.
    static QString kereses(Kurzor& kurzor, const QString& szoveg);
    /// A character typed in the list, appended upper-cased to the box's text `betuk` and
    /// looked up; the text to leave in the box.
    static QString gepeles(Kurzor& kurzor, const QString& betuk, QChar karakter);
};

} // namespace masterdata
