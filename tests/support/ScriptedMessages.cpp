/*
 * Installs a message handler for the object's lifetime that records each message, answers
 * questions from the queue and then from m_default, and answers Ok to every other kind.
 */
#include "support/ScriptedMessages.h"

ScriptedMessages::ScriptedMessages()
{
    m_previous = platform::ui::setMessageHandler([this](const platform::ui::Message& m) {
        m_shown << m;
        if (m.kind != platform::ui::MessageKind::Question)
            return platform::ui::Answer::Ok;
        return m_answers.isEmpty() ? m_default : m_answers.takeFirst();
    });
}

ScriptedMessages::~ScriptedMessages()
{
    platform::ui::setMessageHandler(std::move(m_previous));
}

QStringList ScriptedMessages::texts() const
{
    QStringList out;
    for (const auto& m : m_shown)
        out << m.text;
    return out;
}
