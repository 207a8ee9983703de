#include "presentation/automation/MoveRecorder.h"

#include <cerrno>
#include <cstring>
#include <stdexcept>

#include "match/MatchController.h"
#include "platform/core/GameObject.h"

namespace Assets::Project::Kestrix {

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
        controller->OnMovePlayed([file, error](const ChessEngine::Move& move) {
            *file << move.ToString() << '\n' << std::flush;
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
    Update();
    if (!resultWritten)
        *out << "result: \n";
    resultWritten = true;
    // A full disk shows only now, if not at one of the flushes before: the record is not whole.
    errno = 0;
    out->flush();
    if (*out)
        out->close();
    const bool written = !out->fail();
    const int error = *firstError != 0 ? *firstError : errno != 0 ? errno : EIO;
    out.reset();
    if (!written)
        throw std::runtime_error("cannot write " + path + ": " + std::strerror(error));
}

}  // namespace Assets::Project::Kestrix
