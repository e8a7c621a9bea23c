// The settings a player changes during play, as rows of one list: each row names a setting and
// shows its value, and a tap anywhere on it moves the value on (a switch turns over, a choice
// takes the next one). The list follows every change at once, made here or elsewhere (the
// menu's own music switch). The menu's settings card and the game's pause panel both hold one.
#pragma once

#include "platform/Math.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"

#include <functional>
#include <string>
#include <vector>

namespace platform {
class Label;
class Transform;
}  // namespace platform

class SettingsRows : public platform::Component {
public:
    struct Row {
        platform::Ref<platform::Label> value;
        std::function<std::string()> show;  // the value's text now
    };
    std::vector<Row> rows;
    // Played at every tap (the game's click; the menu gives its own).
    std::function<void()> clickSound;

    // The rows under `parent`, from the middle of its top: with `sound`, the music and the
    // sound effects first (the menu has switches of its own for them). Held sideways they stand
    // in two columns, upright in one. The list's component is on `parent`'s object.
    static SettingsRows& Build(platform::Transform& parent, bool sound);
    // The width and height the rows take, sideways or upright.
    static platform::Vector2 Size(bool sound, bool upright);

    void Start() override { Refresh(); }
    void Update() override;
    // Every value shown as it is now.
    void Refresh();

private:
    int shownVersion_ = -1;
};
