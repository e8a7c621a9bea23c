// The one music player of the run. The first scene that holds one keeps it across every later
// scene load; a copy that a later scene brings removes itself without a sound. When the scene
// gives its audio source no clip, the player takes the game's own track, which is made on a
// background thread at start-up: until it is ready the player counts as playing (if its source
// plays on load) and starts it the frame it arrives.
#pragma once

#include "platform/object/Component.h"
#include "platform/object/Ref.h"

namespace platform {
class AudioSource;
}

class BackgroundMusic : public platform::Component {
public:
    // The live player, or none.
    static inline platform::Ref<BackgroundMusic> backgroundMusic;
    // The audio source on the same object: the track, its looping and start-on-load.
    platform::Ref<platform::AudioSource> Audio;

    // Sounding, or waiting for its track with a start to follow.
    bool IsPlaying() const;
    // Keeps the position (or, while the track is being made, keeps it from starting).
    void Pause();
    // From where it was paused.
    void Resume();

    void Awake() override;
    void Start() override;
    void Update() override;

    // The music object a scene holds, "BackgroundMusic": this component and, after it (so a
    // copy that removes itself can keep its source from starting), an audio source that loops
    // and plays on load, with no clip of its own, so the game's track.
    static BackgroundMusic& Create();

private:
    void TakeSource();

    bool waitingForTrack_ = false;
    bool startWhenMade_ = false;
};
