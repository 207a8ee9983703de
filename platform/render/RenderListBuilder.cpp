/*
 * Fills the render list for one frame from the registered cameras, lights and renderers.
 * BuildRenderList stores the screen size, copies the main camera and the first active light, then
 * passes the rigid and after them the skinned renderers to AddItem, which adds the world matrix
 * and any outline. The items borrow mesh, material and bone pointers, so the list must not outlive
 * what the renderers hold.
 */
#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/GameObject.h"
#include "platform/render/RenderRegistry.h"
#include "platform/runtime/Runtime.h"

namespace Platform {

namespace {
// The nearest enabled outline on the object or above it: a character's outline sits on its root
// while its skinned renderers sit on child objects.
const Outline* FindOutline(const GameObject& object) {
    for (const Transform* t = &object.GetTransform(); t != nullptr; t = t->Parent()) {
        const Outline* o = t->GetGameObject().GetComponent<Outline>();
        // A disabled outline does not end the search; an enabled one further up can still apply.
        if (o != nullptr && o->Enabled())
            return o;
    }
    return nullptr;
}

void AddItem(RenderList& out, const Mesh* mesh, const Material* material, const GameObject& object,
             const std::vector<glm::mat4>* skinning, bool castShadows,
             const glm::vec3& drawOffset = glm::vec3(0.0f)) {
    // A renderer without a mesh or a material is left out, so items in the list have both.
    if (mesh == nullptr || material == nullptr)
        return;
    DrawItem item;
    item.mesh = mesh;
    item.material = material;
    item.model = object.GetTransform().LocalToWorldMatrix();
    // Column 3 is the translation, so the offset moves the item along world axes, unaffected by
    // the object's rotation or scale. An object at (1, 0, 0) with offset (0, 0.5, 0) is drawn at
    // (1, 0.5, 0).
    item.model[3] += glm::vec4(drawOffset, 0.0f);
    item.skinning = skinning;
    item.castShadows = castShadows;
    if (const Outline* o = FindOutline(object)) {
        item.outlineWidth = o->width;
        item.outlineColor = o->color;
    }
    out.items.push_back(item);
}
}  // namespace

void Runtime::BuildRenderList(RenderList& out, int width, int height) {
    out.Clear();
    // Has to come before the projection, which takes its aspect from the stored size and not from
    // the parameters.
    SetScreenSize(width, height);
    // Clear empties only the items, so without a main camera the list keeps the camera values it
    // already had. The same holds for the light below.
    if (const Camera* camera = Camera::Main()) {
        out.camera.view = camera->ViewMatrix();
        out.camera.projection = camera->ProjectionMatrix(static_cast<float>(screenWidth) /
                                                         static_cast<float>(screenHeight));
        out.camera.position = camera->GetTransform().Position();
        out.camera.clearColor = camera->clearColor;
        out.camera.frontFaceClockwise = true;
    }
    for (const Light* light : rendering->lights.Items()) {
        if (!light->IsActiveAndEnabled())
            continue;
        out.light.direction = light->GetTransform().Forward();
        out.light.color = light->color;
        out.light.intensity = light->intensity;
        out.light.ambient = light->ambient;
        out.light.shadows = light->shadows;
        // One key light per frame: the first active one in the list is used and the others are
        // ignored.
        break;
    }
    for (const MeshRenderer* r : rendering->meshRenderers.Items()) {
        if (!r->IsActiveAndEnabled())
            continue;
        AddItem(out, r->mesh.get(), r->material.get(), r->GetGameObject(), nullptr, r->castShadows,
                r->drawOffset);
    }
    for (SkinnedMeshRenderer* r : rendering->skinnedRenderers.Items()) {
        if (!r->IsActiveAndEnabled())
            continue;
        // Passes the bone matrices by pointer and no draw offset, so the item sits exactly at its
        // object's transform.
        AddItem(out, r->mesh.get(), r->material.get(), r->GetGameObject(), r->Skinning(),
                r->castShadows);
    }
}

}  // namespace Platform
