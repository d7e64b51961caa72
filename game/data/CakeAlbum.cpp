#include "game/data/CakeAlbum.h"

#include "engine/platform/platform.h"

#include <algorithm>
#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>
#include <set>

namespace {

constexpr const char* LOG_TAG = "CakeAlbum";
constexpr int LIST_VERSION = 1;

engine::platform::FileUtils& files()
{
    return engine::platform::FileUtils::getInstance();
}

void reportOnce(const std::string& what)
{
    static std::set<std::string> reported;
    if (reported.insert(what).second) {
        engine::platform::warnf(LOG_TAG, "%s: skipped", what.c_str());
    }
}

std::string copyName(int id)
{
    return "cake-" + std::to_string(id) + ".jpg";
}

// An entry names its copy by its id only, so a damaged list can never point outside the album.
bool readEntry(const rapidjson::Value& value, AlbumEntry& entry)
{
    if (!value.IsObject()) {
        return false;
    }
    const auto id = value.FindMember("id");
    const auto savedAt = value.FindMember("savedAt");
    const auto original = value.FindMember("original");
    if (id == value.MemberEnd() || !id->value.IsInt() || id->value.GetInt() <= 0 || savedAt == value.MemberEnd() ||
        !savedAt->value.IsInt64() || savedAt->value.GetInt64() < 0) {
        return false;
    }
    entry.id = id->value.GetInt();
    entry.file = copyName(entry.id);
    entry.savedAt = savedAt->value.GetInt64();
    entry.original = original != value.MemberEnd() && original->value.IsString() ? original->value.GetString() : "";
    return true;
}

} // namespace

std::string CakeAlbum::folderPath()
{
    return files().getWritablePath() + FOLDER;
}

std::string CakeAlbum::copyPath(const AlbumEntry& entry)
{
    return folderPath() + entry.file;
}

std::vector<AlbumEntry> CakeAlbum::readList()
{
    const std::string path = folderPath() + LIST_FILE;
    if (!files().isFileExist(path)) {
        return {};
    }
    rapidjson::Document document;
    const std::string text = files().getStringFromFile(path);
    document.Parse<rapidjson::kParseIterativeFlag>(text.c_str(), text.size());
    const auto cakes = document.IsObject() ? document.FindMember("cakes") : rapidjson::Value::MemberIterator();
    if (!document.IsObject() || cakes == document.MemberEnd() || !cakes->value.IsArray()) {
        reportOnce("the album's list " + path + " is damaged");
        return {};
    }
    std::vector<AlbumEntry> entries;
    std::set<int> ids;
    for (rapidjson::SizeType i = 0; i < cakes->value.Size(); ++i) {
        AlbumEntry entry;
        if (!readEntry(cakes->value[i], entry) || !ids.insert(entry.id).second) {
            reportOnce("entry " + std::to_string(i) + " of the album's list is damaged");
            continue;
        }
        entries.push_back(entry);
    }
    return entries;
}

bool CakeAlbum::writeList(const std::vector<AlbumEntry>& entries)
{
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    writer.StartObject();
    writer.Key("version");
    writer.Int(LIST_VERSION);
    writer.Key("cakes");
    writer.StartArray();
    for (const AlbumEntry& entry : entries) {
        writer.StartObject();
        writer.Key("id");
        writer.Int(entry.id);
        writer.Key("savedAt");
        writer.Int64(entry.savedAt);
        writer.Key("original");
        writer.String(entry.original.c_str(), static_cast<rapidjson::SizeType>(entry.original.size()));
        writer.EndObject();
    }
    writer.EndArray();
    writer.EndObject();
    return files().writeStringToFile(buffer.GetString(), folderPath() + LIST_FILE);
}

std::vector<AlbumEntry> CakeAlbum::getCakes()
{
    std::vector<AlbumEntry> cakes;
    for (const AlbumEntry& entry : readList()) {
        if (files().isFileExist(copyPath(entry))) {
            cakes.push_back(entry);
        } else {
            reportOnce("the album's copy " + entry.file + " is missing");
        }
    }
    std::reverse(cakes.begin(), cakes.end());
    return cakes;
}

bool CakeAlbum::addPhoto(const engine::render::Image& photo, const std::string& original)
{
    std::vector<AlbumEntry> entries = readList();
    AlbumEntry entry;
    for (const AlbumEntry& kept : entries) {
        entry.id = std::max(entry.id, kept.id);
    }
    entry.id += 1;
    entry.file = copyName(entry.id);
    entry.original = original;
    entry.savedAt = engine::platform::Clock::epochSecondsInt();
    files().createDirectory(folderPath());
    if (photo.isEmpty() || !shrink(photo).saveToFile(copyPath(entry), engine::render::Image::Format::JPEG)) {
        engine::platform::warnf(LOG_TAG, "no album copy of %s", original.c_str());
        return false;
    }
    entries.push_back(entry);
    while (entries.size() > MAX_CAKES) {
        files().removeFile(copyPath(entries.front()));
        entries.erase(entries.begin());
    }
    engine::platform::logf(LOG_TAG, "cake %d in the album (%zu cakes)", entry.id, entries.size());
    return writeList(entries);
}

bool CakeAlbum::removeCake(int id)
{
    std::vector<AlbumEntry> entries = readList();
    const auto found = std::find_if(entries.begin(), entries.end(), [id](const AlbumEntry& e) { return e.id == id; });
    if (found == entries.end()) {
        return false;
    }
    files().removeFile(copyPath(*found));
    entries.erase(found);
    return writeList(entries);
}

void CakeAlbum::removeAll()
{
    for (const AlbumEntry& entry : readList()) {
        files().removeFile(copyPath(entry));
    }
    writeList({});
}

engine::render::Image CakeAlbum::shrink(const engine::render::Image& photo)
{
    const int factor = photo.getWidth() / COPY_WIDTH;
    if (factor <= 1) {
        return photo;
    }
    const int width = photo.getWidth() / factor;
    const int height = photo.getHeight() / factor;
    const std::vector<std::uint8_t>& source = photo.getData();
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    const auto at = [&](int x, int y) { return (static_cast<std::size_t>(y) * photo.getWidth() + x) * 4; };
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            for (int channel = 0; channel < 4; ++channel) {
                int sum = 0;
                for (int dy = 0; dy < factor; ++dy) {
                    for (int dx = 0; dx < factor; ++dx) {
                        sum += source[at(x * factor + dx, y * factor + dy) + channel];
                    }
                }
                pixels[(static_cast<std::size_t>(y) * width + x) * 4 + channel] =
                    static_cast<std::uint8_t>(sum / (factor * factor));
            }
        }
    }
    engine::render::Image shrunk;
    shrunk.initWithRawData(width, height, std::move(pixels), photo.hasPremultipliedAlpha());
    return shrunk;
}
