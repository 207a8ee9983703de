/*
 * Draws a render list into the window with OpenGL in passes: shadow depth, opaque meshes,
 * outlines, transparent meshes, then a copy to the window. Render drives the passes in that order,
 * since the light matrix and shadow map made first are read by the lit draws. Meshes and textures
 * are uploaded the first time a draw needs them and kept in caches keyed by their address, from
 * which long unused entries are dropped. The programs come in a rigid and a skinned variant,
 * picked per item. The GL calls need the context current on the calling thread.
 */
#include "platform/backend/sdl/GlRenderer.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <unordered_map>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "platform/backend/sdl/GlApi.h"
#include "platform/backend/sdl/GlShaders.h"

namespace Platform::Sdl {
namespace {

// Side of both shadow maps in texels. They must stay the same size, because the static depth is
// copied texel for texel into the other map, and the lit pass derives its texel step from this
// number.
constexpr int kShadowMapSize = 2048;
// A cached upload nobody drew for this many frames is released (its mesh may be gone).
constexpr std::uint64_t kEvictAfterFrames = 600;

// The GL objects made from one mesh, with the source details used to decide whether they still
// match it. A vao of 0 means nothing is uploaded yet.
struct GpuMesh {
    GLuint vao = 0;
    GLuint vbo = 0;
    GLuint ebo = 0;
    GLsizei indexCount = 0;
    // The address of a destroyed mesh can be reused by a new one; these tell them apart.
    const void* vertexData = nullptr;
    std::size_t vertexCount = 0;
    std::size_t indexTotal = 0;
    std::uint64_t lastUsed = 0;
};

// The texture counterpart of GpuMesh. An id of 0 means no GL texture exists yet, which is also how
// the entry of a malformed image stays if it never had a valid one.
struct GpuTexture {
    GLuint id = 0;
    const void* pixelData = nullptr;
    int width = 0;
    int height = 0;
    std::uint64_t lastUsed = 0;
};

// Uniform locations shared by the three programs (absent ones read -1 and are ignored by GL).
struct Uniforms {
    GLint model = -1, normalMatrix = -1, viewProj = -1, lightViewProj = -1;
    GLint lightDir = -1, lightColor = -1, lightIntensity = -1, ambient = -1, cameraPos = -1;
    GLint color = -1, shine = -1, emission = -1, hasTexture = -1, texScale = -1, texture = -1;
    GLint shadows = -1, shadowTexel = -1, shadowMap = -1, width = -1, viewport = -1;

    // The program must already be linked, because locations are fixed at link time. They differ
    // between programs, so each one keeps its own set.
    void Load(GLuint p) {
        auto at = [p](const char* n) { return glGetUniformLocation(p, n); };
        model = at("uModel");
        normalMatrix = at("uNormalMatrix");
        viewProj = at("uViewProj");
        lightViewProj = at("uLightViewProj");
        lightDir = at("uLightDir");
        lightColor = at("uLightColor");
        lightIntensity = at("uLightIntensity");
        ambient = at("uAmbient");
        cameraPos = at("uCameraPos");
        color = at("uColor");
        shine = at("uShine");
        emission = at("uEmission");
        hasTexture = at("uHasTexture");
        texScale = at("uTexScale");
        texture = at("uTexture");
        shadows = at("uShadows");
        shadowTexel = at("uShadowTexel");
        shadowMap = at("uShadowMap");
        width = at("uWidth");
        viewport = at("uViewport");
    }
};

struct Program {
    GLuint id = 0;
    Uniforms u;
};

// Byte offset of a vertex member, measured on an instance (offsetof is not guaranteed for glm
// types).
template <typename Member>
GLvoid* OffsetOf(Member Vertex::*member) {
    // Subtracts the address of the probe from the address of its member. The result is returned as
    // a pointer because the attribute calls take their byte offset into the bound buffer in that
    // form.
    static const Vertex probe{};
    const auto base = reinterpret_cast<const unsigned char*>(&probe);
    const auto field = reinterpret_cast<const unsigned char*>(&(probe.*member));
    return reinterpret_cast<GLvoid*>(static_cast<std::uintptr_t>(field - base));
}

bool IsTransparent(const Material& m) {
    // Alpha of 0.995 or more counts as opaque, so 0.996 draws with depth writes while 0.99 goes to
    // the sorted blending pass and casts no shadow.
    return m.color.w < 0.995f;
}

}  // namespace

// Holds the GL objects and the per-frame state that the passes hand to each other. It owns the
// objects named here and deletes them in its destructor unless their context was lost.
struct GlRenderer::Impl {
    GlFlavor flavor;
    int samples = 0;
    bool objectsLost = false;  // their context is gone: nothing to delete
    // Index 0 draws rigid meshes, 1 skinned ones.
    std::array<Program, 2> lit, shadow, outline;
    // Lets Use skip redundant switches. It is right only while programs are changed through Use,
    // so Render sets it back to 0 at the start of a frame.
    GLuint current = 0;  // the program in use
    // One buffer shared by all skinned draws and refilled before each of them, so it holds the
    // bones of one item at a time.
    GLuint bonesUbo = 0;
    // The rigid casters' depth is kept in its own map and redrawn only when one of them moved or
    // the light did: pieces stand still most of the time, while characters animate every frame.
    // Skinned casters are drawn over a copy of it each frame they exist.
    GLuint staticFbo = 0, staticMap = 0;
    GLuint shadowFbo = 0, shadowMap = 0;
    GLuint litShadowMap = 0;  // the map the lit pass samples this frame
    // The fingerprint of what staticMap currently shows; it means something only while staticValid
    // is true.
    std::uint64_t staticKey = 0;
    bool staticValid = false;
    GLuint whiteTexture = 0;
    GLuint msaaFbo = 0, msaaColor = 0, msaaDepth = 0;
    GLuint resolveFbo = 0, resolveColor = 0;
    int targetWidth = 0, targetHeight = 0;
    std::unordered_map<const Mesh*, GpuMesh> meshes;
    std::unordered_map<const Texture2D*, GpuTexture> textures;
    // Indices into the items of the current list. This and the two eviction lists are members so
    // that their storage is reused from frame to frame.
    std::vector<std::size_t> transparentOrder;
    std::vector<const Mesh*> evictMeshes;
    std::vector<const Texture2D*> evictTextures;
    std::uint64_t frame = 0;
    RenderStats stats;
    glm::mat4 viewProj{1.0f};
    glm::mat4 lightViewProj{1.0f};
    bool shadowsOn = false;
    bool passTiming = false;
    std::chrono::steady_clock::time_point passStart;

