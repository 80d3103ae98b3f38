/*
 * Plays a wave file through a single QSoundEffect. It is created on the default audio output at
 * the first playable call and reused after that. Each call stops the current sound before
 * switching to the new source.
 */
#include "platform/sound/Player.h"

#include <QAudioDevice>
#include <QFileInfo>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

namespace platform::sound {

Player::Player() = default;

Player::~Player() = default;

void Player::play(const QString& path)
{
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return;
    const QAudioDevice output = QMediaDevices::defaultAudioOutput();
    if (output.isNull())
        return;
    if (!m_effect)
        m_effect = std::make_unique<QSoundEffect>(output);
    m_effect->stop();
    m_effect->setSource(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
    m_effect->play();
}

} // namespace platform::sound
