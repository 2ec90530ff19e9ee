#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "tests/sdk_config_jvm/ConfigTestSupport.h"
#include "tests/support/TempDir.h"

// What the cross-promotion tests share: the loopback server's image URLs, entries of any kind, the
// case's cache files, packaged assets of the case's own, and downloaders put back after each case.
namespace promotest {

// "https://127.0.0.1:<tls>/img/<name>.png".
std::string imageUrl(const std::string& name);

template <class T>
T entry(std::uint32_t tag, const std::string& package, const std::string& imageURL) {
    T item;
    item.setTag(static_cast<decltype(item.getTag())>(tag));
    item.setPackage(package);
    item.setImageURL(imageURL);
    return item;
}

// The path of a file in the case's writable directory.
std::string writablePath(const std::string& name);

// The SDK's debug lines, as they are written, while it lives.
class ConsoleLines {
public:
    ConsoleLines();
    ~ConsoleLines();
    ConsoleLines(const ConsoleLines&) = delete;
    ConsoleLines& operator=(const ConsoleLines&) = delete;
    size_t count(const std::string& line);

private:
    std::mutex mutex_;
    std::vector<std::string> lines_;
};

// Each case meets the server with the canned answers alone and nothing recorded, and leaves no
// campaign, local list, banner, list of a downloader, retry or request in flight to the next case of
// the same process.
class PromoTest : public configtest::ConfigTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // The reports heard since the last call, once there are at least `n` (ticking the loop).
    std::vector<recordtest::Report> reported(size_t n);

    // Gives the case an asset root of its own that holds these files (relative name to bytes), in
    // place of the app's, until the case ends.
    void packageAssets(const std::map<std::string, std::string>& files);

private:
    std::unique_ptr<testsupport::TempDir> assets_;
};

}  // namespace promotest