    // Needs a current context. The shadow maps throw if their framebuffer is incomplete.
    Impl(GlFlavor f, int wantedSamples) : flavor(f) {
        for (int skinned = 0; skinned < 2; ++skinned) {
            Build(lit[skinned], LitShader(), "lit", skinned == 1);
            Build(shadow[skinned], ShadowShader(), "shadow", skinned == 1);
            Build(outline[skinned], OutlineShader(), "outline", skinned == 1);
        }

        glGenBuffers(1, &bonesUbo);
        glBindBuffer(GL_UNIFORM_BUFFER, bonesUbo);
        // Reserves room for the largest allowed skeleton without filling it; SetSkinning later
        // overwrites the front part.
        glBufferData(GL_UNIFORM_BUFFER, sizeof(glm::mat4) * kMaxBones, nullptr, GL_DYNAMIC_DRAW);
        // Binding point 0 is attached once here and stays valid for the frames to come, because
        // refilling a buffer does not change its binding.
        glBindBufferBase(GL_UNIFORM_BUFFER, 0, bonesUbo);

        CreateShadowMap(staticMap, staticFbo);
        CreateShadowMap(shadowMap, shadowFbo);
        CreateWhiteTexture();

        GLint maxSamples = 0;
        glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
        // Limits the request to what the driver offers: asking for 8 where the maximum is 4 gives
        // 4, and a negative request gives 0. A single sample brings no smoothing, so 1 is stored
        // as 0, meaning off.
        samples = std::clamp(wantedSamples, 0, static_cast<int>(maxSamples));
        if (samples == 1)
            samples = 0;
    }

    // Deletes through GL, so the context must still be current here unless objectsLost was set
    // first.
    ~Impl() {
        if (objectsLost)
            return;
        for (auto& [mesh, gpu] : meshes)
            Release(gpu);
        for (auto& [texture, gpu] : textures)
            glDeleteTextures(1, &gpu.id);
        ReleaseTargets();
        glDeleteFramebuffers(1, &shadowFbo);
        glDeleteTextures(1, &shadowMap);
        glDeleteFramebuffers(1, &staticFbo);
        glDeleteTextures(1, &staticMap);
        glDeleteTextures(1, &whiteTexture);
        glDeleteBuffers(1, &bonesUbo);
        for (const auto* set : {&lit, &shadow, &outline})
            for (const Program& p : *set)
                glDeleteProgram(p.id);
    }

    void Build(Program& program, const ShaderSources& sources, const char* name, bool skinned) {
        program.id = BuildProgram(flavor, sources, name, skinned);
        program.u.Load(program.id);
    }

    // Goes to GL only when the program really changes. Uniform calls act on the program in use, so
    // this has to come before setting any.
    void Use(const Program& program) {
        if (current == program.id)
            return;
        glUseProgram(program.id);
        current = program.id;
    }

    // Returns the index into the program pairs: 1 needs a skinned mesh and a non-empty list of
    // bone matrices, so a skinned mesh without matrices is drawn as a rigid one. It reads
    // item.mesh unchecked; callers test Drawable or CastsShadow first.
    static int Variant(const DrawItem& item) {
        return item.mesh->skinned && item.skinning != nullptr && !item.skinning->empty() ? 1 : 0;
    }

