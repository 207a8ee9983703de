/*
 * Changes the look of the shared piece templates in place: meshes, heights and box colliders.
 * Applying a style first runs the restorer, which undoes the previous style, then sets the new
 * meshes, and only then adds colliders, because their size is read from the mesh. Both components
 * are expected to hold the same templates, with one colour's six kinds followed by the other's in
 * the same order. A separate parser turns an object's name into the style number that selects the
 * style.
 */
#include "menus/PieceStyles.h"

#include <array>
#include <charconv>
#include <stdexcept>
#include <string>

#include "platform/core/Transform.h"
#include "platform/log/Log.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/physics/Collider.h"
#include "platform/render/Renderers.h"

namespace Menus {

namespace {

using HeightRow = std::array<float, kStyleTemplateCount>;

// Styles 1..5. Style 1 lifts the black queen (template 10) a little higher than the white one.
constexpr std::array<HeightRow, kLastPieceStyle> kStyleHeights{{
    {1.7f, 2.0f, 1.5f, 1.45f, 1.7f, 1.45f, 1.7f, 2.0f, 1.5f, 1.45f, 1.8f, 1.45f},
    {3.3f, 4.0f, 3.0f, 2.7f, 3.3f, 2.9f, 3.3f, 4.0f, 3.0f, 2.7f, 3.3f, 2.9f},
    {2.8f, 2.9f, 2.9f, 2.6f, 2.8f, 2.7f, 2.8f, 2.9f, 2.9f, 2.6f, 2.8f, 2.7f},
    {2.5f, 2.8f, 2.6f, 2.0f, 2.8f, 2.5f, 2.5f, 2.8f, 2.6f, 2.0f, 2.8f, 2.5f},
    {2.5f, 2.8f, 2.25f, 1.8f, 2.6f, 1.95f, 2.5f, 2.8f, 2.25f, 1.8f, 2.6f, 1.95f},
}};

// A piece's collider stays inside its own square (4 units wide), so a touch on its near side
// still names the square it stands on.
constexpr float kColliderFootprint = 2.4f;

void SetMesh(Platform::GameObject* piece, const Platform::MeshPtr& mesh) {
    if (piece == nullptr)
        return;
    if (auto* renderer = piece->GetComponent<Platform::MeshRenderer>())
        renderer->mesh = mesh;
}

// Only a missing entry throws; an entry that holds a null mesh is passed on as it is.
const Platform::MeshPtr& MeshOfKind(const StyleMeshes& meshes, int kind) {
    if (kind >= static_cast<int>(meshes.size()))
        throw std::out_of_range("a style lists fewer than six meshes");
    return meshes[static_cast<std::size_t>(kind)];
}

// Null for an index past the end as well as for an empty entry, so callers handle short lists and
// gaps alike. The index must not be negative.
Platform::GameObject* TemplateAt(const PieceTemplates& prefabs, int index) {
    return index < static_cast<int>(prefabs.size()) ? prefabs[static_cast<std::size_t>(index)].get()
                                                    : nullptr;
}

void AddBoxCollider(Platform::GameObject& piece) {
    // The box is added even when there is no mesh to measure; it then keeps its default size and
    // centre.
    auto& box = piece.AddComponent<Platform::BoxCollider>();
    const auto* renderer = piece.GetComponent<Platform::MeshRenderer>();
    if (renderer == nullptr || !renderer->mesh)
        return;
    const Platform::Mesh& mesh = *renderer->mesh;
    // Only the height follows the mesh. Bounds from y = -1 to 3 give a box 4 high centred at y =
    // 1, so it covers the piece even when the mesh origin is not at its foot.
    box.size = {kColliderFootprint, mesh.boundsMax.y - mesh.boundsMin.y, kColliderFootprint};
    box.center = {0.0f, (mesh.boundsMin.y + mesh.boundsMax.y) * 0.5f, 0.0f};
}

}  // namespace

void ResetMesh::RestoreDefaults() {
    for (int k = 0; k < kStyleKindCount; ++k) {
        // Unlike Apply, a short list is accepted here: the remaining kinds keep the meshes they
        // have.
        if (k >= static_cast<int>(defaultMeshes.size()))
            break;
        SetMesh(TemplateAt(prefabs, k), defaultMeshes[static_cast<std::size_t>(k)]);
        SetMesh(TemplateAt(prefabs, k + kStyleKindCount),
                defaultMeshes[static_cast<std::size_t>(k)]);
    }
    for (const auto& piece : prefabs)
        if (piece)
            if (auto* agent = piece->GetComponent<Platform::NavMeshAgent>())
                piece->RemoveComponent(*agent);
    // Takes off the box an earlier Apply added; without this, styles chosen one after another
    // would pile up colliders on the same template.
    for (const auto& piece : prefabs)
        if (piece)
            if (auto* box = piece->GetComponent<Platform::BoxCollider>())
                piece->RemoveComponent(*box);
    // Stops at the shorter of the two lists, so templates without a listed height stay where they
    // are.
    for (std::size_t t = 0; t < prefabs.size() && t < defaultHeights.size(); ++t) {
        if (!prefabs[t])
            continue;
        Platform::Transform& transform = prefabs[t]->GetTransform();
        const glm::vec3 p = transform.Position();
        transform.SetPosition({p.x, defaultHeights[t], p.z});
    }
}

float MeshReplacement::StyleHeight(int style, int templateIndex) {
    // Checked before indexing, as std::array's operator[] does no check of its own. Style 3,
    // template 9 reads row 2, column 9, which is 2.6.
    if (style < kFirstPieceStyle || style > kLastPieceStyle || templateIndex < 0 ||
        templateIndex >= kStyleTemplateCount)
        throw std::out_of_range("no height for style " + std::to_string(style) + ", template " +
                                std::to_string(templateIndex));
    return kStyleHeights[static_cast<std::size_t>(style - 1)]
                        [static_cast<std::size_t>(templateIndex)];
}

void MeshReplacement::Apply(int style, const StyleMeshes& meshes) {
    // Must run before the new meshes and colliders are set, or it would wipe them out again.
    // Without a restorer the style goes on top of whatever is there.
    if (ResetMesh* restorer = resetMesh.Get())
        restorer->RestoreDefaults();
    for (int k = 0; k < kStyleKindCount; ++k) {
        // Fetched once for both colours, so a style needs six meshes for twelve templates: kind 4
        // goes to templates 4 and 10.
        const Platform::MeshPtr& mesh = MeshOfKind(meshes, k);
        SetMesh(TemplateAt(prefabs, k), mesh);
        SetMesh(TemplateAt(prefabs, k + kStyleKindCount), mesh);
    }
    for (int t = 0; t < kStyleTemplateCount; ++t) {
        Platform::GameObject* piece = TemplateAt(prefabs, t);
        if (piece == nullptr)
            continue;
        // Relies on the mesh loop above having finished, since the box takes its height from the
        // new mesh.
        AddBoxCollider(*piece);
        // The spawner takes only the height from a template; the square gives the rest.
        Platform::Transform& transform = piece->GetTransform();
        const glm::vec3 p = transform.Position();
        transform.SetPosition({p.x, StyleHeight(style, t), p.z});
    }
}

void MeshReplacement::ApplyStyle1() {
    Apply(1, style1Meshes);
}

void MeshReplacement::ApplyStyle2() {
    Platform::Log::Write("SecondStyle");
    Apply(2, style2Meshes);
}

void MeshReplacement::ApplyStyle3() {
    Apply(3, style3Meshes);
}

void MeshReplacement::ApplyStyle4() {
    Apply(4, style4Meshes);
}

void MeshReplacement::ApplyStyle5() {
    Apply(5, style5Meshes);
}

// Zero is handled apart because the height table has no row for it. The -1 that StyleNumberOfName
// gives for a name without a number ends in the default branch and leaves the templates alone.
bool MeshReplacement::ApplyNumberedStyle(int style) {
    switch (style) {
        case 0:
            if (ResetMesh* restorer = resetMesh.Get())
                restorer->RestoreDefaults();
            return true;
        case 1:
            ApplyStyle1();
            return true;
        case 2:
            ApplyStyle2();
            return true;
        case 3:
            ApplyStyle3();
            return true;
        case 4:
            ApplyStyle4();
            return true;
        case 5:
            ApplyStyle5();
            return true;
        default:
            return false;
    }
}

int StyleNumberOfName(const std::string& name, std::vector<std::string>& parts) {
    parts.clear();
    std::size_t start = 0;
    while (true) {
        const std::size_t blank = name.find(' ', start);
        // At the last part `blank` is npos, and the huge count that results makes substr take the
        // rest of the name. Two blanks in a row produce an empty part, and an empty name gives one
        // empty part.
        parts.push_back(name.substr(start, blank - start));
        if (blank == std::string::npos)
            break;
        start = blank + 1;
    }
    // `parts` stays filled even when -1 is returned. "Style  3" with two blanks fails here,
    // because its second part is empty.
    if (parts.size() < 2 || parts[1].empty())
        return -1;
    int number = -1;
    const char* first = parts[1].data();
    const char* last = first + parts[1].size();
    const auto [end, error] = std::from_chars(first, last, number);
    // The whole part must be a number that fits an int: "Style 3b" stops before the end and gives
    // -1, while "Style 3 b" gives 3. from_chars accepts a minus sign, hence the test for
    // negatives.
    if (error != std::errc() || end != last || number < 0)
        return -1;
    return number;
}

}  // namespace Menus
