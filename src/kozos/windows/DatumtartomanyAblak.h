#pragma once

#include "kozos/Datumtartomany.h"

#include <QDate>
#include <QDialog>

class QComboBox;
class QDateEdit;

namespace kozos {

/// The date-range dialog `datumtolig`: a year, month or quarter fills the two dates, which
/// the user may also set freely. Created once and reused; every showing starts from the
/// current year's whole range. The caller goes on with the dates shown however it closes.
class DatumtartomanyAblak : public QDialog {
    Q_OBJECT
public:
    explicit DatumtartomanyAblak(QWidget* parent = nullptr);

    QDate Datumtol() const;
    QDate Datumig() const;
    QString fizmod() const;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* obj, QEvent* event) override;

private:
    void maiEv();
    void evValasztas();
    void honapValasztas(int index);
    void negyedevValasztas(int index);
    void tartomany(const Datumtartomany& t);
    int evSzam() const;

    QComboBox* m_ev = nullptr;
    QComboBox* m_honapok = nullptr;
    QComboBox* m_negyedev = nullptr;
    QDateEdit* m_datumtol = nullptr;
    QDateEdit* m_datumig = nullptr;
    QComboBox* m_fizmod = nullptr;
};

} // namespace kozos
