/*
 * Gathers analytics properties and hands them to the SDK bridge as JSON texts. Super properties
 * get start values in the constructor and are pushed at once, while the set-once and set groups
 * wait until User::Upload, which OnUpdateTime calls at stepped intervals and a stored send switch
 * can hold back. Launch fills the groups at each start and, the first time, arranges the login.
 * Facts about the player come from a source registered from outside; the switch cannot be decided
 * without one. The property lists are macros expanded several times here, so the table, the start
 * values and the uploads share one list.
 */
#include "analytics/TAData.h"

#include <cmath>
#include <cstdio>
#include <type_traits>
#include <utility>

#include "app/DirectStoreKeys.h"
#include "app/SafeNumbers.h"
#include "app/ZTUtils.h"
#include "bridge/QXAdjust.h"
#include "bridge/QXPlugin.h"
#include "bridge/QXTA.h"
#include "engine/base/Log.h"
#include "engine/base/ProcessState.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/scene/Director.h"
#include "engine/scheduler/Scheduler.h"
#include "sdk/core/DeviceInfoManager.h"
#include "sdk/stats/Sta.h"

namespace {

// The install's send switch: -1 (absent) not decided yet, 1 send, 0 never send.
constexpr const char* kSendSwitchKey = directkeys::kAnalyticsSendSwitch.text;
// 1 once the install's first Launch has run.
constexpr const char* kLaunchedKey = directkeys::kAnalyticsLaunched.text;
// Seconds since the epoch of the last Launch.
constexpr const char* kLaunchTimeKey = directkeys::kAnalyticsLaunchTime.text;
constexpr const char* kSoundKey = directkeys::kPlaySound.text;
constexpr const char* kAppLaunchTimer = "TA_APP_LAUNCH";
constexpr float kAppLaunchDelay = 2.0f;
// The only data report the attribution listener reads.
constexpr const char* kAttributionReport = "attr";

engine::KeyValueStore* store() {
    return engine::KeyValueStore::getInstance();
}

void flushStore(const char* key) {
    if (!store()->flush()) {
        engine::Log::warning("TAData: %s could not be stored yet; the next flush writes it", key);
    }
}

long nowSeconds() {
    return safenumbers::toSeconds(nimbo::Sta::getTimeSinceEpoch());
}

// Chosen at compile time, so a property list entry of an unsupported type stops the build at the
// static_assert.
template <typename T>
constexpr TAData::PropertyType propertyType() {
    if constexpr (std::is_same_v<T, int>) {
        return TAData::PropertyType::Int;
    } else if constexpr (std::is_same_v<T, float>) {
        return TAData::PropertyType::Float;
    } else if constexpr (std::is_same_v<T, bool>) {
        return TAData::PropertyType::Bool;
    } else if constexpr (std::is_same_v<T, std::string>) {
        return TAData::PropertyType::Text;
    } else {
        static_assert(std::is_same_v<T, TAData::Time>);
        return TAData::PropertyType::Time;
    }
}

}  // namespace

TAData* TAData::instance = nullptr;
TAData::PlayerSource* TAData::source_ = nullptr;
// Exists for its initialiser, which registers the teardown when the program's statics are set up.
const bool TAData::kProcessState =
    engine::ProcessState::add("TAData", engine::ProcessState::Stage::Managers, [] {
        if (TAData* analytics = instance) {
            // Comes before the delete, because a delayed launch event is scheduled with this
            // object as its target.
            engine::unscheduleEverythingOf(analytics);
            delete analytics;  // clears the instance
        }
        // The source is only forgotten, not deleted: it belongs to whoever registered it.
        source_ = nullptr;
    });

