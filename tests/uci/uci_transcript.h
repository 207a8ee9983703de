#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "app/uci/UciSession.h"

namespace UciTestSupport {

// Collects the lines a session answers, from whichever thread writes them.
class Transcript {
  public:
    Kestrix::Uci::UciSession::LineSink Sink() {
        return [this](const std::string& line) {
            {
                const std::lock_guard lock(mutex);
                lines.push_back(line);
            }
            changed.notify_all();
        };
    }

    // Waits until a line satisfies `matches` at or after position `from` and returns its
    // position, or -1 if none came. The wait only guards against a hang; it measures nothing.
    int WaitFor(const std::function<bool(const std::string&)>& matches, std::size_t from = 0) {
        std::unique_lock lock(mutex);
        int found = -1;
        changed.wait_for(lock, std::chrono::seconds(120), [&] {
            for (std::size_t i = from; i < lines.size(); ++i) {
                if (matches(lines[i])) {
                    found = static_cast<int>(i);
                    return true;
                }
            }
            return false;
        });
        return found;
    }
    int WaitForPrefix(const std::string& prefix, std::size_t from = 0) {
        return WaitFor([&](const std::string& line) { return line.rfind(prefix, 0) == 0; }, from);
    }

    std::vector<std::string> Lines() {
        const std::lock_guard lock(mutex);
        return lines;
    }
    std::size_t Size() {
        const std::lock_guard lock(mutex);
        return lines.size();
    }

  private:
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<std::string> lines;
};

}  // namespace UciTestSupport
