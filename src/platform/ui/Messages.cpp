/*
 * Routes every message through one replaceable handler held in a function-local static. The
 * convenience functions build a Message and pass it to show. Without a handler the text goes to
 * the info log, questions answer No and everything else answers Ok.
 */
#include "platform/ui/Messages.h"

#include <QDebug>

namespace platform::ui {

namespace {
MessageHandler& handler()
{
    static MessageHandler h;
    return h;
}
} // namespace

MessageHandler setMessageHandler(MessageHandler h)
{
    // The old handler is moved out before the new one is installed, and returned so the caller can
    // put it back.
    MessageHandler previous = std::move(handler());
    handler() = std::move(h);
    return previous;
}

Answer show(const Message& message)
{
    if (handler())
        return handler()(message);
    qInfo().noquote() << message.text;
    return message.kind == MessageKind::Question ? Answer::No : Answer::Ok;
}

void info(const QString& text)
{
    show({MessageKind::Information, text, {}});
}

void warning(const QString& text)
{
    show({MessageKind::Warning, text, {}});
}

void error(const QString& text)
{
    show({MessageKind::Error, text, {}});
}

bool ask(const QString& text)
{
    return show({MessageKind::Question, text, {}}) == Answer::Yes;
}

bool askDestructive(const QString& text)
{
    // Unlike ask, this passes Answer::No as the Message's fourth member; with no handler both
    // functions return false.
    return show({MessageKind::Question, text, {}, Answer::No}) == Answer::Yes;
}

} // namespace platform::ui
