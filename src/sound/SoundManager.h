// The two sound switches of the settings panel: the background music (paused and resumed, so
// it continues where it stopped) and the sound effects (Globals::MusicToggle). Each switch has
// a caption for each of its two looks, naming what the next tap switches to: the playing (on)
// look reads "OFF", the paused (off) look reads "ON". Which look is visible is the panel's
// business. Both are kept in the player's settings, so a run starts with the music and the
// effects as the last run left them.
#pragma once

#include "platform/object/Component.h"
#include "platform/object/Ref.h"

#include <memory>

namespace platform {
class AudioClip;
class AudioSource;
class Label;
}  // namespace platform

class SoundManager : public platform::Component {
public:
    platform::Ref<platform::Label> toggleMusictxton;   // music switch, playing look
    platform::Ref<platform::Label> toggleMusictxtoff;  // music switch, paused look
    platform::Ref<platform::Label> toggleButtonon;     // effects switch, on look
    platform::Ref<platform::Label> toggleButtonoff;    // effects switch, off look

    void Start() override;
    // Pauses the background music when it plays, resumes it otherwise.
    void MusicToggle();
    // Turns the sound effects off when they are on, on otherwise.
    void ButtonToggle();

    // The music on (resumed) or off (paused), and the setting kept; the same for the effects.
    // For switches other than these captions (the game's settings).
    static void SwitchMusic(bool on);
    static void SwitchEffects(bool on);

    // Plays `clip` once on `source`, only while the sound effects are on: the one gate for
    // every effect (the menu's clicks and the in-game sounds), never for the music.
    static void PlayEffect(platform::AudioSource* source, const std::shared_ptr<platform::AudioClip>& clip);
};
