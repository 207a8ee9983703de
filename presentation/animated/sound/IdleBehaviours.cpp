/*
 * Makes random animation choices from state callbacks. The idle behaviours ask a shared countdown
 * on each update whether a choice is due, set animator parameters if so, and must then draw a new
 * wait. The attack behaviour needs no timer, since it chooses when its state is left.
 */
#include "presentation/animated/sound/IdleBehaviours.h"

#include <charconv>

#include "platform/animation/Animator.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/log/Log.h"

namespace Assets::Project::Kestrix {

namespace {

// Writes a number as a log line without touching the heap: these run on every frame.
template <class Number>
void LogNumber(Number value) {
    // 32 characters hold any int or shortest-form float. to_chars writes no terminating zero, so
    // the length comes from result.ptr.
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, value);
    Platform::Log::Write(std::string_view(text, static_cast<std::size_t>(result.ptr - text)));
}

// Sets one of a pair of booleans and clears the other, in the order the pair is chosen by.
void ChoosePair(Platform::Animator& animator, int r, const char* first, const char* second) {
    // Earlier draws are not remembered, so the same loop may be picked twice running.
    if (r == 0) {
        animator.SetBool(second, false);
        animator.SetBool(first, true);
    } else {
        animator.SetBool(second, true);
        animator.SetBool(first, false);
    }
}

}  // namespace

bool TimedIdleChoice::ChoiceDue() {
    // The frame that uses up the wait still returns false: with 0.01 s left, a 0.02 s frame leaves
    // -0.01, and the next call is due. It stays due until DrawNextWait sets a positive time.
    if (time > 0.0f) {
        time -= Platform::Time::DeltaTime();
        return false;
    }
    return true;
}

void TimedIdleChoice::DrawNextWait() {
    time = Platform::Random::Range(mintime, maxtime);
}

void IdleFidget::OnStateUpdate(Platform::Animator& animator, const Platform::AnimatorStateInfo&) {
    if (!ChoiceDue())
        return;
    // A controller without triggers has nothing to fidget with.
    if (!idletrigger.empty()) {
        // Relies on the integer Range leaving out its upper bound: four triggers give indexes 0 to
        // 3.
        const std::string& chosen = idletrigger[static_cast<std::size_t>(
            Platform::Random::Range(0, static_cast<int>(idletrigger.size())))];
        Platform::Log::Write(chosen);
        animator.SetTrigger(chosen);
    }
    DrawNextWait();
}

void StandingLoopChoice::OnStateUpdate(Platform::Animator& animator,
                                       const Platform::AnimatorStateInfo&) {
    if (!ChoiceDue())
        return;
    ChoosePair(animator, Platform::Random::Range(0, 2), "idle1", "idle2");
    DrawNextWait();
}

void RookStandingLoopChoice::OnStateUpdate(Platform::Animator& animator,
                                           const Platform::AnimatorStateInfo&) {
    if (ChoiceDue()) {
        const int r = Platform::Random::Range(0, 2);
        LogNumber(r);
        ChoosePair(animator, r, "idlerook1", "idlerook2");
        DrawNextWait();
    }
    // Runs after any new draw, so a choosing frame logs the fresh wait.
    LogNumber(SecondsLeft());
}

void AttackVariantChoice::OnStateExit(Platform::Animator& animator,
                                      const Platform::AnimatorStateInfo&) {
    const int r = Platform::Random::Range(0, 3);
    // Writing all three clears the previous pick along with setting the new one.
    animator.SetBool("attack1", r == 0);
    animator.SetBool("attack2", r == 1);
    animator.SetBool("attack3", r == 2);
}

}  // namespace Assets::Project::Kestrix
