#pragma once
// The diagnostic log: lines for developers, never shown to the player. Goes to a file in the data
// folder once opened, to stderr when asked, and to any capture a test holds. Thread-safe.
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

class Log {
  public:
    static void Write(std::string_view line);
    // Opens (appends to) the log file; an empty path closes it.
    static void OpenFile(const std::string& path);
    static void SetEchoToStderr(bool on);

    // Collects every line written while it lives (for tests).
    class Capture {
      public:
        Capture();
        ~Capture();
        Capture(const Capture&) = delete;
        Capture& operator=(const Capture&) = delete;
        std::vector<std::string> Lines() const;
        bool Contains(std::string_view line) const;
        std::size_t Count(std::string_view line) const;
        void Clear();

      private:
        friend class Log;
        std::vector<std::string> lines;
    };
};

}  // namespace Platform
