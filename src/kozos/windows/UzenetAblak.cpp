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
        switch (m.kind) {
        case MessageKind::Question:
            return QMessageBox::question(p, title, text, QMessageBox::Yes | QMessageBox::No,
                                         m.defaultAnswer == Answer::No ? QMessageBox::No
                                                                       : QMessageBox::Yes)
                           == QMessageBox::Yes
                       ? Answer::Yes
                       : Answer::No;
        case MessageKind::Warning:
            QMessageBox::warning(p, title, text);
            break;
        case MessageKind::Error:
            QMessageBox::critical(p, title, text);
            break;
        case MessageKind::Information:
            QMessageBox::information(p, title, text);
            break;
        }
        return Answer::Ok;
    });
}

} // namespace kozos
