#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

namespace engine::testing {

// What can stand where a file of the game should be, and no reader may read whole.
enum class Unreadable { FOLDER, DEVICE, HUGE };

inline const char* nameOf(Unreadable kind)
{
    return kind == Unreadable::FOLDER ? "folder" : kind == Unreadable::DEVICE ? "device" : "huge";
}

// Puts it at path (its parent folders made): a folder, a link to a device that never ends, or a
// sparse file of a terabyte (no disk used), whose size a reader must not allocate.
inline void placeUnreadable(Unreadable kind, const std::filesystem::path& path)
{
    std::filesystem::create_directories(path.parent_path());
    switch (kind) {
    case Unreadable::FOLDER:
        std::filesystem::create_directories(path / "inside");
        break;
    case Unreadable::DEVICE:
        std::filesystem::create_symlink("/dev/zero", path);
        break;
    case Unreadable::HUGE: {
        {
            std::ofstream(path, std::ios::binary) << "x";
        }
        std::error_code error;
        std::filesystem::resize_file(path, std::uintmax_t(1) << 40, error);
        if (error) { // a file system without such files: as large as it allows
            std::filesystem::resize_file(path, std::uintmax_t(1) << 32);
        }
        break;
    }
    }
}

} // namespace engine::testing
