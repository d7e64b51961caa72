#pragma once

#include "engine/render/Image.h"

#include <cstdint>
#include <string>
#include <vector>

// One cake of the album: its small copy in the album folder, where the photo itself was saved
// and when.
struct AlbumEntry {
    int id = 0;
    std::string file;         // the copy's name in the album folder, "cake-<id>.jpg"
    std::string original;     // the photo's path as the host gave it (the pictures folder)
    std::int64_t savedAt = 0; // epoch seconds
};

// The cake album: a small copy of every photo saved and their list, kept in the data folder
// through the engine's file services (the host decides what the data folder is). At most
// MAX_CAKES: the oldest copy goes first, never the photo itself. An entry that is damaged, or
// whose copy is missing, is skipped and logged once.
class CakeAlbum {
public:
    static constexpr const char* FOLDER = "Album/";
    static constexpr const char* LIST_FILE = "album.json";
    static constexpr std::size_t MAX_CAKES = 200;
    // Pixels across of a copy.
    static constexpr int COPY_WIDTH = 240;

    // The cakes whose copy is there, newest first.
    static std::vector<AlbumEntry> getCakes();
    // Keeps a copy of the photo (pixels as the photo was saved) saved at `original`; false (logged)
    // when the copy could not be written. Drops the oldest copies beyond MAX_CAKES.
    static bool addPhoto(const engine::render::Image& photo, const std::string& original);
    // Takes one cake (by id) or every cake out of the album: their copies and list entries.
    static bool removeCake(int id);
    static void removeAll();

    // The full path of an entry's copy.
    static std::string copyPath(const AlbumEntry& entry);
    // The photo shrunk to COPY_WIDTH pixels across (averaging blocks of pixels); the photo itself
    // when it is that narrow already.
    static engine::render::Image shrink(const engine::render::Image& photo);

private:
    // Every entry of the list that reads, oldest first (damaged ones logged once).
    static std::vector<AlbumEntry> readList();
    static bool writeList(const std::vector<AlbumEntry>& entries);
    static std::string folderPath();
};
