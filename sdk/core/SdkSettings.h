#pragma once

#include <string>

namespace nimbo {

// The SDK's process-wide settings, fixed at the first read. Their values come from the build
// settings; a value may hold placeholders ("{plain}", "{tls}", "{ca}" in the development profile)
// that whoever starts the loopback server fills in before the first SDK call, through `provide`,
// or else through the environment variables PUZZLE_LOOPBACK_PLAIN, PUZZLE_LOOPBACK_TLS and
// PUZZLE_LOOPBACK_CA. A placeholder may name alternatives ("{time0|tls}"): the first one given wins,
// so a test can point one host elsewhere. A release profile has no placeholders. The cloud-save
// signing key is given whole the same way, under its own name, by a test that needs another key.
struct SdkSettings {
    std::string kHttp;
    std::string kNimboBaseURL;
    std::string kAppConfigBaseURL;
    std::string kRemoteConfigBaseUrl;
    std::string kLocalCBConfigBaseURL;
    std::string kS3EncryptedResURL;
    std::string kS3EncryptedResKey;
    std::string kStaBaseURL;
    std::string kCloudBaseURL;
    // The key of the cloud-save device signature; empty: no device request is sent. Never logged.
    std::string kCloudSignKey;
    std::string kTimeHost0;
    std::string kTimeHost1;
    std::string kTimeHost2;
    std::string kIPHost0;
    std::string kIPHost1;
    std::string kHttpCertificateFile;
    std::string kAesDefaultKey;
    std::string kAesDefaultIV;

    static const SdkSettings& get();

    // Gives a placeholder its value, or "kCloudSignKey" its own (the empty one included); false once
    // the settings are fixed (after the first `get`).
    static bool provide(const std::string& placeholder, const std::string& value);
};

}  // namespace nimbo
