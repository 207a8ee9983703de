#pragma once
// An in-memory store of named values that outlives scene loads: the menu files the choices for
// the coming game under fixed names, the game scene's controller reads them back. The values are
// of three kinds: text (std::string), 32-bit integer (std::int32_t) and the position
// (std::shared_ptr<Board>, so the reader gets the very board that was filed). Names compare
// exactly. A name is filed once: filing it again fails and keeps the first value, so a writer
// that fills the store again empties it first. Main thread only.
#include <any>
#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>

#include "engine/Board.h"

namespace Kestrix::Dependency {

// Inject under a name that is already filed.
class DuplicateKeyException : public std::invalid_argument {
  public:
    explicit DuplicateKeyException(const std::string& name)
        : std::invalid_argument("An item with the same key has already been added. Key: " + name) {}
};

// Resolve of a name nothing was filed under.
class KeyNotFoundException : public std::out_of_range {
  public:
    explicit KeyNotFoundException(const std::string& name)
        : std::out_of_range("The given key '" + name + "' was not present in the dictionary.") {}
};

// Resolve as another kind than the value filed.
class InvalidCastException : public std::bad_any_cast {
  public:
    explicit InvalidCastException(std::string name)
        : message("The value filed under '" + std::move(name) + "' is not of the kind asked for.") {
    }
    const char* what() const noexcept override { return message.c_str(); }

  private:
    std::string message;
};

class InjectionContext {
  public:
    using Board = Assets::Project::ChessEngine::Board;

    InjectionContext() = default;

    template <class T>
    void Inject(const std::string& name, T value) {
        if (context.contains(name))
            throw DuplicateKeyException(name);
        context.emplace(name, std::any(std::move(value)));
    }
    // A text literal is filed as text.
    void Inject(const std::string& name, const char* value) {
        Inject<std::string>(name, value == nullptr ? std::string() : std::string(value));
    }

    template <class T>
    T Resolve(const std::string& name) const {
        const auto found = context.find(name);
        if (found == context.end())
            throw KeyNotFoundException(name);
        const T* value = std::any_cast<T>(&found->second);
        if (value == nullptr)
            throw InvalidCastException(name);
        return *value;
    }

    bool Contains(const std::string& name) const { return context.contains(name); }
    void Clear() { context.clear(); }

  private:
    std::map<std::string, std::any> context;
};

}  // namespace Kestrix::Dependency
