#pragma once
// A stored setting by its key and the type of its value, so that code names the setting instead of
// spelling its key: a misspelt name fails to compile, and an integer setting cannot be read as a
// text. The key string is what the settings file holds and never changes.
#include <cstdint>
#include <string>
#include <type_traits>

#include "platform/settings/PlayerPrefs.h"

namespace Platform {

template <class T>
class Setting {
    static_assert(std::is_same_v<T, std::int32_t> || std::is_same_v<T, std::string>,
                  "a stored setting is an integer or a text");

  public:
    explicit constexpr Setting(const char* storedKey) : key(storedKey) {}

    std::string Key() const { return key; }

    T Get(const T& fallback = T{}) const {
        if constexpr (std::is_same_v<T, std::string>)
            return PlayerPrefs::GetString(key, fallback);
        else
            return PlayerPrefs::GetInt(key, fallback);
    }
    void Set(const T& value) const {
        if constexpr (std::is_same_v<T, std::string>)
            PlayerPrefs::SetString(key, value);
        else
            PlayerPrefs::SetInt(key, value);
    }
    bool IsStored() const { return PlayerPrefs::HasKey(key); }
    void Delete() const { PlayerPrefs::DeleteKey(key); }
    // `value` until a scene other than `scene` is built, never written (see PlayerPrefs).
    void HoldForScene(std::int32_t value,
                      const std::string& scene) const requires std::is_same_v<T, std::int32_t> {
        PlayerPrefs::HoldIntForScene(key, value, scene);
    }

  private:
    const char* key;
};

}  // namespace Platform
