#pragma once

#include "platform/ScreenScript.h"

namespace plat {
class UiNode;
}

// Names the custom grid's toggles for a screen reader by the captions a sighted
// student reads them by: a cell by its row and its column ("m3 Ascending ↑"), a
// row or column toggle by its line, the all toggle by its caption. The grid is
// rows of five: the line toggle, the row caption, then the three cells; row 0
// holds the all toggle, its caption and the column toggles.
class NombresRejilla : public plat::Script<NombresRejilla> {
public:
    // The column captions, laid out in the same five columns as the grid.
    plat::UiNode* cabecera = nullptr;

    void Update() override;

private:
    bool nombrados_ = false;
};
