#include "kozos/windows/UzenetAblak.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>

namespace kozos {

void uzenetablakokTelepitese(QWidget* szulo)
{
    QPointer<QWidget> parent(szulo);
    platform::ui::setMessageHandler([parent](const platform::ui::Message& m) {
        QString text = m.text;
        text.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(u'\r', u'\n');
        QWidget* p = parent ? parent.data() : QApplication::activeWindow();
        const QString title = m.title.isEmpty() ? QApplication::applicationDisplayName() : m.title;
        using platform::ui::Answer;
        using platform::ui::MessageKind;
        if (m.kind == MessageKind::Question)
            return QMessageBox::question(p, title, text, QMessageBox::Yes | QMessageBox::No,
                                         m.defaultAnswer == Answer::No ? QMessageBox::No
                                                                       : QMessageBox::Yes)
                           == QMessageBox::Yes
                       ? Answer::Yes
                       : Answer::No;
        const auto ikon = m.kind == MessageKind::Information ? QMessageBox::Information
                          : m.kind == MessageKind::Warning   ? QMessageBox::Warning
                                                             : QMessageBox::Critical;
        QMessageBox doboz(ikon, title, text,
                          m.button.isEmpty() ? QMessageBox::Ok : QMessageBox::NoButton, p);
        if (!m.button.isEmpty())
            doboz.addButton(m.button, QMessageBox::AcceptRole);
        doboz.exec();
        return Answer::Ok;
    });
}

} // namespace kozos
