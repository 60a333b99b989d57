#include "platform/Log.h"

#include <iostream>
#include <mutex>

namespace plat {
namespace {
std::vector<std::string>& ErrorList() {
    static std::vector<std::string> errors;
    return errors;
}
// The sound device opens on a thread of its own and may report from there.
std::mutex& ListLock() {
    static std::mutex m;
    return m;
}
bool& Quiet() {
    static bool quiet = false;
    return quiet;
}
}  // namespace

void Log::Error(const std::string& message) {
    const std::lock_guard<std::mutex> lock(ListLock());
    ErrorList().push_back(message);
    if (!Quiet()) {
        std::cerr << "error: " << message << '\n';
    }
}

void Log::Info(const std::string& message) {
    if (!Quiet()) {
        std::cerr << message << '\n';
    }
}

const std::vector<std::string>& Log::Errors() {
    return ErrorList();
}
void Log::Clear() {
    const std::lock_guard<std::mutex> lock(ListLock());
    ErrorList().clear();
}
void Log::SetQuiet(bool quiet) {
    Quiet() = quiet;
}

}  // namespace plat
