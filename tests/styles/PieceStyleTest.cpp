// The piece styles: what a style does to the twelve templates every plain game copies its pieces
// from, the panel that cycles through them, and that the next game shows the style.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "StylesFixture.h"
#include "content/Assets.h"
#include "content/meshes/PieceStyles.h"
#include "content/scenes/PlainGameScenePieces.h"
#include "content/scenes/menu/MenuPictures.h"
#include "content/scenes/menu/StylesMusicCamera.h"
#include "menus/PieceStyles.h"
#include "menus/StylePanels.h"
#include "platform/core/Transform.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/physics/Collider.h"
#include "platform/render/Renderers.h"
#include "platform/ui/Controls.h"

namespace StylesTest {
namespace {

using Content::Assets;
using Content::PieceKind;

Platform::GameObject& Template(int t) {
    return *Content::PlainPieceTemplates()[static_cast<std::size_t>(t + 1)];
}

const Platform::MeshPtr& MeshOf(int t) {
    return Template(t).GetComponent<Platform::MeshRenderer>()->mesh;
}

template <class T>
int CountOf(const Platform::GameObject& object) {
    std::vector<T*> found;
    object.GetComponents(found);
    return static_cast<int>(found.size());
}

class PieceStyles : public SceneTest {
  protected:
    void SetUp() override {
        SceneTest::SetUp();
        canvas = &Platform::GameObject::Create("Canvas");
        panels.emplace(Content::BuildStylePanels(*canvas, [this] { ++backPresses; }));
        // The templates are shared by the whole run: start every case from the default look.
        replacement().ApplyNumberedStyle(0);
    }

    Menus::MeshReplacement& replacement() { return *panels->meshReplacement; }
    Menus::PieceStylePanel& panel() {
        return *FindAny("PieceStylePanel")->GetComponent<Menus::PieceStylePanel>();
    }
    void Open() {
        panels->root.SetActive(true);
        backend->RunFrames(2);
    }

    // Every template of style `style` (0 = default): its kind's mesh of that style, the height
    // that puts the mesh's base on the board, exactly one box collider (none for the default)
    // and no navigation agent.
    void ExpectStyle(int style, const std::string& context) {
        Assets& assets = Assets::Shared();
        for (int t = 0; t < Menus::kStyleTemplateCount; ++t) {
            const Platform::GameObject& piece = Template(t);
            const PieceKind kind = Content::TemplateKind(t);
            EXPECT_EQ(MeshOf(t), assets.PieceMesh(style, kind)) << context << ", template " << t;
            const float y = piece.GetTransform().Position().y;
            EXPECT_FLOAT_EQ(y, style == 0 ? Content::StyleTemplateHeight(0, t)
                                          : Menus::MeshReplacement::StyleHeight(style, t))
                << context << ", template " << t;
            // The spawner keeps the template's height: the piece must stand on the board top.
            EXPECT_NEAR(y + MeshOf(t)->boundsMin.y, 0.0f, 0.06f) << context << ", template " << t;
            EXPECT_EQ(CountOf<Platform::BoxCollider>(piece), style == 0 ? 0 : 1)
                << context << ", template " << t;
            EXPECT_EQ(CountOf<Platform::NavMeshAgent>(piece), 0) << context << ", template " << t;
        }
    }

