#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace plat {

// File access for the code above the platform. Every error throws FileError with the path.
class Files {
public:
    // A regular file (not a directory) exists at path.
    static bool Exists(const std::filesystem::path& path);
    // Something (file, directory, link...) is at path.
    static bool Occupied(const std::filesystem::path& path);
    // Replaces the file whole: the bytes go to a temporary file of a unique name in the
    // same directory, which is flushed and then renamed over path, so an interrupted
    // write never leaves a shortened file and two writers never share a temporary file.
    // On every failure the temporary file is removed and path keeps what it held.
    static void WriteReplacing(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes);
    static void WriteReplacing(const std::filesystem::path& path, const std::string& text);
    // Removes the temporary files WriteReplacing(path) left when its process was killed.
    // Only while no other process may be writing path (see InstanceLock).
    static void RemoveStrayTemporaries(const std::filesystem::path& path);
    // Reads an existing file whole; other readers may read meanwhile.
    static std::vector<std::uint8_t> ReadShared(const std::filesystem::path& path);
};

}  // namespace plat
