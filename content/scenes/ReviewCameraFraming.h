#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "content/scenes/ScreenShape.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/ui/RectLayout.h"

namespace Content {

// Frames the board in the part of the screen the controls leave, wherever that part lies (a
// column on one side only, on a wide screen): the camera keeps its angle and moves across its
// view to centre the board there, and along it to show the board as large as fits.
class ReviewCameraFraming : public Platform::Component {
  public:
    Platform::Ref<ScreenShapeLayout> layout;
    Platform::Ref<Platform::GameObject> camera;
    std::vector<glm::vec3> mustSee;
    std::vector<glm::vec3> mustSeeOnPhones;  // the squares, the frame may run off the screen
    glm::vec3 lookAt{0.0f};
    // The view's direction on wide and on tall screens.
    glm::vec3 wideDirection{0.0f, -1.0f, 0.0f};
    glm::vec3 tallDirection{0.0f, -1.0f, 0.0f};

    void Update() override;
    void Frame(int width, int height);

  private:
    int shownWidth = 0, shownHeight = 0;
    Platform::SafeAreaInsets shownInsets;
};

}  // namespace Content
