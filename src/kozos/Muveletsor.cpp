/*
 * Holds the breadcrumb text; beallit signals only real changes, and hozzafuz returns the text
 * before its append.
 */
#include "kozos/Muveletsor.h"

namespace kozos {

void Muveletsor::beallit(const QString& szoveg)
{
    if (szoveg == m_szoveg)
        return;
    m_szoveg = szoveg;
    emit valtozott(m_szoveg);
}

QString Muveletsor::hozzafuz(const QString& darab)
{
    const QString elozo = m_szoveg;
    beallit(m_szoveg + darab);
    return elozo;
}

} // namespace kozos
