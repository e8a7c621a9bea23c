// The shader texts. Colours are multiplied by the texture (white when none), so one
// program serves plain colours, pictures and sprites.
#include "platform/gl/BuiltinShaders.h"

namespace platform::gl::shaders {

const char* const kWorldVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform mat3 uNormalMatrix;
uniform vec4 uUvRect;
out vec3 vNormal;
out vec2 vUv;
out vec3 vWorldPosition;
void main() {
    vNormal = uNormalMatrix * aNormal;
    vUv = uUvRect.xy + aUv * uUvRect.zw;
    vec4 world = uModel * vec4(aPosition, 1.0);
    vWorldPosition = world.xyz;
    gl_Position = uViewProjection * world;
}
)";

const char* const kUnlitFragment = R"(#version 300 es
precision highp float;
in vec3 vNormal;
in vec2 vUv;
in vec3 vWorldPosition;
uniform vec4 uColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
    fragColor = uColor * texture(uTexture, vUv);
}
)";

// Diffuse light from the directional light, ambient light from a hemisphere (sky above,
// ground below), and, for materials with a specular colour, a Blinn-Phong highlight and a
// faint sheen of the sky at grazing angles. A mesh without normals reads zero ones; it is then
// drawn fully lit rather than black.
const char* const kLitFragment = R"(#version 300 es
precision highp float;
in vec3 vNormal;
in vec2 vUv;
in vec3 vWorldPosition;
uniform vec4 uColor;
uniform sampler2D uTexture;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uGroundAmbient;
uniform vec3 uCameraPosition;
uniform vec3 uSpecular;
uniform float uShininess;
out vec4 fragColor;
void main() {
    vec4 albedo = uColor * texture(uTexture, vUv);
    if (dot(vNormal, vNormal) <= 1e-6) {
        fragColor = vec4(albedo.rgb * (uAmbient + uLightColor), albedo.a);
        return;
    }
    vec3 n = normalize(vNormal);
    float diffuse = max(dot(n, -uLightDirection), 0.0);
    vec3 ambient = mix(uGroundAmbient, uAmbient, 0.5 + 0.5 * n.y);
    vec3 colour = albedo.rgb * (ambient + uLightColor * diffuse);
    if (dot(uSpecular, uSpecular) > 0.0) {
        vec3 toEye = normalize(uCameraPosition - vWorldPosition);
        vec3 halfway = normalize(toEye - uLightDirection);
        float highlight = pow(max(dot(n, halfway), 0.0), uShininess) * smoothstep(0.0, 0.15, diffuse);
        float grazing = pow(1.0 - max(dot(n, toEye), 0.0), 4.0);
        colour += uSpecular * (uLightColor * highlight + uAmbient * grazing * 0.6);
    }
    fragColor = vec4(colour, albedo.a);
}
)";

const char* const kUiVertex = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreenSize;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPosition / uScreenSize * 2.0 - 1.0, 0.0, 1.0);
}
)";

const char* const kUiFragment = R"(#version 300 es
precision highp float;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
    fragColor = vColor * texture(uTexture, vUv);
}
)";

}  // namespace platform::gl::shaders
