#pragma once

#include <QString>

#include <stdexcept>

namespace kozos {

/// A failed file operation of `fajl_masolas`; `what()` is a Hungarian message in UTF-8.
class FajlHiba : public std::runtime_error {
public:
    explicit FajlHiba(const QString& uzenet) : std::runtime_error(uzenet.toStdString()) {}
    QString uzenet() const { return QString::fromUtf8(what()); }
};

/// The value in decimal, left-padded with "0" to `szelesseg`; a longer text is not cut
/// and a minus sign stays behind the zeros (-5, 3 gives "0-5").
QString nullakkalKiegeszit(qint64 ertek, int szelesseg);

/// Five characters of `szoveg` padded with seven blanks, from `kezdet` (1-based);
/// `hossz` is not looked at: callers take the five-digit serial of a document number.
QString szovegreszlet(const QString& szoveg, int kezdet, int hossz = 5);

/// The amount written out in upper-case Hungarian words, rounded half to even
/// ("MINUSZ" in front of a negative amount; zero gives an empty text).
QString osszegBetuvel(double osszeg);

/// A forint amount in words with its fillér: the words of the whole forints (cut toward
/// zero, "MINUSZ" in front of a negative amount), two blanks and the fillér as "NN/100"
/// (102806.50 gives "...NYOLCSZÁZHAT  50/100", a whole amount "  00/100").
QString osszegBetuvelFillerrel(double osszeg);

/// A file or folder name made of stored data (an invoice number): a slash, a backslash or a
/// control character becomes "_", and a name of dots only gets a leading "_", so the name
/// always stays one entry of its own folder. An ordinary number comes back unchanged.
QString fajlnevAdatbol(const QString& nev);

/// Copies `forras` to `cel` (created or truncated) in blocks of 4096 bytes.
/// Throws FajlHiba on a missing source, an unwritable target or a failed write.
void fajlMasolas(const QString& forras, const QString& cel);

} // namespace kozos
