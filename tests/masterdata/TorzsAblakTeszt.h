#pragma once

#include "masterdata/Torzsek.h"
#include "masterdata/windows/KezeloOszlop.h"
#include "masterdata/windows/RegisterAblak.h"
#include "masterdata/windows/Torzsablakok.h"
#include "support/ScriptedMessages.h"
#include "support/TestDatabase.h"
#include "TorzsAdatok.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QLayout>
#include <QPushButton>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>

/// The register windows as the program makes them, over a fresh database that holds the
/// rows `adatok()` writes, with the messages scripted and the sound cues recorded.
class TorzsAblakTeszt : public ::testing::Test {
protected:
    void SetUp() override
    {
        t.upgrade();
        adatok();
        torzsek = std::make_unique<masterdata::Torzsek>(db);
        ablakok = std::make_unique<masterdata::windows::Torzsablakok>(
            *torzsek, b, sor, [this](const QString& h) { hangok << h; });
    }

    /// The test's rows, written before the registers first read their tables.
    virtual void adatok() {}

    masterdata::windows::RegisterAblak& ablak(masterdata::Torzs torzs)
    {
        return ablakok->ablak(torzs);
    }

    ScriptedMessages uzenetek;
    TestDatabase t;
    platform::db::Connection& db = t.db();
    kozos::Beallitasok b;
    kozos::Muveletsor sor;
    QStringList hangok;
    std::unique_ptr<masterdata::Torzsek> torzsek;
    std::unique_ptr<masterdata::windows::Torzsablakok> ablakok;
};

/// What of an open window does not fit a 1280 x 720 screen less its task bar: the size it
/// opened at, its smallest size, and the buttons that fall outside it; empty when all fit.
inline QStringList kepernyonKivul(QWidget& w, const QList<QPushButton*>& gombok)
{
    const QSize kepernyo(1280, 680);
    QStringList hibak;
    const auto fer = [&](const char* mi, QSize s) {
        if (s.width() > kepernyo.width() || s.height() > kepernyo.height())
            hibak << QStringLiteral("%1 %2x%3").arg(mi).arg(s.width()).arg(s.height());
    };
    fer("meret", w.size());
    fer("minimumSizeHint", w.minimumSizeHint());
    w.resize(w.size().boundedTo(kepernyo));
    w.layout()->activate();
    QApplication::processEvents();
    for (QPushButton* g : gombok) {
        const QRect r(g->mapTo(&w, QPoint(0, 0)), g->size());
        if (!g->isVisibleTo(&w) || !w.rect().contains(r))
            hibak << g->text();
    }
    return hibak;
}

/// Chooses the filter column as the user does: the column list takes the focus, shows the
/// caption and is left for the filter box, which is when the column is taken.
inline void szuroOszlop(masterdata::windows::KezeloOszlop* k, const QString& felirat)
{
    k->msturomezonev->setFocus();
    k->msturomezonev->setCurrentText(felirat);
    k->mszuro->setFocus();
}
