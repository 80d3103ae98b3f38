/*
 * Runs the test program: it first lets BetoltoFolyamat take over when started as a child, then
 * sets up the Qt application, starts an embedded database server in a temporary folder, runs every
 * test, and finally stops the server and removes the folder.
 */
#include "platform/db/EmbeddedServer.h"
#include "platform/ui/ButtonEnter.h"
#include "shell/BetoltoFolyamat.h"
#include "support/TestDatabase.h"

#include <QApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {
std::unique_ptr<QTemporaryDir> g_root;
}

// Empty before the server folder exists and after it is removed.
QString testServerRoot()
{
    return g_root ? g_root->path() : QString();
}

int main(int argc, char** argv)
{
    // A restore under test starts the test program again as its child process.
    if (const auto kilepes = shell::BetoltoFolyamat::inditas(argc, argv))
        return *kilepes;
    // Uses the offscreen platform unless QT_QPA_PLATFORM is already set.
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen"
                                                                      : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    // Tests press keys through the same application-wide handling as the program.
    platform::ui::pressFocusedButtonsOnEnter(app);
    ::testing::InitGoogleTest(&argc, argv);
    g_root = std::make_unique<QTemporaryDir>();
    platform::db::EmbeddedServer::Options options;
    options.dataDir = g_root->filePath(QStringLiteral("data"));
    // Trades durability for speed, since the data is thrown away.
    options.fastDurability = true;
    QString error;
    // Exits with 2 before any test runs when the server cannot start.
    if (!platform::db::EmbeddedServer::start(options, &error)) {
        fprintf(stderr, "embedded server: %s\n", qPrintable(error));
        return 2;
    }
    const int result = RUN_ALL_TESTS();
    platform::db::EmbeddedServer::stop();
    g_root.reset();
    return result;
}
