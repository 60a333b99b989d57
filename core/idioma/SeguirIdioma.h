#pragma once

#include <cstdint>

// How code outside the fixed labels learns of a change of language: it keeps a
// SeguirIdioma and asks Cambio() in its per-frame hook, which runs only while its
// node shows, so the redraw comes on the first frame the node is seen after the
// change. (The two refresh flags of the results and custom panels stay as they are.)
class SeguirIdioma {
public:
    // Called whenever a language has been loaded.
    static void Avanzar();

    // True once after every language load since the last call (and at the first call).
    [[nodiscard]] bool Cambio();

private:
    std::uint64_t visto_ = 0;
};
