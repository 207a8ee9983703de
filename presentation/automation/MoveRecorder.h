#pragma once
// Writes every move played in the scene's match, in move text (e2e4, e7e8q), one per line, and
// once the game is over a line "result: " with the end panel's text. Lives across scene loads
// and follows each new match controller.
#include <fstream>
#include <memory>
#include <string>

#include "platform/core/Component.h"

namespace Assets::Project::Kestrix {

class MatchController;

class MoveRecorder : public Platform::Component {
  public:
    // std::runtime_error when the file cannot be written.
    void Open(const std::string& path);
    void Update() override;
    // Writes the result line now if the game is over and it was not written yet, else an empty
    // one (the run stopped before the end). std::runtime_error when the record could not be
    // written whole (a full disk, say).
    void Close();

  private:
    std::shared_ptr<std::ofstream> out;
    std::shared_ptr<int> firstError = std::make_shared<int>(0);  // errno of the first failed write
    std::string path;
    Platform::Ref<MatchController> followed;
    bool resultWritten = false;
};

}  // namespace Assets::Project::Kestrix
