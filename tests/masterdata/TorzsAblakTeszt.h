#pragma once

#include "masterdata/Torzsek.h"
#include "masterdata/windows/RegisterAblak.h"
#include "masterdata/windows/Torzsablakok.h"
#include "support/ScriptedMessages.h"
#include "support/TestDatabase.h"
#include "TorzsAdatok.h"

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
