#pragma once
// The highlight of the animated scenes: the selected character turns gold (every skinned
// renderer, through its CharacterMaterials) with an outline, and gets its own material back when
// the selection ends. AnimatedMatchHighlight serves MatchController and leaves computer moves
// unmarked; TypedPositionHighlight serves the computer-against-computer match and marks without an
// outline.
#include <vector>

#include "match/MatchViews.h"
#include "platform/core/Component.h"
#include "platform/render/Material.h"

namespace Assets::Project::Kestrix {

class AnimatedSpawner;
class MatchController;
class AnimatedMatchSpawner;

class CharacterHighlight : public Platform::Component, public IPieceHighlight {
  public:
    enum class Materials { Gold = 0, White = 1, Black = 2 };

    std::vector<Platform::MaterialPtr> materials;

    void HighlightPiece(const EnginePiece& piece) override;
    void RemoveHighlightFromPiece(const EnginePiece& piece) override;

  protected:
    virtual const AnimatedSpawner* Characters() const = 0;
    // False while the move being made is not to be marked.
    virtual bool Marks() const = 0;
    virtual bool UsesOutline() const = 0;

  private:
    void Apply(const EnginePiece& piece, bool highlighted);
};

class AnimatedMatchHighlight : public CharacterHighlight {
  public:
    Platform::Ref<AnimatedMatchSpawner> spawner;
    Platform::Ref<MatchController> gameController;

  protected:
    const AnimatedSpawner* Characters() const override;
    bool Marks() const override;
    bool UsesOutline() const override { return true; }
};

class TypedPositionHighlight : public CharacterHighlight {
  public:
    Platform::Ref<AnimatedSpawner> spawner;
    Platform::Ref<Platform::Component> gameController;

  protected:
    const AnimatedSpawner* Characters() const override { return spawner.Get(); }
    bool Marks() const override { return true; }
    bool UsesOutline() const override { return false; }
};

}  // namespace Assets::Project::Kestrix
