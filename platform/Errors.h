#pragma once

#include <stdexcept>
#include <string>

namespace plat {

struct ResourceError : std::runtime_error {
    using std::runtime_error::runtime_error;
};
struct FileError : std::runtime_error {
    using std::runtime_error::runtime_error;
};
// A node lacks the widget, script or child an operation needs.
struct MissingError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace plat
