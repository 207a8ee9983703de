#include "platform/routines/RoutineScheduler.h"

#include <algorithm>

#include "platform/core/GameObject.h"

namespace Platform {

namespace {
// Game time is a sum of frame times; a wait of exactly n frames must not miss by rounding.
constexpr double kTimeEpsilon = 1e-6;
}  // namespace

RoutineScheduler::~RoutineScheduler() {
    for (Entry& e : entries)
        if (e.coroutine)
            e.coroutine.destroy();
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
    Routine::Handle coroutine = routine.Release();
    if (!coroutine)
        return {};
    const std::uint64_t id = nextId++;
    entries.push_back(Entry{coroutine, owner.Handle(), id, false});
    // Run at once up to the first wait, as a started routine does.
    ++running;
    coroutine.resume();
    --running;
    if (coroutine.done()) {
        for (Entry& e : entries)
            if (e.id == id)
                e.stopped = true;
    }
    return RoutineHandle{id};
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    for (Entry& e : entries)
        if (e.id == handle.id)
            e.stopped = true;
}

void RoutineScheduler::StopAll(const Component& owner) {
    for (Entry& e : entries)
        if (e.owner == owner.Handle())
            e.stopped = true;
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    return std::any_of(entries.begin(), entries.end(),
                       [&](const Entry& e) { return e.id == handle.id && !e.stopped; });
}

std::size_t RoutineScheduler::Count() const {
    return static_cast<std::size_t>(
        std::count_if(entries.begin(), entries.end(), [](const Entry& e) { return !e.stopped; }));
}

void RoutineScheduler::ResumeDue(double gameTime, std::int64_t frame) {
    // Routines started during this pass wait for the next one: only the entries present now run.
    const std::size_t count = entries.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (entries[i].stopped)
            continue;
        const auto* owner = static_cast<const Component*>(entries[i].owner->target);
        if (owner == nullptr || !owner->GetGameObject().ActiveInHierarchy()) {
            // A routine dies with its component, and with its object's deactivation.
            entries[i].stopped = true;
            continue;
        }
        const Routine::Handle coroutine = entries[i].coroutine;
        const auto& promise = coroutine.promise();
        if (promise.wakeFrame > frame || promise.wakeTime > gameTime + kTimeEpsilon)
            continue;
        ++running;
        coroutine.resume();
        --running;
        if (coroutine.done())
            entries[i].stopped = true;
    }
}

void RoutineScheduler::Collect() {
    if (running > 0)
        return;
    std::erase_if(entries, [](Entry& e) {
        if (!e.stopped)
            return false;
        if (e.coroutine)
            e.coroutine.destroy();
        return true;
    });
}

}  // namespace Platform
