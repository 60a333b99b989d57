#include "platform/Services.h"

#include <iostream>
#include <stdexcept>

namespace plat {
namespace {
Services* installed = nullptr;
}

Services& Svc() {
    if (installed == nullptr) {
        throw std::logic_error("no platform services installed");
    }
    return *installed;
}

void Services::ShowAlert(const std::string& title, const std::string& message) {
    std::cerr << title << ": " << message << '\n';
}

void InstallServices(Services* services) {
    installed = services;
}

}  // namespace plat
