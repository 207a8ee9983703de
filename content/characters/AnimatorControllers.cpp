/*
 * Describes, as plain data, the animation state machine of each kind of piece.
 * BuildCharacterController lists the parameters, then the states, then the transitions, whose
 * order is their priority because the first one that applies fires. Rook and bishop differ from
 * the rest: the rook has its own standing loops and chooser, the bishop a single throw in place of
 * three attacks. The two lookups search a finished description by exact name.
 */
#include "content/characters/AnimatorControllers.h"

#include <algorithm>

namespace Content {

// The pointer leads into the states vector, so it is valid only while that vector is unchanged. An
// unknown name gives nullptr.
const AnimatorStateDesc* AnimatorControllerDesc::FindState(const std::string& stateName) const {
    const auto it = std::find_if(states.begin(), states.end(),
                                 [&](const AnimatorStateDesc& s) { return s.name == stateName; });
    return it == states.end() ? nullptr : &*it;
}

bool AnimatorControllerDesc::HasParameter(const std::string& parameterName) const {
    return std::any_of(parameters.begin(), parameters.end(),
                       [&](const AnimatorParameterDesc& p) { return p.name == parameterName; });
}

AnimatorControllerDesc BuildCharacterController(PieceKind kind) {
    const bool rook = kind == PieceKind::Rook, bishop = kind == PieceKind::Bishop;
    AnimatorControllerDesc c;
    c.name = std::string(PieceKindName(kind)) + " controller";
    // The second field is the trigger flag: these six are booleans that keep their value until
    // something sets them again, unlike the idle_go triggers below.
    for (const char* b : {"walk", "attack", "death", "attack1", "attack2", "attack3"})
        c.parameters.push_back({b, false});
    for (int i = 1; i <= 4; ++i)
        c.parameters.push_back({"idle_go" + std::to_string(i), true});
    // The pair of booleans that picks one of the two standing loops.
    const char* firstLoop = rook ? "idlerook1" : "idle1";
    const char* secondLoop = rook ? "idlerook2" : "idle2";
    c.parameters.insert(c.parameters.end(), {{firstLoop, false}, {secondLoop, false}});

    // Standing: two loops, switched between every ten seconds or so at random (the rook by its
    // own chooser); in either the idle behaviour now and then fires one of the idle_go triggers,
    // which plays a fidget.
    const char* chooser = rook ? "randomidlerook" : "randomidle";
    // State, clip and parameter names are close but distinct: the state Idle1 plays the clip
    // "idle", while "idle1" is the boolean that leads back to it.
    const std::vector<std::string> standing =
        rook ? std::vector<std::string>{"RookIdle1", "RookIdle2"}
             : std::vector<std::string>{"Idle1", "Idle2"};
    c.states.push_back({standing[0], rook ? "idlerook1" : "idle", {chooser, "idle"}});
    c.states.push_back({standing[1], rook ? "idlerook2" : "idle2", {chooser, "idle"}});
    c.entryState = standing.front();
    static const char* kVariantClips[4] = {"idle_look", "idle_stretch", "idle_shift",
                                           "idle_flourish"};
    for (int i = 0; i < 4; ++i)
        c.states.push_back({"IdleVariant" + std::to_string(i + 1), kVariantClips[i], {}});
    c.states.push_back({"Walk", "walk", {}});
    std::vector<std::string> attacks;
    if (bishop) {
        c.states.push_back({"Throw", "throw", {}});
        attacks = {"Throw"};
    } else {
        for (int i = 1; i <= 3; ++i) {
            const std::string n = std::to_string(i);
            // The clips are named attack1 to attack3, which are also the names of three booleans;
            // the state is the one with the capital letter.
            c.states.push_back({"Attack" + n, "attack" + n, {"randomattack"}});
            attacks.push_back("Attack" + n);
        }
    }
    c.states.push_back({"Death", "death", {}});

    // Dying overrides everything.
    c.transitions.push_back({"", "Death", {{"death", true}}});

    // Attacks and Death are left out, so a blow cannot start another blow directly, and Death has
    // no way out.
    std::vector<std::string> calm = standing;  // states an attack or a walk may start from
    for (int i = 1; i <= 4; ++i)
        calm.push_back("IdleVariant" + std::to_string(i));
    calm.push_back("Walk");
    // The plain Attack1 entry must stay last of the three, since its condition also holds whenever
    // the other two do. With attack and attack3 true, Attack2 fails and Attack3 fires; were
    // Attack1 first, it would win every time. Attacks also precede the walk, so a character told
    // to do both strikes.
    for (const std::string& from : calm) {
        if (bishop) {
            c.transitions.push_back({from, "Throw", {{"attack", true}}});
        } else {
            // The variant chosen by randomattack when the previous attack ended; Attack1 when
            // none has been chosen yet.
            c.transitions.push_back({from, "Attack2", {{"attack", true}, {"attack2", true}}});
            c.transitions.push_back({from, "Attack3", {{"attack", true}, {"attack3", true}}});
            c.transitions.push_back({from, "Attack1", {{"attack", true}}});
        }
        // Walk gets no transition to itself, which would otherwise apply for as long as the
        // boolean is true.
        if (from != "Walk")
            c.transitions.push_back({from, "Walk", {{"walk", true}}});
    }
    c.transitions.push_back({"Walk", standing.front(), {{"walk", false}}});
    // An attack lasts until the attack boolean is cleared, not until its clip ends; the walk
    // boolean then decides between the two exits.
    for (const std::string& a : attacks) {
        c.transitions.push_back({a, "Walk", {{"attack", false}, {"walk", true}}});
        c.transitions.push_back({a, standing.front(), {{"attack", false}, {"walk", false}}});
    }
    for (const std::string& s : standing)
        for (int i = 1; i <= 4; ++i)
            c.transitions.push_back(
                {s, "IdleVariant" + std::to_string(i), {{"idle_go" + std::to_string(i), true}}});
    // No conditions, but the last field waits for the end of the clip; without it a fidget would
    // be left at once. Attack and walk come earlier in the list and can still cut it short.
    for (int i = 1; i <= 4; ++i)
        c.transitions.push_back({"IdleVariant" + std::to_string(i), standing.front(), {}, true});
    // The two booleans should not stay true together, or both transitions would hold and the loops
    // would keep swapping.
    c.transitions.push_back({standing[0], standing[1], {{secondLoop, true}}});
    c.transitions.push_back({standing[1], standing[0], {{firstLoop, true}}});
    return c;
}

}  // namespace Content
