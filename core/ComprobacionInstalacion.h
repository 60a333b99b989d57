#pragma once

#include <optional>
#include <string>
#include <vector>

// A shipped resource that is broken: which one, and where and what, as the reader
// reports it ("line 3, element <Textos>: ...").
struct FalloInstalacion {
    std::string recurso;
    std::string detalle;
};

// The shipped catalogues and languages, read as the app reads them before it
// touches anything of the user's: a broken one is a fault of the installation, to
// be reported as such, never a reason to write over the user's record.
class ComprobacionInstalacion {
public:
    ComprobacionInstalacion() = delete;

    // The first fault found, or none. idiomas: the ids of the languages offered.
    static std::optional<FalloInstalacion> Comprobar(const std::vector<std::string>& idiomas);
};
