#include "kozos/windows/UzenetAblak.h"

#include "kozos/windows/VarakozasAblak.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QWindow>

namespace kozos {

namespace {

// The application title: the caption of a message that brings none of its own.
constexpr auto kCim = "Műhely Ügyviteli Rendszer";

QWidget* lathatoVarakozas()
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (qobject_cast<VarakozasAblak*>(w) && w->isVisible())
            return w;
    }
    return nullptr;
}

// The please-wait window stays on top of every window; a message shown during the work
// stands above it (on top as well, and belonging to it), so its text is never hidden.
void varakozasFole(QMessageBox& doboz)
{
    QWidget* varakozas = lathatoVarakozas();
    if (!varakozas)
        return;
    doboz.setWindowFlag(Qt::WindowStaysOnTopHint);
    doboz.winId();
    doboz.windowHandle()->setTransientParent(varakozas->windowHandle());
}

} // namespace

void uzenetablakokTelepitese(QWidget* szulo)
{
    QPointer<QWidget> parent(szulo);
    platform::ui::setMessageHandler([parent](const platform::ui::Message& m) {
        QString text = m.text;
        text.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(u'\r', u'\n');
        QWidget* p = parent ? parent.data() : QApplication::activeWindow();
        const QString title = m.title.isEmpty() ? QString::fromUtf8(kCim) : m.title;
        using platform::ui::Answer;
        using platform::ui::MessageKind;
        if (m.kind == MessageKind::Question) {
            QMessageBox kerdes(QMessageBox::Question, title, text,
                               QMessageBox::Yes | QMessageBox::No, p);
            kerdes.setDefaultButton(m.defaultAnswer == Answer::No ? QMessageBox::No
                                                                  : QMessageBox::Yes);
            varakozasFole(kerdes);
            return kerdes.exec() == QMessageBox::Yes ? Answer::Yes : Answer::No;
        }
        const auto ikon = m.kind == MessageKind::Information ? QMessageBox::Information
                          : m.kind == MessageKind::Warning   ? QMessageBox::Warning
                                                             : QMessageBox::Critical;
        QMessageBox doboz(ikon, title, text,
                          m.button.isEmpty() ? QMessageBox::Ok : QMessageBox::NoButton, p);
        if (!m.button.isEmpty())
            doboz.addButton(m.button, QMessageBox::AcceptRole);
        varakozasFole(doboz);
        doboz.exec();
        return Answer::Ok;
    });
}

} // namespace kozos
