// The switches act on the run's one music player and on the shared effects flag.
#include "sound/SoundManager.h"

#include "choices/Globals.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/Label.h"
#include "sound/BackgroundMusic.h"

namespace {

void Show(const platform::Ref<platform::Label>& caption, const char* text) {
    if (caption) caption->text = text;
}

bool MusicPlaying() { return BackgroundMusic::backgroundMusic && BackgroundMusic::backgroundMusic->IsPlaying(); }

}  // namespace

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
    BackgroundMusic* music = BackgroundMusic::backgroundMusic.get();
    if (!music) return;  // a scene without a music player: nothing to switch
    if (music->IsPlaying()) {
        music->Pause();
        Show(toggleMusictxtoff, "ON");
    } else {
        music->Resume();
        Show(toggleMusictxton, "OFF");
    }
}

void SoundManager::ButtonToggle() {
    if (Globals::MusicToggle) {
        Globals::MusicToggle = false;
        Show(toggleButtonoff, "ON");
    } else {
        Globals::MusicToggle = true;
        Show(toggleButtonon, "OFF");
    }
}

void SoundManager::PlayEffect(platform::AudioSource* source, const std::shared_ptr<platform::AudioClip>& clip) {
    if (Globals::MusicToggle && source && clip) source->PlayOneShot(clip);
}
