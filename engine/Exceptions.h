#pragma once

#include <exception>
#include <string>

namespace Assets::Project::ChessEngine::Exceptions {

// Common base of the engine's own error types: a message (or the standard message naming the
// type when none is given) and, optionally, the error that caused this one.
class EngineException : public std::exception {
  public:
    const char* what() const noexcept override { return message.c_str(); }
    const std::exception_ptr& InnerException() const noexcept { return inner; }
    // True when the error was raised without a message of its own.
    bool HasDefaultMessage() const noexcept { return defaultMessage; }

  protected:
    EngineException(std::string typeName, std::string text, bool isDefault,
                    std::exception_ptr innerError)
        : message(isDefault ? "Exception of type '" + typeName + "' was thrown." : std::move(text)),
          inner(std::move(innerError)),
          defaultMessage(isDefault) {}

  private:
    std::string message;
    std::exception_ptr inner;
    bool defaultMessage;
};

#define KESTRIX_ENGINE_EXCEPTION(Name)                                                             \
    class Name : public EngineException {                                                          \
      public:                                                                                      \
        Name() : EngineException(TypeName, {}, true, nullptr) {}                                   \
        explicit Name(std::string text) : EngineException(TypeName, std::move(text), false, {}) {} \
        Name(std::string text, std::exception_ptr innerError)                                      \
            : EngineException(TypeName, std::move(text), false, std::move(innerError)) {}          \
        static constexpr const char* TypeName = "Assets.Project.ChessEngine.Exceptions." #Name;    \
    };

// A piece index, label or move field outside its table, a bad castling destination, a perft
// depth below one.
KESTRIX_ENGINE_EXCEPTION(IllegalArgumentException)
// Any failure while reading a FEN string.
KESTRIX_ENGINE_EXCEPTION(FENFormatException)
// The first disagreement the integrity check finds.
KESTRIX_ENGINE_EXCEPTION(BoardIntegrityException)

#undef KESTRIX_ENGINE_EXCEPTION

}  // namespace Assets::Project::ChessEngine::Exceptions
