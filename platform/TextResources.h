#pragma once

#include <filesystem>
#include <string>

namespace plat {

// Shipped text resources: assets/text/<name>.xml. Names come from data (a
// language id read from the save file), so only plain names are accepted.
class TextResources {
public:
    explicit TextResources(std::filesystem::path directory);
    // Throws ResourceError for an unknown or unsafe name.
    [[nodiscard]] std::string Load(const std::string& name) const;
    static bool IsPlainName(const std::string& name);

private:
    std::filesystem::path directory_;
};

}  // namespace plat
