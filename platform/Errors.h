#pragma once

#include <stdexcept>
#include <string>

namespace plat {

struct ResourceError : std::runtime_error {
    using std::runtime_error::runtime_error;
};
// code: the system's error number when one caused it (ENOSPC, EACCES...), else 0.
struct FileError : std::runtime_error {
    explicit FileError(const std::string& what, int errorCode = 0) : std::runtime_error(what), code(errorCode) {}
    int code;
};
// A node lacks the widget, script or child an operation needs.
struct MissingError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace plat
