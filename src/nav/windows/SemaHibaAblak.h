#pragma once

#include <QDialog>
#include <QStringList>

class QLabel;
class QPlainTextEdit;

namespace nav {

/// The window that lists the schema errors of an invalid invoice.
class SemaHibaAblak : public QDialog {
    Q_OBJECT
public:
    explicit SemaHibaAblak(QWidget* parent = nullptr);

    /// Replaces the list with `hibak`.
    void beallit(const QStringList& hibak);
    QString hibaSzoveg() const;

    /// Shows the errors modally and returns when the user closed the window.
    static void mutat(const QStringList& hibak, QWidget* parent = nullptr);

private:
    QLabel* m_luzenet;
    QPlainTextEdit* m_hibak;
};

} // namespace nav
