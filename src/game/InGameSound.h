// The sound effects of a game, each played once over the last, only while sound effects are
// switched on. The calls are static and do nothing when the scene has no sound component.
#pragma once

#include "platform/object/Component.h"
#include "platform/object/Ref.h"

#include <memory>

namespace platform {
class AudioClip;
class AudioSource;
}  // namespace platform

class InGameSound : public platform::Component {
public:
    static inline platform::Ref<InGameSound> instance;

    platform::Ref<platform::AudioSource> gameSound;
    std::shared_ptr<platform::AudioClip> chipMoveSound;
    std::shared_ptr<platform::AudioClip> killSound;
    std::shared_ptr<platform::AudioClip> checkSound;
    std::shared_ptr<platform::AudioClip> gamewin;
    std::shared_ptr<platform::AudioClip> wrongBoxTapped;
    std::shared_ptr<platform::AudioClip> buttonClickSound;
    std::shared_ptr<platform::AudioClip> lowTimeSound;

    void Awake() override;

    // A piece starts to slide on a 3D board.
    static void chipMove();
    // A captured piece goes into a tray.
    static void KillSound();
    // Checkmate.
    static void checkSoundPlay();
    // The game-over panel comes up after a checkmate.
    static void gamewinplay();
    // A tapped target square matches no legal move.
    static void wrongsqaretapped();
    // Pause, resume, restart, back to the menu.
    static void buttonTapped();
    // A player's clock has entered its last ten seconds.
    static void lowTimeWarning();

private:
    static void Play(std::shared_ptr<platform::AudioClip> InGameSound::*clip);
};
