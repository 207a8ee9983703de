#pragma once
// Screens of every shape, from a phone held upright (9:21) to a wide monitor (21:9): each named
// control has a place on a tall screen and one on a wide screen, and the game cameras move along
// their view to frame the whole board in the part of the screen the controls leave free. On a
// tall screen the controls sit above and below the board, on a wide one beside it.
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Controls.h"

namespace Content {

// Tall screens (narrower than 6:5) get the upright layout.
bool IsTallScreen(int width, int height);
// A phone's screen, held either way: at most 3:5 upright, or at least twice as wide as high
// (tablets and desktops are neither). There the board
// gets every unit the controls leave, its wooden frame allowed to run off the screen's edges.
bool IsPhoneScreen(int width, int height);

// Which edge of the screen a control keeps free of the board (Over: it may lie over the board,
// like a question that waits for an answer).
enum class ScreenEdge { Top, Bottom, Left, Right, Over };

struct ShapedControl {
    std::string path;  // "Name" or "Parent/Name" below the canvas; "Name#2": the third "Name"
    Platform::RectLayout wide;
    ScreenEdge wideEdge = ScreenEdge::Over;
    Platform::RectLayout tall;
    ScreenEdge tallEdge = ScreenEdge::Over;
    // The object's button rather than its first control (a card that is a picture and a button).
    bool button = false;
};

class ScreenShapeLayout : public Platform::Component {
  public:
    Platform::Ref<Platform::GameObject> canvas;
    std::vector<ShapedControl> controls;
    // The game cameras to frame the board with (hidden ones included), and the points each must
    // show: the board's frame corners and the tops of the tallest pieces.
    std::vector<Platform::Ref<Platform::GameObject>> cameras;
    std::vector<glm::vec3> mustSee;
    // What a phone's screen must show (the squares and the pieces, not the frame); `mustSee`
    // when empty.
    std::vector<glm::vec3> mustSeeOnPhones;

    void Update() override;
    // Lays the controls out and frames the cameras for a screen of this size.
    void Apply(int width, int height);
    // The part of the screen (pixels) the controls at the edges leave for the board.
    Platform::ScreenRect FreeRect(int width, int height) const;

  private:
    // Where each camera's tilt started (its pivot and untilted arm), for screens that are not a
    // phone's after one that was.
    struct StartView {
        glm::vec3 pivot{0.0f};
        glm::vec3 arm{0.0f};
    };
    std::vector<StartView> startViews;
    struct Found {
        Platform::Ref<Platform::UiControl> control;
        const ShapedControl* shape = nullptr;
    };
    void FindControls();

    std::vector<Found> found;
    bool searched = false;
    int shownWidth = 0;
    int shownHeight = 0;
    Platform::SafeAreaInsets shownInsets;
};

// Moves `camera` along its view (round the point a CameraTilt turns it about, for every tilt it
// takes) to the nearest place from which every point lies inside `free`. On a phone's screen a
// tiltable camera also takes the height over the board and the point looked at that show the
// narrowest square widest.
void FrameCamera(Platform::GameObject& camera, const std::vector<glm::vec3>& mustSee,
                 const Platform::ScreenRect& free, int width, int height, bool phone = false);

}  // namespace Content
