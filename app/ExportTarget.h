#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

// Where --export-history writes, without replacing what is not ours: a regular file
// is replaced whole (a temporary file beside it renamed over it) and keeps its mode
// and owner; a symbolic link is followed, so the link stays and its target is written;
// a character device or a pipe is written in place; a folder, a socket or a block
// device is refused; "-" is standard output.
class ExportTarget {
public:
    // Thrown with a message that names the path.
    class Error : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    static constexpr const char* kStandardOutput = "-";

    static void Write(const std::filesystem::path& path, const std::string& text);

private:
    static void WriteStandardOutput(const std::string& text);
    static void ReplaceFile(const std::filesystem::path& path, const std::string& text, bool existed);
    static void WriteInPlace(const std::filesystem::path& path, const std::string& text);
    // The path a dangling chain of links ends at, where the new file goes.
    static std::filesystem::path EndOfLinks(std::filesystem::path path);
};
