// Prints how long each asset family takes to generate, and the size of what it makes.
// Run from a Release build: build/<dir>/content/kestrix_content_timings
#include <chrono>
#include <cstdio>
#include <functional>

#include "content/Assets.h"
#include "content/audio/MusicTracks.h"
#include "content/audio/Sounds.h"
#include "content/boards/Boards.h"
#include "content/characters/CharacterClips.h"
#include "content/characters/CharacterMeshes.h"
#include "content/characters/Rigs.h"
#include "content/meshes/PieceMeshes.h"

namespace {

// Runs work once, on the calling thread, and returns the elapsed wall time; nothing is averaged or
// warmed up. Other results leave through the lambda's captured references. steady_clock is used
// because it does not jump when the system time is set.
double Milliseconds(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

}  // namespace

int main() {
    using namespace Content;
    std::size_t vertices = 0, triangles = 0;
    const double pieces = Milliseconds([&] {
        for (int style = 0; style < kPieceStyleCount; ++style)
            for (PieceKind kind : kAllPieceKinds) {
                // Counting happens inside the timed block, since each mesh is destroyed at the end
                // of its turn.
                const Platform::Mesh m = BuildPieceMesh(style, kind);
                vertices += m.vertices.size();
                triangles += m.TriangleCount();
            }
    });
    // 36 is 6 styles times 6 kinds, written out here and in the text; both need changing if
    // kPieceStyleCount or the set of kinds changes.
    std::printf(
        "piece meshes, 6 styles x 6 kinds: %8.2f ms  (%zu vertices, %zu triangles; %.0f per "
        "piece)\n",
        pieces, vertices, triangles, static_cast<double>(vertices) / 36.0);
    // Board numbers start at 1, unlike styles and music tracks, which start at 0.
    for (int b = 1; b <= kBoardCount; ++b)
        std::printf("board %d %-8s %8.2f ms\n", b, BoardName(b),
                    Milliseconds([&] { BuildBoard(b); }));
    // Reused for the characters, so the piece total must be cleared first.
    vertices = 0;
    const double characters = Milliseconds([&] {
        for (PieceKind kind : kAllPieceKinds) {
            // One rig serves both the mesh and the clips, so its cost counts once per kind.
            const Platform::Skeleton rig = BuildRig(kind);
            vertices += BuildCharacterMesh(kind, rig).vertices.size();
            BuildCharacterClips(kind, rig);
        }
    });
    std::printf("characters, 6 kinds (rig, mesh, clips): %8.2f ms  (%.0f vertices per character)\n",
                characters, static_cast<double>(vertices) / 6.0);
    const double sounds = Milliseconds([] {
        for (const std::string& name : SoundNames())
            BuildSound(name);
    });
    std::printf("sound effects, %zu clips:          %8.2f ms\n", SoundNames().size(), sounds);
    for (int t = 0; t < kMusicTrackCount; ++t) {
        float seconds = 0.0f;
        // The return value is the time, so the track's length comes back through the captured
        // variable.
        const double ms = Milliseconds([&] { seconds = RenderMusicTrack(t).length(); });
        std::printf("music track %d (%5.1f s of audio):  %8.2f ms\n", t, seconds, ms);
    }
    // What a scene start needs through the cache: one board, one style's pieces, two
    // characters of each colour, every sound effect and one music track.
    Content::Assets& assets = Content::Assets::Shared();
    // Shared() is called before the clock starts, so whatever it costs itself is not counted.
    const double startup = Milliseconds([&] {
        assets.Board(1);
        for (PieceKind kind : kAllPieceKinds)
            assets.PieceMesh(kDefaultPieceStyle, kind);
        assets.PieceMaterial(Side::White);
        assets.PieceMaterial(Side::Black);
        for (PieceKind kind : kAllPieceKinds)
            for (Side side : {Side::White, Side::Black})
                assets.Character(kind, side);
        assets.BishopProjectile();
        for (const std::string& name : SoundNames())
            assets.Sound(name);
        assets.MusicTrack(0);
    });
    // The counts in this text are fixed: 6 kinds for 2 sides make the 12 characters.
    std::printf(
        "scene start through the cache (board, 6 pieces, 12 characters, sounds, 1 track): %.2f "
        "ms\n",
        startup);
    return 0;
}
