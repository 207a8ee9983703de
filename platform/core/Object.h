#pragma once
// Identity of scene objects and components. Every object owns a small shared handle; references
// hold the handle, and destroying the object clears it, so a stale reference reads as none
// instead of pointing at freed memory.
#include <memory>
#include <unordered_map>

namespace Platform {

class Object;

struct ObjectHandle {
    Object* target = nullptr;
};
using HandlePtr = std::shared_ptr<ObjectHandle>;

namespace Detail {

// While Instantiate copies a hierarchy, references into the original hierarchy are redirected to
// the matching copies; references to anything outside it keep pointing where they pointed.
struct CloneMap {
    std::unordered_map<const ObjectHandle*, HandlePtr> handles;
};

CloneMap*& ActiveCloneMap();

inline HandlePtr RemapHandle(const HandlePtr& handle) {
    CloneMap* map = ActiveCloneMap();
    if (map == nullptr || !handle)
        return handle;
    const auto it = map->handles.find(handle.get());
    return it == map->handles.end() ? handle : it->second;
}

}  // namespace Detail

class Object {
  public:
    Object() : handle(std::make_shared<ObjectHandle>(ObjectHandle{this})) {}
    // A copy is a new object: it takes the identity Instantiate prepared for it, or a fresh one.
    Object(const Object& other);
    Object& operator=(const Object&) = delete;
    virtual ~Object() { Invalidate(); }

    const HandlePtr& Handle() const { return handle; }
    // False once the object was destroyed (or a component removed); references then read as none.
    bool IsAlive() const { return handle->target != nullptr; }

  protected:
    void Invalidate() { handle->target = nullptr; }

  private:
    HandlePtr handle;
};

// A weak reference to a scene object or a component. Reads as none once its target is destroyed.
template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}                                           // NOLINT: reads like a pointer
    Ref(T* target) : handle(target ? target->Handle() : nullptr) {}  // NOLINT
    Ref(T& target) : handle(target.Handle()) {}                      // NOLINT
    Ref(const Ref& other) : handle(Detail::RemapHandle(other.handle)) {}
    Ref(Ref&& other) noexcept = default;
    template <class U>
    requires std::is_base_of_v<T, U> Ref(const Ref<U>& other)
        : handle(Detail::RemapHandle(other.RawHandle())) {}  // NOLINT

    Ref& operator=(const Ref& other) {
        handle = Detail::RemapHandle(other.handle);
        return *this;
    }
    Ref& operator=(Ref&& other) noexcept = default;
    Ref& operator=(T* target) {
        handle = target ? target->Handle() : nullptr;
        return *this;
    }

    T* Get() const {
        if (!handle || handle->target == nullptr)
            return nullptr;
        return static_cast<T*>(handle->target);
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    void Reset() { handle.reset(); }

    template <class U>
    bool operator==(const Ref<U>& other) const {
        return static_cast<const void*>(Get()) == static_cast<const void*>(other.Get());
    }
    bool operator==(const T* other) const { return Get() == other; }

    const HandlePtr& RawHandle() const { return handle; }

  private:
    HandlePtr handle;
};

}  // namespace Platform
