#pragma once

#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Kestrix::Cli {

// Exit codes of kestrix-cli.
inline constexpr int ExitDone = 0;
inline constexpr int ExitCheckFailed = 1;
inline constexpr int ExitBadUsage = 2;
inline constexpr int ExitRefused = 3;

using Arguments = std::span<const std::string_view>;

// One sub-command: `kestrix-cli NAME ARGUMENTS…`. `run` gets the arguments after the name and
// returns the exit code; it reports bad usage and refused positions by throwing the errors below.
struct Command {
    std::string_view name;
    std::string_view usage;
    std::string_view summary;
    int (*run)(Arguments arguments);
};

// The command table (CommandTable.cpp).
std::span<const Command> Commands();

// Wrong arguments: main prints the reason and the usage text, exit 2.
class BadUsage : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// A position the command will not work on: main prints the reason, exit 3.
class PositionRefused : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The commands, one file each.
int RunPerft(Arguments arguments);
int RunMoves(Arguments arguments);
int RunPrint(Arguments arguments);
int RunCheck(Arguments arguments);
int RunPgn(Arguments arguments);

}  // namespace Kestrix::Cli
