/*
 * Turns reviewed moves into a texture that plots White's expected score over the game. WhiteShares
 * produces the values, and DrawEvaluationGraph paints the area between curve and middle line
 * column by column, then puts dots on the marked moves. The values start with the position before
 * the first move, so there is one more of them than there are plies. PlyAtFraction and
 * FractionOfPly convert between a horizontal place on the graph and a ply.
 */
#include "presentation/review/EvaluationGraph.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>

namespace Assets::Project::Kestrix {

namespace {

constexpr glm::vec4 kBackground{0.30f, 0.32f, 0.38f, 1.0f};
constexpr glm::vec4 kWhiteArea{0.93f, 0.92f, 0.88f, 1.0f};
constexpr glm::vec4 kBlackArea{0.07f, 0.07f, 0.09f, 1.0f};
constexpr glm::vec4 kMiddleLine{0.62f, 0.64f, 0.70f, 1.0f};
constexpr glm::vec4 kDotRing{0.05f, 0.05f, 0.06f, 1.0f};

// Owns an RGBA texture of four bytes a pixel, stored row by row, until Finish hands it over.
class Picture {
  public:
    Picture(int width, int height) : width(width), height(height) {
        texture->name = "EvaluationGraph";
        texture->width = width;
        texture->height = height;
        texture->repeat = false;
        texture->rgba.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) *
                             4);
    }
    // Points outside the picture are skipped, which lets Disc draw over an edge. In a picture 100
    // wide, x 3 and y 2 start at byte (200 + 3) * 4 = 812.
    void Set(int x, int y, const glm::vec4& colour) {
        if (x < 0 || y < 0 || x >= width || y >= height)
            return;
        std::uint8_t* p =
            &texture->rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                            static_cast<std::size_t>(x)) *
                           4];
        for (int c = 0; c < 4; ++c)
            p[c] = static_cast<std::uint8_t>(std::lround(std::clamp(colour[c], 0.0f, 1.0f) * 255));
    }
    // Tests each pixel of the square around the centre. With radius 3, offset (2, 2) gives 8 and
    // is painted, while (3, 1) gives 10 and is not.
    void Disc(float cx, float cy, float radius, const glm::vec4& colour) {
        const int r = static_cast<int>(std::ceil(radius));
        for (int dy = -r; dy <= r; ++dy)
            for (int dx = -r; dx <= r; ++dx)
                if (static_cast<float>(dx * dx + dy * dy) <= radius * radius)
                    Set(static_cast<int>(std::lround(cx)) + dx,
                        static_cast<int>(std::lround(cy)) + dy, colour);
    }
    // The texture is moved out, so nothing may be drawn on this picture afterwards.
    Platform::TexturePtr Finish() { return std::move(texture); }

    const int width, height;

  private:
    std::shared_ptr<Platform::Texture2D> texture = std::make_shared<Platform::Texture2D>();
};

}  // namespace

std::vector<double> WhiteShares(std::span<const Analysis::ReviewedMove> reviewed) {
    std::vector<double> shares;
    shares.reserve(reviewed.size() + 1);
    // Index 0 is the start, taken as even; index n is the score after the nth move.
    shares.push_back(0.5);
    for (const auto& move : reviewed)
        shares.push_back(Analysis::WhiteExpectedScore(move.after));
    return shares;
}

glm::vec4 MarkColour(Analysis::MoveMark mark) {
    switch (mark) {
        case Analysis::MoveMark::Inaccuracy:
            return {0.96f, 0.84f, 0.20f, 1.0f};
        case Analysis::MoveMark::Mistake:
            return {1.00f, 0.55f, 0.10f, 1.0f};
        case Analysis::MoveMark::Blunder:
            return {0.92f, 0.16f, 0.14f, 1.0f};
        case Analysis::MoveMark::None:
            break;
    }
    return kMiddleLine;
}

int PlyAtFraction(double fraction, int plies) {
    if (plies <= 0)
        return 0;
    // Rounds to the nearest ply: 0.5 of 5 plies is 2.5, which becomes 3.
    return static_cast<int>(std::lround(std::clamp(fraction, 0.0, 1.0) * plies));
}

double FractionOfPly(int ply, int plies) {
    if (plies <= 0)
        return 0.0;
    return std::clamp(static_cast<double>(ply) / plies, 0.0, 1.0);
}

Platform::TexturePtr DrawEvaluationGraph(std::span<const double> shares,
                                         std::span<const Analysis::MoveMark> marks, int width,
                                         int height) {
    // At least two pixels each way, because the columns are spread by dividing by w - 1.
    Picture picture(std::max(width, 2), std::max(height, 2));
    const int w = picture.width, h = picture.height;
    // Empty shares give -1 here, which shareAt and the dot loop treat like a game without moves.
    const int plies = static_cast<int>(shares.size()) - 1;
    // The curve keeps a margin at the top and the bottom for the dots.
    const float margin = static_cast<float>(h) * 0.06f;
    const float middle = (static_cast<float>(h) - 1.0f) * 0.5f;
    // With h at 101 the margin is 6.06, so share 0 lies at 6.06, share 1 at 93.94 and share 0.5 at
    // 50, which is the middle line.
    const auto heightOf = [&](double share) {
        return margin + static_cast<float>(std::clamp(share, 0.0, 1.0)) *
                            (static_cast<float>(h) - 1.0f - 2.0f * margin);
    };
    const auto shareAt = [&](double fraction) {
        if (plies <= 0)
            return shares.empty() ? 0.5 : shares.front();
        const double at = std::clamp(fraction, 0.0, 1.0) * plies;
        // For 4 plies, fraction 0.6 gives at = 2.4, so shares 2 and 3 are blended 0.6 to 0.4. At
        // fraction 1 the limit keeps left at 3 with t = 1, which yields the last share without
        // reading past it.
        const int left = std::min(static_cast<int>(at), plies - 1);
        const double t = at - left;
        return shares[static_cast<std::size_t>(left)] * (1.0 - t) +
               shares[static_cast<std::size_t>(left) + 1] * t;
    };
    for (int x = 0; x < w; ++x) {
        const float curve = heightOf(shareAt(static_cast<double>(x) / (w - 1)));
        for (int y = 0; y < h; ++y) {
            const float fy = static_cast<float>(y);
            glm::vec4 colour = kBackground;
            // A greater y stands for a better score for White, so the span from the middle up to
            // the curve is White's and the span from the curve up to the middle is Black's.
            if (fy >= middle && fy <= curve)
                colour = kWhiteArea;
            else if (fy <= middle && fy >= curve)
                colour = kBlackArea;
            picture.Set(x, y, colour);
        }
        picture.Set(x, static_cast<int>(std::lround(middle)), kMiddleLine);
    }
    const float radius = std::max(3.0f, static_cast<float>(h) * 0.045f);
    // Mark i belongs to the move that leads to share i + 1; the second condition keeps that index
    // inside shares when there are more marks than moves.
    for (std::size_t i = 0; i < marks.size() && static_cast<int>(i) < plies; ++i) {
        if (marks[i] == Analysis::MoveMark::None)
            continue;
        const int ply = static_cast<int>(i) + 1;
        const float x = static_cast<float>(FractionOfPly(ply, plies) * (w - 1));
        const float y = heightOf(shares[static_cast<std::size_t>(ply)]);
        // The wider ring goes down first and the coloured disc covers its inside, leaving a dark
        // rim.
        picture.Disc(x, y, radius + 1.5f, kDotRing);
        picture.Disc(x, y, radius, MarkColour(marks[i]));
    }
    return picture.Finish();
}

}  // namespace Assets::Project::Kestrix
