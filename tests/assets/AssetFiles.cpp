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

namespace {

uint32_t bigEndian(const std::string& b, size_t at, int bytes) {
    uint32_t v = 0;
    for (int i = 0; i < bytes; ++i) {
        v = (v << 8) | static_cast<unsigned char>(b[at + i]);
    }
    return v;
}

}  // namespace

bool isPng(const std::string& bytes) {
    return bytes.rfind("\x89PNG\r\n\x1a\n", 0) == 0;
}

bool isJpeg(const std::string& bytes) {
    return bytes.size() > 4 && bytes.rfind("\xff\xd8\xff", 0) == 0;
}

std::optional<Size> imageSize(const std::string& bytes) {
    if (isPng(bytes)) {
        if (bytes.size() < 24 || bytes.compare(12, 4, "IHDR") != 0) {
            return std::nullopt;
        }
        return Size{static_cast<int>(bigEndian(bytes, 16, 4)), static_cast<int>(bigEndian(bytes, 20, 4))};
    }
    if (!isJpeg(bytes)) {
        return std::nullopt;
    }
    size_t at = 2;
    while (at + 4 <= bytes.size() && static_cast<unsigned char>(bytes[at]) == 0xFF) {
        const unsigned marker = static_cast<unsigned char>(bytes[at + 1]);
        const uint32_t length = bigEndian(bytes, at + 2, 2);
        const bool startOfFrame =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (startOfFrame) {
            if (at + 9 > bytes.size()) {
                return std::nullopt;
            }
            return Size{static_cast<int>(bigEndian(bytes, at + 7, 2)),
                        static_cast<int>(bigEndian(bytes, at + 5, 2))};
        }
        at += 2 + length;
    }
    return std::nullopt;
}

std::vector<std::string> listFiles(const std::string& root) {
    std::vector<std::string> files;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec)) {
        if (it->is_regular_file()) {
            files.push_back(fs::relative(it->path(), root).generic_string());
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace assetfiles
