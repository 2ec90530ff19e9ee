/*
 * Turns a KEY=VALUE argument into a typed value and writes it to the game's key-value store.
 * `parse` splits the text, asks `typeOf` which type the key tables give the key, optionally loads
 * the value from a file, and converts it to that type. Problems come back as a message in `error`,
 * and nothing is stored at that stage. `write` does not look at `error`, so a caller must do so
 * before passing the result on.
 */
#include "host/native/PlayerDataOption.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <regex>

#include "app/DirectStoreKeys.h"
#include "app/GameDataKeys.h"
#include "app/GameDataService.h"
#include "engine/base/Log.h"
#include "engine/platform/KeyValueStore.h"
#include "frame/AppShell.h"

namespace hands {
namespace {

const char* typeName(engine::StoreType type) {
    switch (type) {
        case engine::StoreType::Int:
            return "a whole number";
        case engine::StoreType::Bool:
            return "true or false";
        case engine::StoreType::Float:
        case engine::StoreType::Double:
            return "a number";
        case engine::StoreType::String:
            return "a text";
    }
    return "a value";
}

// Puts a backslash before each character that has a meaning in a regex, so "a.b" becomes "a\.b"
// and matches only itself. In the replacement, `$&` stands for the matched character.
std::string escapeRegex(const std::string& text) {
    static const std::regex special(R"([.^$|()\[\]{}*+?\\])");
    return std::regex_replace(text, special, R"(\$&)");
}

// A printf format of a key family as a pattern of the keys it makes.
std::regex familyPattern(const std::string& format) {
    // "%d" becomes an optional minus and digits, "%s" one or more characters, and everything else
    // is taken literally. So "A_%d_B" matches "A_12_B" and "A_-1_B" but not "A__B".
    std::string pattern;
    for (size_t i = 0; i < format.size(); ++i) {
        if (format[i] == '%' && i + 1 < format.size() && (format[i + 1] == 'd' || format[i + 1] == 's')) {
            pattern += format[i + 1] == 'd' ? "-?[0-9]+" : ".+";
            ++i;
        } else {
            pattern += escapeRegex(std::string(1, format[i]));
        }
    }
    return std::regex(pattern);
}

bool inFamily(const char* format, const std::string& key) {
    // A family whose whole key is a name its caller gives types no key by itself.
    if (std::string(format) == "%s") {
        return false;
    }
    // `regex_match` must cover the whole key, so a key that merely contains a family's form does
    // not match. A format without placeholders matches only its own text.
    return std::regex_match(key, familyPattern(format));
}

// The dated keys of a period family: up to three numbers, then the family's name.
bool inPeriod(const char* name, const std::string& key) {
    // The repeat count {0,2} comes on top of one required number: for a name N, "7_N", "7_1_N" and
    // "7_1_2_N" match, while "N" and "7_1_2_3_N" do not.
    return std::regex_match(key, std::regex("-?[0-9]+(_-?[0-9]+){0,2}_" + escapeRegex(name)));
}

// Appends to `out`, so the caller clears it first. Binary mode keeps the bytes as they are,
// including a final newline. After a read error `out` may hold part of the file, and the result is
// false.
bool readFile(const std::string& path, std::string& out) {
    FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) {
        return false;
    }
    char buffer[1 << 16];
    size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) {
        out.append(buffer, n);
    }
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    return !failed;
}

enum class NumberRead { Good, NotANumber, OutOfRange };

// A number of the store's type: a whole number or a decimal one, then within what the type holds.
NumberRead parseNumber(const std::string& text, engine::StoreType type, engine::StoreValue& out) {
    // `strtoll` and `strtod` skip leading white space without complaint, so it is refused here.
    // Trailing characters are caught below by `*end`, which also refuses a number followed by a
    // newline.
    if (text.empty() || std::isspace(static_cast<unsigned char>(text.front()))) {
        return NumberRead::NotANumber;
    }
    char* end = nullptr;
    // The conversion sets `errno` only on failure, so an old ERANGE left standing would make a
    // good number look out of range.
    errno = 0;
    if (type == engine::StoreType::Int) {
        const long long value = std::strtoll(text.c_str(), &end, 10);
        if (end == text.c_str() || *end != '\0') {
            return NumberRead::NotANumber;
        }
        // ERANGE covers what does not fit a `long long`; the two comparisons cover what fits there
        // but not in 32 bits, such as 3000000000.
        if (errno == ERANGE || value < INT32_MIN || value > INT32_MAX) {
            return NumberRead::OutOfRange;
        }
        out.data = static_cast<int32_t>(value);
        return NumberRead::Good;
    }
    const double value = std::strtod(text.c_str(), &end);
    if (end == text.c_str() || *end != '\0' || std::isnan(value)) {
        return NumberRead::NotANumber;
    }
    // Both "inf" and an overflow such as "1e999" arrive as infinity and count as out of range,
    // whereas "nan" was refused above as no number. "1e39" is a finite double but too large for a
    // float, so it passes for a Double key and fails for a Float one.
    if (!std::isfinite(value) ||
        (type == engine::StoreType::Float && std::fabs(value) > 3.4028234663852886e38)) {
        return NumberRead::OutOfRange;
    }
    if (type == engine::StoreType::Float) {
        out.data = static_cast<float>(value);
    } else {
        out.data = value;
    }
    return NumberRead::Good;
}

