#include "support/ModalValasz.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

constexpr int kTurelemMs = 10000;
constexpr int kKozMs = 10;

QString nev(const QWidget* ablak)
{
    return ablak->objectName().isEmpty() ? QString::fromLatin1(ablak->metaObject()->className())
                                         : ablak->objectName();
}

// Hiding ends a dialog's modal loop whatever its own buttons do.
void bezar(QWidget* ablak)
{
    ablak->hide();
}

// Closes a dialog still open a while after its answer; gone with the dialog's first hiding.
class Orszem : public QObject {
public:
    explicit Orszem(QWidget* ablak) : QObject(ablak), m_ablak(ablak)
    {
        ablak->installEventFilter(this);
        QTimer::singleShot(kTurelemMs, this, [this] {
            ADD_FAILURE() << qPrintable(nev(m_ablak)) << " was still open " << kTurelemMs
                          << " ms after it was answered: closed";
            bezar(m_ablak);
        });
    }

protected:
    bool eventFilter(QObject* obj, QEvent* event) override
    {
        if (obj == m_ablak && event->type() == QEvent::Hide)
            deleteLater();
        return false;
    }

private:
    QWidget* m_ablak;
};

void valaszol(QWidget* ablak, const std::function<void()>& lepes)
{
    // The offscreen platform may leave the window below the dialog active at first; the
    // dialog's shortcuts and focus events need it active.
    if (QApplication::activeWindow() != ablak)
        ablak->activateWindow();
    if (!QTest::qWaitFor([ablak] { return QApplication::activeWindow() == ablak; }))
        ADD_FAILURE() << qPrintable(nev(ablak)) << " did not become the active window";
    const QPointer<QWidget> w(ablak);
    lepes();
    if (!w || !w->isVisible())
        return;
    if (::testing::Test::HasFatalFailure())
        bezar(w);
    else
        new Orszem(w);
}

void varakozas(const QPointer<QWidget>& alatta, const QElapsedTimer& ota,
               const std::function<void()>& lepes)
{
    if (QWidget* ablak = QApplication::activeModalWidget(); ablak && ablak != alatta) {
        valaszol(ablak, lepes);
        return;
    }
    if (ota.hasExpired(kTurelemMs)) {
        ADD_FAILURE() << "no dialog opened within " << kTurelemMs << " ms";
        return;
    }
    QTimer::singleShot(kKozMs, qApp, [alatta, ota, lepes] { varakozas(alatta, ota, lepes); });
}

} // namespace

void modalValasz(std::function<void()> lepes)
{
    const QPointer<QWidget> alatta = QApplication::activeModalWidget();
    QElapsedTimer ota;
    ota.start();
    QTimer::singleShot(0, qApp, [alatta, ota, lepes = std::move(lepes)] {
        varakozas(alatta, ota, lepes);
    });
}
