// The exam history: appending a checked exam and the sums of the progress page and
// the practise button, all done on the history's own thread.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>

#include "history/EstadisticasHistorial.h"
#include "history/HistorialExamenes.h"
#include "history/ResumenHistorial.h"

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

namespace {

// Resident memory now, in MB.
double ResidentMb() {
    std::FILE* f = std::fopen("/proc/self/statm", "r");
    long paginas = 0;
    long residentes = 0;
    if (f != nullptr) {
        if (std::fscanf(f, "%ld %ld", &paginas, &residentes) != 2) {
            residentes = 0;
        }
        std::fclose(f);
    }
    return static_cast<double>(residentes) * 4096.0 / (1024.0 * 1024.0);
}

// Ten years of training: 10^5 level-10 exams, one every 53 minutes, made in SQL at once.
std::filesystem::path CienMil() {
    const auto file = BenchFile("1e5.db");
    { const historial::HistorialExamenes nuevo(file); }
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    sqlite3_exec(db,
                 "BEGIN;"
                 "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 100000) "
                 "INSERT INTO examen SELECT i, 636000000000000000 + i * 32000000000, 3000000000, 10, 10, 3 FROM n;"
                 "WITH RECURSIVE q(p) AS (SELECT 0 UNION ALL SELECT p + 1 FROM q WHERE p < 5) "
                 "INSERT INTO intervalo_activo SELECT id, p, p, 'I' || p FROM examen, q;"
                 "WITH RECURSIVE q(p) AS (SELECT 0 UNION ALL SELECT p + 1 FROM q WHERE p < 9) "
                 "INSERT INTO pregunta SELECT id, p, p % 6, 'I' || (p % 6), 60 + p, "
                 "CASE WHEN (id + p) % 3 = 0 THEN (p + 1) % 6 ELSE p % 6 END, 'I' || (p % 6) FROM examen, q;"
                 "COMMIT;",
                 nullptr, nullptr, nullptr);
    sqlite3_close(db);
    return file;
}

// Ten years of daily training, 10^5 exams (10^6 questions), on the history's thread
// (the frame thread waits for none of it). Each figure is one request once the
// history is open and its all-time pairs counted (both done at start): the page's
// sums, the practise button's sums, and reading every exam as the page did before
// its sums moved into SQL. rss_more_MB: resident memory the request added.
template <typename Trabajo>
void EnCienMil(benchmark::State& state, Trabajo trabajo) {
    const auto file = CienMil();
    const historial::HistorialExamenes historial(file);
    const auto pares = historial::ResumenHistorial::Pares::Contar(historial.Base());
    const std::int64_t hoy = 636000000000000000 + 100000LL * 32000000000;
    double masMb = 0;
    for (auto _ : state) {
        const double antes = ResidentMb();
        trabajo(historial, pares, hoy);
        masMb = std::max(masMb, ResidentMb() - antes);
    }
    state.counters["rss_more_MB"] = masMb;
}

using Pares = historial::ResumenHistorial::Pares;

void BM_ProgressPage1e5(benchmark::State& state) {
    EnCienMil(state, [](const historial::HistorialExamenes& h, const Pares& pares, std::int64_t hoy) {
        benchmark::DoNotOptimize(historial::ResumenHistorial::Calcular(h.Base(), hoy, 6, 14, pares));
    });
}
BENCHMARK(BM_ProgressPage1e5)->Unit(benchmark::kMillisecond);

void BM_PractiseWhatYouMiss1e5(benchmark::State& state) {
    EnCienMil(state, [](const historial::HistorialExamenes& h, const Pares& pares, std::int64_t hoy) {
        const auto r = historial::ResumenHistorial::Calcular(h.Base(), hoy, 0, 0, pares);
        benchmark::DoNotOptimize(historial::IntervalosDebiles(r.porIntervalo, 2, 6));
    });
}
BENCHMARK(BM_PractiseWhatYouMiss1e5)->Unit(benchmark::kMillisecond);

// Once a run, on the history's thread at start.
void BM_CountPairsAtStart1e5(benchmark::State& state) {
    EnCienMil(state, [](const historial::HistorialExamenes& h, const Pares& /*pares*/, std::int64_t /*hoy*/) {
        benchmark::DoNotOptimize(Pares::Contar(h.Base()));
    });
}
BENCHMARK(BM_CountPairsAtStart1e5)->Unit(benchmark::kMillisecond);

void BM_ReadEveryExam1e5(benchmark::State& state) {
    EnCienMil(state, [](const historial::HistorialExamenes& h, const Pares& /*pares*/, std::int64_t hoy) {
        const auto lectura = h.LeerTodo();
        benchmark::DoNotOptimize(historial::ActividadPorDia(lectura.examenes, hoy, 14));
        benchmark::DoNotOptimize(historial::Confusiones(lectura.examenes, 3));
    });
}
BENCHMARK(BM_ReadEveryExam1e5)->Unit(benchmark::kMillisecond)->Iterations(2);

// Opening the history (with its integrity check, on the history's thread at start)
// and counting the rows a read would leave out (once a run).
void BM_OpenAndCount1e5(benchmark::State& state) {
    const auto file = CienMil();
    for (auto _ : state) {
        const historial::HistorialExamenes historial(file);
        benchmark::DoNotOptimize(historial.Omitidas());
    }
}
BENCHMARK(BM_OpenAndCount1e5)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
