#pragma once

#include <optional>
#include <string>

#include "engine/platform/StoreValue.h"

namespace hands {

// One "--player KEY=VALUE" of the desktop host: a value of the player's, written to the engine's store
// before the game starts. The key is typed by the player-data key table (a fixed key, a member of a key
// family, or a dated period key), else by the table of the keys their owners store directly; a key in
// neither is refused. "KEY=@FILE" takes the value from the file's bytes.
class PlayerDataOption {
public:
    struct Parsed {
        std::string key;
        engine::StoreValue value;
        std::string error;  // one line, naming the key; empty when the assignment is good
    };

    static std::optional<engine::StoreType> typeOf(const std::string& key);
    // Reads the whole assignment, up front: the key, its type, the value (a file it names included).
    static Parsed parse(const std::string& assignment);
    // Writes a good assignment to the store and flushes it; false (with a log line) when it cannot.
    // On a data folder the app has never started on, the first launch's bookkeeping (which zeroes the
    // coins) is done first, so the values written are what the player then has.
    static bool write(const Parsed& parsed);
};

}  // namespace hands
