// Every field a renderer reads, in order, one word each.
#include "platform/render/FrameRecord.h"

#include "platform/render/Mesh.h"
#include "platform/render/Texture.h"

#include <cstring>

namespace platform {

// Flattens a draw list into a row of 64-bit words and compares it with the row from the call
// before. The Add overloads break each struct down, in a fixed order, into numbers appended to
// next_. Changed then swaps that row into words_ for the next comparison, which also lets both
// vectors reuse their storage.
bool FrameRecord::Changed(const DrawList& frame) {
    next_.clear();
    Add(static_cast<std::uint64_t>(frame.screenWidth));
    Add(static_cast<std::uint64_t>(frame.screenHeight));
    Add(frame.clearColor);
    // Counts go before their lists, so lists split differently cannot blur into the same words.
    Add(static_cast<std::uint64_t>(frame.cameras.size()));
    for (const CameraPass& pass : frame.cameras) Add(pass);
    Add(static_cast<std::uint64_t>(frame.ui.size()));
    for (const UiQuad& quad : frame.ui) Add(quad);
    // Even an empty frame writes 8 words, so words_ is empty only before the first call.
    const bool changed = words_.empty() || next_ != words_;
    words_.swap(next_);
    return changed;
}

void FrameRecord::Add(float value) {
    std::uint32_t bits = 0;
    // Compares by bit pattern: a NaN equals the same NaN, while 0 and -0 count as a change.
    std::memcpy(&bits, &value, sizeof bits);
    // The cast picks the word overload; a 32-bit integer would be ambiguous between it and float.
    Add(static_cast<std::uint64_t>(bits));
}

void FrameRecord::Add(const Color& colour) { Add(colour.r), Add(colour.g), Add(colour.b), Add(colour.a); }

void FrameRecord::Add(const Rect& rect) { Add(rect.x), Add(rect.y), Add(rect.width), Add(rect.height); }

void FrameRecord::Add(const Vector3& vector) { Add(vector.x), Add(vector.y), Add(vector.z); }

void FrameRecord::Add(const Matrix4x4& matrix) {
    for (int column = 0; column < 4; ++column)
        for (int row = 0; row < 4; ++row) Add(matrix[column][row]);
}

void FrameRecord::Add(const Texture* texture) {
    // Ids start at 1, so an id of 0 can only mean no texture.
    Add(texture ? texture->id() : 0);
    Add(texture ? texture->version() : 0);
}

void FrameRecord::Add(const MeshDraw& draw) {
    Add(draw.mesh ? draw.mesh->id() : 0);
    Add(draw.mesh ? draw.mesh->version() : 0);
    Add(draw.model);
    Add(draw.color);
    Add(draw.texture);
    Add(draw.uvRect);
    // Two flags share a word: lit is bit 0 and transparent bit 1, so both set give 3.
    Add(static_cast<std::uint64_t>(draw.lit) | static_cast<std::uint64_t>(draw.transparent) << 1);
    Add(draw.specular);
    Add(draw.shininess);
}

void FrameRecord::Add(const CameraPass& pass) {
    Add(pass.viewport);
    Add(static_cast<std::uint64_t>(pass.clearColor) | static_cast<std::uint64_t>(pass.clearDepth) << 1);
    Add(pass.background);
    Add(pass.view);
    Add(pass.projection);
    Add(pass.lightDirection);
    Add(pass.lightColor);
    Add(pass.ambient);
    Add(pass.groundAmbient);
    Add(pass.cameraPosition);
    Add(static_cast<std::uint64_t>(pass.draws.size()));
    for (const MeshDraw& draw : pass.draws) Add(draw);
}

void FrameRecord::Add(const UiQuad& quad) {
    for (const Vector2& corner : quad.corners) Add(corner.x), Add(corner.y);
    Add(quad.color);
    Add(quad.texture);
    Add(quad.uv);
    Add(static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(quad.font)));
    Add(static_cast<std::uint64_t>(quad.glyph));
    Add(static_cast<std::uint64_t>(quad.glyphPixelSize));
    Add(static_cast<std::uint64_t>(quad.clipped));
    Add(quad.clip);
}

}  // namespace platform
