#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace nimbo {

// Files of the SDK and the game: those in the app's writable directory (absolute paths) and the
// read-only files packaged with the app (any other path, with or without a leading "assets/").
// Failures show only in the results. Whole-file writes are atomic and accept only absolute paths.
class FileManager {
public:
    static FileManager* getInstance();

    virtual ~FileManager() = default;

    // Ends with a slash; "" when the platform gives none.
    virtual std::string getWritablePath() = 0;
    virtual std::string getPackagePathForFile(const std::string& name) = 0;
    virtual bool isFileExist(const std::string& path);
    virtual bool isAbsolutePath(const std::string& path);
    virtual std::string getFileNameOfPath(const std::string& path);
    [[nodiscard]] virtual bool writeStringToFile(const std::string& text, const std::string& path);
    // False, writing nothing, for an empty path, empty data or a path that is not absolute.
    [[nodiscard]] virtual bool writeDataToFile(const std::vector<unsigned char>& data,
                                               const std::string& path);
    // The bytes as stored; "" when the file cannot be read. Reading a file of the writable directory
    // first removes what crashed writes of it left behind.
    virtual std::string getStringFromFile(const std::string& path);
    virtual std::shared_ptr<std::vector<unsigned char>> getDataFromFile(const std::string& path);
    virtual std::string getNewFilename(const std::string& name);
    virtual bool isFileExistInternal(const std::string& path) = 0;
    // Nothing for an empty path or a missing asset; an empty list for a plain file that cannot be
    // opened. With the text flag one NUL byte follows the bytes.
    virtual std::shared_ptr<std::vector<unsigned char>> getData(const std::string& path, bool text) = 0;

protected:
    FileManager() = default;
    void removeLeftoversOf(const std::string& path);

    // Consulted by `getNewFilename`; nothing fills it in this system.
    std::map<std::string, std::string> renames_;
};

}  // namespace nimbo
