#include "presentation/automation/MoveRecorder.h"

#include <stdexcept>

#include "match/MatchController.h"
#include "platform/core/GameObject.h"

namespace Assets::Project::Kestrix {

void MoveRecorder::Open(const std::string& path) {
    out = std::make_shared<std::ofstream>(path, std::ios::trunc);
    if (!*out)
        throw std::runtime_error("cannot write " + path);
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
        controller->OnMovePlayed([file](const ChessEngine::Move& move) {
            *file << move.ToString() << '\n' << std::flush;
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
    out->flush();
}

}  // namespace Assets::Project::Kestrix
