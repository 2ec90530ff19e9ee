#pragma once

#include <android/asset_manager.h>

#include <atomic>

#include "sdk/core/FileManager.h"

namespace nimbo {

// Files on Android: the writable directory from the SDK's Java helper class (asked on every call),
// packaged files through the asset manager that the Java side hands over at start.
class FileManagerAndroid : public FileManager {
public:
    // For every later asset read; set once at start.
    static void setAssetManager(AAssetManager* manager);

    std::string getWritablePath() override;
    std::string getPackagePathForFile(const std::string& name) override;
    bool isFileExistInternal(const std::string& path) override;
    std::shared_ptr<std::vector<unsigned char>> getData(const std::string& path, bool text) override;

private:
    friend class FileManager;

    FileManagerAndroid() = default;

    static std::atomic<AAssetManager*> assetManager_;
};

}  // namespace nimbo
