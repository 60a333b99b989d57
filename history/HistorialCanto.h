#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "history/CantoRegistrado.h"

namespace historial {

class BaseDatos;

// The sung questions in the history's database: a table of their own ("canto"),
// made when the first one is written (CREATE TABLE IF NOT EXISTS), so the exam's
// tables and the schema version stay as they were and an older app reads its exams
// as before. Values reach SQL only as bound parameters. Called on the history's
// thread only.
class HistorialCanto {
public:
    // Appends these in one transaction: all of them or none. Throws ErrorHistorial.
    static void Anadir(const BaseDatos& db, const std::vector<CantoRegistrado>& cantos);

    // What a read gives: the rows that read whole, oldest first, and how many were
    // left out because no sung question of this app could have written them.
    struct Lectura {
        std::vector<CantoRegistrado> cantos;
        std::size_t omitidas = 0;
    };
    // Nothing (no table yet) reads as no sung question.
    [[nodiscard]] static Lectura Leer(const BaseDatos& db);

    // Per interval and direction: how often it was sung, how often right, and the
    // average cents sharp (+) or flat (-).
    struct Suma {
        std::int32_t semitonos = 0;
        std::string id;  // its label ("M3 ↑")
        std::int64_t veces = 0;
        std::int64_t bien = 0;
        double desvioMedio = 0;

        bool operator==(const Suma&) const = default;
    };
    // Summed in SQL, rising before falling, smaller intervals first; rows a read
    // leaves out are left out here too.
    [[nodiscard]] static std::vector<Suma> Sumar(const BaseDatos& db);

private:
    static bool HayTabla(const BaseDatos& db);
};

}  // namespace historial
