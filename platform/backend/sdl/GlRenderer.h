#pragma once
// Draws a RenderList with OpenGL: a shadow map from the key light, lit and optionally textured
// meshes (rigid or GPU-skinned), outlines by width, multisampled into an offscreen target that is
// resolved into the window. Meshes and textures are uploaded once and cached by address.
// Needs a current OpenGL 3.3 core or ES 3.0 context for its whole life.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/backend/sdl/GlFlavor.h"
#include "platform/render/RenderList.h"

namespace Platform::Sdl {

struct RenderStats {
    int drawCalls = 0;  // everything: shadow, scene, outline (the UI adds its own)
    int shadowDrawCalls = 0;
    int sceneDrawCalls = 0;
    int outlineDrawCalls = 0;
    std::int64_t triangles = 0;
    int uploads = 0;  // meshes and textures sent to the GPU this frame (0 once all are cached)
    // The rigid casters' shadow was reused from an earlier frame (nothing rigid moved, the light
    // stayed); only skinned casters were drawn into the shadow map, if any.
    bool staticShadowReused = false;
    // Filled only with pass timing on: wall time of each pass, each waited for with glFinish.
    double shadowMs = 0.0, sceneMs = 0.0, resolveMs = 0.0;
};

class GlRenderer {
  public:
    explicit GlRenderer(GlFlavor flavor, int msaaSamples = 4);
    ~GlRenderer();
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    // Renders the list at the drawable's size in pixels and copies the result into the window's
    // framebuffer. `pixelScale` is drawable pixels per window point (outline widths are in points).
    void Render(const RenderList& list, int width, int height, float pixelScale);

    // Reads the window's back buffer (after the UI was drawn) as RGBA, top row first.
    bool ReadWindowPixels(int width, int height, std::vector<std::uint8_t>& rgba) const;

    // A diagnostic mode: every pass is finished before the next starts and timed. Slower, since
    // the driver can no longer overlap the passes with the caller's work.
    void SetPassTiming(bool on);
    // Waits until the driver has executed everything submitted so far.
    void Finish() const;

    // The context these GL objects lived in is gone: the renderer is dropped without deleting
    // them (they belong to nothing any more).
    void ForgetLostObjects();

    const RenderStats& Stats() const;
    GlFlavor Flavor() const;
    int Samples() const;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};

}  // namespace Platform::Sdl
