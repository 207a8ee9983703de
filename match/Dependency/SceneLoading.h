#pragma once
// The two stores that carry a custom game's choices into its scene, each with the names its
// values are filed under. They are separate: a value filed in one is not seen through the other.
// Each is created empty at its first use and lives until the app ends.
#include "match/Dependency/InjectionContext.h"

namespace Kestrix::Dependency {

// The names filed in either store.
struct SceneParameterNames {
    static constexpr const char* WhiteChoice = "#WHITE_CHOICE";  // text: "Human" or a computer
    static constexpr const char* BlackChoice = "#BLACK_CHOICE";
    static constexpr const char* WhiteDepth = "#WHITE_DEPTH";  // integer: a computer's depth
    static constexpr const char* BlackDepth = "#BLACK_DEPTH";
    static constexpr const char* Fen = "#FEN";      // text: the typed FEN, possibly empty
    static constexpr const char* Board = "#BOARD";  // the position built from it
};

class SceneLoading {
  public:
    SceneLoading() = delete;
    struct Parameters : SceneParameterNames {};
    static InjectionContext& Context() {
        static InjectionContext context;
        return context;
    }
};

class SceneLoading1 {
  public:
    SceneLoading1() = delete;
    struct Parameters : SceneParameterNames {};
    static InjectionContext& Context() {
        static InjectionContext context;
        return context;
    }
};

}  // namespace Kestrix::Dependency
