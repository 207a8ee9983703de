#pragma once
// The diagnostic log: lines for developers, never shown to the player. Every line goes to a file in
// the data folder once opened and to any capture a test holds; the terminal (stderr) gets the
// warnings and errors, or every line when asked to be verbose. Thread-safe.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

class Log {
  public:
    enum class Echo { None, WarningsAndErrors, All };

    // A diagnostic line (what the game logic does, each move, each capture).
    static void Write(std::string_view line);
    // Something went wrong but the game goes on / something failed.
    static void Warning(std::string_view line);
    static void Error(std::string_view line);
    // Opens (appends to) the log file; an empty path closes it. False when the file cannot be
    // opened: the lines then go to the terminal and the captures only.
    static bool OpenFile(const std::string& path);
    // Which lines the terminal shows (none until set).
    static void SetStderrEcho(Echo echo);
    // Where a page's console stands in for the terminal (the browser): the echoed lines go to
    // `sink` with their kind instead of stderr. Called under the log's lock, on the writing
    // thread; it must not write to the log. An empty function goes back to stderr.
    enum class Kind { Line, Warning, Error };
    static void SetEchoSink(std::function<void(Kind, std::string_view)> sink);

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

  private:
    static void WriteLine(std::string_view line, Kind kind);
};

}  // namespace Platform
