// GLSL ES 3.00 sources of the renderer's programs: the world without light ("Unlit/Color",
// transparent and sprite draws), the world lit by one directional light, and the UI.
#pragma once

namespace platform::gl::shaders {

// Vertex attributes shared by the world programs.
inline constexpr unsigned kPosition = 0;
inline constexpr unsigned kNormal = 1;
inline constexpr unsigned kUv = 2;
// UI vertex attributes.
inline constexpr unsigned kUiPosition = 0;
inline constexpr unsigned kUiUv = 1;
inline constexpr unsigned kUiColor = 2;

extern const char* const kWorldVertex;
extern const char* const kUnlitFragment;
extern const char* const kLitFragment;
extern const char* const kUiVertex;
extern const char* const kUiFragment;

}  // namespace platform::gl::shaders
