#include "sdk/android/FileManagerAndroid.h"

#include <unistd.h>

#include <cstdio>
#include <new>

#include "sdk/android/JavaBoundary.h"
#include "sdk/android/JavaStaticCall.h"
#include "sdk/core/InstanceSlot.h"

namespace nimbo {
namespace {

constexpr char kAssetPrefix[] = "assets/";
constexpr size_t kAssetPrefixLength = sizeof kAssetPrefix - 1;

std::string assetName(const std::string& path) {
    return path.compare(0, kAssetPrefixLength, kAssetPrefix) == 0 ? path.substr(kAssetPrefixLength) : path;
}

}  // namespace

std::atomic<AAssetManager*> FileManagerAndroid::assetManager_{nullptr};

FileManager* FileManager::getInstance() {
    // Never destroyed: the worker writes files while the process exits.
    static auto* slot = new InstanceSlot<FileManagerAndroid>("nimbo::FileManager");
    return slot->get([](void* where) { new (where) FileManagerAndroid(); },
                     [](FileManagerAndroid* instance) { instance->~FileManagerAndroid(); });
}

void FileManagerAndroid::setAssetManager(AAssetManager* manager) {
    assetManager_.store(manager);
}

std::string FileManagerAndroid::getWritablePath() {
    const std::string path = JavaStaticCall::callString(java::NBHelper::getWritablePath, "");
    return path.empty() ? path : path + "/";
}

std::string FileManagerAndroid::getPackagePathForFile(const std::string& name) {
    return name.empty() ? "" : kAssetPrefix + name;
}

bool FileManagerAndroid::isFileExistInternal(const std::string& path) {
    if (path.empty()) {
        return false;
    }
    if (path[0] == '/') {
        // Whether it can be opened for reading, asked without opening it: image lookups of the
        // engine thread make this check on every call.
        return ::access(path.c_str(), R_OK) == 0;
    }
    AAssetManager* manager = assetManager_.load();
    if (!manager) {
        return false;
    }
    AAsset* asset = AAssetManager_open(manager, assetName(path).c_str(), AASSET_MODE_UNKNOWN);
    if (asset) {
        AAsset_close(asset);
    }
    return asset != nullptr;
}

std::shared_ptr<std::vector<unsigned char>> FileManagerAndroid::getData(const std::string& path, bool text) {
    if (path.empty()) {
        return nullptr;
    }
    auto data = std::make_shared<std::vector<unsigned char>>();
    if (path[0] == '/') {
        FILE* file = std::fopen(path.c_str(), "rb");
        if (!file) {
            return data;
        }
        unsigned char chunk[65536];
        size_t got;
        while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0) {
            data->insert(data->end(), chunk, chunk + got);
        }
        const bool failed = std::ferror(file) != 0;
        std::fclose(file);
        if (failed) {
            data->clear();
            return data;
        }
    } else {
        AAssetManager* manager = assetManager_.load();
        if (!manager) {
            return nullptr;
        }
        AAsset* asset = AAssetManager_open(manager, assetName(path).c_str(), AASSET_MODE_BUFFER);
        if (!asset) {
            return nullptr;
        }
        const off64_t length = AAsset_getLength64(asset);
        data->resize(length > 0 ? static_cast<size_t>(length) : 0);
        size_t done = 0;
        while (done < data->size()) {
            const int got = AAsset_read(asset, data->data() + done, data->size() - done);
            if (got <= 0) {
                break;
            }
            done += static_cast<size_t>(got);
        }
        AAsset_close(asset);
        data->resize(done);
    }
    if (text) {
        data->push_back('\0');
    }
    return data;
}

}  // namespace nimbo
