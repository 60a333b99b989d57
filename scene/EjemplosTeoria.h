#pragma once

// Written by tools/make-examples.py with the example catalogue: edit the table there.

#include <string>
#include <utility>
#include <vector>

#include "core/Textos.h"
#include "scene/Pentagrama.h"

namespace scene::ejemplos {

// Sexta mayor Do–La, melódica y armónica
inline PentagramaEjemplo T1a() {
    return {0, 237.3F, {676.0F}, 984.0F, false, texto::kPieT1a, {{60}, {69}, {60, 69}}};
}
// Contar las notas: Do Re Mi Fa Sol, quinta
inline PentagramaEjemplo T2a() {
    return {1, 204.8F, {789.8F}, 984.0F, false, texto::kPieT2a, {{60}, {62}, {64}, {65}, {67}, {60, 67}}};
}
// Terceras: Do–Mi, Do–Mi♭, Do♯–Mi
inline PentagramaEjemplo T2b() {
    return {2, 237.3F, {383.6F, 676.0F}, 984.0F, false, texto::kPieT2b, {{60, 64}, {60, 63}, {61, 64}}};
}
// Segunda menor Do–Re♭, melódica y armónica
inline PentagramaEjemplo T3a() {
    return {3, 237.3F, {676.0F}, 984.0F, false, texto::kPieT3a, {{60}, {61}, {60, 61}}};
}
// Tercera mayor Do–Mi, melódica y armónica
inline PentagramaEjemplo T3b() {
    return {4, 237.3F, {676.0F}, 984.0F, false, texto::kPieT3b, {{60}, {64}, {60, 64}}};
}
// Cuarta justa Do–Fa melódica, quinta justa Do–Sol armónica
inline PentagramaEjemplo T4a() {
    return {5, 237.3F, {676.0F}, 984.0F, false, texto::kPieT4a, {{60}, {65}, {60, 67}}};
}
// Tritono: cuarta aumentada Fa–Si, quinta disminuida Fa–Do♭
inline PentagramaEjemplo T4b() {
    return {6, 318.6F, {529.8F}, 984.0F, false, texto::kPieT4b, {{65, 71}, {65, 71}}};
}
// Sexta menor Mi–Do melódica, sexta mayor Do–La armónica
inline PentagramaEjemplo T5a() {
    return {7, 237.3F, {676.0F}, 984.0F, false, texto::kPieT5a, {{64}, {72}, {60, 69}}};
}
// Séptima menor Re–Do melódica, séptima mayor Do–Si armónica
inline PentagramaEjemplo T5b() {
    return {8, 237.3F, {676.0F}, 984.0F, false, texto::kPieT5b, {{62}, {72}, {60, 71}}};
}
// Octava Do–Do, melódica y armónica
inline PentagramaEjemplo T6a() {
    return {9, 237.3F, {676.0F}, 984.0F, false, texto::kPieT6a, {{60}, {72}, {60, 72}}};
}
// Octavas Mi–Mi y La–La
inline PentagramaEjemplo T6b() {
    return {10, 318.6F, {529.8F}, 984.0F, false, texto::kPieT6b, {{64, 76}, {69, 81}}};
}
// Quintas: justa Re–La, aumentada Re–La♯, disminuida Re–La♭
inline PentagramaEjemplo T7a() {
    return {11, 237.3F, {383.6F, 676.0F}, 984.0F, false, texto::kPieT7a, {{62, 69}, {62, 70}, {62, 68}}};
}
// Tercera menor Mi–Sol, tercera mayor Mi–Sol♯
inline PentagramaEjemplo T7b() {
    return {12, 318.6F, {529.8F}, 984.0F, false, texto::kPieT7b, {{64, 67}, {64, 68}}};
}
// Inversión: tercera mayor Do–Mi, sexta menor Mi–Do
inline PentagramaEjemplo T8a() {
    return {13, 318.6F, {529.8F}, 984.0F, false, texto::kPieT8a, {{60, 64}, {64, 72}}};
}
// Inversión: cuarta justa Sol–Do, quinta justa Do–Sol
inline PentagramaEjemplo T8b() {
    return {14, 318.6F, {529.8F}, 984.0F, false, texto::kPieT8b, {{67, 72}, {72, 79}}};
}
// Tercera mayor Do–Mi y décima mayor Do–Mi
inline PentagramaEjemplo T9a() {
    return {15, 318.6F, {529.8F}, 984.0F, false, texto::kPieT9a, {{60, 64}, {60, 76}}};
}
// Compuestos: novena menor Do–Re♭, undécima justa Do–Fa, duodécima justa Do–Sol
inline PentagramaEjemplo T9b() {
    return {16, 237.3F, {383.6F, 676.0F}, 984.0F, false, texto::kPieT9b, {{60, 73}, {60, 77}, {60, 79}}};
}
// Quinta justa ascendente Do–Sol, descendente La–Re
inline PentagramaEjemplo T10a() {
    return {17, 237.3F, {529.8F}, 984.0F, false, texto::kPieT10a, {{60}, {67}, {69}, {62}}};
}
// Armónicos: quinta justa Do–Sol, tercera menor La–Do
inline PentagramaEjemplo T10b() {
    return {18, 318.6F, {529.8F}, 984.0F, false, texto::kPieT10b, {{60, 67}, {69, 72}}};
}
// Consonancias: octava, quinta, tercera mayor, sexta mayor
inline PentagramaEjemplo T11a() {
    return {
        19, 237.3F, {334.8F, 529.8F, 724.8F}, 984.0F, false, texto::kPieT11a, {{60, 72}, {60, 67}, {60, 64}, {60, 69}}};
}
// Disonancias: séptima menor, séptima mayor, cuarta aumentada
inline PentagramaEjemplo T11b() {
    return {20, 237.3F, {383.6F, 676.0F}, 984.0F, false, texto::kPieT11b, {{62, 72}, {60, 71}, {65, 71}}};
}

// The staves of theory page `pagina`, in the order the page shows them, with their ids.
inline std::vector<std::pair<std::string, PentagramaEjemplo>> DePagina(int pagina) {
    switch (pagina) {
        case 1:
            return {{"T1a", T1a()}};
        case 2:
            return {{"T2a", T2a()}, {"T2b", T2b()}};
        case 3:
            return {{"T3a", T3a()}, {"T3b", T3b()}};
        case 4:
            return {{"T4a", T4a()}, {"T4b", T4b()}};
        case 5:
            return {{"T5a", T5a()}, {"T5b", T5b()}};
        case 6:
            return {{"T6a", T6a()}, {"T6b", T6b()}};
        case 7:
            return {{"T7a", T7a()}, {"T7b", T7b()}};
        case 8:
            return {{"T8a", T8a()}, {"T8b", T8b()}};
        case 9:
            return {{"T9a", T9a()}, {"T9b", T9b()}};
        case 10:
            return {{"T10a", T10a()}, {"T10b", T10b()}};
        case 11:
            return {{"T11a", T11a()}, {"T11b", T11b()}};
        default:
            return {};
    }
}

}  // namespace scene::ejemplos
