// One-shots on the game's audio source, so a capture does not cut off the move before it.
#include "game/InGameSound.h"

#include "app/Globals.h"
#include "platform/audio/AudioSource.h"

void InGameSound::Awake() { instance = this; }

void InGameSound::Play(std::shared_ptr<platform::AudioClip> InGameSound::*clip) {
    InGameSound* sounds = instance.get();
    if (!Globals::MusicToggle || sounds == nullptr || !sounds->gameSound) return;
    if (const auto& sound = sounds->*clip) sounds->gameSound->PlayOneShot(sound);
}

void InGameSound::chipMove() { Play(&InGameSound::chipMoveSound); }
void InGameSound::KillSound() { Play(&InGameSound::killSound); }
void InGameSound::checkSoundPlay() { Play(&InGameSound::checkSound); }
void InGameSound::gamewinplay() { Play(&InGameSound::gamewin); }
void InGameSound::wrongsqaretapped() { Play(&InGameSound::wrongBoxTapped); }
void InGameSound::buttonTapped() { Play(&InGameSound::buttonClickSound); }
