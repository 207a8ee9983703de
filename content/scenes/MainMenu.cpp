/*
 * Builds the whole main menu in code: a 3D backdrop, a canvas with the main screen, and the panels
 * its buttons lead to. `BuildMainMenu` makes the panels before the buttons that switch to them,
 * and hands one `GameStartActions` component to the parts that start a game. Callbacks run long
 * after the build, so they hold `Ref` handles and test them before use. The stored board number
 * links the style panels to the backdrop, which is redrawn from it when those panels report back.
 */
#include "content/scenes/MainMenu.h"

#include <memory>

#include "content/Assets.h"
#include "content/boards/Boards.h"
#include "content/scenes/MainMenuParts.h"
#include "content/scenes/MainMenuWidgets.h"
#include "content/scenes/MenuScreenShapes.h"
#include "content/scenes/ResumeButton.h"
#include "content/scenes/menu/StylesMusicCamera.h"
#include "match/StoredKeys.h"
#include "menus/BackKey.h"
#include "menus/saved/SavedGamesPanel.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderers.h"
#include "presentation/review/ReviewRequest.h"

namespace Keys = ::Assets::Project::Kestrix::StoredKeys;

namespace Content {

namespace {

using namespace MenuWidgets;
using Platform::GameObject;

// The stored board on the backdrop (again after the board-style panel chose another).
void ShowBackdropBoard() {
    // The board is looked up by name on each call, so the function serves both the first build and
    // later refreshes. Without a board or its renderer it does nothing.
    GameObject* board = GameObject::Find("Board");
    auto* renderer = board != nullptr ? board->GetComponent<Platform::MeshRenderer>() : nullptr;
    if (renderer == nullptr)
        return;
    // The stored number counts from 1. One outside 1 to `kBoardCount`, such as 0, falls back to
    // board 1.
    const int stored = Keys::BoardNumber.Get();
    const BoardAsset& asset =
        Assets::Shared().Board(stored >= 1 && stored <= kBoardCount ? stored : 1);
    renderer->mesh = asset.mesh;
    renderer->material = asset.material;
}

// The chosen board seen from a low angle behind the menu's screens.
void BuildBackdrop() {
    GameObject& camera = GameObject::Create("Main Camera");
    camera.SetTag("MainCamera");
    auto& lens = camera.AddComponent<Platform::Camera>();
    lens.fieldOfView = 40.0f;
    lens.clearColor = {0.07f, 0.08f, 0.11f, 1.0f};
    camera.GetTransform().SetPosition({30.0f, 16.0f, 22.0f});
    // Aiming 4 units below the origin raises the origin above the middle of the view.
    camera.GetTransform().LookAt({0.0f, -4.0f, 0.0f});

    GameObject& light = GameObject::Create("Directional Light");
    light.AddComponent<Platform::Light>();
    light.GetTransform().SetPosition({20.0f, 40.0f, -10.0f});
    // The target is the light's own position plus a direction, so the light points along (-0.5,
    // -1, 0.35) wherever it stands. Moving it means changing the position in both lines.
    light.GetTransform().LookAt(glm::vec3(20.0f, 40.0f, -10.0f) + glm::vec3(-0.5f, -1.0f, 0.35f));

    // The renderer starts without mesh or material; the next call fills in both, so the object's
    // name must match the one looked up there.
    GameObject::Create("Board").AddComponent<Platform::MeshRenderer>();
    ShowBackdropBoard();
}

// The main screen: the title and one button per kind of game, two to a row.
void BuildMainScreenButtons(GameObject& mainScreen, GameObject& modes,
                            const MainMenuParts::NameForms& forms,
                            const MainMenuParts::CustomPanels& custom,
                            Menus::GameStartActions& starts) {
    // From the top edge, so a notch's inset moves them down with the buttons of the top row.
    const glm::vec2 top{0.5f, 1.0f};
    AddText(mainScreen, "Title", "Kestrix",
            Platform::RectLayout::Centered(top, {1200.0f, 150.0f}, {0.0f, -105.0f}), 130.0f);
    AddText(mainScreen, "Subtitle", "Chess in three dimensions",
            Platform::RectLayout::Centered(top, {1200.0f, 60.0f}, {0.0f, -217.0f}), 40.0f,
            kCaptionColour);
    // Buttons 720 wide with centres at -390 and 390 leave a gap of 60 between the columns.
    const glm::vec2 size{720.0f, kControlHeight};
    const float left = -390.0f, right = 390.0f;
    // Rows lie 125 apart. The right-hand place of the third row, at -100, stays free here because
    // `BuildMainMenu` puts the "Styles" button there; a change to the rows must keep the two in
    // step.
    const float rows[] = {150.0f, 25.0f, -100.0f, -225.0f};
    AddButton(modes, "TwoPlayers", "Two players", At({left, rows[0]}, size),
              Switch(mainScreen, forms.twoPlayers));
    AddButton(modes, "AgainstComputer", "Against the computer", At({right, rows[0]}, size),
              Switch(mainScreen, forms.againstComputer));
    AddButton(modes, "ComputerVsComputer", "Computer against computer", At({left, rows[1]}, size),
              Switch(mainScreen, forms.computerVsComputer));
    AddButton(modes, "CustomGamePlain", "Custom position", At({right, rows[1]}, size),
              Switch(mainScreen, custom.plain));
    AddButton(modes, "CustomGame", "Custom position with characters", At({left, rows[2]}, size),
              Switch(mainScreen, custom.animated));
    // These two buttons start a game directly instead of switching to a panel, so they call the
    // shared component and carry the start colour.
    Platform::Ref<Menus::GameStartActions> target = starts;
    AddButton(
        modes, "Situational", "Practice a position", At({left, rows[3]}, size),
        [target] {
            if (Menus::GameStartActions* s = target.Get())
                s->Situational();
        },
        kStartColour);
    AddButton(
        modes, "endgame", "Practice an endgame", At({right, rows[3]}, size),
        [target] {
            if (Menus::GameStartActions* s = target.Get())
                s->endgame();
        },
        kStartColour);
}

}  // namespace

void BuildMainMenu() {
    BuildBackdrop();

    GameObject& menu = GameObject::Create("Menu");
    // Made early because the name forms and custom panels receive it through `screens`. Its
    // `meshReplacement` and `loadingScreen` are filled in further down, once those objects exist.
    auto& starts = menu.AddComponent<Menus::GameStartActions>();
    // The back key also answers the saved games' question with "Keep it".
    menu.AddComponent<Menus::MenuBackKey>().backButtonNames.push_back("DeleteSavedGameNo");

    GameObject& canvas = GameObject::Create("Canvas");
    GameObject& mainScreen =
        AddPanel(canvas, "MainScreen", Platform::RectLayout::Stretch(), {0.0f, 0.0f, 0.0f, 0.35f});
    const MainMenuParts::Screens screens{canvas, mainScreen, starts};
    const MainMenuParts::NameForms forms = MainMenuParts::BuildNameForms(screens);
    const MainMenuParts::CustomPanels custom = MainMenuParts::BuildCustomPanels(screens);
    // The buttons that start or open something; the hints panel takes their place while it shows.
    GameObject& modes = GameObject::Create("Modes", mainScreen);
    BuildMainScreenButtons(mainScreen, modes, forms, custom, starts);

    Platform::Ref<GameObject> mainRef = mainScreen;
    // The callback must hide the panel that `BuildStylePanels` has yet to return. It therefore
    // captures a shared, still empty `Ref`, which is filled right after the call; capturing a
    // plain `Ref` by value would leave the callback with an empty copy.
    auto stylesRef = std::make_shared<Platform::Ref<GameObject>>();  // made just below
    StylePanels styles = BuildStylePanels(canvas, [mainRef, stylesRef] {
        if (GameObject* panel = stylesRef->Get())
            panel->SetActive(false);
        // Redrawn on the way back to the main screen, so the backdrop shows the board now stored.
        ShowBackdropBoard();
        if (GameObject* main = mainRef.Get())
            main->SetActive(true);
    });
    *stylesRef = styles.root;
    AddButton(modes, "Styles", "Pieces and boards", At({390.0f, -100.0f}, {720.0f, kControlHeight}),
              Switch(mainScreen, styles.root), kQuietColour);
    starts.meshReplacement = styles.meshReplacement;

    GameObject& saved = MainMenuParts::BuildSavedGames(screens);
    Platform::Ref<GameObject> savedRef = saved;
    // The list is refreshed before its panel is shown, so it reflects the games saved by then. The
    // same function serves the button and the return from a review.
    const auto openSaved = [mainRef, savedRef] {
        if (GameObject* panel = savedRef.Get()) {
            if (auto* list = panel->GetComponent<Menus::SavedGamesPanel>())
                list->Refresh();
            panel->SetActive(true);
        }
        if (GameObject* main = mainRef.Get())
            main->SetActive(false);
    };
    AddButton(modes, "SavedGames", "Saved games", At({-390.0f, -378.0f}, {720.0f, kControlHeight}),
              openSaved, kQuietColour);
    // Back from a review that the saved games opened: the saved games again.
    if (::Assets::Project::Kestrix::ReviewRequest::TakeReturnToSavedGames())
        openSaved();

    MainMenuParts::BuildHelp(mainScreen, modes);
    AddBackgroundMusic();
    AddSoundButtons(mainScreen);
    AddResumeButton(mainScreen);

    starts.loadingScreen = MainMenuParts::BuildLoadingScreen(canvas);
    // Comes last, when the screens, panels and buttons above are already on the canvas.
    AddMenuScreenShapes(canvas);
}

}  // namespace Content