// Each of these macros turns one list entry into one table row; the key's own spelling becomes the
// name, and the value is not used.
#define TADATA_SUPER_INFO(type, key, when, value) \
    {#key, PropertyGroup::Super, propertyType<type>(), PropertyWhen::when},
#define TADATA_SET_ONCE_INFO(type, key, when, value) \
    {#key, PropertyGroup::SetOnce, propertyType<type>(), PropertyWhen::when},
#define TADATA_SET_INFO(type, key, when, value) \
    {#key, PropertyGroup::Set, propertyType<type>(), PropertyWhen::when},
// Rows stand in the order super, set once, set, and within a group in the order of its list.
const TAData::PropertyInfo TAData::kProperties[] = {
    TADATA_SUPER_PROPERTIES(TADATA_SUPER_INFO)        //
    TADATA_SET_ONCE_PROPERTIES(TADATA_SET_ONCE_INFO)  //
    TADATA_SET_PROPERTIES(TADATA_SET_INFO)            //
};
#undef TADATA_SUPER_INFO
#undef TADATA_SET_ONCE_INFO
#undef TADATA_SET_INFO
const size_t TAData::kPropertyCount = sizeof kProperties / sizeof kProperties[0];

// Local time with zero-padded fields, so five past seven reads 07:05:00.
TAData::Time::Time(long seconds) {
    nimbo::Sta::Date d = nimbo::Sta::localDate(seconds);
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", d.year, d.month, d.day, d.hour,
                  d.minute, d.second);
    text_ = text;
}

// JSON has no way to write NaN or infinity.
bool TAData::hasJsonForm(float value) {
    return std::isfinite(value);
}

// Closes the object, so it may be called once per writer. With no property written the result is
// "" and not "{}", which is how the upload functions know there is nothing to send.
std::string TAData::ModelWriter::text() {
    writer_.EndObject();
    return written_ > 0 ? std::string(buffer_.GetString(), buffer_.GetSize()) : std::string();
}

// The player's data.

void TAData::setPlayerSource(PlayerSource* source) {
    source_ = source;
}

// Without a source the facts are those of a default PlayerFacts.
TAData::PlayerFacts TAData::playerFacts() {
    return source_ ? source_->facts() : PlayerFacts{};
}

int TAData::playerFinishedGames() {
    return source_ ? source_->finishedGames() : 0;
}

std::string TAData::playerLanguage() {
    return source_ ? source_->language() : std::string();
}

bool TAData::playSound() {
    // Sound counts as on until a setting has been stored.
    return store()->getBool(kSoundKey, true);
}

std::string TAData::packageName() {
    return nimbo::DeviceInfoManager::getInstance()->getPackageName();
}

float TAData::challengeWinRate(const PlayerFacts& facts) {
    // Keeps the division below from a zero divisor; 3 wins in 4 games give 0.75.
    if (facts.challengeGames <= 0) {
        return 0.0f;
    }
    return static_cast<float>(facts.challengeWins) / static_cast<float>(facts.challengeGames);
}

// The singleton.

TAData::TAData() {
    // The groups are built (nothing pending, nothing dirty); the super properties get their start
    // values, each pushed at once, before the send switch is decided.
    const PlayerFacts facts = playerFacts();
// The value expressions of the list are pasted in here and may name the local facts, so all start
// values come from one reading of the player.
#define TADATA_START_VALUE(type, key, when, value)             \
    if constexpr (PropertyWhen::when == PropertyWhen::Start) { \
        common.key.setValue(value);                            \
    }
    TADATA_SUPER_PROPERTIES(TADATA_START_VALUE)
#undef TADATA_START_VALUE
    decideSendSwitch();
}

TAData::~TAData() {
    // An object that was never published leaves the pointer alone.
    if (instance == this) {
        instance = nullptr;
    }
}

TAData* TAData::getInstance() {
    if (!instance) {
        // Stored only once the constructor has returned.
        TAData* created = new TAData();
        instance = created;
    }
    return instance;
}

int TAData::sendSwitch() {
    return store()->getInt(kSendSwitchKey, -1);
}

void TAData::decideSendSwitch() {
    // A decision is made once per install and then kept. Without a source it stays at -1, and a
    // later call can still make it.
    if (sendSwitch() != -1 || !source_) {
        return;
    }
    // On only for an install whose first decision comes before its first finished game, while the
    // SDK counts the user as enabled.
    const bool enabled = QXTA::isUserEnabled();
    // An enabled user with 0 finished games gives 1; with 3 games, or when not enabled, it gives
    // 0.
    const int decided = enabled && source_->finishedGames() < 1 ? 1 : 0;
    store()->setInt(kSendSwitchKey, decided);
    flushStore(kSendSwitchKey);
    // The SDK is told only when it still counts the user as enabled.
    if (enabled && decided == 0) {
        QXTA::userEnable(false);
    }
}

// Sending.

void TAData::zrlog(std::initializer_list<std::string_view> parts) {
    // Joined into one text rather than formatted: the texts are long and an event goes out after
    // every move.
    std::string line = "zrlog";
    // Counts the exact length so the line is allocated once: "set" with a text of 10 characters
    // needs 5 + 4 + 11 = 20.
    size_t size = line.size();
    for (std::string_view part : parts) {
        size += 1 + part.size();
    }
    line.reserve(size);
    for (std::string_view part : parts) {
        line.append(1, ' ').append(part);
    }
    engine::Log::write(engine::LogLevel::Info, std::string(), std::move(line));
}

// Goes to the SDK without asking the send switch, unlike User::Upload.
void TAData::pushSuperProperty(const std::string& text) {
    QXTA::setSuperProperties(text);
    zrlog({"setSuper", text});
}

// Uploads.

#define TADATA_ADD_TO_TEXT(type, key, when, value) out.add(key);

// Every property of the list is handed to the writer in turn; if it writes none of them, the text
// is empty and uploadGroup sends nothing.
std::string TAData::User::SetOnceGroup::Format_G() {
    ModelWriter out(true);
    TADATA_SET_ONCE_PROPERTIES(TADATA_ADD_TO_TEXT)
    return out.text();
}

std::string TAData::User::SetGroup::Format_G() {
    ModelWriter out(true);
    TADATA_SET_PROPERTIES(TADATA_ADD_TO_TEXT)
    return out.text();
}

#undef TADATA_ADD_TO_TEXT

// The SDK call is passed in as a function, so both groups share the empty check and the log line.
void TAData::uploadGroup(const std::string& text, const char* what, void (*send)(const std::string&)) {
    if (text.empty()) {
        return;
    }
    zrlog({what, text});
    send(text);
}

void TAData::User::SetOnceGroup::Upload() {
    uploadGroup(Format_G(), "setOnce", &QXTA::userSetOnce);
}

void TAData::User::SetGroup::Upload() {
    uploadGroup(Format_G(), "set", &QXTA::userSet);
}

void TAData::User::AddGroup::Upload() {
    const std::string text = Format_G();
    if (!text.empty()) {
        QXTA::userAdd(text);
    }
}

void TAData::User::Upload() {
    // An undecided switch (-1) stops the upload as 0 does. The dirty flag is left set in both
    // cases, so the values can still go out once the switch is 1.
    if (sendSwitch() != 1 || !getIsDirty()) {
        return;
    }
    setIsDirty(false);
    setOnceGroup.Upload();
    setGroup.Upload();
}

void TAData::OnUpdateTime() {
    ++updateTicks;
    // The step is checked before it is used as an index into the intervals.
    if (uploadStep < 0 || uploadStep > 3 || updateTicks < uploadIntervals[uploadStep]) {
        return;
    }
    updateTicks = 0;
    user.Upload();
    // Steps 0, 1 and 2 each serve for one upload turn; step 3 then repeats. The step moves on even
    // when Upload had nothing to send.
    if (uploadStep <= 2) {
        ++uploadStep;
    }
}

// Launch and login.

void TAData::Launch() {
    // Read once, so the stored time, the launch property and the login id all refer to the same
    // moment.
    const double now = nimbo::Sta::getTimeSinceEpoch();
    const long seconds = safenumbers::toSeconds(now);
    const Time launchTime(seconds);
    // Has to come before the new time is stored, or the launch would be compared with itself. A
    // new day starts the upload intervals from the first again.
    if (!ZTUtils::IsSameDay(now, store()->getDouble(kLaunchTimeKey, 0.0))) {
        uploadStep = 0;
    }
    store()->setDouble(kLaunchTimeKey, now);
    flushStore(kLaunchTimeKey);

    PlayerFacts facts;
    if (store()->getInt(kLaunchedKey, 0) == 0) {
        // Marked before the work below, so the first-launch values are set only once per install.
        store()->setInt(kLaunchedKey, 1);
        flushStore(kLaunchedKey);
        const std::string adid = QXAdjust::getAttribution().adid;
        if (!adid.empty()) {
            logIn(adid, seconds);
        } else {
            // The attribution has not arrived yet, so the login waits for dataCallback.
            QXPlugin::sDataDidUpdateCallback = &TAData::dataCallback;
        }
        // Read on the first launch only. On later ones the EveryStart values see a default
        // PlayerFacts.
        facts = playerFacts();
        setLaunchValues<PropertyWhen::FirstStart>(facts, launchTime);
        user.setIsDirty(true);
    }

    setLaunchValues<PropertyWhen::EveryStart>(facts, launchTime);
}

// The moment is a template argument, so the list entries for other moments drop out at compile
// time. Both blocks name their group alike, which lets one macro serve the two lists.
template <TAData::PropertyWhen moment>
void TAData::setLaunchValues(const PlayerFacts& facts, const Time& launchTime) {
#define TADATA_LAUNCH_VALUE(type, key, when, value) \
    if constexpr (PropertyWhen::when == moment) {   \
        group.key.setValue(value);                  \
    }
    {
        User::SetOnceGroup& group = user.setOnceGroup;
        TADATA_SET_ONCE_PROPERTIES(TADATA_LAUNCH_VALUE)
    }
    {
        User::SetGroup& group = user.setGroup;
        TADATA_SET_PROPERTIES(TADATA_LAUNCH_VALUE)
    }
#undef TADATA_LAUNCH_VALUE
}

void TAData::logIn(const std::string& adid, long seconds) {
    // The id is the adid followed directly by the seconds: "abc" at 1000 gives "abc1000".
    QXTA::login(adid + std::to_string(seconds));
}

void TAData::dataCallback(const std::string& key, const std::string& value) {
    if (key != kAttributionReport) {
        return;
    }
    const std::string adid = QXAdjust::fromJson(value).adid;
    // A report without an adid leaves the callback in place, waiting for the next one.
    if (adid.empty()) {
        return;
    }
    logIn(adid, nowSeconds());
    // Cleared after the login, so further reports do not log in again.
    QXPlugin::sDataDidUpdateCallback = nullptr;
}

// The app-launch event.

void TAData::SendEventAppLaunch(int playerLevel, bool coldStart) {
    // A start that is not cold is reported at once and leaves a pending cold one to fire. The
    // delayed call captures the level by value, since this function has long returned when it
    // runs.
    if (!coldStart) {
        _SendEventAppLaunch(playerLevel, false);
        return;
    }
    // A second cold start within the delay replaces the pending one: one event, 2.0 s after it.
    engine::Director::getInstance()->getScheduler()->schedule(
        [playerLevel](float) { _SendEventAppLaunch(playerLevel, true); }, getInstance(), 0.0f, 0,
        kAppLaunchDelay, false, kAppLaunchTimer);
}
