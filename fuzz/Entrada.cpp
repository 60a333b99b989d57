// The libFuzzer entry of one target, chosen when the program is built.
#include <cstddef>
#include <cstdint>

#include "fuzz/Objetivos.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tamano) {
    (void)CANTRELO_FUZZ_OBJETIVO(datos, tamano);
    return 0;
}
