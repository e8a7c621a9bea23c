// The switches act on the run's one music player and on the shared effects flag.
#include "sound/SoundManager.h"

#include "choices/Globals.h"
#include "choices/Settings.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/Label.h"
#include "sound/BackgroundMusic.h"

namespace {

// Connects the settings captions to the music player and the effects flag. The toggles work out
// the new state first, pass it to SwitchMusic or SwitchEffects, then write the caption of the look
// that state calls for. An unset caption is skipped.
void Show(const platform::Ref<platform::Label>& caption, const char* text) {
    if (caption) caption->text = text;
}

bool MusicPlaying() { return BackgroundMusic::backgroundMusic && BackgroundMusic::backgroundMusic->IsPlaying(); }

}  // namespace

// Writes just the caption of the current look; the other is written when a toggle reaches it.
void SoundManager::Start() {
    if (MusicPlaying()) {
        Show(toggleMusictxton, "OFF");
    } else {
        Show(toggleMusictxtoff, "ON");
    }
    if (Globals::MusicToggle) {
        Show(toggleButtonon, "OFF");
    } else {
        Show(toggleButtonoff, "ON");
    }
}

void SoundManager::MusicToggle() {
    if (!BackgroundMusic::backgroundMusic) return;  // a scene without a music player: nothing to switch
    // Read before the switch, which changes the answer.
    const bool on = !MusicPlaying();
    SwitchMusic(on);
    if (on) {
        Show(toggleMusictxton, "OFF");
    } else {
        Show(toggleMusictxtoff, "ON");
    }
}

void SoundManager::ButtonToggle() {
    const bool on = !Globals::MusicToggle;
    SwitchEffects(on);
    if (on) {
        Show(toggleButtonon, "OFF");
    } else {
        Show(toggleButtonoff, "ON");
    }
}

// The setting is stored even with no player in the scene. A player already in the wanted state is
// left alone; one still waiting for its track answers by its pending start.
void SoundManager::SwitchMusic(bool on) {
    choices::Settings::SetMusic(on);
    BackgroundMusic* music = BackgroundMusic::backgroundMusic.get();
    if (!music || music->IsPlaying() == on) return;
    if (on) {
        music->Resume();
    } else {
        music->Pause();
    }
}

void SoundManager::SwitchEffects(bool on) { choices::Settings::SetSoundEffects(on); }

void SoundManager::PlayEffect(platform::AudioSource* source, const std::shared_ptr<platform::AudioClip>& clip) {
    if (Globals::MusicToggle && source && clip) source->PlayOneShot(clip);
}
