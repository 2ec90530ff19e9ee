#include "sdk/core/FileManager.h"

#include "sdk/core/AtomicFile.h"

namespace nimbo {

bool FileManager::isFileExist(const std::string& path) {
    return isFileExistInternal(path);
}

bool FileManager::isAbsolutePath(const std::string& path) {
    return !path.empty() && path[0] == '/';
}

std::string FileManager::getFileNameOfPath(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool FileManager::writeStringToFile(const std::string& text, const std::string& path) {
    return writeDataToFile(std::vector<unsigned char>(text.begin(), text.end()), path);
}

bool FileManager::writeDataToFile(const std::vector<unsigned char>& data, const std::string& path) {
    if (path.empty() || data.empty()) {
        return false;
    }
    return AtomicFile::write(path, data.data(), data.size());
}

std::string FileManager::getStringFromFile(const std::string& path) {
    removeLeftoversOf(path);
    std::shared_ptr<std::vector<unsigned char>> data = getData(path, true);
    if (!data || data->empty()) {
        return "";
    }
    return std::string(data->begin(), data->end() - 1);
}

std::shared_ptr<std::vector<unsigned char>> FileManager::getDataFromFile(const std::string& path) {
    removeLeftoversOf(path);
    return getData(path, false);
}

void FileManager::removeLeftoversOf(const std::string& path) {
    // A file of the writable directory may have a temporary file left beside it by a crashed write.
    if (isAbsolutePath(path)) {
        AtomicFile::removeLeftovers(path);
    }
}

std::string FileManager::getNewFilename(const std::string& name) {
    auto it = renames_.find(name);
    return it == renames_.end() ? name : it->second;
}

}  // namespace nimbo
