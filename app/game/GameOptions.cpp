/*
 * Turns the command line into a GameOptions value, reading the arguments once from left to right.
 * Flags that take a value consume the next argument, and a repeated flag overwrites its earlier
 * value, except --set, which collects its pairs in order. Every refusal is a std::invalid_argument
 * whose message names the flag or the unknown argument. Rules that involve two flags are checked
 * after the loop.
 */
#include "app/game/GameOptions.h"

#include <charconv>
#include <stdexcept>

namespace Game {
namespace {

int ParseCount(const std::string& text, const std::string& flag, int min, int max) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // from_chars stops at the first character that does not fit, so ptr != end refuses "10x".
    // Empty text, a leading space or plus sign and a number too large for int are refused as well.
    if (ec != std::errc() || ptr != end || value < min || value > max)
        throw std::invalid_argument(flag + " wants a whole number from " + std::to_string(min) +
                                    " to " + std::to_string(max) + ", not \"" + text + "\"");
    return value;
}

float ParseScale(const std::string& text) {
    std::size_t used = 0;
    float value = 0.0f;
    try {
        value = std::stof(text, &used);
    } catch (const std::exception&) {
        // stof throws on text that is no number or is out of range. Setting used to 0 makes
        // non-empty text fail the length test below, and empty text fails because value is still
        // 0.
        used = 0;
    }
    // Written as !(value > 0) rather than value <= 0 so that NaN is refused too.
    if (used != text.size() || !(value > 0.0f) || value > 100.0f)
        throw std::invalid_argument("--time-scale wants a number above 0 and at most 100, not \"" +
                                    text + "\"");
    return value;
}

}  // namespace

const char* GameUsage() {
    return "usage: kestrix [--scene NAME] [--headless] [--gles] [--size WxH] [--stats]\n"
           "               [--stats-passes] [--screenshot FILE.png] [--frames N]\n"
           "               [--time-scale S] [--data-dir DIR] [--set KEY=VALUE]...\n"
           "               [--input-script FILE] [--moves-out FILE] [--ui-dump FILE]\n"
           "               [--exit-on-end] [--max-seconds S] [--verbose]\n";
}

GameOptions ParseGameOptions(const std::vector<std::string>& args) {
    GameOptions options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Moves i on to the value, so the loop does not read it as a flag. Whatever comes next is
        // taken, even if it looks like a flag: "--scene --headless" names a scene "--headless".
        // arg was bound before the move and still names the flag in messages.
        auto value = [&]() -> const std::string& {
            if (i + 1 >= args.size())
                throw std::invalid_argument(arg + " needs a value");
            return args[++i];
        };
        if (arg == "--scene") {
            options.scene = value();
            if (options.scene.empty())
                throw std::invalid_argument("--scene needs a scene name");
        } else if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--verbose") {
            options.verbose = true;
        } else if (arg == "--gles") {
            options.gles = true;
        } else if (arg == "--stats") {
            options.stats = true;
        } else if (arg == "--stats-passes") {
            // The per-pass flag turns on the plain statistics too, so it works on its own.
            options.stats = true;
            options.statsPasses = true;
        } else if (arg == "--screenshot") {
            options.screenshot = value();
            if (options.screenshot.empty())
                throw std::invalid_argument("--screenshot needs a file");
        } else if (arg == "--frames") {
            options.frames = ParseCount(value(), arg, 1, 10'000'000);
        } else if (arg == "--size") {
            const std::string& size = value();
            // The split is at the first x: "1280x720" gives 1280 and 720, while "1280x720x2"
            // leaves "720x2", which ParseCount refuses.
            const std::size_t x = size.find('x');
            if (x == std::string::npos)
                throw std::invalid_argument("--size wants WIDTHxHEIGHT, not \"" + size + "\"");
            options.width = ParseCount(size.substr(0, x), arg, 64, 16384);
            options.height = ParseCount(size.substr(x + 1), arg, 64, 16384);
        } else if (arg == "--time-scale") {
            options.timeScale = ParseScale(value());
        } else if (arg == "--data-dir") {
            options.dataDir = value();
            if (options.dataDir.empty())
                throw std::invalid_argument("--data-dir needs a folder");
        } else if (arg == "--set") {
            const std::string& pair = value();
            const std::size_t eq = pair.find('=');
            // Only the first = separates, so "a=b=c" sets a to "b=c". An empty value is allowed,
            // an empty key is not.
            if (eq == std::string::npos || eq == 0)
                throw std::invalid_argument("--set wants KEY=VALUE, not \"" + pair + "\"");
            options.settings.emplace_back(pair.substr(0, eq), pair.substr(eq + 1));
        } else if (arg == "--input-script" || arg == "--moves-out" || arg == "--ui-dump") {
            // The three file flags differ only in the field they fill, so they share the
            // empty-name check.
            std::string& target = arg == "--input-script" ? options.inputScript
                                  : arg == "--moves-out"  ? options.movesOut
                                                          : options.uiDump;
            target = value();
            if (target.empty())
                throw std::invalid_argument(arg + " needs a file");
        } else if (arg == "--exit-on-end") {
            options.exitOnEnd = true;
        } else if (arg == "--max-seconds") {
            const std::string& text = value();
            std::size_t used = 0;
            try {
                options.maxSeconds = std::stof(text, &used);
            } catch (const std::exception&) {
                used = 0;
            }
            // Unlike the time scale, this number has no upper limit.
            if (used != text.size() || !(options.maxSeconds > 0.0f))
                throw std::invalid_argument("--max-seconds wants a number above 0, not \"" + text +
                                            "\"");
        } else if (arg == "--help" || arg == "-h") {
            // Parsing goes on after this, so a bad argument later in the line still throws.
            options.help = true;
        } else {
            throw std::invalid_argument("unknown argument \"" + arg + "\"");
        }
    }
    // Checked after the loop because the two flags may come in either order.
    if (options.headless && !options.screenshot.empty())
        throw std::invalid_argument(
            "--screenshot needs the window: it cannot be used with --headless");
    return options;
}

}  // namespace Game
