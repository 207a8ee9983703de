/*
 * Picks the command named by the first word, runs it with the remaining words and turns its result
 * or exception into the exit code. Asking for help prints the usage on stdout with exit 0; giving
 * no command prints it on stderr with exit 2.
 */
#include <exception>
#include <iostream>
#include <string_view>
#include <vector>

#include "app/cli/Command.h"

namespace {

void PrintUsage(std::ostream& out) {
    out << "usage: kestrix-cli COMMAND [ARGUMENTS]\n"
           "A FEN is one argument (quote it); without one the standard start position is used.\n"
           "\n";
    for (const auto& command : Kestrix::Cli::Commands()) {
        out << "  kestrix-cli " << command.usage << "\n      " << command.summary << '\n';
    }
    out << "\nexit codes: 0 done, 1 check failed, 2 bad usage, 3 position refused\n";
}

}  // namespace

int main(int argc, char** argv) {
    using namespace Kestrix::Cli;
    // With argc 0 there is no program name to skip, so the range stays empty instead of running
    // backwards.
    const std::vector<std::string_view> words(argv + (argc > 0 ? 1 : 0), argv + argc);
    if (words.empty() || words[0] == "--help" || words[0] == "-h" || words[0] == "help") {
        PrintUsage(words.empty() ? std::cerr : std::cout);
        return words.empty() ? ExitBadUsage : ExitDone;
    }
    for (const auto& command : Commands()) {
        if (command.name != words[0]) {
            continue;
        }
        try {
            // The subspan is valid because words is not empty here.
            return command.run(Arguments(words).subspan(1));
        } catch (const BadUsage& error) {
            std::cerr << "kestrix-cli " << command.name << ": " << error.what() << "\n\n";
            PrintUsage(std::cerr);
            return ExitBadUsage;
        } catch (const PositionRefused& error) {
            std::cerr << error.what() << '\n';
            return ExitRefused;
        } catch (const std::exception& error) {
            std::cerr << "kestrix-cli " << command.name << ": " << error.what() << '\n';
            return ExitCheckFailed;
        }
    }
    std::cerr << "kestrix-cli: unknown command \"" << words[0] << "\"\n\n";
    PrintUsage(std::cerr);
    return ExitBadUsage;
}
