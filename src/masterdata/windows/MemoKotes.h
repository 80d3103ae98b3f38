#pragma once

#include <QObject>
#include <QString>

class QPlainTextEdit;

namespace masterdata {
class Kurzor;
}

namespace masterdata::windows {

/// A memo that edits one column of the cursor's current row directly: its text is saved
/// when the cursor leaves the row or the window asks for it (on closing).
class MemoKotes : public QObject {
    Q_OBJECT
public:
    MemoKotes(QPlainTextEdit* memo, Kurzor& kurzor, QString oszlop);

    /// Saves a changed text into the row it was read from; a text too long for the column
    /// is refused with a message.
    void mentes();

private:
    void betoltes();

    QPlainTextEdit* m_memo;
    Kurzor& m_kurzor;
    QString m_oszlop;
    qlonglong m_kulcs = 0;
};

} // namespace masterdata::windows
