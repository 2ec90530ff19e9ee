// The asset API over an asset root directory. A handle per root, kept for the process, like the
// native asset manager that lives as long as the app.

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "android/asset_manager.h"
#include "android/asset_manager_jni.h"

// Serves assets as files read whole into memory, so an open asset no longer depends on its file.
// AAssetManager_fromJava turns a Java object's root string into a handle shared by equal paths,
// and AAssetManager_open joins that root with a checked name and loads the bytes. The read and
// length calls then work on that copy and its position. gMutex guards the handle table only; an
// AAsset has no lock of its own.
struct AAssetManager {
    std::string root;
};

struct AAsset {
    std::vector<char> bytes;
    size_t position = 0;
};

namespace {

std::mutex gMutex;

std::map<std::string, std::unique_ptr<AAssetManager>>& managers() {
    // Allocated once and never deleted, so handles stay valid even while static objects are
    // destroyed at exit. Callers hold gMutex.
    static auto* instance = new std::map<std::string, std::unique_ptr<AAssetManager>>();
    return *instance;
}

// An asset name stays inside the root: no absolute name, no ".." component, no empty name.
bool safeName(const std::string& name) {
    if (name.empty() || name.front() == '/') {
        return false;
    }
    size_t start = 0;
    // Checks one component per pass: "a/../b" gives "a", then ".." at 2 to 4 and is refused, while
    // "..a" passes. With <=, a trailing slash yields one last empty component, which is accepted.
    while (start <= name.size()) {
        size_t end = name.find('/', start);
        if (end == std::string::npos) {
            end = name.size();
        }
        if (name.compare(start, end - start, "..") == 0 && end - start == 2) {
            return false;
        }
        start = end + 1;
    }
    return true;
}

}  // namespace

extern "C" AAssetManager* AAssetManager_fromJava(JNIEnv* env, jobject assetManager) {
    if (env == nullptr || assetManager == nullptr) {
        return nullptr;
    }
    jclass cls = env->GetObjectClass(assetManager);
    jfieldID field = env->GetFieldID(cls, "root", "Ljava/lang/String;");
    env->DeleteLocalRef(cls);
    if (env->ExceptionCheck()) {
        // A failed field lookup leaves a Java exception pending, which must be cleared before
        // further JNI calls.
        env->ExceptionClear();
        return nullptr;
    }
    auto root = static_cast<jstring>(env->GetObjectField(assetManager, field));
    if (root == nullptr) {
        return nullptr;
    }
    // A file system path: the modified UTF-8 of the JNI call is what the file API expects here.
    std::string path;
    if (const char* chars = env->GetStringUTFChars(root, nullptr)) {
        path = chars;
        env->ReleaseStringUTFChars(root, chars);
    }
    env->DeleteLocalRef(root);
    if (path.empty()) {
        return nullptr;
    }
    // "/data/assets//" and "/data/assets" thus share one handle; a lone "/" is kept.
    while (path.size() > 1 && path.back() == '/') {
        path.pop_back();
    }
    std::lock_guard<std::mutex> lock(gMutex);
    auto& slot = managers()[path];
    if (!slot) {
        slot = std::make_unique<AAssetManager>(AAssetManager{path});
    }
    return slot.get();
}

extern "C" AAsset* AAssetManager_open(AAssetManager* mgr, const char* filename, int /*mode*/) {
    if (mgr == nullptr || filename == nullptr || !safeName(filename)) {
        return nullptr;
    }
    std::string path = mgr->root + "/" + filename;
    struct stat info {};
    // Refuses directories too, which fopen can open for reading on Linux.
    if (stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) {
        return nullptr;
    }
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) {
        return nullptr;
    }
    auto asset = std::make_unique<AAsset>();
    asset->bytes.resize(static_cast<size_t>(info.st_size));
    size_t read = asset->bytes.empty() ? 0 : std::fread(asset->bytes.data(), 1, asset->bytes.size(), file);
    bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed) {
        return nullptr;
    }
    // If the file shrank after stat, the length drops to the bytes really read.
    asset->bytes.resize(read);
    // The caller now owns the asset and ends it with AAsset_close.
    return asset.release();
}

extern "C" off_t AAsset_getLength(AAsset* asset) {
    return asset ? static_cast<off_t>(asset->bytes.size()) : 0;
}

extern "C" off64_t AAsset_getLength64(AAsset* asset) {
    return asset ? static_cast<off64_t>(asset->bytes.size()) : 0;
}

extern "C" off_t AAsset_getRemainingLength(AAsset* asset) {
    return asset ? static_cast<off_t>(asset->bytes.size() - asset->position) : 0;
}

extern "C" int AAsset_read(AAsset* asset, void* buf, size_t count) {
    if (asset == nullptr || buf == nullptr) {
        return -1;
    }
    // position never passes the size, so the subtraction cannot wrap. With 10 bytes, position 8
    // and count 4, this gives 2, then 0.
    size_t n = std::min(count, asset->bytes.size() - asset->position);
    if (n > 0) {
        std::memcpy(buf, asset->bytes.data() + asset->position, n);
        asset->position += n;
    }
    return static_cast<int>(n);
}

// The whole content from its first byte, whatever has been read; the pointer lasts until
// AAsset_close.
extern "C" const void* AAsset_getBuffer(AAsset* asset) {
    return asset ? asset->bytes.data() : nullptr;
}

extern "C" void AAsset_close(AAsset* asset) {
    delete asset;
}
