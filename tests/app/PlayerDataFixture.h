#pragma once

#include <ctime>
#include <string>
#include <vector>

#include "app/GameDataService.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/KeyValueStore.h"
#include "sdk/stats/Sta.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TempDir.h"

namespace apptest {

// A running engine with a fresh writable folder, an empty asset root, a quiet log and the game clock
// at noon (UTC) on 14 February 2024, a Wednesday and day 44 of a year whose 1 January was a Monday.
class PlayerDataTest : public testsupport::EngineFixture {
public:
    static constexpr double kValentine = 1707912000.0;

    static GameDataService* data() { return GameDataService::getGameInstance(); }
    static engine::KeyValueStore* store() { return engine::KeyValueStore::getInstance(); }

    static void setClock(double seconds) { micros() = static_cast<std::int64_t>(seconds * 1e6); }
    static void advanceClock(double seconds) { setClock(nimbo::Sta::getTimeSinceEpoch() + seconds); }

protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Log::setEcho(false);
        engine::Log::clear();
        engine::FileUtils::getInstance()->setWritableDirectory(writable_.path());
        engine::FileUtils::getInstance()->setAssetRoot(assets_.path());
        setClock(kValentine);
        nimbo::Sta::setClockSource([] { return micros(); });
    }

    void TearDown() override {
        nimbo::Sta::setClockSource(nullptr);
        EngineFixture::TearDown();
    }

    // Epoch seconds of a UTC date and time.
    static double utc(int year, int month, int day, int hour = 12, int minute = 0, int second = 0) {
        std::tm tm{};
        tm.tm_year = year - 1900;
        tm.tm_mon = month - 1;
        tm.tm_mday = day;
        tm.tm_hour = hour;
        tm.tm_min = minute;
        tm.tm_sec = second;
        return static_cast<double>(timegm(&tm));
    }

    // Events go out only while the install's send switch is on.
    static void sendAnalytics() { store()->setInt("TASendData", 1); }

    // The JSON texts of the analytics events of that name sent so far.
    static std::vector<std::string> sentEvents(const std::string& name) {
        std::vector<std::string> texts;
        std::string prefix = "zrlog SendEvent " + name + " ";
        for (const engine::LogRecord& record : engine::Log::records()) {
            if (record.text.compare(0, prefix.size(), prefix) == 0) {
                texts.push_back(record.text.substr(prefix.size()));
            }
        }
        return texts;
    }

    static size_t errorLines() {
        size_t n = 0;
        for (const engine::LogRecord& record : engine::Log::records()) {
            n += record.level == engine::LogLevel::Error ? 1 : 0;
        }
        return n;
    }

    std::string writeAsset(const std::string& name, const std::string& text) {
        return assets_.write(name, text);
    }
    const testsupport::TempDir& writable() const { return writable_; }

private:
    static std::int64_t& micros() {
        static std::int64_t value = 0;
        return value;
    }

    testsupport::TempDir writable_;
    testsupport::TempDir assets_;
};

}  // namespace apptest
