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
    // Replaces the file whole: the bytes go to a temporary file in the same directory,
    // which is flushed and then renamed over path, so an interrupted write never leaves
    // a shortened file. The temporary file is held with an exclusive lock while written.
    static void WriteReplacing(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes);
    static void WriteReplacing(const std::filesystem::path& path, const std::string& text);
    // Reads an existing file whole; other readers may read meanwhile.
    static std::vector<std::uint8_t> ReadShared(const std::filesystem::path& path);
};

}  // namespace plat
