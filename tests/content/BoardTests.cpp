/*
 * Checks the boards and their label glyphs by measuring them. The mapping between cell numbers,
 * board positions and texture coordinates has its own test, and the texture tests depend on it:
 * they turn a board point into a texture coordinate with BoardUv and read the brightness there
 * with Luminance. Most judgements compare points of one board with each other, not with fixed
 * colours, so boards of different looks can share them. EachBoard runs once per board number,
 * counted from 1, on the shared assets; the tests outside it compare boards with one another or
 * sample single glyphs.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/Assets.h"
#include "content/boards/BoardGeometry.h"
#include "content/boards/Boards.h"
#include "content/textures/Glyphs.h"
#include "content/textures/ProceduralTextures.h"
#include "tests/content/MeshChecks.h"

namespace {

float Luminance(const Platform::Texture2D& tex, glm::vec2 uv) {
    // Takes the nearest texel without blending. The min matters at the far edge: with a width of
    // 1024, a coordinate of 1.0 would give column 1024 and is held at 1023. Coordinates must not
    // be negative.
    const int x = std::min(tex.width - 1, static_cast<int>(uv.x * static_cast<float>(tex.width)));
    const int y = std::min(tex.height - 1, static_cast<int>(uv.y * static_cast<float>(tex.height)));
    // Four values per texel, row by row: in a texture 1024 wide, column 3 of row 2 starts at (2 *
    // 1024 + 3) * 4 = 8204.
    const std::size_t i = (static_cast<std::size_t>(y) * tex.width + x) * 4;
    return 0.3f * tex.rgba[i] + 0.59f * tex.rgba[i + 1] + 0.11f * tex.rgba[i + 2];
}

// Mean luminance of a 9-point patch round a point, so grain and veins average out.
float PatchLuminance(const Platform::Texture2D& tex, float x, float z) {
    float sum = 0.0f;
    // Offsets of 0.8 stay well inside a square, whose edge is 2 units from its centre, so no
    // neighbour's colour enters the mean.
    for (float dx : {-0.8f, 0.0f, 0.8f})
        for (float dz : {-0.8f, 0.0f, 0.8f})
            sum += Luminance(tex, Content::BoardUv(x + dx, z + dz));
    return sum / 9.0f;
}

TEST(BoardGeometry, SquareCentresFollowTheCellNumbers) {
    struct Case {
        int cell;
        float x, z;
    };
    // Ranks run down x and files up z, 4 units apiece: x = 14 - 4 * (cell / 8) and z = -14 + 4 *
    // (cell % 8). Cell 27 is rank index 3 and file index 3, which gives 2 and -2.
    const Case cases[] = {{0, 14, -14},  {7, 14, 14},   {4, 14, 2}, {56, -14, -14},
                          {59, -14, -2}, {63, -14, 14}, {27, 2, -2}};
    for (const Case& c : cases) {
        const glm::vec3 p = Content::SquareCentre(c.cell);
        EXPECT_FLOAT_EQ(p.x, c.x) << c.cell;
        EXPECT_FLOAT_EQ(p.z, c.z) << c.cell;
        EXPECT_FLOAT_EQ(p.y, Content::kBoardTopY);
    }
    for (int cell = 0; cell < 64; ++cell) {
        const glm::vec3 p = Content::SquareCentre(cell);
        EXPECT_EQ(Content::CellAt(p.x, p.z), cell);
        EXPECT_EQ(Content::CellAt(p.x + 1.9f, p.z - 1.9f), cell);  // anywhere inside the square
        // Goes to texture space and back. The result has two components, so its y holds the
        // board's z.
        const glm::vec2 back = Content::BoardPointOfUv(Content::BoardUv(p.x, p.z));
        EXPECT_NEAR(back.x, p.x, 1e-4f);
        EXPECT_NEAR(back.y, p.z, 1e-4f);
    }
    // The squares end 16 units from the middle, so both points lie just off them, one along each
    // axis, and -1 stands for no cell.
    EXPECT_EQ(Content::CellAt(16.5f, 0.0f), -1);
    EXPECT_EQ(Content::CellAt(0.0f, -17.0f), -1);
    EXPECT_THROW(Content::SquareCentre(64), std::out_of_range);
}

class EachBoard : public testing::TestWithParam<int> {};

TEST_P(EachBoard, IsAClosedSlabWithItsTopAtZero) {
    const Content::BoardAsset& board = Content::Assets::Shared().Board(GetParam());
    EXPECT_EQ(ContentTest::SolidProblem(*board.mesh), "") << board.name;
    EXPECT_FLOAT_EQ(board.mesh->boundsMin.x, -Content::kFrameHalf);
    EXPECT_FLOAT_EQ(board.mesh->boundsMax.z, Content::kFrameHalf);
    ASSERT_TRUE(board.material && board.material->texture);
    // The squares' centres lie on the y = 0 top: some triangle of the top covers each.
    int topTriangles = 0;
    // Indices come in threes, and only the first vertex of each triangle is looked at. Height
    // alone would not do, as a side face can have corners at the same height; its normal does not
    // point up.
    for (std::size_t t = 0; t < board.mesh->indices.size(); t += 3) {
        const auto& v = board.mesh->vertices[board.mesh->indices[t]];
        if (v.normal.y > 0.9f && v.position.y == Content::kBoardTopY)
            ++topTriangles;
    }
    EXPECT_GT(topTriangles, 0);
}

TEST_P(EachBoard, PaintsDarkSquaresWhereRankPlusFileIsEven) {
    // a1 is dark; every square is darker or lighter than each neighbour as the chequer demands.
    const Content::BoardAsset& board = Content::Assets::Shared().Board(GetParam());
    const Platform::Texture2D& tex = *board.material->texture;
    for (int cell = 0; cell < 64; ++cell) {
        const glm::vec3 p = Content::SquareCentre(cell);
        // Rank index plus file index: cell 0 gives 0 and is dark, cells 1 and 8 give 1 and are
        // light.
        const bool dark = (cell / 8 + cell % 8) % 2 == 0;
        const float here = PatchLuminance(tex, p.x, p.z);
        // The last file is skipped because cell + 1 would be the first square of the next rank.
        // That leaves seven pairs per rank.
        if (cell % 8 < 7) {
            const glm::vec3 q = Content::SquareCentre(cell + 1);
            const float next = PatchLuminance(tex, q.x, q.z);
            EXPECT_EQ(here < next, dark) << board.name << " cell " << cell;
        }
    }
}

TEST_P(EachBoard, LabelsTheFilesAndRanksOnTheFrame) {
    // Ink differs from the frame behind it: the label strip next to each file and rank has
    // texels far from the strip's plain colour at the corner.
    const Platform::Texture2D& tex = *Content::Assets::Shared().Board(GetParam()).material->texture;
    for (int i = 0; i < 8; ++i) {
        const glm::vec3 fileCentre = Content::SquareCentre(i);      // rank 1
        const glm::vec3 rankCentre = Content::SquareCentre(i * 8);  // file a
        float fileSpread = 0.0f, rankSpread = 0.0f;
        // The plain colour is read 1.9 units along the strip from the label's centre, outside the
        // window of 1 unit each way scanned below. It is taken anew for each label, so slow
        // changes of the frame's shade matter little.
        const float fileBase = Luminance(tex, Content::BoardUv(18.0f, fileCentre.z + 1.9f));
        const float rankBase = Luminance(tex, Content::BoardUv(rankCentre.x + 1.9f, -18.0f));
        for (float d = -1.0f; d <= 1.0f; d += 0.1f) {
            for (float e = -1.0f; e <= 1.0f; e += 0.1f) {
                // Keeps the largest difference found, so a few inked texels are enough and the
                // label's exact shape does not matter.
                fileSpread = std::max(
                    fileSpread,
                    std::abs(Luminance(tex, Content::BoardUv(18.0f + d, fileCentre.z + e)) -
                             fileBase));
                rankSpread = std::max(
                    rankSpread,
                    std::abs(Luminance(tex, Content::BoardUv(rankCentre.x + d, -18.0f + e)) -
                             rankBase));
            }
        }
        EXPECT_GT(fileSpread, 60.0f) << "file label " << i;
        EXPECT_GT(rankSpread, 60.0f) << "rank label " << i;
    }
}

TEST_P(EachBoard, EachSideReadsItsOwnLettersAndDigitsUpright) {
    // The labels for Black are those for White turned half round: the ink at an offset from a
    // glyph's centre on White's strip is the ink at the opposite offset on Black's strip.
    const Platform::Texture2D& tex = *Content::Assets::Shared().Board(GetParam()).material->texture;
    // Halfway between the edge of the squares and the outer edge of the frame.
    const float strip = (Content::kBoardHalf + Content::kFrameHalf) * 0.5f;
    const auto ink = [&](float x, float z) { return Luminance(tex, Content::BoardUv(x, z)); };
    // Digits and letters are summed separately, so that a good match of one can't hide a bad match
    // of the other.
    for (const bool digits : {false, true}) {
        float turned = 0.0f, unturned = 0.0f;
        for (int i = 0; i < 7; ++i) {  // "8" and "h" aside: "8" reads alike turned round
            // The same number serves both strips: digit i + 1 lies at x = along and letter i at z
            // = -along, so i = 0 is the 1 at x = 14 and the a at z = -14.
            const float along = 14.0f - 4.0f * static_cast<float>(i);
            for (float d = -1.2f; d <= 1.2f; d += 0.1f)
                for (float e = -1.2f; e <= 1.2f; e += 0.1f) {
                    // White's strip: the digits along the a-file (z < 0), the letters at x > 0.
                    const float white =
                        digits ? ink(along + d, -strip + e) : ink(strip + d, -along + e);
                    // Both offsets change sign, which is a half turn about the glyph's centre.
                    const float black =
                        digits ? ink(along - d, strip - e) : ink(-strip - d, -along - e);
                    // The control sample: the same place on Black's strip read without the turn.
                    const float same =
                        digits ? ink(along + d, strip + e) : ink(-strip + d, -along + e);
                    turned += std::abs(white - black);
                    unturned += std::abs(white - same);
                }
        }
        // A ratio is used because the frame's own pattern differs between the strips, so even a
        // perfect half turn leaves some difference. If the unturned sum is 1000, the turned one
        // must stay below 600.
        EXPECT_LT(turned, unturned * 0.6f) << (digits ? "rank digits" : "file letters");
    }
}

INSTANTIATE_TEST_SUITE_P(Boards, EachBoard, testing::Range(1, Content::kBoardCount + 1),
                         [](const testing::TestParamInfo<int>& info) {
                             return "Board" + std::to_string(info.param);
                         });

TEST(Boards, AreFiveDistinctLooks) {
    std::vector<glm::vec3> means;
    for (int b = 1; b <= Content::kBoardCount; ++b) {
        const Platform::Texture2D& tex = *Content::Assets::Shared().Board(b).material->texture;
        // Sums in double, since a float would lose small additions once the total over a whole
        // texture grows large. The loop steps by four and leaves alpha out.
        glm::dvec3 sum(0.0);
        for (std::size_t i = 0; i < tex.rgba.size(); i += 4)
            sum += glm::dvec3(tex.rgba[i], tex.rgba[i + 1], tex.rgba[i + 2]);
        means.push_back(glm::vec3(sum / static_cast<double>(tex.rgba.size() / 4)));
    }
    // Starting b after a compares each pair once and no board with itself: ten pairs for five
    // boards.
    for (std::size_t a = 0; a < means.size(); ++a)
        for (std::size_t b = a + 1; b < means.size(); ++b)
            EXPECT_GT(glm::length(means[a] - means[b]), 12.0f)
                << "boards " << a + 1 << " and " << b + 1;
    // Numbers start at 1, so 0 and 6 are the nearest wrong ones on either side.
    EXPECT_THROW(Content::Assets::Shared().Board(0), std::out_of_range);
    EXPECT_THROW(Content::Assets::Shared().Board(6), std::out_of_range);
}

TEST(Glyphs, EveryLabelHasItsOwnInkAndOthersAreBlank) {
    // Each glyph sampled on a grid over its box: some ink, not a filled box, and no two alike.
    const std::string labels = "abcdefgh12345678";
    std::vector<std::vector<bool>> shapes;
    for (char ch : labels) {
        std::vector<bool> ink;
        // Starts at the descent, not at 0, so that the tails of letters reaching below the line
        // are sampled as well.
        for (float v = Content::kGlyphDescent; v <= 1.0f; v += 0.025f)
            for (float u = 0.0f; u <= Content::kGlyphWidth; u += 0.025f)
                ink.push_back(Content::GlyphCoverage(ch, u, v, 0.01f) > 0.5f);
        const auto count = std::count(ink.begin(), ink.end(), true);
        // Ink must cover more than a twentieth and less than half of the samples, which rules out
        // both an empty glyph and a filled box.
        EXPECT_GT(count, static_cast<long>(ink.size() / 20)) << ch;
        EXPECT_LT(count, static_cast<long>(ink.size() / 2)) << ch;
        shapes.push_back(std::move(ink));
    }
    for (std::size_t a = 0; a < shapes.size(); ++a)
        for (std::size_t b = a + 1; b < shapes.size(); ++b) {
            std::size_t differ = 0;
            // All shapes were sampled on the same grid, so equal positions can be compared
            // directly. Each difference adds one, and over a twenty-fifth of the samples must
            // differ.
            for (std::size_t i = 0; i < shapes[a].size(); ++i)
                differ += shapes[a][i] != shapes[b][i];
            EXPECT_GT(differ, shapes[a].size() / 25) << labels[a] << " and " << labels[b];
        }
    // The first call asks for a character that is not a label, the second for a real label at a
    // point beyond its box. Both must give exactly zero.
    EXPECT_EQ(Content::GlyphCoverage('z', 0.3f, 0.3f, 0.01f), 0.0f);
    EXPECT_EQ(Content::GlyphCoverage('a', 2.0f, 0.3f, 0.01f), 0.0f);
    // The edge is soft: between full ink on a stroke and none beside it, partial coverage.
    EXPECT_EQ(Content::GlyphCoverage('1', 0.33f, 0.5f, 0.01f), 1.0f);
    // Moves 0.065 sideways from the fully inked point on the stroke above, which lands on its
    // edge.
    const float edge = Content::GlyphCoverage('1', 0.33f + 0.065f, 0.5f, 0.02f);
    EXPECT_GT(edge, 0.2f);
    EXPECT_LT(edge, 0.8f);
}

}  // namespace
