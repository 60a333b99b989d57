// The exam history: appending a checked exam happens inside the check's tap, and
// the progress page reads the whole history when it is shown.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "history/EstadisticasHistorial.h"
#include "history/HistorialExamenes.h"

namespace {

std::filesystem::path BenchFile(const char* name) {
    const auto dir = std::filesystem::temp_directory_path() / "cantrelo-bench-history";
    std::filesystem::create_directories(dir);
    auto file = dir / name;
    for (const char* sufijo : {"", "-wal", "-shm"}) {
        std::filesystem::remove(file.string() + sufijo);
    }
    return file;
}

// A level-40 exam over six intervals, half of it answered wrong.
historial::ExamenRegistrado Examen40(std::int64_t fecha) {
    // Appended, not "I" + to_string(): GCC 12 at -O3 warns falsely on that (restrict).
    const auto id = [](std::int32_t i) { return std::string("I").append(std::to_string(i)); };
    historial::ExamenRegistrado e;
    e.fecha = fecha;
    e.duracion = 6'000'000'000;
    e.nivel = 40;
    e.tiempo = 10;
    e.vecesRepetir = 3;
    for (std::int32_t i = 0; i < 6; ++i) {
        e.intervalosActivos.push_back({i, id(i)});
    }
    for (std::int32_t q = 0; q < 40; ++q) {
        const std::int32_t asked = q % 6;
        const std::int32_t given = q % 2 == 0 ? asked : (asked + 1) % 6;
        e.preguntas.push_back({{asked, id(asked)}, 40 + q, {given, id(given)}});
    }
    return e;
}

void BM_AppendLevel40Exam(benchmark::State& state) {
    historial::HistorialExamenes historial(BenchFile("append.db"));
    std::int64_t fecha = 639'000'000'000'000'000;
    for (auto _ : state) {
        historial.Anadir(Examen40(fecha));
        fecha += 600'000'000;
    }
}
BENCHMARK(BM_AppendLevel40Exam)->Unit(benchmark::kMillisecond);

// A year of daily training: 365 level-40 exams, read and summed as the page does.
void BM_ReadAndSumAYear(benchmark::State& state) {
    const auto file = BenchFile("year.db");
    {
        historial::HistorialExamenes historial(file);
        for (int d = 0; d < 365; ++d) {
            historial.Anadir(Examen40(639'000'000'000'000'000 + d * 864'000'000'000LL));
        }
    }
    const historial::HistorialExamenes historial(file);
    for (auto _ : state) {
        const auto examenes = historial.Leer();
        benchmark::DoNotOptimize(historial::Confusiones(examenes, 3));
        benchmark::DoNotOptimize(historial::IntervalosDebiles(examenes, 2, 6));
    }
}
BENCHMARK(BM_ReadAndSumAYear)->Unit(benchmark::kMillisecond);

}  // namespace