    // Makes a depth texture and a framebuffer that renders into it. Both maps come from here,
    // which gives them the same format and size, as the depth copy in ShadowPass requires.
    static void CreateShadowMap(GLuint& map, GLuint& fbo) {
        glGenTextures(1, &map);
        glBindTexture(GL_TEXTURE_2D, map);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, kShadowMapSize, kShadowMapSize, 0,
                     GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        // Turns lookups into comparisons: a shadow sampler gets the result of reference depth <=
        // stored depth instead of the depth itself. With linear filtering the results of
        // neighbouring texels can be blended, which softens the edge.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
        glGenFramebuffers(1, &fbo);
        glBindFramebuffer(GL_FRAMEBUFFER, fbo);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, map, 0);
        // There is no colour attachment, so drawing and reading colour are switched off; desktop
        // GL can otherwise report the framebuffer as incomplete.
        const GLenum none = GL_NONE;
        glDrawBuffers(1, &none);
        glReadBuffer(GL_NONE);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
            throw std::runtime_error("shadow map framebuffer incomplete");
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }

    // Bound when a material has no texture, so the sampler always reads something valid.
    void CreateWhiteTexture() {
        const unsigned char white[4] = {255, 255, 255, 255};
        glGenTextures(1, &whiteTexture);
        glBindTexture(GL_TEXTURE_2D, whiteTexture);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
        // The default minifying filter expects mipmaps. This texture has none and would count as
        // incomplete without a plain filter.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    }

    // Also works before any target exists, since GL ignores the name 0 in deletes. Clearing the
    // stored size makes the next EnsureTargets build new ones.
    void ReleaseTargets() {
        glDeleteFramebuffers(1, &msaaFbo);
        glDeleteRenderbuffers(1, &msaaColor);
        glDeleteRenderbuffers(1, &msaaDepth);
        glDeleteFramebuffers(1, &resolveFbo);
        glDeleteRenderbuffers(1, &resolveColor);
        msaaFbo = msaaColor = msaaDepth = resolveFbo = resolveColor = 0;
        targetWidth = targetHeight = 0;
    }

    // Rebuilds the off-screen images only when the size differs from the last call, so an
    // unchanged window costs one comparison per frame.
    void EnsureTargets(int width, int height) {
        if (width == targetWidth && height == targetHeight)
            return;
        ReleaseTargets();
        targetWidth = width;
        targetHeight = height;
        glGenRenderbuffers(1, &msaaColor);
        glBindRenderbuffer(GL_RENDERBUFFER, msaaColor);
        // With samples at 0 this allocates ordinary single-sample storage, so the same path serves
        // both cases. Colour and depth must use the same count or the framebuffer is incomplete.
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, width, height);
        glGenRenderbuffers(1, &msaaDepth);
        glBindRenderbuffer(GL_RENDERBUFFER, msaaDepth);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, width,
                                         height);
        glGenFramebuffers(1, &msaaFbo);
        glBindFramebuffer(GL_FRAMEBUFFER, msaaFbo);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, msaaColor);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, msaaDepth);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
            throw std::runtime_error("scene framebuffer incomplete");

        // The multisampled image is resolved into a plain one of the same format first: GLES
        // resolves only between identical formats, and the window's may differ (RGB8, RGB565).
        glGenRenderbuffers(1, &resolveColor);
        glBindRenderbuffer(GL_RENDERBUFFER, resolveColor);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
        glGenFramebuffers(1, &resolveFbo);
        glBindFramebuffer(GL_FRAMEBUFFER, resolveFbo);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER,
                                  resolveColor);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
            throw std::runtime_error("resolve framebuffer incomplete");
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }

    static void Release(GpuMesh& gpu) {
        glDeleteVertexArrays(1, &gpu.vao);
        glDeleteBuffers(1, &gpu.vbo);
        glDeleteBuffers(1, &gpu.ebo);
        gpu = {};
    }

    // Returns the cached buffers when the vertex address and both counts still match, and
    // otherwise uploads anew. The reference stays valid while other meshes are added, because an
    // unordered_map does not move its elements; only erasing the entry ends it, and Evict does
    // that after the drawing.
    const GpuMesh& Upload(const Mesh& mesh) {
        GpuMesh& gpu = meshes[&mesh];
        gpu.lastUsed = frame;
        if (gpu.vao != 0 && gpu.vertexData == mesh.vertices.data() &&
            gpu.vertexCount == mesh.vertices.size() && gpu.indexTotal == mesh.indices.size())
            return gpu;
        if (gpu.vao != 0)
            Release(gpu);
        // Release has reset the whole record, so the frame number must be written again or the
        // entry would look long unused.
        gpu.lastUsed = frame;
        gpu.vertexData = mesh.vertices.data();
        gpu.vertexCount = mesh.vertices.size();
        gpu.indexTotal = mesh.indices.size();
        gpu.indexCount = static_cast<GLsizei>(mesh.indices.size());
        glGenVertexArrays(1, &gpu.vao);
        // Bound before the buffers, because the vertex array records the index buffer and the
        // attribute layout set while it is bound. Draw then needs only this one bind.
        glBindVertexArray(gpu.vao);
        glGenBuffers(1, &gpu.vbo);
        glBindBuffer(GL_ARRAY_BUFFER, gpu.vbo);
        glBufferData(GL_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(Vertex)),
                     mesh.vertices.data(), GL_STATIC_DRAW);
        glGenBuffers(1, &gpu.ebo);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.ebo);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(std::uint32_t)),
                     mesh.indices.data(), GL_STATIC_DRAW);
        constexpr GLsizei stride = sizeof(Vertex);
        // The attribute numbers, 0 to 4, are a contract with the vertex shaders: position, normal,
        // texture coordinates, bone indices and weights.
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, OffsetOf(&Vertex::position));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, OffsetOf(&Vertex::normal));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, OffsetOf(&Vertex::uv));
        glEnableVertexAttribArray(3);
        // The integer form of the call keeps bone indices as whole numbers for the shader; the
        // plain form would convert them to floats.
        glVertexAttribIPointer(3, 4, GL_UNSIGNED_BYTE, stride, OffsetOf(&Vertex::bones));
        glEnableVertexAttribArray(4);
        glVertexAttribPointer(4, 4, GL_FLOAT, GL_FALSE, stride, OffsetOf(&Vertex::weights));
        // Unbound so that a later index buffer binding is not recorded into this mesh's vertex
        // array.
        glBindVertexArray(0);
        return gpu;
    }

    // Returns the GL name to draw with. A new or changed image is bound to the active texture unit
    // while it uploads, but a cached one is not bound at all, so the caller binds the result
    // itself.
    GLuint Upload(const Texture2D& texture) {
        GpuTexture& gpu = textures[&texture];
        gpu.lastUsed = frame;
        if (gpu.id != 0 && gpu.pixelData == texture.rgba.data() && gpu.width == texture.width &&
            gpu.height == texture.height)
            return gpu.id;
        // Four bytes per pixel are needed, so a 64 x 64 image must hold at least 16384 bytes.
        // Checking first keeps glTexImage2D from reading past the end of the vector.
        if (texture.width <= 0 || texture.height <= 0 ||
            texture.rgba.size() < static_cast<std::size_t>(texture.width) * texture.height * 4)
            return whiteTexture;  // malformed image: draw the plain colour instead
        if (gpu.id == 0)
            glGenTextures(1, &gpu.id);
        gpu.pixelData = texture.rgba.data();
        gpu.width = texture.width;
        gpu.height = texture.height;
        glBindTexture(GL_TEXTURE_2D, gpu.id);
        // The rows follow each other without padding; setting this here makes the upload
        // independent of the alignment other code left behind.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.width, texture.height, 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, texture.rgba.data());
        // The minifying filter set below reads mipmaps, so they must be rebuilt after each upload
        // of the base image.
        glGenerateMipmap(GL_TEXTURE_2D);
        const GLint wrap = texture.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        return gpu.id;
    }

    // Looks through the caches on every 120th frame only. A mesh last drawn in frame 100 survives
    // the sweep at 600, being 500 frames old, and goes at 720, when its age of 620 exceeds the
    // limit.
    void Evict() {
        if (frame % 120 != 0)
            return;
        // The keys are collected first and erased afterwards, because erasing the current element
        // inside the range loop would invalidate its iterator.
        evictMeshes.clear();
        for (auto& [mesh, gpu] : meshes)
            if (frame - gpu.lastUsed > kEvictAfterFrames)
                evictMeshes.push_back(mesh);
        for (const Mesh* mesh : evictMeshes) {
            Release(meshes[mesh]);
            meshes.erase(mesh);
        }
        evictTextures.clear();
        for (auto& [texture, gpu] : textures)
            if (frame - gpu.lastUsed > kEvictAfterFrames)
                evictTextures.push_back(texture);
        for (const Texture2D* texture : evictTextures) {
            glDeleteTextures(1, &textures[texture].id);
            textures.erase(texture);
        }
    }

    // The gate for the passes: an item that fails is skipped, so the drawing code can dereference
    // mesh and material without further checks.
    static bool Drawable(const DrawItem& item) {
        return item.mesh != nullptr && item.material != nullptr && !item.mesh->indices.empty() &&
               !item.mesh->vertices.empty();
    }

    // Must run right before the item's draw, because the next skinned item overwrites the same
    // buffer. Rigid items leave it alone.
    void SetSkinning(const DrawItem& item) {
        if (Variant(item) == 0)
            return;
        // Matrices beyond kMaxBones are dropped, as the buffer has no room for them. With a
        // shorter list, the slots past its end keep what an earlier item wrote.
        const std::size_t count = std::min<std::size_t>(item.skinning->size(), kMaxBones);
        glBindBuffer(GL_UNIFORM_BUFFER, bonesUbo);
        glBufferSubData(GL_UNIFORM_BUFFER, 0, static_cast<GLsizeiptr>(count * sizeof(glm::mat4)),
                        item.skinning->data());
    }

    void SetTransform(const Uniforms& u, const glm::mat4& model) {
        // The inverse transpose keeps normals perpendicular to surfaces under uneven scaling. A
        // model scaled by 2 along x stretches positions by 2 but multiplies the normal's x by 0.5.
        // Programs without this uniform ignore the value.
        const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(model)));
        glUniformMatrix4fv(u.model, 1, GL_FALSE, glm::value_ptr(model));
        glUniformMatrix3fv(u.normalMatrix, 1, GL_FALSE, glm::value_ptr(normalMatrix));
    }

    // Expects the program, uniforms and bones to be set already. The counter is that of the
    // calling pass, while drawCalls and triangles add up over the shadow, scene and outline
    // passes.
    void Draw(const GpuMesh& gpu, int& counter) {
        glBindVertexArray(gpu.vao);
        glDrawElements(GL_TRIANGLES, gpu.indexCount, GL_UNSIGNED_INT, nullptr);
        ++counter;
        ++stats.drawCalls;
        stats.triangles += gpu.indexCount / 3;
    }

    // Fits an orthographic light frustum around everything that is drawn.
    glm::mat4 LightMatrix(const RenderList& list) const {
        // Starts as an inside-out box, so the first corner replaces both ends. If it is still
        // inside out after the loop, nothing was drawable.
        glm::vec3 lo(1e30f), hi(-1e30f);
        for (const DrawItem& item : list.items) {
            if (!Drawable(item))
                continue;
            const glm::vec3 bmin = item.mesh->boundsMin, bmax = item.mesh->boundsMax;
            // The three bits of the counter pick the low or high bound per axis: corner 5, binary
            // 101, takes high x, low y and high z. All eight are transformed because a rotation
            // can make any of them the outermost.
            for (int corner = 0; corner < 8; ++corner) {
                const glm::vec3 local((corner & 1) ? bmax.x : bmin.x,
                                      (corner & 2) ? bmax.y : bmin.y,
                                      (corner & 4) ? bmax.z : bmin.z);
                const glm::vec3 world = glm::vec3(item.model * glm::vec4(local, 1.0f));
                lo = glm::min(lo, world);
                hi = glm::max(hi, world);
            }
        }
        if (lo.x > hi.x)
            return glm::mat4(1.0f);
        const glm::vec3 centre = (lo + hi) * 0.5f;
        // Half the box's diagonal, the radius of a sphere around it, which fits whatever way the
        // light points. A box of 6 x 8 x 0 has a diagonal of 10 and so a radius of 5. The lower
        // limit keeps a single point from giving a projection of zero size.
        const float radius = std::max(glm::length(hi - lo) * 0.5f, 0.01f);
        glm::vec3 dir = list.light.direction;
        // A zero vector cannot be normalised, so a light without a direction shines straight down.
        if (glm::length(dir) < 1e-6f)
            dir = glm::vec3(0.0f, -1.0f, 0.0f);
        dir = glm::normalize(dir);
        // lookAt breaks down when the up vector is parallel to the view direction, so a nearly
        // vertical light uses the z axis instead.
        const glm::vec3 up = std::abs(dir.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
        // The eye sits two radii from the centre, so the sphere lies between one and three radii
        // away, and the planes below leave half a radius spare on both sides. With a radius of 5
        // the sphere spans 5 to 15 and the planes are at 2.5 and 17.5.
        const glm::mat4 view = glm::lookAt(centre - dir * radius * 2.0f, centre, up);
        const glm::mat4 proj =
            glm::ortho(-radius, radius, -radius, radius, radius * 0.5f, radius * 3.5f);
        return proj * view;
    }

    // Transparent items are left out because a depth map can only hold a full shadow.
    static bool CastsShadow(const DrawItem& item) {
        return Drawable(item) && item.castShadows && !IsTransparent(*item.material);
    }

    // FNV-1a over raw bytes: a fingerprint of what the rigid casters' shadow depends on.
    static void Mix(std::uint64_t& key, const void* data, std::size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i)
            key = (key ^ bytes[i]) * 1099511628211ull;
    }

    // Needs lightViewProj of this frame. That matrix is fitted around all drawable items, so a
    // skinned character or a piece of glass that changes the overall bounds also changes the key,
    // even though neither is hashed itself.
    std::uint64_t StaticKey(const RenderList& list) const {
        std::uint64_t key = 14695981039346656037ull;
        Mix(key, glm::value_ptr(lightViewProj), sizeof(glm::mat4));
        for (const DrawItem& item : list.items) {
            if (!CastsShadow(item) || Variant(item) != 0)
                continue;
            const Mesh* mesh = item.mesh;
            const void* vertices = mesh->vertices.data();
            const std::size_t counts[2] = {mesh->vertices.size(), mesh->indices.size()};
            // Hashes the pointer value, not the mesh behind it. Together with the data address and
            // the counts this notices a mesh that was swapped or resized, without reading its
            // vertices.
            Mix(key, &mesh, sizeof mesh);
            Mix(key, &vertices, sizeof vertices);
            Mix(key, counts, sizeof counts);
            Mix(key, glm::value_ptr(item.model), sizeof(glm::mat4));
        }
        return key;
    }

    // Draws the casters of one variant into whichever framebuffer the caller has bound, so the
    // same code fills the static map and the combined one.
    void DrawCasters(const RenderList& list, int variant) {
        const Program& p = shadow[variant];
        Use(p);
        glUniformMatrix4fv(p.u.lightViewProj, 1, GL_FALSE, glm::value_ptr(lightViewProj));
        for (const DrawItem& item : list.items) {
            if (!CastsShadow(item) || Variant(item) != variant)
                continue;
            SetTransform(p.u, item.model);
            SetSkinning(item);
            Draw(Upload(*item.mesh), stats.shadowDrawCalls);
        }
    }

    // Leaves in litShadowMap the map to sample: the static one when there are only rigid casters,
    // otherwise the combined one. LightMatrix must have run for this list.
    void ShadowPass(const RenderList& list) {
        litShadowMap = shadowMap;
        if (!shadowsOn) {
            // The lit pass skips the lookup; the map only needs to be a valid texture.
            staticValid = false;
            return;
        }
        bool anySkinned = false;
        for (const DrawItem& item : list.items)
            anySkinned = anySkinned || (CastsShadow(item) && Variant(item) == 1);

        glViewport(0, 0, kShadowMapSize, kShadowMapSize);
        glEnable(GL_POLYGON_OFFSET_FILL);
        // Pushes the stored depth slightly away from the light, more so on steep slopes. Without
        // it, lit surfaces would shadow themselves in speckles through rounding.
        glPolygonOffset(1.5f, 2.0f);
        // Open meshes (a flat board) must cast too, so no culling here.
        glDisable(GL_CULL_FACE);
        const std::uint64_t key = StaticKey(list);
        // Redraws when the map was never filled, was invalidated while shadows were off, or the
        // key changed. The key is stored after drawing, so it describes what the map now holds.
        if (!staticValid || key != staticKey) {
            glBindFramebuffer(GL_FRAMEBUFFER, staticFbo);
            glClear(GL_DEPTH_BUFFER_BIT);
            DrawCasters(list, 0);
            staticKey = key;
            staticValid = true;
        } else {
            stats.staticShadowReused = true;
        }
        if (anySkinned) {
            // The copy brings in the rigid depth, and the skinned casters are then depth-tested
            // against it, so the nearer of the two wins. Depth can be blitted only between
            // matching formats and with nearest filtering.
            glBindFramebuffer(GL_READ_FRAMEBUFFER, staticFbo);
            glBindFramebuffer(GL_DRAW_FRAMEBUFFER, shadowFbo);
            glBlitFramebuffer(0, 0, kShadowMapSize, kShadowMapSize, 0, 0, kShadowMapSize,
                              kShadowMapSize, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
            glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo);
            DrawCasters(list, 1);
        } else {
            // Without skinned casters the static map is already complete, so the copy is saved.
            litShadowMap = staticMap;
        }
        // Switched off again so that the scene's own depth is not shifted.
        glDisable(GL_POLYGON_OFFSET_FILL);
    }

    // Uniform values belong to a program, so both lit variants need these once per frame; DrawLit
    // then sets only what differs between items.
    void SetFrameUniforms(const RenderList& list, const Program& program) {
        Use(program);
        const Uniforms& u = program.u;
        glUniformMatrix4fv(u.viewProj, 1, GL_FALSE, glm::value_ptr(viewProj));
        glUniformMatrix4fv(u.lightViewProj, 1, GL_FALSE, glm::value_ptr(lightViewProj));
        glUniform3fv(u.lightDir, 1, glm::value_ptr(list.light.direction));
        glUniform3fv(u.lightColor, 1, glm::value_ptr(list.light.color));
        glUniform1f(u.lightIntensity, list.light.intensity);
        glUniform3fv(u.ambient, 1, glm::value_ptr(list.light.ambient));
        glUniform3fv(u.cameraPos, 1, glm::value_ptr(list.camera.position));
        glUniform1i(u.shadows, shadowsOn ? 1 : 0);
        glUniform1f(u.shadowTexel, 1.0f / kShadowMapSize);
        // These are texture unit numbers, not texture names: material textures go to unit 0 and
        // the shadow map to unit 1, matching the bindings made in Render.
        glUniform1i(u.texture, 0);
        glUniform1i(u.shadowMap, 1);
    }

    // Serves opaque and transparent items alike; blending and depth writes are set up by Render.
    // Texture unit 0 must be active, or the material's texture would replace the shadow map.
    void DrawLit(const DrawItem& item) {
        const Program& p = lit[Variant(item)];
        Use(p);
        const Uniforms& u = p.u;
        const Material& m = *item.material;
        SetTransform(u, item.model);
        SetSkinning(item);
        glUniform4fv(u.color, 1, glm::value_ptr(m.color));
        glUniform1f(u.shine, std::clamp(m.shininess, 0.0f, 1.0f));
        glUniform3fv(u.emission, 1, glm::value_ptr(m.emission));
        glUniform2fv(u.texScale, 1, glm::value_ptr(m.textureScale));
        glUniform1i(u.hasTexture, m.texture ? 1 : 0);
        glBindTexture(GL_TEXTURE_2D, m.texture ? Upload(*m.texture) : whiteTexture);
        Draw(Upload(*item.mesh), stats.sceneDrawCalls);
    }

    // Draws each outlined mesh a second time with the outline program. The shared uniforms and the
    // culling change wait for the first item that needs them, so a frame without outlines costs
    // just the loop.
    void OutlinePass(const RenderList& list, int width, int height, float pixelScale) {
        bool any = false;
        for (const DrawItem& item : list.items) {
            if (!Drawable(item) || item.outlineWidth <= 0.0f)
                continue;
            if (!any) {
                for (const Program& p : outline) {
                    Use(p);
                    glUniformMatrix4fv(p.u.viewProj, 1, GL_FALSE, glm::value_ptr(viewProj));
                    glUniform2f(p.u.viewport, static_cast<float>(width),
                                static_cast<float>(height));
                }
                glCullFace(GL_FRONT);  // the back faces, pushed out, show as a rim around the front
                any = true;
            }
            const Program& p = outline[Variant(item)];
            Use(p);
            SetTransform(p.u, item.model);
            SetSkinning(item);
            // Scales the width for dense displays: a width of 2 at a pixel scale of 2 is passed as
            // 4.
            glUniform1f(p.u.width, item.outlineWidth * pixelScale);
            glUniform4fv(p.u.color, 1, glm::value_ptr(item.outlineColor));
            Draw(Upload(*item.mesh), stats.outlineDrawCalls);
        }
        if (any)
            glCullFace(GL_BACK);
    }

    // With pass timing on, finishes the work so far and returns its milliseconds since the last
    // mark; otherwise 0.
    double Mark() {
        if (!passTiming)
            return 0.0;
        // GL runs commands later than they are issued, so the time is read only once they have
        // finished. This stalls the processor, which is why it happens only with timing on.
        glFinish();
        const auto now = std::chrono::steady_clock::now();
        const double ms = std::chrono::duration<double, std::milli>(now - passStart).count();
        passStart = now;
        return ms;
    }

    // Draws one frame and leaves the window's framebuffer bound, with culling, depth test and
    // blending off. A size of zero or less draws nothing, but still counts as a frame and resets
    // the statistics.
    void Render(const RenderList& list, int width, int height, float pixelScale) {
        ++frame;
        stats = {};
        current = 0;  // the UI may have switched programs since the last frame
        if (width <= 0 || height <= 0)
            return;
        EnsureTargets(width, height);
        viewProj = list.camera.projection * list.camera.view;
        shadowsOn = list.light.shadows;
        // Must come before ShadowPass, which uses the matrix both for the key and for drawing the
        // casters.
        lightViewProj = LightMatrix(list);

        // Sets the state afresh instead of trusting what was left behind. Clears obey the depth
        // mask, the colour mask and the scissor box, so a leftover value could leave old pixels or
        // depth in place.
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
        glDisable(GL_SCISSOR_TEST);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        // The returned time is dropped; the call only starts the clock, so that shadowMs covers
        // the shadow pass alone.
        Mark();
        ShadowPass(list);
        stats.shadowMs = Mark();

        glBindFramebuffer(GL_FRAMEBUFFER, msaaFbo);
        glViewport(0, 0, width, height);
        const glm::vec4 clear = list.camera.clearColor;
        glClearColor(clear.x, clear.y, clear.z, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glEnable(GL_CULL_FACE);
        glCullFace(GL_BACK);
        // A camera that mirrors the world (a left-handed view, as the scenes use) turns
        // counter-clockwise front faces clockwise on screen.
        const bool mirrored =
            list.camera.frontFaceClockwise || glm::determinant(glm::mat3(list.camera.projection) *
                                                               glm::mat3(list.camera.view)) > 0.0f;
        // The usual GL projection has a negative determinant and an unmirrored view a positive
        // one, so their product is negative and front faces stay counter-clockwise. A mirrored
        // view makes it positive. With the wrong choice, culling would remove the fronts and show
        // the insides.
        glFrontFace(mirrored ? GL_CW : GL_CCW);

        for (const Program& p : lit)
            SetFrameUniforms(list, p);
        // Unit 0 is made active again afterwards, because DrawLit and the texture upload bind to
        // whichever unit is active.
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, litShadowMap);
        glActiveTexture(GL_TEXTURE0);
        // Rigid meshes first, then skinned ones: one program switch per frame.
        transparentOrder.clear();
        for (int variant = 0; variant < 2; ++variant) {
            for (std::size_t i = 0; i < list.items.size(); ++i) {
                const DrawItem& item = list.items[i];
                if (!Drawable(item) || Variant(item) != variant)
                    continue;
                if (IsTransparent(*item.material)) {
                    // Put aside until the opaque meshes and outlines are in the image, since
                    // blending needs the finished background.
                    transparentOrder.push_back(i);
                    continue;
                }
                DrawLit(item);
            }
        }
        OutlinePass(list, width, height, pixelScale);

        if (!transparentOrder.empty()) {
            // Far to near, so overlapping glass blends in the right order.
            const glm::vec3 eye = list.camera.position;
            // Compares squared distances from the camera to each model's origin, so 3 units (9)
            // comes before 2 units (4). The order is per object, not per triangle.
            std::sort(transparentOrder.begin(), transparentOrder.end(),
                      [&](std::size_t a, std::size_t b) {
                          const glm::vec3 pa(list.items[a].model[3]), pb(list.items[b].model[3]);
                          return glm::dot(pa - eye, pa - eye) > glm::dot(pb - eye, pb - eye);
                      });
            glEnable(GL_BLEND);
            glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
            // The depth test stays on, so opaque objects still hide glass behind them, but glass
            // writes no depth and cannot cut away other glass.
            glDepthMask(GL_FALSE);
            for (std::size_t i : transparentOrder)
                DrawLit(list.items[i]);
            glDepthMask(GL_TRUE);
            glDisable(GL_BLEND);
        }
        glBindVertexArray(0);
        stats.sceneMs = Mark();

        glBindFramebuffer(GL_READ_FRAMEBUFFER, msaaFbo);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolveFbo);
        // Averages the samples into the plain image. Source and target rectangles are equal
        // because a multisampled blit cannot scale.
        glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT,
                          GL_NEAREST);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, resolveFbo);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT,
                          GL_NEAREST);
        // The states switched on for the scene are undone here, so drawing that follows in the
        // window starts without culling or depth testing.
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glDisable(GL_CULL_FACE);
        glFrontFace(GL_CCW);
        glDisable(GL_DEPTH_TEST);
        stats.resolveMs = Mark();
        Evict();
    }
};