    Platform::GameObject* canvas = nullptr;
    std::optional<Content::StylePanels> panels;
    int backPresses = 0;
};

TEST_F(PieceStyles, EachStyleGivesEveryTemplateItsMeshHeightAndOneCollider) {
    for (int style = 1; style <= Menus::kLastPieceStyle; ++style) {
        replacement().ApplyNumberedStyle(style);
        ExpectStyle(style, "style " + std::to_string(style));
    }
    // The one template whose height differs between the colours.
    replacement().ApplyStyle1();
    EXPECT_FLOAT_EQ(Template(4).GetTransform().Position().y, 1.7f);
    EXPECT_FLOAT_EQ(Template(10).GetTransform().Position().y, 1.8f);
}

TEST_F(PieceStyles, StyleTwoTwiceIsStyleTwoOnce) {
    // A template that picked up an agent somewhere loses it with the restore.
    Template(3).AddComponent<Platform::NavMeshAgent>();
    replacement().ApplyStyle2();
    replacement().ApplyStyle2();
    ExpectStyle(2, "style 2 twice");
}

TEST_F(PieceStyles, RestoringGivesTheDefaultMeshesAndHeightsBack) {
    replacement().ApplyStyle2();
    replacement().resetMesh->RestoreDefaults();
    ExpectStyle(0, "restored after style 2");
    // The horizontal coordinates a template had stay.
    Template(0).GetTransform().SetPosition({0.5f, 9.0f, -0.25f});
    replacement().ApplyStyle4();
    EXPECT_FLOAT_EQ(Template(0).GetTransform().Position().x, 0.5f);
    EXPECT_FLOAT_EQ(Template(0).GetTransform().Position().z, -0.25f);
    Template(0).GetTransform().SetPosition({0.0f, 0.0f, 0.0f});
}

TEST_F(PieceStyles, TheRestorerRunsWhenThePanelIsFirstShown) {
    replacement().ApplyStyle3();
    Open();
    ExpectStyle(0, "panel opened");
    EXPECT_EQ(panel().shownPreview, 0);
    EXPECT_TRUE(FindAny("Style 0")->ActiveSelf());
}

TEST_F(PieceStyles, NextAndPreviousWalkThePreviewsAndApplyTheirStyles) {
    Open();
    for (int expected = 1; expected <= Menus::kLastPieceStyle; ++expected) {
        Press("PieceNext");
        EXPECT_EQ(panel().shownPreview, expected);
        ExpectStyle(expected, "next to " + std::to_string(expected));
        for (int other = 0; other <= Menus::kLastPieceStyle; ++other)
            EXPECT_EQ(FindAny("Style " + std::to_string(other))->ActiveSelf(), other == expected);
        EXPECT_TRUE(Platform::GameObject::Find("nextold") != nullptr);
        EXPECT_TRUE(Platform::GameObject::Find("nextAnim") == nullptr);
    }
    // At the last preview: it stays and its style is applied again.
    Template(0).GetComponent<Platform::MeshRenderer>()->mesh =
        Assets::Shared().PieceMesh(1, PieceKind::Pawn);
    Press("PieceNext");
    EXPECT_EQ(panel().shownPreview, Menus::kLastPieceStyle);
    ExpectStyle(Menus::kLastPieceStyle, "next at the last preview");
    EXPECT_EQ(panel().previewNames, (std::vector<std::string>{"Style", "5"}));

    for (int i = 0; i < Menus::kLastPieceStyle; ++i)
        Press("PiecePrevious");
    EXPECT_EQ(panel().shownPreview, 0);
    ExpectStyle(0, "back at the first preview");
    EXPECT_TRUE(Platform::GameObject::Find("nextAnim") != nullptr);
    EXPECT_TRUE(Platform::GameObject::Find("nextold") == nullptr);
    // At the first preview: it stays, and the look it names (the default) is applied again.
    replacement().ApplyStyle3();
    Press("PiecePrevious");
    EXPECT_EQ(panel().shownPreview, 0);
    ExpectStyle(0, "previous at the first preview");
}

TEST_F(PieceStyles, APreviewNamedWithoutAStyleNumberAppliesNothing) {
    Open();
    replacement().ApplyStyle4();
    Platform::GameObject* second = FindAny("Style 1");
    ASSERT_NE(second, nullptr);
    for (const char* name : {"Style 7", "Style x", "Style", "Style -2", "Style 2b"}) {
        second->SetName(name);
        panel().shownPreview = 0;
        panel().next();
        ExpectStyle(4, name);
    }
}

TEST_F(PieceStyles, AnObjectNamedForAStyleAppliesItOnce) {
    Platform::GameObject& object = Platform::GameObject::Create("Style 3");
    object.AddComponent<Menus::StyleFromObjectName>().meshReplacement = panels->meshReplacement;
    backend->RunFrames(2);
    ExpectStyle(3, "object named Style 3");
    EXPECT_TRUE(object.GetComponent<Menus::StyleFromObjectName>()->applied);
    // Once per lifetime: a later style is left alone.
    replacement().ApplyStyle1();
    backend->RunFrames(3);
    ExpectStyle(1, "style 1 after the object's own");
    // A number outside 1..5 applies nothing, not even the default look.
    Platform::GameObject::Create("Style 0")
        .AddComponent<Menus::StyleFromObjectName>()
        .meshReplacement = panels->meshReplacement;
    backend->RunFrames(2);
    ExpectStyle(1, "object named Style 0");
}

TEST(StyleNames, TheNumberIsTheSecondPartOfTheName) {
    struct Case {
        const char* name;
        int number;
        std::size_t parts;
    };
    for (const Case& c : {Case{"Style 3", 3, 2}, Case{"Board 12 extra", 12, 3},
                          Case{"Style", -1, 1}, Case{"Style  4", -1, 3}, Case{"Style 4x", -1, 2},
                          Case{"", -1, 1}, Case{"Style 99999999999", -1, 2}}) {
        std::vector<std::string> parts;
        EXPECT_EQ(Menus::StyleNumberOfName(c.name, parts), c.number) << '"' << c.name << '"';
        EXPECT_EQ(parts.size(), c.parts) << '"' << c.name << '"';
    }
}

TEST_F(PieceStyles, TheStyleShowsInTheNextGame) {
    Open();
    for (int i = 0; i < 4; ++i)
        Press("PieceNext");
    Load("PvsP");
    const Platform::GameObject* king = nullptr;
    const Platform::Transform& pieces = Platform::GameObject::Find("Pieces")->GetTransform();
    for (std::size_t c = 0; c < pieces.ChildCount(); ++c)
        if (pieces.GetChild(c).GetGameObject().Name() == "White King(Clone)")
            king = &pieces.GetChild(c).GetGameObject();
    ASSERT_NE(king, nullptr);
    EXPECT_EQ(king->GetComponent<Platform::MeshRenderer>()->mesh,
              Assets::Shared().PieceMesh(4, PieceKind::King));
    EXPECT_FLOAT_EQ(king->GetTransform().Position().y, 2.5f);
    // The style outlives the scene change: a second game shows it too.
    Load("PvsP");
    EXPECT_EQ(MeshOf(5), Assets::Shared().PieceMesh(4, PieceKind::King));
}

// Every preview a person sees gets its picture: the style's pieces, drawn while the menu runs.
TEST_F(PieceStyles, ShownPreviewsGetTheirPictures) {
    Open();
    auto pictureOf = [](const char* name) {
        return FindAny(name)->GetComponent<Platform::Image>()->sprite;
    };
    auto arrives = [&](const char* name) {
        return backend->RunUntil(
            [&] {
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
                return pictureOf(name) != nullptr;
            },
            20000);
    };
    ASSERT_TRUE(arrives("Style 0"));
    EXPECT_EQ(pictureOf("Style 0"), Content::PieceStylePicture(0));
    ASSERT_TRUE(arrives("Board 1"));
    EXPECT_EQ(pictureOf("Board 1"), Content::BoardPicture(1));
    Press("PieceNext");
    Press("PieceNext");
    ASSERT_TRUE(arrives("Style 2"));
    EXPECT_NE(pictureOf("Style 2"), pictureOf("Style 0"));
    const Platform::Texture2D& picture = *pictureOf("Style 2");
    EXPECT_EQ(picture.width, 640);
    EXPECT_EQ(picture.height, 360);
    // A drawn scene, not a filled rectangle: many colours, light pieces and dark ones.
    std::set<int> colours;
    int light = 0, dark = 0;
    for (std::size_t p = 0; p + 3 < picture.rgba.size(); p += 4) {
        const int r = picture.rgba[p], g = picture.rgba[p + 1], b = picture.rgba[p + 2];
        colours.insert((r >> 3) << 10 | (g >> 3) << 5 | (b >> 3));
        light += (r + g + b) > 600 ? 1 : 0;
        dark += (r + g + b) < 60 ? 1 : 0;
    }
    EXPECT_GT(colours.size(), 100u);
    EXPECT_GT(light, 2000) << "white pieces";
    EXPECT_GT(dark, 2000) << "black pieces";
}

TEST_F(PieceStyles, TheBackButtonCallsBack) {
    Open();
    Press("StylesBack");
    EXPECT_EQ(backPresses, 1);
}

}  // namespace
}  // namespace StylesTest
