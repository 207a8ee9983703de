#pragma once
// A list of the live components of one kind that a system walks every frame. Components add and
// remove themselves when they are attached to and detached from the runtime.
#include <algorithm>
#include <vector>

namespace Platform {

template <class T>
class Registry {
  public:
    Registry() { items.reserve(64); }
    void Add(T* item) { items.push_back(item); }
    void Remove(T* item) { std::erase(items, item); }
    const std::vector<T*>& Items() const { return items; }
    std::size_t Size() const { return items.size(); }
    T* operator[](std::size_t i) const { return items[i]; }

  private:
    std::vector<T*> items;
};

}  // namespace Platform
