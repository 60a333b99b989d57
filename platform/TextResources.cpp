/*
 * Reads a named XML file from one directory into a string. Load checks the name before it builds a
 * path from it, and both a refused name and a file that does not open end in ResourceError.
 */
#include "platform/TextResources.h"

#include <fstream>
#include <sstream>

#include "platform/Errors.h"

namespace plat {

TextResources::TextResources(std::filesystem::path directory) : directory_(std::move(directory)) {}

bool TextResources::IsPlainName(const std::string& name) {
    if (name.empty() || name.size() > 64) {
        return false;
    }
    for (const char c : name) {
        // Dots and slashes are refused, so a name such as "../x" cannot point outside the
        // directory.
        const bool ok =
            (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
        if (!ok) {
            return false;
        }
    }
    return true;
}

std::string TextResources::Load(const std::string& name) const {
    if (!IsPlainName(name)) {
        throw ResourceError("no text resource named \"" + name + "\" (not a plain resource name)");
    }
    const std::filesystem::path path = directory_ / (name + ".xml");
    // Binary mode keeps the bytes as stored, with no line-ending translation.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw ResourceError("no text resource named \"" + name + "\"");
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace plat
