// A thumb's sizes on a phone held either way: in the first view of every game scene and on every
// menu panel, each control a person presses at least 44 window units tall, text at least 12, the
// board's narrowest square at least 40 wide, nothing cut by the screen or lying over another
// control; and the same with a notch's insets. KESTRIX_LAYOUT_TABLE=FILE writes every control's
// size there (the table of the layouts measured).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "GameSceneFixture.h"
#include "content/scenes/HouseAdvertCreative.h"
#include "match/SavedGame.h"
#include "platform/ads/AdService.h"
#include "platform/ads/LocalAdService.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/SceneManager.h"
#include "platform/settings/PlayerPrefs.h"
#include "platform/ui/Controls.h"
#include "presentation/automation/LayoutReport.h"
#include "presentation/review/GameReviewScreen.h"

namespace GameTest {
namespace {

using Kestrix::LayoutFaults;
using Kestrix::LayoutReport;
using Kestrix::ReportLayout;

// A screen size in window units, the same units in which the report gives its controls.
struct Shape {
    int width;
    int height;
};
// One phone upright and the same phone on its side. Tests that also cover desktops recognise a
// phone by either side being 390.
constexpr Shape kPhones[] = {{390, 844}, {844, 390}};

std::string Name(const Shape& s) {
    return std::to_string(s.width) + "x" + std::to_string(s.height);
}

// Appends the report to the table file, when one is asked for.
void Record(const LayoutReport& report, const std::string& view) {
    // With the variable unset or empty nothing is written, so an ordinary run leaves no table
    // behind.
    const char* path = std::getenv("KESTRIX_LAYOUT_TABLE");
    if (path == nullptr || *path == '\0')
        return;
    // The file is opened for appending on every call, so the views of one run collect in it one
    // after another. A table from an earlier run is kept and added to.
    std::ofstream out(path, std::ios::app);
    char line[200];
    // The casts spell out the conversion to double that a variadic call makes of a float anyway.
    std::snprintf(line, sizeof line, "## %s %.0fx%.0f %s: smallest square %.1f\n",
                  report.scene.c_str(), static_cast<double>(report.width),
                  static_cast<double>(report.height), view.c_str(),
                  static_cast<double>(report.smallestSquare));
    out << line;
    for (const auto& c : report.controls) {
        std::snprintf(line, sizeof line, "| %s | %s | %.0f x %.0f | at %.0f,%.0f | %.1f px |\n",
                      c.name.c_str(), c.kind.c_str(), static_cast<double>(c.width),
                      static_cast<double>(c.height), static_cast<double>(c.x),
                      static_cast<double>(c.y), static_cast<double>(c.fontPx));
        out << line;
    }
}

// Measures the screen as it is now and holds it to the default limits. boardShown is passed on to
// the rules and is false for views where a panel or a question lies over the board, or where there
// is no board. Each fault becomes a failure of its own, so one run lists them all.
void ExpectThumbSized(const std::string& view, bool boardShown) {
    const LayoutReport report = ReportLayout();
    Record(report, view);
    // A screen without controls has no faults either. This check keeps an empty report from
    // passing as a good layout.
    EXPECT_FALSE(report.controls.empty()) << view;
    for (const std::string& fault : LayoutFaults(report, {}, boardShown))
        ADD_FAILURE() << view << ": " << fault;
}

// A scene together with the players or position it is loaded with.
struct GameView {
    const char* scene;
    MatchSetup setup;
};
// The first entry is also used by index, as the plain game between two people on which panels and
// adverts are opened, so it has to stay first.
const GameView kGameViews[] = {
    {"PvsP", Sides("Human", "Human")},
    {"PvsP", Sides("Human", "Computer")},
    {"PvsPFinalAnim", Sides("Human", "Computer")},
    {"BvsBFinalAnim", Sides("Computer", "Computer")},
    {"Game", Sides("Human", "Computer")},
    {"Practices", Practice("5k2/p4b1p/2pqr3/8/6Q1/6P1/PPP4P/4BR1K w - - 0 1", "Human", "Bot")},
    {"PvsPAnim", Sides("Human", "Human")},
};

// The rules themselves, on small made-up layouts of a 390 x 844 screen: each case one fault or
// none.
TEST(LayoutFaults, EachRuleFindsItsFaultAndNothingElse) {
    // Builds a control whose visible ink fills its whole rectangle. Only the kind "Button" counts
    // as interactive, and a control has text only when a font size is given. The parent is an
    // index into the same list of controls, with -1 for none.
    const auto control = [](const char* name, const char* kind, float x, float y, float w, float h,
                            float font = 0.0f, int parent = -1) {
        Kestrix::LaidOutControl c;
        c.name = name;
        c.kind = kind;
        c.x = c.inkX = x;
        c.y = c.inkY = y;
        c.width = c.inkWidth = w;
        c.height = c.inkHeight = h;
        c.fontPx = font;
        c.interactive = std::string(kind) == "Button";
        c.text = font > 0.0f ? "text" : "";
        c.parent = parent;
        return c;
    };
    // The numbers sit close to the limits. A button 40 high misses 44; one at x 300 and 180 wide
    // ends at 480, past the width of 390; the two buttons share a patch 90 wide and 28 high. A
    // button wholly inside its card is sound, while one from y 380 to 428 sticks out of a panel
    // that ends at 400 and is a fault.
    const struct {
        const char* what;
        std::vector<Kestrix::LaidOutControl> controls;
        float square;
        const char* fault;  // a part of the one fault expected, or "" for none
    } cases[] = {
        {"a sound layout", {control("Undo", "Button", 10, 700, 180, 48, 17)}, 42.0f, ""},
        {"a low button", {control("Undo", "Button", 10, 700, 180, 40, 17)}, 42.0f, "lower than"},
        {"small text", {control("Moves", "Text", 10, 10, 180, 30, 11.0f)}, 42.0f, "text of 11.0"},
        {"cut at the right", {control("Undo", "Button", 300, 700, 180, 48, 17)}, 42.0f, "cut"},
        {"two buttons over one another",
         {control("Undo", "Button", 10, 700, 180, 48, 17),
          control("Tilt", "Button", 100, 720, 180, 48, 17)},
         42.0f,
         "over one another"},
        {"a text on its own panel",
         {control("input", "Panel", 10, 10, 300, 60),
          control("Turn", "Text", 10, 10, 300, 60, 16, 0)},
         42.0f,
         ""},
        {"a button on its card",
         {control("Card", "Image", 10, 100, 300, 300),
          control("Swap", "Button", 20, 300, 200, 48, 17)},
         42.0f,
         ""},
        {"a panel half over a button",
         {control("Hints", "Panel", 10, 100, 300, 300),
          control("Menu", "Button", 200, 380, 180, 48, 17)},
         42.0f,
         "over one another"},
        {"narrow squares", {control("Undo", "Button", 10, 700, 180, 48, 17)}, 38.0f, "narrowest"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        LayoutReport report;
        report.width = 390.0f;
        report.height = 844.0f;
        report.controls = c.controls;
        report.smallestSquare = c.square;
        // The empty braces stand for the default limits, and the board counts as shown so that the
        // square's width is judged in every case.
        const std::vector<std::string> faults = LayoutFaults(report, {}, true);
        if (std::string(c.fault).empty()) {
            // The message is built only when the expectation fails, and then there is a first
            // fault to print.
            EXPECT_TRUE(faults.empty()) << faults.front();
        } else {
            // Exactly one fault is wanted: a second would mean that another rule had been set off
            // by the same layout.
            ASSERT_EQ(faults.size(), 1u) << faults.front();
            EXPECT_NE(faults.front().find(c.fault), std::string::npos) << faults.front();
        }
    }
    // A notch's inset is no room for controls.
    LayoutReport notched;
    notched.width = 390.0f;
    notched.height = 844.0f;
    // The button spans y 8 to 56 and x 280 to 380, all on the screen. Only the 47 units taken from
    // the top make it count as cut.
    notched.insetTop = 47.0f;
    notched.controls = {control("Menu", "Button", 280, 8, 100, 48, 17)};
    notched.smallestSquare = 42.0f;
    ASSERT_EQ(LayoutFaults(notched, {}, true).size(), 1u);
    EXPECT_NE(LayoutFaults(notched, {}, true).front().find("cut"), std::string::npos);
}

TEST(LayoutReportJson, EveryControlWithItsRectTextSizeAndTheSquare) {
    LayoutReport report;
    report.scene = "PvsP";
    report.width = 390.0f;
    report.height = 844.0f;
    // 42.25 is exact in binary, so one decimal is a tie, which rounding to the even digit settles
    // as 42.2, the text looked for below.
    report.smallestSquare = 42.25f;
    Kestrix::LaidOutControl c;
    // The quotes here and the line break in the text below may not stand bare in a JSON string;
    // the expected parts hold them escaped.
    c.name = "Say \"hi\"";
    c.kind = "Text";
    c.width = 100.0f;
    c.height = 48.0f;
    c.fontPx = 12.5f;
    c.text = "line one\nline two";
    report.controls.push_back(c);
    const std::string json = Kestrix::ToJson(report);
    // Only fragments are looked for, so the order of the fields and any others beside them are
    // free to change.
    for (const char* part :
         {"\"scene\":\"PvsP\"", "\"smallestSquare\":42.2", "\"name\":\"Say \\\"hi\\\"\"",
          "\"fontPx\":12.5", "\"text\":\"line one\\nline two\"", "\"height\":48.0"})
        EXPECT_NE(json.find(part), std::string::npos) << part << " in " << json;
}

// Adds to the game fixture what the layout tests share: a screen of a chosen shape, buttons
// pressed by name and games brought to their first view. Open comes before a scene is loaded, so
// that the scene is laid out for that shape.
class ThumbLayout : public GameScene {
  protected:
    void Open(const Shape& shape) { ReopenOnScreen(shape.width, shape.height); }
    // Clicks the button component directly, not through a touch at its place, so a badly placed
    // button can still be opened and measured. A failed assertion here leaves only this helper,
    // and the test goes on. The frames afterwards let the click take effect before anything is
    // measured.
    void Press(const std::string& name, int frames = 4) {
        Platform::GameObject* object = Platform::GameObject::Find(name);
        ASSERT_NE(object, nullptr) << name;
        auto* button = object->GetComponent<Platform::Button>();
        ASSERT_NE(button, nullptr) << name;
        button->Click();
        backend->RunFrames(frames);
    }
    // Brings a view to the state in which it is measured. Most scenes load directly with their
    // setup; PvsPAnim is reached through the menu, and there the view's setup is not passed on.
    void LoadGame(const GameView& view) {
        if (std::string(view.scene) != "PvsPAnim") {
            Load(view.scene, view.setup);
            backend->RunFrames(5);
            return;
        }
        // A typed-position game with characters starts from its panel (the standard start).
        Platform::SceneManager::LoadScene("MainMenu");
        backend->RunFrames(4);
        Press("CustomGame");
        Press("StartButton");
        // Waits for the scene itself to become active, since the start from the panel is not tied
        // to a fixed number of frames.
        EXPECT_TRUE(RunUntilWorkersDone(*backend, [] {
            return Platform::Runtime::Current().ActiveScene().Name() == "PvsPAnim";
        }));
        backend->RunFrames(5);
    }
    // The insets are set through a static call and would outlast the test. Clearing them here
    // covers tests that stop early as well.
    void TearDown() override {
        Platform::SafeArea::SetInsets({});
        GameScene::TearDown();
    }
};

TEST_F(ThumbLayout, EveryGameSceneFitsAThumbOnAPhoneHeldEitherWay) {
    for (const Shape& shape : kPhones)
        for (const GameView& view : kGameViews) {
            // The label carries scene, players and shape, so a failure or a table row can be
            // traced to one pass of the loops.
            const std::string label = std::string(view.scene) + " " + view.setup.white + "-" +
                                      view.setup.black + " " + Name(shape);
            SCOPED_TRACE(label);
            // The screen is opened anew for every view, so nothing from the game before is left on
            // it.
            Open(shape);
            LoadGame(view);
            ExpectThumbSized(label, true);
            // The question that leads out of the game, opened by its button.
            Press("LeaveGameButton");
            EXPECT_TRUE(Visible("LeaveYes") && Visible("LeaveNo"));
            ExpectThumbSized(label + ", leave question", false);
            // The question must also close again, or the game could not be carried on after it.
            Press("LeaveNo");
            EXPECT_FALSE(Visible("LeaveYes"));
        }
}

TEST_F(ThumbLayout, TheClocksFitOnEveryShapeOfEveryGameScene) {
    // A timed game shows both clocks; on phones they are thumb-sized like the rest, on desktops
    // whole and apart from every other control.
    Kestrix::LayoutLimits any;
    // Limits of zero switch off the three size rules. Being cut or overlapping is still a fault.
    any.minControlHeight = 0.0f;
    any.minFontPx = 0.0f;
    any.minSquare = 0.0f;
    for (const Shape& shape : {kPhones[0], kPhones[1], Shape{1280, 720}, Shape{1024, 768}})
        for (const GameView& view : kGameViews) {
            const std::string label = std::string(view.scene) + " with clocks " + Name(shape);
            SCOPED_TRACE(label);
            Open(shape);
            // Set before the game is loaded, because the clocks are expected in its very first
            // view.
            Platform::PlayerPrefs::SetString("TimeControl", "300+0");
            LoadGame(view);
            EXPECT_TRUE(Visible("WhiteClock") && Visible("BlackClock"));
            // Neither desktop shape has a side of 390, so this test tells the phones apart from
            // them.
            const bool phone = shape.width == 390 || shape.height == 390;
            if (phone) {
                ExpectThumbSized(label, true);
            } else {
                // Desktops skip ExpectThumbSized, which would apply the thumb's limits, and their
                // sizes do not enter the table.
                for (const std::string& fault : LayoutFaults(ReportLayout(), any, true))
                    ADD_FAILURE() << label << ": " << fault;
            }
            Platform::PlayerPrefs::SetString("TimeControl", "");
        }
}

TEST_F(ThumbLayout, TheGamesPanelsAndTheAdvertFitAThumbOnAPhoneHeldEitherWay) {
    for (const Shape& shape : kPhones) {
        SCOPED_TRACE(Name(shape));
        Open(shape);
        // One game serves all the panels of a shape, as each is hidden again before the next is
        // shown.
        LoadGame(kGameViews[0]);
        // The panels a game opens over the board, one at a time.
        for (const char* panel : {"Promotion", "clickadd", "Win"}) {
            // The panel is sought among the Canvas's direct children, so an object of the same
            // name deeper down is not taken for it. The panels are switched on by hand here,
            // without playing to a promotion or a win.
            Platform::GameObject* object = Platform::GameObject::Find("Canvas");
            ASSERT_NE(object, nullptr);
            Platform::GameObject* shown = nullptr;
            const Platform::Transform& t = object->GetTransform();
            for (std::size_t i = 0; i < t.ChildCount(); ++i)
                if (t.GetChild(i).GetGameObject().Name() == panel)
                    shown = &t.GetChild(i).GetGameObject();
            ASSERT_NE(shown, nullptr) << panel;
            shown->SetActive(true);
            // Two frames let the newly shown panel be laid out before it is measured.
            backend->RunFrames(2);
            ExpectThumbSized(std::string("PvsP ") + Name(shape) + ", " + panel, false);
            // Left active, this panel would lie over the next one and be reported as an overlap.
            shown->SetActive(false);
        }
        // The house advert that a watched offer shows.
        Platform::AdService::SetInstance(
            std::make_shared<Platform::LocalAdService>(Content::BuildHouseAdvertCreative, 5.0f));
        // The service is initialised before an offer is shown. The advert is then drawn over the
        // running game, which is why the board is not counted as shown.
        Platform::AdService::Instance()->Initialize("0000000", true);
        Platform::AdService::Instance()->Show("rewardedVideo");
        backend->RunFrames(2);
        EXPECT_TRUE(Visible("AdvertTitle"));
        ExpectThumbSized(std::string("PvsP ") + Name(shape) + ", house advert", false);
        // The service is shared through a static instance and is taken out so that it does not
        // reach the next shape or test.
        Platform::AdService::SetInstance(nullptr);
    }
}

TEST_F(ThumbLayout, TheResignQuestionAndTheDrawOfferFitAThumbOnEveryShape) {
    Kestrix::LayoutLimits any;
    any.minControlHeight = 0.0f;
    any.minFontPx = 0.0f;
    any.minSquare = 0.0f;
    // Both phone positions and one desktop: the phones are held to the full limits, the desktop
    // only to whole and separate controls.
    for (const Shape& shape : {Shape{390, 844}, Shape{844, 390}, Shape{1280, 720}})
        for (const char* scene : {"PvsP", "PvsPFinalAnim"}) {
            const bool phone = shape.width == 390 || shape.height == 390;
            const std::string label = std::string(scene) + " " + Name(shape);
            SCOPED_TRACE(label);
            Open(shape);
            Load(scene, Sides("Human", "Human"));
            backend->RunFrames(5);
            ASSERT_TRUE(Visible("Resign") && Visible("OfferDraw"));
            // Chooses the rules by shape, so each step below reads the same for phones and
            // desktops.
            const auto check = [&](const std::string& view, bool boardShown) {
                if (phone) {
                    ExpectThumbSized(label + ", " + view, boardShown);
                    return;
                }
                for (const std::string& fault : LayoutFaults(ReportLayout(), any, boardShown))
                    ADD_FAILURE() << view << ": " << fault;
            };
            Press("Resign");
            EXPECT_TRUE(Visible("ResignYes") && Visible("ResignNo"));
            check("resign question", false);
            // The resign question is closed first, since the draw offer is to be measured with the
            // board free.
            Press("ResignNo");
            // The standing offer leaves the board in sight and in reach.
            Press("OfferDraw");
            EXPECT_TRUE(Visible("AcceptDraw") && Visible("DeclineDraw"));
            check("draw offer", true);
            // The offer is declined so that the pass ends with the game still open and no question
            // standing.
            Press("DeclineDraw");
        }
}

TEST_F(ThumbLayout, EveryMenuPanelFitsAThumbOnAPhoneHeldEitherWay) {
    // Each panel, reached from the main screen by its button, and the panels after the forms.
    const struct {
        std::vector<const char*> presses;
    } panels[] = {
        {{}},
        {{"menubutton"}},
        {{"TwoPlayers"}},
        {{"AgainstComputer"}},
        {{"ComputerVsComputer"}},
        {{"CustomGamePlain"}},
        {{"CustomGame"}},
        {{"Styles"}},
        {{"SavedGames"}},
    };
    for (const Shape& shape : kPhones)
        for (const auto& panel : panels) {
            // The label grows by every press, for example "MainMenu 390x844 > Styles", and so
            // names the way to the panel measured.
            std::string label = "MainMenu " + Name(shape);
            for (const char* press : panel.presses)
                label += std::string(" > ") + press;
            SCOPED_TRACE(label);
            // Reopening for every panel means that each way starts from an untouched main screen.
            Open(shape);
            Platform::SceneManager::LoadScene("MainMenu");
            backend->RunFrames(4);
            for (const char* press : panel.presses)
                Press(press, 40);  // the hints slide in over a few frames
            ExpectThumbSized(label, false);
        }
}

TEST_F(ThumbLayout, TheCustomPanelsErrorAndItsReasonFitAPhone) {
    for (const Shape& shape : kPhones)
        for (const char* panel : {"CustomGamePlain", "CustomGame"}) {
            SCOPED_TRACE(Name(shape) + " " + panel);
            Open(shape);
            Platform::SceneManager::LoadScene("MainMenu");
            backend->RunFrames(4);
            Press(panel);
            Platform::GameObject* fen = Platform::GameObject::Find("Fen");
            ASSERT_NE(fen, nullptr);
            // "x" is no position, so the start is refused, the menu stays and the reason appears
            // in ErrorText. The error takes up room that the panel did not need before, which is
            // what this test measures.
            fen->GetComponent<Platform::InputField>()->SetText("x");
            Press("StartButton");
            // Only the beginning of the message is checked; the reason that follows may be worded
            // freely.
            EXPECT_NE(Platform::GameObject::Find("ErrorText")
                          ->GetComponent<Platform::Text>()
                          ->text.find("Invalid FEN"),
                      std::string::npos);
            ExpectThumbSized(Name(shape) + " " + panel + " refused", false);
        }
}

TEST_F(ThumbLayout, ResumeGameAndHowToPlayStayApartOnEveryShape) {
    // "Resume game" shows on the main screen while an unfinished game is kept.
    Kestrix::SavedGame game;
    game.scene = "PvsP";
    game.whiteChoice = game.blackChoice = "Human";
    game.whitePlayer = "White";
    game.blackPlayer = "Black";
    game.startFen = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";
    // A single move from the start position: a game begun but not finished.
    game.moves = {"e2e4"};
    Kestrix::SavedGameFile::Save(game);
    for (const Shape& shape :
         {Shape{390, 844}, Shape{844, 390}, Shape{1024, 768}, Shape{1000, 700}, Shape{1280, 720}}) {
        SCOPED_TRACE(Name(shape));
        Open(shape);
        Platform::SceneManager::LoadScene("MainMenu");
        backend->RunFrames(4);
        ASSERT_TRUE(Visible("ResumeGame"));
        const bool phone = shape.width == 390 || shape.height == 390;
        // Default limits hold for phones; on desktops all three minimums drop to zero, leaving the
        // rules on cutting and overlapping.
        Kestrix::LayoutLimits limits;
        if (!phone)
            limits = {0.0f, 0.0f, 0.0f};
        for (const std::string& fault : LayoutFaults(ReportLayout(), limits, false))
            ADD_FAILURE() << fault;
        // The screen is measured a second time because the hints come in beside the resume button
        // and could run into it.
        Press("menubutton", 40);  // the hints slide in
        for (const std::string& fault : LayoutFaults(ReportLayout(), limits, false))
            ADD_FAILURE() << "hints shown: " << fault;
    }
    // Takes the saved game away again so that later menu screens do not show the extra button.
    Kestrix::SavedGameFile::Remove();
}

TEST_F(ThumbLayout, DesktopScreensKeepEveryControlWholeAndApart) {
    // The shapes where the style panel's arrows ran together and the advert was cut: no size
    // limits there (a mouse is finer than a thumb), only nothing cut and nothing overlapping.
    Kestrix::LayoutLimits any;
    any.minControlHeight = 0.0f;
    any.minFontPx = 0.0f;
    any.minSquare = 0.0f;
    for (const Shape& shape : {Shape{1024, 768}, Shape{1000, 700}, Shape{1280, 720}}) {
        SCOPED_TRACE(Name(shape));
        Open(shape);
        Platform::SceneManager::LoadScene("MainMenu");
        backend->RunFrames(4);
        // Ten frames, more than the default of four, pass before the style panel is measured.
        Press("Styles", 10);
        for (const std::string& fault : LayoutFaults(ReportLayout(), any, false))
            ADD_FAILURE() << "styles: " << fault;
        // A fresh screen for the game; the advert further down is then shown over this same game.
        Open(shape);
        LoadGame(kGameViews[0]);
        for (const std::string& fault : LayoutFaults(ReportLayout(), any, true))
            ADD_FAILURE() << "game: " << fault;
        Platform::AdService::SetInstance(
            std::make_shared<Platform::LocalAdService>(Content::BuildHouseAdvertCreative, 5.0f));
        // Initialising comes before showing, and two frames follow so that the advert is laid out
        // when it is measured.
        Platform::AdService::Instance()->Initialize("0000000", true);
        Platform::AdService::Instance()->Show("rewardedVideo");
        backend->RunFrames(2);
        for (const std::string& fault : LayoutFaults(ReportLayout(), any, false))
            ADD_FAILURE() << "advert: " << fault;
        Platform::AdService::SetInstance(nullptr);
    }
}

// The review screen with a game analysed, and the saved games with a full page of games and
// the question a deletion asks.
TEST_F(ThumbLayout, TheReviewAndTheSavedGamesFitEveryShape) {
    // A short complete game that ends in mate, with a long player name to stretch the lines that
    // show it.
    const std::string pgn =
        "[White \"Annabelle Longname\"]\n[Black \"Computer\"]\n[Result \"0-1\"]\n\n"
        "1. e4 e5 2. Nf3 Nc6 3. Bc4 Nd4 4. Nxe5 Qg5 5. Nxf7 Qxg2 6. Rf1 Qxe4+ 7. Be2 Nf3# 0-1\n";
    const std::filesystem::path games = dataDir / "games";
    std::filesystem::create_directories(games);
    // Five games whose file names differ only in the last digit of the day. They are more than one
    // page holds, so the button to the next page has to appear. Each stream is a temporary that
    // closes at the end of its statement, so the files are complete before a scene reads them.
    for (int i = 0; i < 5; ++i)
        std::ofstream(games / ("2027-01-0" + std::to_string(i + 1) + "-120000.pgn")) << pgn;
    for (const Shape& shape :
         {Shape{390, 844}, Shape{844, 390}, Shape{1024, 768}, Shape{1000, 700}, Shape{1280, 720}}) {
        SCOPED_TRACE(Name(shape));
        const bool phone = shape.width == 390 || shape.height == 390;
        Kestrix::LayoutLimits limits;
        if (!phone)
            limits = {0.0f, 0.0f, 0.0f};
        Open(shape);
        Platform::SceneManager::LoadScene("Review");
        backend->RunFrames(2);
        auto* screen =
            Platform::GameObject::Find("Canvas")->GetComponent<Kestrix::GameReviewScreen>();
        ASSERT_NE(screen, nullptr);
        // A shallow search keeps the analysis short. It is set before Open, so that the analysis
        // of this game uses it.
        screen->settings.depth = 2;
        ASSERT_TRUE(screen->Open(pgn));
        // The analysis runs on workers, so the screen is measured only once it reports itself
        // finished.
        ASSERT_TRUE(RunUntilWorkersDone(*backend, [screen] { return screen->Finished(); }));
        // Counted from one, the seventh half-move is White's fourth move, the knight's capture on
        // e5.
        screen->ShowPly(7);  // a marked move: the longest move line
        backend->RunFrames(2);
        for (const std::string& fault : LayoutFaults(ReportLayout(), limits, true))
            ADD_FAILURE() << "review: " << fault;

        Open(shape);
        Platform::SceneManager::LoadScene("MainMenu");
        backend->RunFrames(4);
        Press("SavedGames");
        // A fourth game, numbered from zero, and the button to the next page must both be there,
        // which makes this the fullest view of the list.
        EXPECT_TRUE(Visible("SavedGame3") && Visible("SavedGamesNext"));
        for (const std::string& fault : LayoutFaults(ReportLayout(), limits, false))
            ADD_FAILURE() << "saved games: " << fault;
        // The deletion is only asked about and never confirmed, so all five files are still there
        // for the next shape.
        Press("DeleteSavedGame0");
        EXPECT_TRUE(Visible("DeleteSavedGameYes"));
        for (const std::string& fault : LayoutFaults(ReportLayout(), limits, false))
            ADD_FAILURE() << "delete question: " << fault;
    }
}

TEST_F(ThumbLayout, ANotchsInsetsAreKeptFree) {
    // A phone's notch and its home bar upright, the notch at the left held sideways.
    const struct {
        Shape shape;
        Platform::SafeAreaInsets insets;
    } cases[] = {{{390, 844}, {47.0f, 0.0f, 34.0f, 0.0f}},
                 {{844, 390}, {0.0f, 0.0f, 21.0f, 47.0f}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(Name(c.shape));
        // Set before the screen is opened, so that the scenes are laid out with the insets from
        // their first frame.
        Platform::SafeArea::SetInsets(c.insets);
        for (const char* scene : {"PvsP", "PvsPFinalAnim"}) {
            Open(c.shape);
            Load(scene, Sides("Human", "Human"));
            backend->RunFrames(5);
            const LayoutReport report = ReportLayout();
            // Shows that the insets reached the report. Had they been lost, the layout would be
            // judged against the whole screen and the check below would prove nothing.
            EXPECT_EQ(report.insetTop, c.insets.top);
            EXPECT_EQ(report.insetLeft, c.insets.left);
            // The insets take their share of the board's room: a phone held sideways loses 21
            // of its 390 units of height to the home bar, and the squares shrink with it.
            Kestrix::LayoutLimits limits;
            // 36 takes the place of the usual 40 for the squares alone; controls and text keep
            // their normal limits.
            limits.minSquare = 36.0f;
            for (const std::string& fault : LayoutFaults(report, limits, true))
                ADD_FAILURE() << scene << ": " << fault;
        }
        Open(c.shape);
        Platform::SceneManager::LoadScene("MainMenu");
        backend->RunFrames(4);
        // The menu has no board to give up room, so it is held to the unchanged default limits.
        for (const std::string& fault : LayoutFaults(ReportLayout(), {}, false))
            ADD_FAILURE() << "MainMenu: " << fault;
    }
}

}  // namespace
}  // namespace GameTest
