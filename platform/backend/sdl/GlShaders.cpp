/*
 * Holds the GLSL text of three passes (lit, shadow, outline) and turns a vertex and fragment pair
 * into a linked OpenGL program. BuildProgram puts a per-flavor header in front of both stages and
 * the shared vertex block in front of the vertex stage, then compiles, links and wires up the bone
 * block. The same pair yields a rigid or a skinned program depending on one define. A compile or
 * link failure becomes a std::runtime_error carrying the driver's log, so a GL context must be
 * current on every build.
 */
#include "platform/backend/sdl/GlShaders.h"

#include <stdexcept>
#include <string>

namespace Platform::Sdl {
namespace {

// Shared by every vertex stage: the vertex layout and the skinning matrix of the vertex.
constexpr std::string_view kVertexCommon = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in uvec4 aBones;
layout(location = 4) in vec4 aWeights;

uniform mat4 uModel;
uniform mat3 uNormalMatrix;

#ifdef SKINNED
layout(std140) uniform Bones { mat4 uBones[64]; };
mat4 SkinMatrix() {
    return aWeights.x * uBones[aBones.x] + aWeights.y * uBones[aBones.y] +
           aWeights.z * uBones[aBones.z] + aWeights.w * uBones[aBones.w];
}
#else
// Rigid meshes get their own program: no bone reads at all, not even skipped ones.
mat4 SkinMatrix() { return mat4(1.0); }
#endif
)";

// Skinning happens before uModel. The blended matrix is not renormalized and vWorldPos drops w, so
// the four weights must sum to 1.
constexpr std::string_view kLitVertex = R"(
uniform mat4 uViewProj;
uniform mat4 uLightViewProj;
out vec3 vWorldPos;
out vec3 vNormal;
out vec2 vUv;
out vec4 vLightPos;

void main() {
    mat4 skin = SkinMatrix();
    vec4 world = uModel * (skin * vec4(aPosition, 1.0));
    vWorldPos = world.xyz;
    vNormal = uNormalMatrix * (mat3(skin) * aNormal);
    vUv = aUv;
    vLightPos = uLightViewProj * world;
    gl_Position = uViewProj * world;
}
)";

// Lit averages nine depth comparisons, so 6 lit taps of 9 give about 0.67; points outside the map
// count as lit. The bias runs from 1.5 texels facing the light to 4.5 at grazing angles. uLightDir
// points away from the light, hence the negation. uShine sets both highlight tightness and
// strength: 0.5 gives exponent 83 at half strength, 0 gives none. Ambient ranges from half (n.y =
// -1) to full (n.y = 1).
constexpr std::string_view kLitFragment = R"(
in vec3 vWorldPos;
in vec3 vNormal;
in vec2 vUv;
in vec4 vLightPos;
layout(location = 0) out vec4 oColor;

uniform vec3 uLightDir;
uniform vec3 uLightColor;
uniform float uLightIntensity;
uniform vec3 uAmbient;
uniform vec3 uCameraPos;
uniform vec4 uColor;
uniform float uShine;
uniform vec3 uEmission;
uniform int uHasTexture;
uniform vec2 uTexScale;
uniform sampler2D uTexture;
uniform int uShadows;
uniform float uShadowTexel;
uniform sampler2DShadow uShadowMap;

float Lit(vec3 n, vec3 l) {
    if (uShadows == 0) return 1.0;
    vec3 p = vLightPos.xyz / vLightPos.w * 0.5 + 0.5;
    if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
    // Slope-scaled bias keeps grazing surfaces free of acne without detaching contact shadows.
    float bias = uShadowTexel * (1.5 + 3.0 * (1.0 - clamp(dot(n, l), 0.0, 1.0)));
    float sum = 0.0;
    for (int y = -1; y <= 1; ++y)
        for (int x = -1; x <= 1; ++x)
            sum += texture(uShadowMap, vec3(p.xy + vec2(float(x), float(y)) * uShadowTexel,
                                            p.z - bias));
    return sum / 9.0;
}

void main() {
    vec3 n = normalize(vNormal);
    if (!gl_FrontFacing) n = -n;
    vec3 l = -normalize(uLightDir);
    vec3 v = normalize(uCameraPos - vWorldPos);
    vec3 h = normalize(l + v);
    vec4 base = uColor;
    if (uHasTexture != 0) base *= texture(uTexture, vUv * uTexScale);
    float diffuse = max(dot(n, l), 0.0);
    float specular = pow(max(dot(n, h), 0.0), mix(6.0, 160.0, uShine)) * uShine * step(0.0, dot(n, l));
    float light = Lit(n, l);
    // Hemisphere fill: surfaces facing the sky get a little more of the ambient than those below.
    vec3 ambient = uAmbient * (0.75 + 0.25 * n.y);
    vec3 color = base.rgb * ambient +
                 (base.rgb * diffuse + vec3(specular)) * uLightColor * uLightIntensity * light +
                 uEmission;
    oColor = vec4(color, base.a);
}
)";

