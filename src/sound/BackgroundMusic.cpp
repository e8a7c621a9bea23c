// The player's life: made with its scene, kept for the run, or removed at once as a copy.
#include "sound/BackgroundMusic.h"

#include "choices/Settings.h"
#include "platform/audio/AudioSource.h"
#include "platform/object/GameObject.h"
#include "sound/synth/MusicMaker.h"
#include "sound/synth/SoundLibrary.h"

bool BackgroundMusic::IsPlaying() const {
    if (waitingForTrack_) return startWhenMade_;
    return Audio && Audio->isPlaying();
}

void BackgroundMusic::Pause() {
    if (waitingForTrack_) {
        startWhenMade_ = false;
    } else if (Audio) {
        Audio->Pause();
    }
}

void BackgroundMusic::Resume() {
    if (waitingForTrack_) {
        startWhenMade_ = true;
    } else if (Audio) {
        Audio->Resume();
    }
}

void BackgroundMusic::Awake() {
    if (backgroundMusic && backgroundMusic != this) {
        // A scene loaded again brings its own copy: it goes without playing a note (its source,
        // added after this component, has not woken yet).
        enabled = false;
        if (auto* source = GetComponent<platform::AudioSource>()) {
            source->playOnAwake = false;
            source->Stop();
        }
        platform::GameObject::Destroy(gameObject());
        return;
    }
    backgroundMusic = platform::Ref<BackgroundMusic>(this);
    platform::GameObject::DontDestroyOnLoad(gameObject());
    // Taken here as well as at Start, so a sound switch that starts first in the same frame
    // already finds the source.
    TakeSource();
}

// The music stays off when the player left it off in an earlier run.
void BackgroundMusic::Start() {
    TakeSource();
    if (!choices::Settings::music()) Pause();
}

void BackgroundMusic::TakeSource() {
    if (Audio) return;
    Audio = GetComponent<platform::AudioSource>();
    if (Audio && !Audio->clip) {
        waitingForTrack_ = true;
        startWhenMade_ = Audio->playOnAwake;
        sound::synth::SoundLibrary::Music();  // sets the maker to work, if nothing has yet
    }
}

void BackgroundMusic::Update() {
    if (!waitingForTrack_ || !Audio) return;
    auto track = sound::synth::SoundLibrary::Music().Poll();
    if (!track) return;
    waitingForTrack_ = false;
    Audio->clip = std::move(track);
    if (startWhenMade_) Audio->Play();
}

BackgroundMusic& BackgroundMusic::Create() {
    platform::GameObject& object = platform::GameObject::Create("BackgroundMusic");
    auto& music = object.AddComponent<BackgroundMusic>();  // first, so it wakes before its source
    auto& source = object.AddComponent<platform::AudioSource>();
    source.loop = true;
    source.playOnAwake = true;
    return music;
}
