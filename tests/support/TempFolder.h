/*
 * Gives a test its own directory: the constructor creates it, the file helpers resolve names
 * beneath it, and the destructor deletes the tree.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace engine::testing {

// A fresh folder under the system's temporary folder, removed with everything in it.
class TempFolder {
public:
    TempFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "cakeshop-test-XXXXXX").string();
        // mkdtemp replaces the six X's in pattern's own buffer, so pattern then holds the real
        // name; on failure the path is empty.
        path_ = ::mkdtemp(pattern.data()) ? pattern : std::string();
    }
    ~TempFolder()
    {
        // With an error_code, file system errors don't throw; an exception leaving a destructor
        // would end the process.
        std::error_code error;
        std::filesystem::remove_all(path_, error);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // No trailing slash.
    const std::string& path() const { return path_; }
    std::string operator/(const std::string& relative) const { return path_ + "/" + relative; }

    void write(const std::string& relative, const std::string& content) const
    {
        const std::filesystem::path file = *this / relative;
        std::filesystem::create_directories(file.parent_path());
        // The temporary stream closes at the end of this statement, so a following read() sees the
        // content; an existing file is replaced.
        std::ofstream(file, std::ios::binary) << content;
    }
    std::string read(const std::string& relative) const
    {
        // A missing file reads as an empty string, like an empty file; exists() tells them apart.
        std::ifstream in(*this / relative, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    bool exists(const std::string& relative) const { return std::filesystem::exists(*this / relative); }

private:
    std::string path_;
};

} // namespace engine::testing
