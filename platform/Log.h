#pragma once

#include <string>
#include <vector>

namespace plat {

// The framework's log. Errors that leave a hook end up here; tests read them back.
class Log {
public:
    static void Error(const std::string& message);
    static void Info(const std::string& message);
    static const std::vector<std::string>& Errors();
    static void Clear();
    static void SetQuiet(bool quiet);
};

}  // namespace plat
