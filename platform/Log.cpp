#include "platform/Log.h"

#include <iostream>

namespace plat {
namespace {
std::vector<std::string>& ErrorList() {
    static std::vector<std::string> errors;
    return errors;
}
bool& Quiet() {
    static bool quiet = false;
    return quiet;
}
}  // namespace

void Log::Error(const std::string& message) {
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
    ErrorList().clear();
}
void Log::SetQuiet(bool quiet) {
    Quiet() = quiet;
}

}  // namespace plat
