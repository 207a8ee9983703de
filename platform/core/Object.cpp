/*
 * Decides which handle a copied object gets, using a clone map pointer kept per thread.
 */
#include "platform/core/Object.h"

namespace Platform {

namespace Detail {
CloneMap*& ActiveCloneMap() {
    thread_local CloneMap* map = nullptr;
    return map;
}
}  // namespace Detail

Object::Object(const Object& other) {
    if (Detail::CloneMap* map = Detail::ActiveCloneMap()) {
        const auto it = map->handles.find(other.handle.get());
        if (it != map->handles.end()) {
            handle = it->second;
            // References already remapped to this prepared handle resolve to the copy from here
            // on.
            handle->target = this;
            return;
        }
    }
    handle = std::make_shared<ObjectHandle>(ObjectHandle{this});
}

}  // namespace Platform
