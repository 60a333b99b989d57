#pragma once

#include <stdexcept>

// A catalogue document that cannot be read. The message names the resource, the
// element and the line, so a broken resource can be found from the log alone.
struct CatalogoError : std::runtime_error {
    using std::runtime_error::runtime_error;
};
