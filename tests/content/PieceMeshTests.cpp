#include <gtest/gtest.h>

#include "content/Assets.h"
#include "content/meshes/Extrude.h"
#include "content/meshes/Lathe.h"
#include "content/meshes/PieceMeshes.h"
#include "content/meshes/PieceStyles.h"
#include "tests/content/MeshChecks.h"

namespace {

using Content::PieceKind;

TEST(PieceMeshes, EveryStyleAndKindIsAClosedOutwardSolid) {
    for (int style = 0; style < Content::kPieceStyleCount; ++style) {
        for (PieceKind kind : Content::kAllPieceKinds) {
            const Platform::Mesh mesh = Content::BuildPieceMesh(style, kind);
            // Comparing with an empty text, instead of asking for true or false, makes a failure
            // print which check the mesh did not pass.
            EXPECT_EQ(ContentTest::SolidProblem(mesh), "") << mesh.name;
            EXPECT_LT(mesh.vertices.size(), 6000u) << mesh.name << " is heavy for a phone";
        }
    }
}

TEST(PieceMeshes, TemplateHeightsOfEachStylePutTheBaseOnTheBoard) {
    // Lifting template t to its style's height must stand the piece on y = 0. Black and white
    // share a mesh, so where the two heights differ (style 1's queens) each is off by half the gap.
    for (int style = 1; style < Content::kPieceStyleCount; ++style) {
        for (int t = 0; t < 12; ++t) {
            const Platform::MeshPtr mesh =
                Content::Assets::Shared().PieceMesh(style, Content::TemplateKind(t));
            // The origin lies above the base, so boundsMin.y is negative: a height of 1.7 needs a
            // lowest point near -1.7 to give 0.
            const float base = Content::StyleTemplateHeight(style, t) + mesh->boundsMin.y;
            // The tolerance covers style 1's queens: heights 1.7 and 1.8 leave a gap of 0.1, so
            // each may be off by 0.05, plus a little for rounding.
            EXPECT_NEAR(base, 0.0f, 0.051f) << "style " << style << " template " << t;
        }
    }
}

TEST(PieceMeshes, StyleHeightTableMatchesThePanel) {
    struct Row {
        int style;
        std::array<float, 12> heights;
    };
    // Columns are template numbers 0 to 11. The last six repeat the first six except in style 1,
    // where template 4 has 1.7 and template 10 has 1.8.
    const Row rows[] = {
        {1, {1.7f, 2, 1.5f, 1.45f, 1.7f, 1.45f, 1.7f, 2, 1.5f, 1.45f, 1.8f, 1.45f}},
        {2, {3.3f, 4, 3, 2.7f, 3.3f, 2.9f, 3.3f, 4, 3, 2.7f, 3.3f, 2.9f}},
        {3, {2.8f, 2.9f, 2.9f, 2.6f, 2.8f, 2.7f, 2.8f, 2.9f, 2.9f, 2.6f, 2.8f, 2.7f}},
        {4, {2.5f, 2.8f, 2.6f, 2, 2.8f, 2.5f, 2.5f, 2.8f, 2.6f, 2, 2.8f, 2.5f}},
        {5, {2.5f, 2.8f, 2.25f, 1.8f, 2.6f, 1.95f, 2.5f, 2.8f, 2.25f, 1.8f, 2.6f, 1.95f}},
    };
    for (const Row& row : rows)
        for (int t = 0; t < 12; ++t)
            EXPECT_FLOAT_EQ(Content::StyleTemplateHeight(row.style, t), row.heights[t]);
}

TEST(PieceMeshes, KindsAreToldApartBySize) {
    // Within every style the king stands tallest and the pawn lowest, so kinds read at a glance.
    for (int style = 0; style < Content::kPieceStyleCount; ++style) {
        // Height is measured from the mesh bounds, so it does not depend on where the origin sits.
        auto tall = [&](PieceKind k) {
            const auto m = Content::Assets::Shared().PieceMesh(style, k);
            return m->boundsMax.y - m->boundsMin.y;
        };
        // These four are compared with the pawn and the king but not with one another, so their
        // own order is free.
        for (PieceKind k :
             {PieceKind::Knight, PieceKind::Bishop, PieceKind::Rook, PieceKind::Queen}) {
            EXPECT_LT(tall(PieceKind::Pawn), tall(k)) << "style " << style;
            EXPECT_LT(tall(k), tall(PieceKind::King)) << "style " << style;
        }
        // Pieces fit on their 4-unit square.
        for (PieceKind k : Content::kAllPieceKinds) {
            const auto m = Content::Assets::Shared().PieceMesh(style, k);
            // The wider of the two horizontal extents counts. Below 3.6 on a 4-unit square, a
            // centred piece keeps more than 0.2 free on each side.
            EXPECT_LT(glm::max(m->boundsMax.x - m->boundsMin.x, m->boundsMax.z - m->boundsMin.z),
                      3.6f);
        }
    }
}

TEST(PieceMeshes, TheKingWearsACrossBoldEnoughToTellItFromTheQueen) {
    // The top of the king is its cross alone: a bar wide and thick enough to show from the
    // default camera in every look.
    for (int style = 0; style < Content::kPieceStyleCount; ++style) {
        const float scale = Content::PieceStyleShape(style).scale;
        const auto king = Content::Assets::Shared().PieceMesh(style, PieceKind::King);
        glm::vec3 low(1e9f), high(-1e9f);
        for (const auto& v : king->vertices)
            if (v.position.y > king->boundsMax.y - 0.6f * scale) {
                low = glm::min(low, v.position);
                high = glm::max(high, v.position);
            }
        EXPECT_GE(high.x - low.x, 1.0f * scale) << "the cross's arms, style " << style;
        EXPECT_GE(high.z - low.z, 0.3f * scale) << "the cross's thickness, style " << style;
    }
}

TEST(PieceMeshes, EveryKnightHeadIsAHorsesProfileNotABox) {
    // A box reads in upright and level edges; a horse's head in slopes. Apart from the edge it
    // stands on, little of each outline runs straight up or straight across.
    for (Content::KnightHead head : {Content::KnightHead::Classic, Content::KnightHead::Angular,
                                     Content::KnightHead::Blocky}) {
        const std::vector<glm::vec2> outline = Content::KnightHeadOutline(head);
        float square = 0.0f, total = 0.0f;
        for (std::size_t i = 0; i < outline.size(); ++i) {
            const glm::vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
            if (a.y == 0.0f && b.y == 0.0f)
                continue;  // the foot
            const glm::vec2 d = b - a;
            const float length = glm::length(d);
            total += length;
            if (std::abs(d.x) < 0.1f * length || std::abs(d.y) < 0.1f * length)
                square += length;
        }
        EXPECT_LT(square, 0.25f * total) << "head " << static_cast<int>(head);
        // The muzzle reaches well in front of the chest.
        float front = 0.0f, chest = 0.0f;
        for (const glm::vec2& q : outline) {
            front = std::max(front, q.x);
            if (q.y > 0.0f && q.y < 0.6f)
                chest = std::max(chest, q.x);
        }
        EXPECT_GT(front - chest, 0.4f) << "head " << static_cast<int>(head);
    }
}

TEST(PieceMeshes, CachedMeshesAreSharedAndBadIndicesThrow) {
    auto& assets = Content::Assets::Shared();
    // This compares the pointers, so a second mesh with equal contents would not pass.
    EXPECT_EQ(assets.PieceMesh(2, PieceKind::Rook), assets.PieceMesh(2, PieceKind::Rook));
    EXPECT_THROW(assets.PieceMesh(6, PieceKind::Rook), std::out_of_range);
    EXPECT_THROW(assets.PieceMesh(-1, PieceKind::Rook), std::out_of_range);
    // Templates run from 0 to 11, so 12 is the first index past the end.
    EXPECT_THROW(Content::StyleTemplateHeight(1, 12), std::out_of_range);
    EXPECT_NE(assets.PieceMaterial(Content::Side::White)->color,
              assets.PieceMaterial(Content::Side::Black)->color);
}

TEST(MeshPrimitives, LatheAndExtrusionAreClosedForAwkwardInputs) {
    struct Case {
        const char* name;
        Platform::Mesh mesh;
    };
    // Each case strains one thing: the cone has only 3 segments and touches the axis at both ends,
    // the disc is just 0.1 thick, the third outline has a notch at (1, 0.5), and the last one runs
    // clockwise. SolidProblem rejects a negative volume, so the clockwise outline must still come
    // out facing outward.
    const Case cases[] = {
        {"cone", Content::Lathe({{0, 0}, {1, 0}, {0, 2}}, 3)},
        {"disc with sharp rims",
         Content::Lathe({{0, 0}, {1, 0, true}, {1, 0.1f, true}, {0, 0.1f}}, 40)},
        {"concave outline",
         Content::ExtrudeBevelled({{0, 0}, {2, 0}, {2, 2}, {1, 0.5f}, {0, 2}}, 0.3f, 0.05f)},
        {"clockwise outline",
         Content::ExtrudeBevelled({{0, 0}, {0, 1}, {1, 1}, {1, 0}}, 0.5f, 0.1f)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ContentTest::SolidProblem(c.mesh), "") << c.name;
    // A single point spans no surface, so the lathe must refuse it by throwing.
    EXPECT_THROW(Content::Lathe({{0, 0}}, 8), std::invalid_argument);
}

}  // namespace
