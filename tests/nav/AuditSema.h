#pragma once

#include <QFileInfo>
#include <QString>

#include <gtest/gtest.h>

// The 2013 audit export schema is published on the tax authority's web site only, not in a
// public repository, so a pinned copy cannot hold it: tests that validate with it say so.
inline QString auditSema()
{
    return QStringLiteral(MUHELY_NAV_SCHEMAS "/audit-2013/23_2014_szamlasema.xsd");
}

#define AUDIT_SEMA_KELL()                                                                    \
    if (!QFileInfo::exists(auditSema()))                                                     \
    GTEST_SKIP() << "A 2013-as auditséma (audit-2013/23_2014_szamlasema.xsd) nincs meg: "    \
                    "nyilvános tárban nem érhető el, csak a csapat másolatában "             \
                    "(../shared/nav-schemas); az XML-t ellenőrző teszt nem futhat."
