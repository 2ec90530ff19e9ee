#pragma once

#include <string>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/textures/TextureCache.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TempDir.h"

namespace testsupport {

// A running scene with the generated asset root and a writable folder of the test's own.
class WidgetFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::FileUtils::getInstance()->setAssetRoot(PUZZLE_ASSET_ROOT);
        engine::FileUtils::getInstance()->setWritableDirectory(writable_.path());
        engine::Log::clear();
    }

    // A picture that exists only in memory.
    static void picture(const std::string& name, float width, float height) {
        engine::TextureCache::getInstance()->registerVirtual(name, engine::Size(width, height));
    }

    static size_t errorLines() {
        size_t n = 0;
        for (const auto& record : engine::Log::records()) {
            n += record.level == engine::LogLevel::Error ? 1 : 0;
        }
        return n;
    }
    static size_t warningOrErrorLines() {
        size_t n = 0;
        for (const auto& record : engine::Log::records()) {
            n += record.level == engine::LogLevel::Error || record.level == engine::LogLevel::Warning ? 1 : 0;
        }
        return n;
    }

    TempDir writable_;
};

}  // namespace testsupport
