// What a frame's draw list asks to draw, kept in a compact form so the next frame can be told
// apart from it: the same record means the same picture. Textures and meshes count by id and
// version (their contents), fonts by the object (they live as long as the game).
#pragma once

#include "platform/render/DrawList.h"

#include <cstdint>
#include <vector>

namespace platform {

class FrameRecord {
public:
    // Records `frame`; true when it differs from the frame recorded before (always for the first).
    bool Changed(const DrawList& frame);

private:
    void Add(std::uint64_t value) { next_.push_back(value); }
    void Add(float value);
    void Add(const Color& colour);
    void Add(const Rect& rect);
    void Add(const Vector3& vector);
    void Add(const Matrix4x4& matrix);
    void Add(const Texture* texture);
    void Add(const MeshDraw& draw);
    void Add(const CameraPass& pass);
    void Add(const UiQuad& quad);

    std::vector<std::uint64_t> words_;
    std::vector<std::uint64_t> next_;
};

}  // namespace platform
