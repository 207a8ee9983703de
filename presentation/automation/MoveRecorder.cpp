/*
 * Writes each played move as a line of text, optionally with a game time, and adds a result line
 * when the match is over. Open comes first; until then Update and Close do nothing. Update
 * registers a listener when it meets a controller it is not yet following, and Close does a last
 * Update before it checks that everything was written.
 */
#include "presentation/automation/MoveRecorder.h"

#include <array>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <stdexcept>

#include "match/MatchController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace Assets::Project::Kestrix {

namespace {

// " @12.50": two decimals and a point whatever the user's locale (whole centiseconds, so no
// floating-point formatting is involved).
std::string GameTimeSuffix(double seconds) {
    // The negated test also rejects NaN; the upper limit keeps the centiseconds well inside long
    // long.
    if (!(seconds >= 0.0) || seconds > 1e12)
        return {};
    const long long centiseconds = std::llround(seconds * 100.0);
    // 3.07 seconds gives 307, so 3 and 7, and the 7 needs its leading zero.
    const long long fraction = centiseconds % 100;
    return " @" + std::to_string(centiseconds / 100) + (fraction < 10 ? ".0" : ".") +
           std::to_string(fraction);
}

}  // namespace

void MoveRecorder::Open(const std::string& path) {
    out = std::make_shared<std::ofstream>(path, std::ios::trunc);
    this->path = path;
    if (!*out)
        throw std::runtime_error("cannot write " + path + ": " + std::strerror(errno));
}

void MoveRecorder::Update() {
    if (!out)
        return;
    MatchController* controller = nullptr;
    if (Platform::GameObject* object = Platform::GameObject::Find("GameController"))
        controller = object->GetComponent<MatchController>();
    if (controller != nullptr && !(followed == controller)) {
        followed = controller;
        resultWritten = false;
        std::shared_ptr<std::ofstream> file = out;  // the listener may outlive this component
        std::shared_ptr<int> error = firstError;
        const bool times = withGameTimes;
        // Times count from when listening began, not from the start of the program.
        const double began = Platform::Time::GameTime();
        controller->OnMovePlayed([file, error, times, began](const ChessEngine::Move& move) {
            *file << move.ToString();
            if (times)
                *file << GameTimeSuffix(Platform::Time::GameTime() - began);
            *file << '\n' << std::flush;
            if (!*file && *error == 0)
                *error = errno != 0 ? errno : EIO;
        });
    }
    if (controller != nullptr && controller->IsOver() && !resultWritten) {
        *out << "result: " << controller->ResultText() << '\n' << std::flush;
        resultWritten = true;
    }
}

void MoveRecorder::Close() {
    if (!out)
        return;
    // Catches a result reached since the last frame.
    Update();
    if (!resultWritten)
        *out << "result: \n";
    resultWritten = true;
    // A full disk shows only now, if not at one of the flushes before: the record is not whole.
    errno = 0;
    out->flush();
    if (*out)
        out->close();
    // Read after close, which can itself fail while writing what is left.
    const bool written = !out->fail();
    const int error = *firstError != 0 ? *firstError : errno != 0 ? errno : EIO;
    // Released before the throw, so a second Close returns at once.
    out.reset();
    if (!written)
        throw std::runtime_error("cannot write " + path + ": " + std::strerror(error));
}

}  // namespace Assets::Project::Kestrix
