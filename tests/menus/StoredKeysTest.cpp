// The stored settings by name: each keeps the key string that the settings files on players'
// devices hold, and reads back what was written under that key, as an integer or a text.
#include <gtest/gtest.h>

#include <string>

#include "MenuFixture.h"
#include "match/StoredKeys.h"
#include "platform/settings/PlayerPrefs.h"

namespace MenuTest {
namespace {

namespace Keys = Assets::Project::Kestrix::StoredKeys;

TEST_F(MenuScene, EveryStoredSettingKeepsItsKeyAndReadsBackWhatWasStoredUnderIt) {
    const struct {
        const Keys::TextSetting& setting;
        const char* key;
    } texts[] = {
        {Keys::WhiteChoice, "WhiteChoice"},
        {Keys::BlackChoice, "BlackChoice"},
        {Keys::WhitePlayerName, "WhitePlayer"},
        {Keys::BlackPlayerName, "BlackPlayer"},
        {Keys::UndoMode, "undomade"},
        {Keys::PersonVsComputerBotColour, "BotColor"},
        {Keys::FirstComputerColour, "BotoneColor"},
        {Keys::PracticeFen, "Boardno"},
        {Keys::TimeControlChoice, "TimeControl"},
    };
    const struct {
        const Keys::IntSetting& setting;
        const char* key;
    } integers[] = {
        {Keys::WhiteMatchDepth, "WhiteDepth1"},       {Keys::BlackMatchDepth, "BlackDepth1"},
        {Keys::PersonVsComputerDepthOption, "Depth"}, {Keys::WhiteDepthOption, "WhiteDepth"},
        {Keys::BlackDepthOption, "BlackDepth"},       {Keys::BoardNumber, "BoardNo"},
    };
    int n = 0;
    for (const auto& row : texts) {
        SCOPED_TRACE(row.key);
        EXPECT_EQ(row.setting.Key(), row.key);
        const std::string value = "value " + std::to_string(++n);
        row.setting.Set(value);
        EXPECT_EQ(Platform::PlayerPrefs::GetString(row.key), value);
        EXPECT_TRUE(row.setting.IsStored());
    }
    for (const auto& row : integers) {
        SCOPED_TRACE(row.key);
        EXPECT_EQ(row.setting.Key(), row.key);
        row.setting.Set(++n);
        EXPECT_EQ(Platform::PlayerPrefs::GetInt(row.key), n);
    }
    // The board and the practice position differ in one letter's case and are two settings.
    Keys::BoardNumber.Set(3);
    Keys::PracticeFen.Set("8/8/8/8/8/8/8/K6k w - - 0 1");
    EXPECT_EQ(Keys::BoardNumber.Get(), 3);
    EXPECT_EQ(Keys::PracticeFen.Get(), "8/8/8/8/8/8/8/K6k w - - 0 1");
    Keys::UndoMode.Delete();
    EXPECT_FALSE(Keys::UndoMode.IsStored());
    EXPECT_EQ(Keys::UndoMode.Get("none"), "none");
}

}  // namespace
}  // namespace MenuTest
