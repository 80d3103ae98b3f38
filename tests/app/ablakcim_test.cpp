/*
 * Runs the probe program under xvfb-run on the xcb platform and reads its "CIM" lines. For each
 * window it checks that the title the X server holds in _NET_WM_NAME is exactly the window's own
 * caption. It also checks that the three captions come in the order the probe shows them. The test
 * is skipped when xvfb-run or xprop cannot be found.
 */
#include <QCoreApplication>
#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

// Under a real X server: what a window's title bar would read is what the window system holds.
TEST(WindowTitleTest, the_window_system_holds_each_windows_own_caption_and_nothing_more)
{
    const QString xvfb = QStandardPaths::findExecutable("xvfb-run");
    if (xvfb.isEmpty() || QStandardPaths::findExecutable("xprop").isEmpty())
        GTEST_SKIP() << "xvfb-run and xprop read the captions the X server holds";
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // xcb gives each window a real X window that xprop can read by its id.
    env.insert("QT_QPA_PLATFORM", "xcb");
    env.insert("LC_ALL", "C.UTF-8");
    p.setProcessEnvironment(env);

    // "-a" lets xvfb-run take a free display number, so parallel runs do not clash.
    p.start(xvfb, {"-a", "-s", "-screen 0 1280x720x24",
                   QCoreApplication::applicationDirPath() + "/ablakcim_probe"});

    ASSERT_TRUE(p.waitForFinished(60000));
    const QString out = QString::fromUtf8(p.readAllStandardOutput());
    QStringList feliratok;
    for (const QString& sor : out.split('\n')) {
        if (!sor.startsWith("CIM "))
            continue;
        // For "CIM Impressum|_NET_WM_NAME(UTF8_STRING) = \"Impressum\"", mid(4) drops "CIM " and
        // section 0 keeps "Impressum".
        const QString felirat = sor.mid(4).section('|', 0, 0);
        feliratok << felirat;
        EXPECT_EQ(sor.section('|', 1).toStdString(),
                  ("_NET_WM_NAME(UTF8_STRING) = \"" + felirat + "\"").toStdString());
    }
    EXPECT_EQ(feliratok, QStringList({"Állitsa be a kezdő és záró dátumot", "Impressum",
                                      "Várakozás"}))
        << out.toStdString() << p.readAllStandardError().toStdString();
}
