#pragma once

#include <QObject>
#include <QString>

namespace kozos {

/// The breadcrumb of the main window: "->" followed by the names of the windows opened
/// from the menu, each ending in "->". A window appends its piece while it is open and
/// restores the previous text when it closes (`Belepes` does both).
class Muveletsor : public QObject {
    Q_OBJECT
public:
    explicit Muveletsor(QObject* parent = nullptr) : QObject(parent) {}

    const QString& szoveg() const { return m_szoveg; }
    void beallit(const QString& szoveg);
    /// Appends a piece (which ends in "->", like "Ügyféltörzs ->") and returns the text before it.
    QString hozzafuz(const QString& darab);

    /// Appends a piece for the lifetime of a scope, restoring the text afterwards.
    class Belepes {
    public:
        Belepes(Muveletsor& sor, const QString& darab) : m_sor(sor), m_elozo(sor.hozzafuz(darab)) {}
        ~Belepes() { m_sor.beallit(m_elozo); }
        Belepes(const Belepes&) = delete;
        Belepes& operator=(const Belepes&) = delete;

    private:
        Muveletsor& m_sor;
        QString m_elozo;
    };

signals:
    void valtozott(const QString& szoveg);

private:
    QString m_szoveg = QStringLiteral("->");
};

} // namespace kozos
