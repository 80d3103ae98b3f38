#pragma once

#include <QDate>
#include <QDateEdit>

namespace kozos::windows {

/// A date field of a document header that can stay empty: the earliest date stands for
/// "no date" and shows blank, so a date the document lacks is not stored as a default.
class DatumMezo : public QDateEdit {
public:
    explicit DatumMezo(QWidget* parent = nullptr) : QDateEdit(parent)
    {
        setDisplayFormat(QStringLiteral("yyyy.MM.dd."));
        setCalendarPopup(true);
        setMinimumDate(ures());
        setSpecialValueText(QStringLiteral(" "));
    }

    void setDatum(const QDate& datum) { setDate(datum.isValid() ? datum : ures()); }
    /// The date shown; invalid when the field is blank.
    QDate datum() const { return date() == ures() ? QDate() : date(); }

private:
    static QDate ures() { return QDate(1900, 1, 1); }
};

} // namespace kozos::windows
