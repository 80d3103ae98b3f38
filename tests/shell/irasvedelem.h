#pragma once

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>

#include <unistd.h>

// Makes a folder unwritable while it lives. Permissions do not stop root, so as root the folder
// is made immutable instead; `vedett()` tells whether the folder really refuses a new file.
class Irasvedelem {
public:
    explicit Irasvedelem(QString mappa) : m_mappa(std::move(mappa))
    {
        m_root = ::geteuid() == 0;
        if (m_root)
            QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), m_mappa});
        else
            QFile::setPermissions(m_mappa, QFile::ReadOwner | QFile::ExeOwner);
        QFile proba(QDir(m_mappa).filePath(QStringLiteral(".irasproba")));
        m_vedett = !proba.open(QIODevice::WriteOnly);
        if (!m_vedett)
            proba.remove();
    }
    ~Irasvedelem()
    {
        if (m_root)
            QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), m_mappa});
        else
            QFile::setPermissions(m_mappa,
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    Irasvedelem(const Irasvedelem&) = delete;
    Irasvedelem& operator=(const Irasvedelem&) = delete;

    bool vedett() const { return m_vedett; }

private:
    QString m_mappa;
    bool m_root = false;
    bool m_vedett = false;
};
