#pragma once

#include <QDate>
#include <QDateEdit>

namespace kozos::windows {

/// A date field that can stay empty: the earliest date stands for "no date" and shows blank,
/// so a date the document lacks is not stored as a default.
/// Typed digits and dots are taken as plain text ("2027.01.05." or "20270105") instead of the
/// section editing of QDateEdit, which kept the old year of a date typed whole. A whole date
/// counts as soon as it is typed; a text that is no date is refused with a message at Enter,
/// Tab or leaving the field, and the date stays as it was.
class DatumMezo : public QDateEdit {
public:
    explicit DatumMezo(QWidget* parent = nullptr);

    void setDatum(const QDate& datum) { setDate(datum.isValid() ? datum : ures()); }
    /// The date shown; invalid when the field is blank.
    QDate datum() const { return date() == ures() ? QDate() : date(); }

    /// The date a typed text stands for; `ok` is false when it is no date (an empty text is
    /// the blank date).
    static QDate gepeltDatum(const QString& szoveg, bool* ok);

protected:
    bool event(QEvent* event) override;
    QValidator::State validate(QString& input, int& pos) const override;
    void fixup(QString& input) const override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    static QDate ures() { return QDate(1900, 1, 1); }
    bool gepelesben();
    bool szerkesztes(QKeyEvent* event);
    bool atvetel();
    void gepelesVege();

    bool m_gepeles = false;
    QString m_szoveg;
};

} // namespace kozos::windows