// Must place vertices exactly as kLitVertex does, or shadows drift away from the meshes that cast
// them.
constexpr std::string_view kShadowVertex = R"(
uniform mat4 uLightViewProj;
void main() {
    gl_Position = uLightViewProj * (uModel * (SkinMatrix() * vec4(aPosition, 1.0)));
}
)";

// No color output is needed: depth is written without any help from the fragment stage.
constexpr std::string_view kShadowFragment = R"(
void main() {}
)";

// Pushes each vertex along its normal as seen on screen. Clip space spans 2 units across the
// viewport, so 3 pixels at width 1200 is 0.005, and multiplying by clip.w cancels the later
// perspective divide. The 0.05 step only finds a direction; its length is divided out. A normal
// pointing straight at the camera has no screen direction, so that vertex stays put.
constexpr std::string_view kOutlineVertex = R"(
uniform mat4 uViewProj;
uniform float uWidth;     // pixels
uniform vec2 uViewport;   // pixels

void main() {
    mat4 skin = SkinMatrix();
    vec4 world = uModel * (skin * vec4(aPosition, 1.0));
    vec3 n = normalize(uNormalMatrix * (mat3(skin) * aNormal));
    vec4 clip = uViewProj * world;
    vec4 tip = uViewProj * vec4(world.xyz + n * 0.05, 1.0);
    vec2 dir = tip.xy / tip.w - clip.xy / clip.w;
    float len = length(dir);
    if (len > 1e-6) clip.xy += dir / len * (2.0 * uWidth / uViewport) * clip.w;
    gl_Position = clip;
}
)";

constexpr std::string_view kOutlineFragment = R"(
uniform vec4 uColor;
layout(location = 0) out vec4 oColor;
void main() { oColor = uColor; }
)";

std::string Header(GlFlavor flavor, bool skinned) {
    // #version has to come first in the source. ES fragment shaders have no default precision for
    // float or sampler2DShadow, so it is declared here.
    std::string header = flavor == GlFlavor::Es30
                             ? "#version 300 es\nprecision highp float;\nprecision highp int;\n"
                               "precision highp sampler2DShadow;\n"
                             : "#version 330 core\n";
    if (skinned)
        header += "#define SKINNED 1\n";
    return header;
}

// The caller owns the returned shader. On failure it is deleted before the throw, and the log is
// cut to fit the buffer.
GLuint Compile(GLenum stage, const std::string& source, std::string_view name) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == GL_FALSE) {
        char log[2048] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        glDeleteShader(shader);
        throw std::runtime_error(std::string(name) +
                                 (stage == GL_VERTEX_SHADER ? " vertex" : " fragment") +
                                 " shader: " + log);
    }
    return shader;
}

}  // namespace

// These return stage bodies only; they do not compile without what BuildProgram prepends.
ShaderSources LitShader() {
    return {kLitVertex, kLitFragment};
}
ShaderSources ShadowShader() {
    return {kShadowVertex, kShadowFragment};
}
ShaderSources OutlineShader() {
    return {kOutlineVertex, kOutlineFragment};
}

// The caller owns the returned program.
GLuint BuildProgram(GlFlavor flavor, const ShaderSources& sources, std::string_view name,
                    bool skinned) {
    const std::string header = Header(flavor, skinned);
    const GLuint vs = Compile(
        GL_VERTEX_SHADER, header + std::string(kVertexCommon) + std::string(sources.vertex), name);
    GLuint fs = 0;
    // A fragment failure would otherwise leak the finished vertex shader.
    try {
        fs = Compile(GL_FRAGMENT_SHADER, header + std::string(sources.fragment), name);
    } catch (...) {
        glDeleteShader(vs);
        throw;
    }
    const GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // Attached shaders are only flagged here and go away with the program, so both link outcomes
    // are covered.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok == GL_FALSE) {
        char log[2048] = {};
        glGetProgramInfoLog(program, sizeof log, nullptr, log);
        glDeleteProgram(program);
        throw std::runtime_error(std::string(name) + " program: " + log);
    }
    // Every program that skins reads the bone matrices from binding point 0.
    const GLuint block = glGetUniformBlockIndex(program, "Bones");
    // Rigid programs have no Bones block, so the lookup fails and is skipped.
    if (block != GL_INVALID_INDEX)
        glUniformBlockBinding(program, block, 0);
    return program;
}

}  // namespace Platform::Sdl
