#pragma once

#include <QString>
#include <QVariant>

namespace kozos {

/// The lines of a document as a line-editor grid shows and edits them, by field name. The
/// editor logic of each document kind offers its lines through this.
class TetelForras {
public:
    virtual ~TetelForras() = default;

    virtual int tetelSorok() const = 0;
    /// The value of a field of a line as the grid shows it.
    virtual QVariant tetelMezo(int sor, const QString& mezo) const = 0;
    /// A value typed into a cell; false (the line unchanged, the reason shown) when the
    /// field does not take it.
    virtual bool tetelMezoBeallitas(int sor, const QString& mezo, const QString& szoveg) = 0;
};

} // namespace kozos
