// The frame round the 3D board follows the view's perspective: when the view puts black at the
// bottom, the frame turns half round about the board's centre, so its coordinates stay beside
// the files and ranks they name.
#pragma once

#include "platform/object/Component.h"
#include "platform/object/Ref.h"

class Board3DView;

class Board3DFrame : public platform::Component {
public:
    platform::Ref<Board3DView> view;

    Board3DFrame() = default;
    Board3DFrame(const Board3DFrame&) = delete;

    void LateUpdate() override { Follow(); }
    void Follow();

private:
    bool turned_ = false;
};
