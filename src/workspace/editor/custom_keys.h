#pragma once

#include <QString>

#include <array>

#include "core/ini_store.h"
#include "toolkit/keys.h"

namespace vormeli {

enum class PlayerKey { Play, Forward, Rewind };

// The three keys that steer the player from the editor, each together with Alt.
class CustomKeys {
public:
    explicit CustomKeys(UserIni ini);

    Hotkey Of(PlayerKey key) const;
    QString StoredText(PlayerKey key) const;
    // Takes effect at once; 0 is the built-in key.
    void StoreCustomKeyCode(PlayerKey key, int code);
    // False when user.ini did not take them, which the caller tells the user of.
    [[nodiscard]] bool ResetCustomKeys();

private:
    UserIni ini_;
    std::array<int, 3> codes_{};
};

}  // namespace vormeli