const char* rangeOf(engine::StoreType type) {
    switch (type) {
        case engine::StoreType::Int:
            return "a whole number from -2147483648 to 2147483647";
        case engine::StoreType::Float:
            return "a number of at most about 3.4e38 either way";
        default:
            return "a finite number";
    }
}

}  // namespace

// The first matching row decides, and the game data table is searched before the direct keys, so
// its type wins where both would match.
std::optional<engine::StoreType> PlayerDataOption::typeOf(const std::string& key) {
    for (size_t i = 0; i < gamedata::kAllKeysCount; ++i) {
        const gamedata::KeyInfo& row = gamedata::kAllKeys[i];
        const bool matches = row.shape == gamedata::Shape::Fixed    ? key == row.text
                             : row.shape == gamedata::Shape::Family ? inFamily(row.text, key)
                                                                    : inPeriod(row.text, key);
        if (matches) {
            return row.type;
        }
    }
    for (size_t i = 0; i < directkeys::kAllCount; ++i) {
        const directkeys::DirectKey& row = directkeys::kAll[i];
        if (key == row.text || inFamily(row.text, key)) {
            return row.type;
        }
    }
    return std::nullopt;
}

PlayerDataOption::Parsed PlayerDataOption::parse(const std::string& assignment) {
    Parsed parsed;
    // Only the first '=' splits, so "K=a=b" gives the key K and the value "a=b". An empty value
    // passes this step; a text key accepts it, and the other types refuse it below.
    const size_t equals = assignment.find('=');
    if (equals == std::string::npos || equals == 0) {
        parsed.error = "--player takes KEY=VALUE (or KEY=@FILE), not \"" + assignment + "\"";
        return parsed;
    }
    parsed.key = assignment.substr(0, equals);
    std::string text = assignment.substr(equals + 1);
    const std::optional<engine::StoreType> type = typeOf(parsed.key);
    if (!type) {
        parsed.error =
            "--player: \"" + parsed.key + "\" is a key of neither the player data nor the stored keys";
        return parsed;
    }
    // Applies to keys of every type. The file's content is not examined for '@' again, so a text
    // that itself begins with '@' can be given through a file.
    if (!text.empty() && text.front() == '@') {
        const std::string path = text.substr(1);
        text.clear();
        if (!readFile(path, text)) {
            parsed.error = "--player " + parsed.key + ": cannot read \"" + path + "\"";
            return parsed;
        }
    }
    NumberRead read = NumberRead::Good;
    switch (*type) {
        case engine::StoreType::String:
            parsed.value.data = text;
            break;
        case engine::StoreType::Bool: {
            const bool good = text == "true" || text == "false" || text == "1" || text == "0";
            read = good ? NumberRead::Good : NumberRead::NotANumber;
            // Set even for a bad text, which gives false; only `error` tells that apart from a
            // real false.
            parsed.value.data = text == "true" || text == "1";
            break;
        }
        default:
            read = parseNumber(text, *type, parsed.value);
            break;
    }
    // Long values, such as a whole file, are cut to 40 bytes to keep the message short.
    const std::string shown = "\"" + text.substr(0, 40) + (text.size() > 40 ? "..." : "") + "\"";
    if (read == NumberRead::NotANumber) {
        parsed.error = "--player " + parsed.key + ": the value is " + typeName(*type) + ", not " + shown;
    } else if (read == NumberRead::OutOfRange) {
        parsed.error =
            "--player " + parsed.key + ": " + shown + " is out of range: the value is " + rangeOf(*type);
    }
    return parsed;
}

bool PlayerDataOption::write(const Parsed& parsed) {
    AppShell::recordFirstLaunch();
    engine::KeyValueStore* store = engine::KeyValueStore::getInstance();
    const engine::StoreValue& v = parsed.value;
    // Goes by the type the value holds, which `parse` set from the key's table row, so the key is
    // not looked up again.
    switch (v.type()) {
        case engine::StoreType::Int:
            store->setInt(parsed.key, std::get<int32_t>(v.data));
            break;
        case engine::StoreType::Bool:
            store->setBool(parsed.key, std::get<bool>(v.data));
            break;
        case engine::StoreType::Float:
            store->setFloat(parsed.key, std::get<float>(v.data));
            break;
        case engine::StoreType::Double:
            store->setDouble(parsed.key, std::get<double>(v.data));
            break;
        case engine::StoreType::String:
            store->setString(parsed.key, std::get<std::string>(v.data));
            break;
    }
    // The game keeps "BEST_SCORE" but reads the best of each period: a player's best score is given as
    // all five, under today's keys, so that a game below it breaks none of them.
    if (parsed.key == gamedata::BestScore.text) {
        GameDataService* data = GameDataService::getGameInstance();
        for (int type = kBestScoreToday; type <= kBestScoreAllTime; ++type) {
            // These keys take a float while the score itself is held as an int32, hence the
            // conversion. `std::get` throws if the value holds another type, so this depends on
            // the best score key being listed as Int.
            store->setFloat(data->getGameBestScoreTypeKey(type),
                            static_cast<float>(std::get<int32_t>(v.data)));
        }
    }
    // One flush covers the key and any period keys set with it. On failure the setters have
    // already run, so false means only that the store was not written out.
    if (!store->flush()) {
        engine::Log::error("--player %s: the store could not be written", parsed.key.c_str());
        return false;
    }
    return true;
}

}  // namespace hands
