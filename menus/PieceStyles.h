#pragma once
// The piece styles: MeshReplacement gives the twelve piece templates the meshes of one of five
// styles and lifts each template to the height that suits its new mesh; ResetMesh gives them the
// default meshes back. The templates are the ones every game scene copies its pieces from, so a
// style lasts for the rest of the run. Templates k and k + 6 are the same kind of piece.
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/render/Mesh.h"

namespace Menus {

inline constexpr int kStyleTemplateCount = 12;
inline constexpr int kStyleKindCount = 6;
inline constexpr int kFirstPieceStyle = 1;
inline constexpr int kLastPieceStyle = 5;

using PieceTemplates = std::vector<std::shared_ptr<Platform::GameObject>>;
using StyleMeshes = std::vector<Platform::MeshPtr>;

class ResetMesh : public Platform::Component {
  public:
    PieceTemplates prefabs;     // the 12 templates
    StyleMeshes defaultMeshes;  // by piece kind 0..5
    // Heights of templates 0..11 that the default meshes stand on the board at. A restore puts
    // them back, so the default pieces never float or sink after a style with other heights.
    // Empty: heights stay as they are.
    std::vector<float> defaultHeights;

    void RestoreDefaults();

    void Start() override { RestoreDefaults(); }
};

class MeshReplacement : public Platform::Component {
  public:
    Platform::Ref<ResetMesh> resetMesh;
    PieceTemplates prefabs;  // the same 12 templates
    StyleMeshes style2Meshes;
    StyleMeshes style1Meshes;
    StyleMeshes style3Meshes;
    StyleMeshes style4Meshes;
    StyleMeshes style5Meshes;

    void ApplyStyle1();
    void ApplyStyle2();
    void ApplyStyle3();
    void ApplyStyle4();
    void ApplyStyle5();

    // Style 1..5 by number; 0 restores the default look; any other number changes nothing.
    // Returns whether something was applied.
    bool ApplyNumberedStyle(int style);

    // The height template `templateIndex` (0..11) is lifted to by style 1..5;
    // std::out_of_range outside those ranges.
    static float StyleHeight(int style, int templateIndex);

  private:
    void Apply(int style, const StyleMeshes& meshes);
};

// The number after the first blank of a preview's or an object's name ("Style 3" -> 3), with the
// parts of the name split at the blanks into `parts`. -1 when there is no decimal number there.
int StyleNumberOfName(const std::string& name, std::vector<std::string>& parts);

}  // namespace Menus
