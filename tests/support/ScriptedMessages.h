#pragma once

#include "platform/ui/Messages.h"

#include <QList>
#include <QStringList>

/// Records every message the code shows and answers questions from a script
/// (Yes when the script is empty, unless told otherwise). Restores the previous handler.
class ScriptedMessages {
public:
    ScriptedMessages();
    ~ScriptedMessages();

    void answerNext(platform::ui::Answer answer) { m_answers << answer; }
    void setDefaultAnswer(platform::ui::Answer answer) { m_default = answer; }

    const QList<platform::ui::Message>& shown() const { return m_shown; }
    QStringList texts() const;
    bool contains(const QString& text) const { return texts().contains(text); }
    void clear() { m_shown.clear(); }

private:
    platform::ui::MessageHandler m_previous;
    QList<platform::ui::Message> m_shown;
    QList<platform::ui::Answer> m_answers;
    platform::ui::Answer m_default = platform::ui::Answer::Yes;
};
