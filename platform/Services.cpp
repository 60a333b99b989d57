#include "platform/Services.h"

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

void InstallServices(Services* services) {
    installed = services;
}

}  // namespace plat
