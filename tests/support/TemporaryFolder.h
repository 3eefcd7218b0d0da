#pragma once

#include <filesystem>
#include <string>

// A directory of one test's own under the system's temporary directory, removed
// with everything in it when the object goes away. Test processes run side by
// side, so its name is one that no other process holds.
class TemporaryFolder {
public:
    // The folder's name is `prefix`, a dash and random hexadecimal digits.
    explicit TemporaryFolder(const std::string& prefix);
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return path; }
    // Writes `text`, byte for byte, to the file `name` in the folder and returns
    // the file's path. Throws when the file cannot be written.
    std::filesystem::path Write(const std::filesystem::path& name, const std::string& text) const;

private:
    std::filesystem::path path;
};
