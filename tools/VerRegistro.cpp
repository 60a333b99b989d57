// Prints the counters of a training record file, for the fault tests and the soak:
//   levels RIGHT WRONG        totals over all levels
//   intervals RIGHT WRONG     totals over all intervals
//   level N RIGHT WRONG       each level with answers (N from 1)
// Exits 1 when the file cannot be read as a training record.
#include <cstdint>
#include <fstream>
#include <iostream>
#include <iterator>
#include <vector>

#include "core/nrbf/EntrenamientoNrbf.h"
#include "core/nrbf/NrbfError.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: cantrelo-registro FILE\n";
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::cerr << "cannot open " << argv[1] << '\n';
        return 1;
    }
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    IntervalosEntrenamiento registro;
    try {
        registro = EntrenamientoNrbf::LeerEntrenamiento(bytes);
    } catch (const NrbfError& e) {
        std::cerr << argv[1] << ": " << e.what() << '\n';
        return 1;
    }
    // 64 bits: the sums of 32-bit counters must not wrap here either.
    std::int64_t nivelesBien = 0;
    std::int64_t nivelesMal = 0;
    for (const NivelResultado& n : registro.NivelesResultados) {
        nivelesBien += n.EjerciciosBien;
        nivelesMal += n.EjerciciosMal;
    }
    std::int64_t intervalosBien = 0;
    std::int64_t intervalosMal = 0;
    for (const IntervaloResultado& i : registro.IntervalosResultados) {
        intervalosBien += i.EjerciciosBien;
        intervalosMal += i.EjerciciosMal;
    }
    std::cout << "levels " << nivelesBien << ' ' << nivelesMal << '\n';
    std::cout << "intervals " << intervalosBien << ' ' << intervalosMal << '\n';
    for (const NivelResultado& n : registro.NivelesResultados) {
        if (n.EjerciciosBien != 0 || n.EjerciciosMal != 0) {
            std::cout << "level " << n.IdNivel + 1 << ' ' << n.EjerciciosBien << ' ' << n.EjerciciosMal << '\n';
        }
    }
    return 0;
}
