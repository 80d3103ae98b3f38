#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

// Reading back the work files the invoice XML steps write.

inline QByteArray fajlTartalom(const QString& utvonal)
{
    QFile f(utvonal);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<nincs fájl>");
}

/// Every line, the last one too, ends in CR LF.
inline bool csakCrLf(const QByteArray& xml)
{
    for (qsizetype i = 0; i < xml.size(); ++i) {
        if (xml.at(i) == '\n' && (i == 0 || xml.at(i - 1) != '\r'))
            return false;
    }
    return xml.endsWith("\r\n");
}