// The context must be current, since Impl creates its GL objects at once. Errors thrown there pass
// on to the caller.
GlRenderer::GlRenderer(GlFlavor flavor, int msaaSamples)
    : impl(std::make_unique<Impl>(flavor, msaaSamples)) {}

// Defined here because deleting Impl needs its full definition, which exists only in this source.
GlRenderer::~GlRenderer() = default;

// Call this before destruction when the context no longer exists. It only sets a flag that makes
// the destructor skip its GL deletes; nothing is created again.
void GlRenderer::ForgetLostObjects() {
    impl->objectsLost = true;
}

void GlRenderer::Render(const RenderList& list, int width, int height, float pixelScale) {
    impl->Render(list, width, height, pixelScale);
}

// Reads the back buffer into tightly packed RGBA rows, top row first. Returns false for an empty
// size or a GL error; after an error, rgba has already been resized.
bool GlRenderer::ReadWindowPixels(int width, int height, std::vector<std::uint8_t>& rgba) const {
    if (width <= 0 || height <= 0)
        return false;
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    rgba.resize(row * static_cast<std::size_t>(height));
    // Empties the queue of earlier errors, so that the check after the read reports on the read
    // alone.
    while (glGetError() != GL_NO_ERROR) {
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glReadBuffer(GL_BACK);
    // Rows are written without padding, matching the row length computed above.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    if (glGetError() != GL_NO_ERROR)
        return false;
    // GL's first row is the bottom one; images start at the top.
    std::vector<std::uint8_t> swap(row);
    // Swaps rows from the outside in and stops halfway. With 5 rows, 0 trades with 4 and 1 with 3,
    // while row 2 stays; going further would undo the swaps.
    for (int y = 0; y < height / 2; ++y) {
        std::uint8_t* top = rgba.data() + row * static_cast<std::size_t>(y);
        std::uint8_t* bottom = rgba.data() + row * static_cast<std::size_t>(height - 1 - y);
        std::copy(top, top + row, swap.data());
        std::copy(bottom, bottom + row, top);
        std::copy(swap.data(), swap.data() + row, bottom);
    }
    for (std::size_t i = 3; i < rgba.size(); i += 4)
        rgba[i] = 255;  // the window may lack alpha
    return true;
}

// While on, each frame waits for the GPU several times, so frames take longer overall than they do
// with it off.
void GlRenderer::SetPassTiming(bool on) {
    impl->passTiming = on;
}

void GlRenderer::Finish() const {
    glFinish();
}

// Refers to the live statistics, which the next Render resets; copy them to keep a frame's
// numbers.
const RenderStats& GlRenderer::Stats() const {
    return impl->stats;
}
GlFlavor GlRenderer::Flavor() const {
    return impl->flavor;
}
// The count in use after limiting it to the driver's maximum, not the one asked for; 0 means no
// multisampling.
int GlRenderer::Samples() const {
    return impl->samples;
}

}  // namespace Platform::Sdl
