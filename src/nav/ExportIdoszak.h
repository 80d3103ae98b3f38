#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

namespace nav {

/// The period choices shared by the statutory export windows.
struct ExportIdoszak {
    QDate tol;
    QDate ig;

    /// "01 Január" ... "12 December" and a last, empty entry.
    static QStringList honapBejegyzesek();
    /// First to last day of a month; an invalid period for a month outside 1-12.
    static ExportIdoszak honap(int ev, int honap);
    /// The whole year.
    static ExportIdoszak ev(int ev);
    /// The years from 1998 up to the year of `ma`, as texts.
    static QStringList evek(const QDate& ma = QDate::currentDate());
    /// "yyyyMMdd" of a date, the form used in export file names.
    static QString tomorDatum(const QDate& datum);
};

} // namespace nav
