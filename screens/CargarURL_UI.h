#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/ScreenScript.h"

// A link button: opens an authored address in the system browser, the edition
// in the language in use where the reference has one.
class CargarURL_UI : public plat::Script<CargarURL_UI> {
public:
    std::string url;
    // Other editions of the same reference: (language id, address).
    std::vector<std::pair<std::string, std::string>> urlPorIdioma;

    void Start() override;
    void CargarURL();
    // The address for the record's language, url when there is no edition in it.
    [[nodiscard]] const std::string& DevolverURL() const;
};
