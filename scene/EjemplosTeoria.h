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
    return {0, 237.3F, {676.0F}, 984.0F, false, texto::kPieT1a};
}
// Contar las notas: Do Re Mi Fa Sol, quinta
inline PentagramaEjemplo T2a() {
    return {1, 204.8F, {789.8F}, 984.0F, false, texto::kPieT2a};
}
// Terceras: Do–Mi, Do–Mi♭, Do♯–Mi
inline PentagramaEjemplo T2b() {
    return {2, 237.3F, {383.6F, 676.0F}, 984.0F, false, texto::kPieT2b};
}
// Segunda menor Do–Re♭, melódica y armónica
inline PentagramaEjemplo T3a() {
    return {3, 237.3F, {676.0F}, 984.0F, false, texto::kPieT3a};
}
// Tercera mayor Do–Mi, melódica y armónica
inline PentagramaEjemplo T3b() {
    return {4, 237.3F, {676.0F}, 984.0F, false, texto::kPieT3b};
}
// Cuarta justa Do–Fa melódica, quinta justa Do–Sol armónica
inline PentagramaEjemplo T4a() {
    return {5, 237.3F, {676.0F}, 984.0F, false, texto::kPieT4a};
}
// Tritono: cuarta aumentada Fa–Si, quinta disminuida Fa–Do♭
inline PentagramaEjemplo T4b() {
    return {6, 318.6F, {529.8F}, 984.0F, false, texto::kPieT4b};
}
// Sexta menor Mi–Do melódica, sexta mayor Do–La armónica
inline PentagramaEjemplo T5a() {
    return {7, 237.3F, {676.0F}, 984.0F, false, texto::kPieT5a};
}
// Séptima menor Re–Do melódica, séptima mayor Do–Si armónica
inline PentagramaEjemplo T5b() {
    return {8, 237.3F, {676.0F}, 984.0F, false, texto::kPieT5b};
}
// Octava Do–Do, melódica y armónica
inline PentagramaEjemplo T6a() {
    return {9, 237.3F, {676.0F}, 984.0F, false, texto::kPieT6a};
}
// Octavas Mi–Mi y La–La
inline PentagramaEjemplo T6b() {
    return {10, 318.6F, {529.8F}, 984.0F, false, texto::kPieT6b};
}
// Quintas: justa Re–La, aumentada Re–La♯, disminuida Re–La♭
inline PentagramaEjemplo T7a() {
    return {11, 237.3F, {383.6F, 676.0F}, 984.0F, false, texto::kPieT7a};
}
// Tercera menor Mi–Sol, tercera mayor Mi–Sol♯
inline PentagramaEjemplo T7b() {
    return {12, 318.6F, {529.8F}, 984.0F, false, texto::kPieT7b};
}
// Inversión: tercera mayor Do–Mi, sexta menor Mi–Do
inline PentagramaEjemplo T8a() {
    return {13, 318.6F, {529.8F}, 984.0F, false, texto::kPieT8a};
}
// Inversión: cuarta justa Sol–Do, quinta justa Do–Sol
inline PentagramaEjemplo T8b() {
    return {14, 318.6F, {529.8F}, 984.0F, false, texto::kPieT8b};
}
// Tercera mayor Do–Mi y décima mayor Do–Mi
inline PentagramaEjemplo T9a() {
    return {15, 318.6F, {529.8F}, 984.0F, false, texto::kPieT9a};
}
// Compuestos: novena menor Do–Re♭, undécima justa Do–Fa, duodécima justa Do–Sol
inline PentagramaEjemplo T9b() {
    return {16, 237.3F, {383.6F, 676.0F}, 984.0F, false, texto::kPieT9b};
}
// Quinta justa ascendente Do–Sol, descendente La–Re
inline PentagramaEjemplo T10a() {
    return {17, 237.3F, {529.8F}, 984.0F, false, texto::kPieT10a};
}
// Armónicos: quinta justa Do–Sol, tercera menor La–Do
inline PentagramaEjemplo T10b() {
    return {18, 318.6F, {529.8F}, 984.0F, false, texto::kPieT10b};
}
// Consonancias: octava, quinta, tercera mayor, sexta mayor
inline PentagramaEjemplo T11a() {
    return {19, 237.3F, {334.8F, 529.8F, 724.8F}, 984.0F, false, texto::kPieT11a};
}
// Disonancias: séptima menor, séptima mayor, cuarta aumentada
inline PentagramaEjemplo T11b() {
    return {20, 237.3F, {383.6F, 676.0F}, 984.0F, false, texto::kPieT11b};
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
