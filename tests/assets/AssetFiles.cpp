/*
 * Parses a text list of asset paths with picture sizes, and reads and lists files on disk. Folder
 * lines set a default size for the images below them in the list, and a size on an image's own
 * line wins over it. Bad folder lines and images without a size throw with file and line number,
 * while the disk helpers answer a missing path with an empty or false result.
 */
#include "AssetFiles.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;

namespace assetfiles {

std::vector<ManifestEntry> readManifest(const std::string& file) {
    std::ifstream in(file);
    if (!in) {
        throw std::runtime_error("cannot open " + file);
    }
    static const std::regex folderLine(R"(folder\s+(\S+/)\s+(\d+)x(\d+))");
    static const std::regex sizedLine(R"((.*\S)\s+(\d+)x(\d+))");
    std::map<std::string, Size> folders;
    std::vector<ManifestEntry> entries;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        line = std::regex_replace(line, std::regex(R"(^\s+|\s+$)"), "");
        if (line.empty() || line[0] == '#') {
            continue;
        }
        std::smatch m;
        if (line.rfind("folder ", 0) == 0) {
            if (!std::regex_match(line, m, folderLine)) {
                throw std::runtime_error(file + ":" + std::to_string(number) + ": bad folder line");
            }
            folders[m[1]] = Size{std::stoi(m[2]), std::stoi(m[3])};
            continue;
        }
        ManifestEntry entry;
        entry.line = number;
        if (std::regex_match(line, m, sizedLine)) {
            entry.path = m[1];
            entry.size = Size{std::stoi(m[2]), std::stoi(m[3])};
        } else {
            entry.path = line;
        }
        const std::string ext = fs::path(entry.path).extension().string();
        const bool image = ext == ".png" || ext == ".jpg" || ext == ".JPG";
        // The longest matching folder wins: with UI/ and UI/shop/ both listed, UI/shop/a.png takes
        // the size of UI/shop/. Only folder lines already read are known here, so they must come
        // before their images.
        if (image && !entry.size) {
            size_t best = 0;
            for (const auto& [folder, size] : folders) {
                if (entry.path.rfind(folder, 0) == 0 && folder.size() > best) {
                    best = folder.size();
                    entry.size = size;
                }
            }
            if (!entry.size) {
                throw std::runtime_error(file + ":" + std::to_string(number) + ": image without a size");
            }
        }
        entries.push_back(entry);
    }
    return entries;
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

bool isFile(const std::string& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

std::vector<std::string> listFiles(const std::string& root) {
    std::vector<std::string> files;
    std::error_code ec;
    // The error code keeps a missing root from throwing; the loop then doesn't run and the list is
    // empty.
    for (fs::recursive_directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec)) {
        if (it->is_regular_file()) {
            files.push_back(fs::relative(it->path(), root).generic_string());
        }
    }
    // Directory order is unspecified, so sorting makes the result the same on every run.
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace assetfiles
