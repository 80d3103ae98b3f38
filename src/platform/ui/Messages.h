#pragma once

#include <QString>

#include <functional>

namespace platform::ui {

enum class MessageKind { Information, Warning, Error, Question };
enum class Answer { Ok, Yes, No };

struct Message {
    MessageKind kind;
    QString text;
    QString title;
    /// The button a question answers with on Enter.
    Answer defaultAnswer = Answer::Yes;
    /// The caption of the only button of a message that is no question (empty: "OK").
    QString button = {};
};

/// Shows a message box (or asks a yes/no question) through the installed handler.
/// The windows install a handler that uses QMessageBox; tests install a scripted one.
/// Without a handler messages are written to the log and questions answer No.
using MessageHandler = std::function<Answer(const Message&)>;

/// Installs a handler and returns the previous one.
MessageHandler setMessageHandler(MessageHandler handler);

Answer show(const Message& message);
void info(const QString& text);
void warning(const QString& text);
void error(const QString& text);
/// A yes/no question; true for Yes.
bool ask(const QString& text);
/// A yes/no question before an operation that deletes or overwrites data: No is the default
/// button, so Enter keeps the data. True for Yes.
bool askDestructive(const QString& text);

} // namespace platform::ui
