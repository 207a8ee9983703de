#pragma once
// The loading screen of the menu: hides the main screen, shows a progress bar and a percentage
// while the next scene is loaded in the background, and gives way to that scene. A load that is
// done within its first frame never touches the bar or the text.
#include <string>

#include "platform/core/GameObject.h"
#include "platform/routines/Routine.h"
#include "platform/ui/Controls.h"

namespace Menus {

class LoadingScreen : public Platform::Component {
  public:
    Platform::Ref<Platform::Text> percentText;    // the percentage
    Platform::Ref<Platform::Slider> progressBar;  // the bar, 0 to 1
    Platform::Ref<Platform::GameObject> mainCanvas;
    Platform::Ref<Platform::GameObject> loadingCanvas;

    // Loads the scene at that position of the build's scene list. One that is not in this build
    // leaves the menu as it was, with a log line.
    void LoadLevel(int index);

    // p x 100 to the nearest whole number, a value exactly halfway to the even neighbour, and "%".
    static std::string PercentText(float p);

  private:
    Platform::Routine LoadAsynchronously(int index);
    void ShowMenuAgain();
};

}  // namespace Menus
