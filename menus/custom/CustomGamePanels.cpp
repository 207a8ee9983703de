#include "menus/custom/CustomGamePanels.h"

#include <charconv>
#include <exception>
#include <stdexcept>

#include "engine/FenFormCheck.h"
#include "engine/Playability.h"
#include "engine/TextEscape.h"
#include "match/Dependency/SceneLoading.h"
#include "match/StoredKeys.h"
#include "menus/names/TimeControlChoice.h"
#include "platform/core/Application.h"
#include "platform/log/Log.h"
#include "platform/scene/SceneManager.h"

namespace Menus {

namespace Keys = ::Assets::Project::Kestrix::StoredKeys;

using Kestrix::Dependency::SceneLoading;
using Kestrix::Dependency::SceneLoading1;
using ChessBoard = Assets::Project::ChessEngine::Board;

namespace {

std::string Caption(const Platform::Ref<Platform::Dropdown>& list) {
    const Platform::Dropdown* l = list.Get();
    return l != nullptr ? l->CaptionText() : std::string();
}

// The selected option read as a decimal number (0 when it is none).
int Depth(const Platform::Ref<Platform::Dropdown>& list) {
    const std::string text = Caption(list);
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// A reason may quote the typed text: control bytes are shown as \xNN, not drawn.
std::string Printable(const std::string& text) {
    std::string out = Assets::Project::ChessEngine::EscapeControlBytes(text);
    // The first letter up, as a line of its own on screen.
    if (!out.empty() && out[0] >= 'a' && out[0] <= 'z')
        out[0] = static_cast<char>(out[0] - 'a' + 'A');
    return out;
}

}  // namespace

void AnimatedCustomGamePanel::Start() {
    ShowError("", "");
    if (Platform::Dropdown* white = WhiteChoice.Get())
        white->onValueChanged.AddListener([this](int index) { OnWhiteChoiceChanged(index); });
    if (Platform::Dropdown* black = BlackChoice.Get())
        black->onValueChanged.AddListener([this](int index) { OnBlackChoiceChanged(index); });
    ShowDepthFor(WhiteDepth, 0);
    ShowDepthFor(BlackDepth, 0);
    ShowStoredTimeControl(TimeControl);
    if (Platform::Button* start = StartButton.Get())
        start->onClick.AddListener([this] { OnStartClicked(); });
    if (Platform::Button* exit = ExitButton.Get())
        exit->onClick.AddListener([this] { OnExitClicked(); });
}

void AnimatedCustomGamePanel::OnWhiteChoiceChanged(int index) {
    ShowDepthFor(WhiteDepth, index);
}

void AnimatedCustomGamePanel::OnBlackChoiceChanged(int index) {
    ShowDepthFor(BlackDepth, index);
}

void AnimatedCustomGamePanel::ShowDepthFor(const Platform::Ref<Platform::Dropdown>& depth,
                                           int index) {
    Platform::Dropdown* list = depth.Get();
    if (list == nullptr)
        return;
    list->GetTransform().SetLocalScale({1.0f, static_cast<float>(index), 1.0f});
    list->GetGameObject().SetActive(index != 0);
}

void AnimatedCustomGamePanel::OnStartClicked() {
    using Names = SceneLoading1::Parameters;
    const std::string typed = Fen.Get() != nullptr ? Fen->TextValue() : std::string();
    try {
        EmptyStores();
        Kestrix::Dependency::InjectionContext& store = SceneLoading1::Context();
        store.Inject<std::string>(Names::WhiteChoice, Caption(WhiteChoice));
        store.Inject<std::string>(Names::BlackChoice, Caption(BlackChoice));
        store.Inject<int>(Names::WhiteDepth, Depth(WhiteDepth));
        store.Inject<int>(Names::BlackDepth, Depth(BlackDepth));
        store.Inject<std::string>(Names::Fen, typed);
        const std::string fen = typed.empty() ? StartFen : typed;
        // The board's reader is lenient (a rank too long runs on into the next): a typed
        // position must say exactly what it means.
        if (const auto malformed = Assets::Project::ChessEngine::CheckFenForm(fen))
            throw std::invalid_argument(*malformed);
        auto board = std::make_shared<ChessBoard>(fen);
        // The board reads a text as it stands; one the rules cannot play is refused as well.
        if (const auto problem = Assets::Project::ChessEngine::CheckPlayable(*board))
            throw std::invalid_argument(*problem);
        FileBoard(std::move(board));
        StoreChosenTimeControl(TimeControl);
    } catch (const std::exception& e) {
        Platform::Log::Write(std::string("MenuUiController: ") + e.what());
        ShowError(kInvalidFen, e.what());
        return;
    }
    try {
        Platform::SceneManager::LoadScene(SceneToLoad());
    } catch (const std::invalid_argument& e) {
        // A scene this build does not have: the menu stays as it is.
        Platform::Log::Write(std::string("MenuUiController: ") + e.what());
    }
}

void AnimatedCustomGamePanel::ShowError(const std::string& message, const std::string& reason) {
    if (Platform::Text* error = ErrorText.Get())
        error->text = message;
    if (Platform::Text* why = ErrorReason.Get())
        why->text = Printable(reason);
}

std::string AnimatedCustomGamePanel::WhiteChoiceText() const {
    return Caption(WhiteChoice);
}

std::string AnimatedCustomGamePanel::BlackChoiceText() const {
    return Caption(BlackChoice);
}

void AnimatedCustomGamePanel::OnExitClicked() {
    Platform::Application::Quit();
}

void AnimatedCustomGamePanel::EmptyStores() {
    SceneLoading::Context().Clear();
    SceneLoading1::Context().Clear();
}

void AnimatedCustomGamePanel::FileBoard(std::shared_ptr<ChessBoard> board) {
    SceneLoading::Context().Inject(SceneLoading::Parameters::Board, std::move(board));
}

void PlainCustomGamePanel::EmptyStores() {
    SceneLoading1::Context().Clear();
}

void PlainCustomGamePanel::FileBoard(std::shared_ptr<ChessBoard> board) {
    SceneLoading1::Context().Inject(SceneLoading1::Parameters::Board, std::move(board));
    // The game's undo follows the kind of match; without a person there is no undo at all.
    const bool whiteIsPerson = WhiteChoiceText() == "Human";
    const bool blackIsPerson = BlackChoiceText() == "Human";
    if (whiteIsPerson && blackIsPerson)
        Keys::UndoMode.Set("pvsp");
    else if (whiteIsPerson || blackIsPerson)
        Keys::UndoMode.Set("pvsb");
}

}  // namespace Menus
