#include "content/scenes/PlainGameScenePieces.h"

#include <mutex>
#include <string>

#include "content/Assets.h"
#include "content/meshes/PieceStyles.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/render/Renderers.h"
#include "presentation/PieceGlide.h"
#include "presentation/PieceWrappers.h"

namespace Content {

namespace {

// The piece's base stands on the board top; the collider covers the mesh, narrow enough that a
// touch on its near side still lies inside the piece's own square.
std::shared_ptr<Platform::GameObject> MakeTemplate(int pieceIndex) {
    const int templateIndex = pieceIndex - 1;
    const PieceKind kind = TemplateKind(templateIndex);
    const Side side = TemplateSide(templateIndex);
    Assets& assets = Assets::Shared();
    auto piece = Platform::GameObject::CreateTemplate(std::string(SideName(side)) + " " +
                                                      PieceKindName(kind));
    piece->SetLayer("Pieces");
    auto& renderer = piece->AddComponent<Platform::MeshRenderer>();
    renderer.mesh = assets.PieceMesh(kDefaultPieceStyle, kind);
    renderer.material = assets.PieceMaterial(side);
    const float height = renderer.mesh->boundsMax.y - renderer.mesh->boundsMin.y;
    auto& collider = piece->AddComponent<Platform::CapsuleCollider>();
    collider.radius = 1.2f;
    collider.height = height > 2.4f ? height : 2.4f;
    collider.center = {0.0f, (renderer.mesh->boundsMin.y + renderer.mesh->boundsMax.y) * 0.5f,
                       0.0f};
    piece->AddComponent<::Assets::Project::Kestrix::Pieces::PlainPieceWrapper>();
    piece->AddComponent<::Assets::Project::Kestrix::PieceGlide>();
    piece->GetTransform().SetPosition(
        {0.0f, StyleTemplateHeight(kDefaultPieceStyle, templateIndex), 0.0f});
    // Models face +z; White looks down the board towards -x, Black towards +x. A knight turns
    // most of the way to its side, so its owner sees a horse's head in profile rather than the
    // back of its neck.
    const float forward = side == Side::White ? -90.0f : 90.0f;
    const float turn = kind == PieceKind::Knight ? 65.0f : 0.0f;
    piece->GetTransform().SetEulerAngles({0.0f, forward + turn, 0.0f});
    return piece;
}

}  // namespace

std::vector<std::shared_ptr<Platform::GameObject>>& PlainPieceTemplates() {
    static std::vector<std::shared_ptr<Platform::GameObject>> templates;
    static std::once_flag made;
    std::call_once(made, [] {
        templates.resize(kPlainPieceTemplateCount);
        for (int index = 1; index < kPlainPieceTemplateCount; ++index)
            templates[static_cast<std::size_t>(index)] = MakeTemplate(index);
    });
    return templates;
}

}  // namespace Content
