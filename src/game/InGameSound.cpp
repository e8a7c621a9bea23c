// Each effect through the one gate of the sound switch.
#include "game/InGameSound.h"

#include "sound/SoundManager.h"

// With several of these components, the one that woke last plays the sounds.
void InGameSound::Awake() { instance = this; }

// The clip arrives as a pointer to member, so callers name a sound without touching the instance,
// which may be null.
void InGameSound::Play(std::shared_ptr<platform::AudioClip> InGameSound::*clip) {
    InGameSound* sounds = instance.get();
    if (sounds == nullptr) return;
    // A clip left unassigned is skipped silently.
    if (const auto& sound = sounds->*clip) SoundManager::PlayEffect(sounds->gameSound.get(), sound);
}

void InGameSound::chipMove() { Play(&InGameSound::chipMoveSound); }
void InGameSound::KillSound() { Play(&InGameSound::killSound); }
void InGameSound::checkSoundPlay() { Play(&InGameSound::checkSound); }
void InGameSound::gamewinplay() { Play(&InGameSound::gamewin); }
void InGameSound::wrongsqaretapped() { Play(&InGameSound::wrongBoxTapped); }
void InGameSound::buttonTapped() { Play(&InGameSound::buttonClickSound); }
void InGameSound::lowTimeWarning() { Play(&InGameSound::lowTimeSound); }
