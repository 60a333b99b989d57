/*
 * Exercises the exam history end to end against a real SQLite file in a fresh data directory. The
 * tests put exam state in place, call the static RegistroHistorial as the app would, then read the
 * file back through a separate HistorialExamenes and look at the notices left for the user. The
 * failure tests first spoil, lock or replace the file, or leave a pending file as a killed run
 * would. RegistroHistorial keeps state between calls, so a Reset stands for the start of a new
 * run, and Iniciar and Terminar enclose one. With the background thread switched on, the file is
 * read back only after Terminar.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>
#include <sstream>
#include <string>

#include "HistorialFixture.h"
#include "core/AvisoUsuario.h"
#include "core/Textos.h"
#include "exam/ExamenFixture.h"
#include "history/FechaLocal.h"
#include "history/HistorialExamenes.h"
#include "history/PendientesHistorial.h"
#include "history/RegistroHistorial.h"
#include "platform/Log.h"
#include "support/StubServices.h"
#include "support/TestApp.h"

namespace historial {
namespace {

using historial_prueba::Activar;
using historial_prueba::Avisado;

constexpr std::int64_t kSegundo = FechaLocal::kTicksPorSegundo;
// A fixed time makes dates, durations and the set-aside file's name exact: that name ends in this
// very number.
constexpr std::int64_t kAhora = 639'000'000'000'000'000;

// A data directory and a local clock the test sets.
class Servicios : public testing_support::StubServices {
public:
    // The clock stands still unless a test moves ticks, so two checks in a row carry the same
    // date.
    std::int64_t LocalTimeTicks() override { return ticks; }
    std::int64_t ticks = kAhora;
};

// The app state holds a checked level-3 exam on the short catalogue:
// P5 up answered right, M2 up answered P5 down, P5 down unanswered.
class RegistroHistorialTest : public historial_prueba::ConHistorial<Servicios> {
protected:
    // The services go in before the history is reset, so what follows the reset already sees this
    // test's directory and clock.
    void SetUp() override {
        EstadoLimpio::SetUp();
        servicios_.dataDir = testing_support::FreshDirectory("registro");
        plat::InstallServices(&servicios_);
        plat::Log::SetQuiet(true);
        plat::Log::Clear();
        RegistroHistorial::Reset();
        Activar({0, 3, 4});
        AAValores::nivelActual = 3;
        // Questions and answers pair up by position: the second question asks interval 0 and its
        // answer is {4, false}. An answer of -1 marks a question left unanswered.
        AAValores::intervalosExamen = {{3, 60}, {0, 50}, {4, 70}};
        AAValores::intervalosRespuesta = {{3, true}, {4, false}, {-1, false}};
    }
    // Opens the file anew, so it shows what is really on disk and not what RegistroHistorial holds
    // in memory.
    [[nodiscard]] std::vector<ExamenRegistrado> Guardados() const { return HistorialExamenes(Ruta()).Leer(); }
    // Matches the name's ".damaged-" part without the time after it, so a file set aside at any
    // moment is found.
    [[nodiscard]] std::vector<std::filesystem::path> Apartados() const {
        std::vector<std::filesystem::path> apartados;
        for (const auto& e : std::filesystem::directory_iterator(servicios_.dataDir)) {
            if (e.path().filename().string().find(".damaged-") != std::string::npos) {
                apartados.push_back(e.path());
            }
        }
        return apartados;
    }
};

TEST_F(RegistroHistorialTest, AppendsTheCheckedExamWithItsSettingsAndQuestions) {
    RegistroHistorial::AlGenerarExamen();
    // The exam starts at kAhora and is checked 95 seconds later: the stored date is the time of
    // the check, and the duration is the difference, 95 * kSegundo.
    servicios_.ticks = kAhora + 95 * kSegundo;
    RegistroHistorial::AlComprobarExamen();

    const std::vector<ExamenRegistrado> guardados = Guardados();
    ASSERT_EQ(guardados.size(), 1U);
    const ExamenRegistrado& e = guardados[0];
    EXPECT_EQ(e.fecha, kAhora + 95 * kSegundo);
    EXPECT_EQ(e.duracion, 95 * kSegundo);
    EXPECT_EQ(e.nivel, 3);
    EXPECT_EQ(e.tiempo, 10);
    EXPECT_EQ(e.vecesRepetir, 3);
    // The active intervals come in order of their number, while the questions below keep the order
    // in which they were asked.
    const std::vector<IntervaloRegistrado> activos = {{0, "M2 up"}, {3, "P5 up"}, {4, "P5 down"}};
    EXPECT_EQ(e.intervalosActivos, activos);
    // Each entry is the interval asked, the number paired with it in intervalosExamen, and the
    // interval answered. Right and wrong are not stored apart: they follow from comparing the two
    // intervals.
    const std::vector<PreguntaRegistrada> preguntas = {
        {{3, "P5 up"}, 60, {3, "P5 up"}},
        {{0, "M2 up"}, 50, {4, "P5 down"}},
        {{4, "P5 down"}, 70, {-1, ""}},
    };
    EXPECT_EQ(e.preguntas, preguntas);
    EXPECT_TRUE(AvisoUsuario::Pendientes().empty());
    EXPECT_TRUE(plat::Log::Errors().empty());
}

TEST_F(RegistroHistorialTest, EachCheckIsOneMoreExamAndTheViewsHearOfIt) {
    // Only growth is checked, not the step: views need a version that differs from the one they
    // last drew, and one check may raise it more than once.
    const std::uint64_t antes = RegistroHistorial::Version();
    RegistroHistorial::AlComprobarExamen();
    EXPECT_EQ(RegistroHistorial::Examenes().size(), 1U);
    const std::uint64_t despuesDeUno = RegistroHistorial::Version();
    EXPECT_GT(despuesDeUno, antes);
    // An exam checked without a start time counts no training minutes.
    EXPECT_EQ(RegistroHistorial::Examenes()[0].duracion, 0);
    RegistroHistorial::AlComprobarExamen();
    EXPECT_EQ(RegistroHistorial::Examenes().size(), 2U);
    EXPECT_GT(RegistroHistorial::Version(), despuesDeUno);
    EXPECT_EQ(Guardados().size(), 2U);
}

TEST_F(RegistroHistorialTest, ADamagedHistoryIsSetAsideANewOneStartedAndTheUserTold) {
    const std::string basura(3000, '\x7f');
    // The stream is a temporary that closes at the end of this statement, so all 3000 bytes are on
    // disk before the check opens the file.
    std::ofstream(Ruta(), std::ios::binary) << basura;
    RegistroHistorial::AlComprobarExamen();

    // The clock has not moved, so the suffix is kAhora itself and the whole path can be worked out
    // beforehand.
    const std::filesystem::path apartado = Ruta().string() + ".damaged-" + std::to_string(kAhora);
    ASSERT_TRUE(std::filesystem::exists(apartado));
    std::ifstream in(apartado, std::ios::binary);
    std::ostringstream leido;
    leido << in.rdbuf();
    // Compared inside EXPECT_TRUE so that a failure does not print 3000 unreadable bytes. The old
    // contents must survive the renaming byte for byte.
    EXPECT_TRUE(leido.str() == basura);
    EXPECT_EQ(Guardados().size(), 1U);
    EXPECT_TRUE(Avisado(texto::kHistorialApartado));
}

TEST_F(RegistroHistorialTest, AHistoryThatCannotBeOpenedIsSetAsideToo) {
    // A directory squats where the file should be.
    std::filesystem::create_directories(Ruta() / "x");
    RegistroHistorial::AlComprobarExamen();
    const std::filesystem::path apartado = Ruta().string() + ".damaged-" + std::to_string(kAhora);
    // The directory is moved whole: its child "x" is still inside, so nothing was deleted to make
    // room for the new history.
    EXPECT_TRUE(std::filesystem::is_directory(apartado / "x"));
    EXPECT_EQ(Guardados().size(), 1U);
    EXPECT_TRUE(Avisado(texto::kHistorialApartado));
}

TEST_F(RegistroHistorialTest, AHistoryThatCannotBeMadeNeverHoldsTheExamBack) {
    // The data directory is a file: no history can be made there, nothing is renamed.
    const std::filesystem::path datos = servicios_.dataDir;
    servicios_.dataDir = datos / "un-fichero";
    // With a regular file at this path, everything below it fails to open or be created, the
    // pending file included.
    std::ofstream(servicios_.dataDir) << "x";
    EXPECT_NO_THROW(RegistroHistorial::AlComprobarExamen());
    EXPECT_TRUE(Avisado(texto::kHistorialSinGuardar));
    EXPECT_TRUE(RegistroHistorial::Examenes().empty());
    // The one entry is "un-fichero" itself, so the failed check neither renamed it nor left
    // anything beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(datos), {}), 1);

    // Once it can be written again, the next check goes in.
    std::filesystem::remove(servicios_.dataDir);
    std::filesystem::create_directories(servicios_.dataDir);
    // Drops the first check's notice, so that the empty list below speaks for the second check
    // alone.
    AvisoUsuario::Reset();
    RegistroHistorial::AlComprobarExamen();
    // One exam and not two: the first could be neither written nor noted as pending, and it is not
    // carried over to this check.
    EXPECT_EQ(Guardados().size(), 1U);
    EXPECT_TRUE(AvisoUsuario::Pendientes().empty());
    servicios_.dataDir = datos;
}

TEST_F(RegistroHistorialTest, ABusyHistoryKeepsTheExamAndTakesItWhenFree) {
    { const HistorialExamenes h(Ruta()); }
    sqlite3* otro = nullptr;
    ASSERT_EQ(sqlite3_open(Ruta().c_str(), &otro), SQLITE_OK);
    // The exclusive transaction keeps other connections from writing until the COMMIT. The history
    // was created just above so that there is a proper database to lock, not a missing file.
    ASSERT_EQ(sqlite3_exec(otro, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    RegistroHistorial::AlComprobarExamen();
    EXPECT_TRUE(Avisado(texto::kHistorialOcupado));
    // The two notices differ for the user: busy means the exam is kept for later, the other that
    // it is not saved.
    EXPECT_FALSE(Avisado(texto::kHistorialSinGuardar));
    EXPECT_TRUE(std::filesystem::exists(servicios_.dataDir / PendientesHistorial::kFichero));
    sqlite3_exec(otro, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(otro);
    // The next check takes the kept exam along.
    RegistroHistorial::AlComprobarExamen();
    // The exam kept from the busy check plus the one just checked. Once both are in, the pending
    // file must go, or the next run would find it again.
    EXPECT_EQ(Guardados().size(), 2U);
    EXPECT_FALSE(std::filesystem::exists(servicios_.dataDir / PendientesHistorial::kFichero));
    // A lock is not damage: a busy file must stay under its own name.
    EXPECT_TRUE(Apartados().empty());
}

TEST_F(RegistroHistorialTest, AnExamKeptPendingByAKilledRunIsSettledAgainstTheRecord) {
    // Noted before a record save the kill cut short (mark beyond the record), and
    // noted before a save that went through (mark reached).
    const std::int64_t contadas = RegistroHistorial::PreguntasDelRegistro();
    struct Caso {
        std::int64_t marca;
        std::size_t enHistorial;
    };
    // With the mark at contadas + 3 the record is three questions short, so its save was lost and
    // the exam is dropped: 0 rows. With the mark at contadas the record got there, so the exam is
    // written: 1 row.
    for (const Caso c : {Caso{contadas + 3, 0}, Caso{contadas, 1}}) {
        RegistroHistorial::Reset();
        std::filesystem::remove(Ruta());
        PendientesHistorial::Pendiente p{RegistroHistorial::ExamenActual(kAhora, std::nullopt), c.marca, false};
        // Writes the pending file in the format the class itself uses, as if an earlier run had
        // left it behind.
        std::ofstream(servicios_.dataDir / PendientesHistorial::kFichero) << PendientesHistorial::Texto({p});
        // One whole run with no exam of its own, so whatever ends up in the history came from the
        // pending file.
        RegistroHistorial::Iniciar();
        RegistroHistorial::Terminar();
        EXPECT_EQ(Guardados().size(), c.enHistorial) << c.marca;
        EXPECT_FALSE(std::filesystem::exists(servicios_.dataDir / PendientesHistorial::kFichero));
    }
    // Written into the history just before the kill: not added twice.
    RegistroHistorial::Reset();
    // The history is not removed this time and still holds this same exam from the loop's second
    // case. Settling it again must leave one row.
    PendientesHistorial::Pendiente p{RegistroHistorial::ExamenActual(kAhora, std::nullopt), contadas, true};
    std::ofstream(servicios_.dataDir / PendientesHistorial::kFichero) << PendientesHistorial::Texto({p});
    RegistroHistorial::Iniciar();
    RegistroHistorial::Terminar();
    EXPECT_EQ(Guardados().size(), 1U);
}

TEST_F(RegistroHistorialTest, RowsLeftOutAreToldOnceAndTheRestIsShown) {
    RegistroHistorial::AlComprobarExamen();
    RegistroHistorial::AlComprobarExamen();
    sqlite3* otro = nullptr;
    ASSERT_EQ(sqlite3_open(Ruta().c_str(), &otro), SQLITE_OK);
    // A question row that fits neither exam saved above, slipped in through a connection of its
    // own. Both exams must still be read, with the stray row reported and not taken for damage.
    sqlite3_exec(otro, "INSERT INTO pregunta VALUES (999, 0, 1, 'x', 60, 1, 'x')", nullptr, nullptr, nullptr);
    sqlite3_close(otro);
    EXPECT_EQ(RegistroHistorial::Examenes().size(), 2U);
    EXPECT_TRUE(Avisado(texto::kHistorialFilasOmitidas));
    // Clears the first notice, so a second one would show up after the next read, which meets the
    // same row again.
    AvisoUsuario::Reset();
    EXPECT_EQ(RegistroHistorial::Examenes().size(), 2U);
    EXPECT_FALSE(Avisado(texto::kHistorialFilasOmitidas));
}

TEST_F(RegistroHistorialTest, AFifoInPlaceOfTheHistoryNeverHoldsTheCheck) {
    ASSERT_EQ(::mkfifo(Ruta().c_str(), 0600), 0);
    // Opening a FIFO to read waits until somebody opens it to write, so the check runs on another
    // thread and a hang becomes a failure after five seconds.
    auto hecho = std::async(std::launch::async, [] { RegistroHistorial::AlComprobarExamen(); });
    if (hecho.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
        // Unblock the open so the test can end.
        const int fd = ::open(Ruta().c_str(), O_WRONLY | O_NONBLOCK);
        ::close(fd);
        // FAIL returns from the test, and the future of std::async waits for its thread when
        // destroyed. Had the reader not been released above, that wait would never end.
        FAIL() << "the check waited on a FIFO";
    }
    // Brings any exception thrown by the check over to this thread.
    hecho.get();
    EXPECT_EQ(Guardados().size(), 1U);
    EXPECT_TRUE(Avisado(texto::kHistorialApartado));
}

// The window's way: checks and reads handed to the history's thread while frames
// go on; the end of the run waits for every write.
TEST_F(RegistroHistorialTest, WithItsOwnThreadEveryCheckIsWrittenByTheEnd) {
    // Switched before Reset and Iniciar, so that the run about to start is the one that uses the
    // thread.
    RegistroHistorial::EnSegundoPlano(true);
    RegistroHistorial::Reset();
    RegistroHistorial::Iniciar();
    std::size_t leidas = 0;
    for (int k = 0; k < 12; ++k) {
        // Gives each of the twelve exams a date of its own.
        servicios_.ticks += kSegundo;
        RegistroHistorial::AlGuardarExamen();
        RegistroHistorial::AlComprobarExamen();
        RegistroHistorial::Leer([&leidas](const std::vector<ExamenRegistrado>& e) { leidas = e.size(); });
        RegistroHistorial::Aplicar();
    }
    // Must come before the file is read back: until it returns, checks may still be waiting to be
    // written.
    RegistroHistorial::Terminar();
    RegistroHistorial::EnSegundoPlano(false);
    EXPECT_EQ(Guardados().size(), 12U);
    // How far the reads had got depends on the threads' timing, so only an upper limit can be
    // checked.
    EXPECT_LE(leidas, 12U);
    EXPECT_FALSE(std::filesystem::exists(servicios_.dataDir / PendientesHistorial::kFichero));
}

TEST_F(RegistroHistorialTest, ALaterVersionsHistoryIsReadNeverRenamedAndTheUserTold) {
    historial_prueba::GuardarHistorial(Ruta(), {historial_prueba::Examen(kAhora, {{0, 0}})});
    sqlite3* otro = nullptr;
    ASSERT_EQ(sqlite3_open(Ruta().c_str(), &otro), SQLITE_OK);
    // SQLite keeps user_version in the file's header for the application's use. Raising it makes a
    // sound history look as if a newer program had written it.
    sqlite3_exec(otro, "PRAGMA user_version = 7", nullptr, nullptr, nullptr);
    sqlite3_close(otro);
    RegistroHistorial::AlComprobarExamen();
    EXPECT_TRUE(Avisado(texto::kHistorialVersionPosterior));
    EXPECT_TRUE(Apartados().empty());
    // Still the one exam saved at the start: it is read, but the new check is not added to a file
    // of a later version.
    EXPECT_EQ(RegistroHistorial::Examenes().size(), 1U);
}

// Root writes any file: the check runs as another user, for whom the history can
// be read but not written.
TEST_F(RegistroHistorialTest, AHistoryThatCanBeReadButNotWrittenIsKeptReadAndTheUserTold) {
    historial_prueba::GuardarHistorial(Ruta(), {historial_prueba::Examen(kAhora, {{0, 0}})});
    std::filesystem::permissions(Ruta(), std::filesystem::perms::owner_read | std::filesystem::perms::group_read |
                                             std::filesystem::perms::others_read);
    // The directory stays open to everyone, so a rename would succeed. Finding nothing set aside
    // then shows that the file was left alone, not that moving it was refused.
    std::filesystem::permissions(servicios_.dataDir, std::filesystem::perms::all);
    const bool root = ::geteuid() == 0;
    // Without root no second process is needed: hijo is 0 and the branch below runs in the test
    // itself.
    const pid_t hijo = root ? ::fork() : 0;
    ASSERT_GE(hijo, 0);
    if (hijo == 0) {
        // The group goes first, because after giving up root the process could no longer change
        // it. Exit code 99 lies outside the 0 to 15 that the fault bits below can give.
        if (root && (::setgid(65534) != 0 || ::setuid(65534) != 0)) {
            std::_Exit(99);
        }
        RegistroHistorial::Reset();
        RegistroHistorial::AlComprobarExamen();
        // Failed expectations in a forked child do not reach the parent, so each fault sets its
        // own bit in the exit code: not told and renamed together give 1 + 8 = 9.
        int fallos = 0;
        fallos |= Avisado(texto::kHistorialSoloLectura) ? 0 : 1;
        fallos |= Avisado(texto::kHistorialApartado) ? 2 : 0;
        fallos |= RegistroHistorial::Examenes().size() == 1 ? 0 : 4;
        fallos |= Apartados().empty() ? 0 : 8;
        RegistroHistorial::Reset();
        if (root) {
            // Leaves without running exit handlers or static destructors, which belong to the
            // parent's test run.
            std::_Exit(fallos);
        }
        EXPECT_EQ(fallos, 0);
        return;
    }
    int estado = 0;
    ASSERT_EQ(::waitpid(hijo, &estado, 0), hijo);
    // The exit code means something only if the child ended by itself and was not killed by a
    // signal.
    ASSERT_TRUE(WIFEXITED(estado));
    EXPECT_EQ(WEXITSTATUS(estado), 0) << "1: not told, 2: set aside, 4: not read, 8: renamed";
    EXPECT_EQ(Guardados().size(), 1U);
}

// A drill session is kept as a checked exam is: through the pending file (a busy
// history takes it later), marked as a drill there, and handed over at the end of
// the run by what holds it, before the history's thread stops.
TEST_F(RegistroHistorialTest, ADrillSessionSurvivesABusyHistoryAndTheEndOfTheRun) {
    ExamenRegistrado practica = RegistroHistorial::ExamenActual(kAhora, std::nullopt);
    practica.nivel = 0;
    // The pending file's text keeps the mark; the last exam noted is the one confirmed.
    PendientesHistorial notas;
    notas.Cargar(servicios_.dataDir / "notas.pending");
    notas.Anotar(RegistroHistorial::ExamenActual(kAhora, std::nullopt), 7);
    ExamenRegistrado marcada = practica;
    marcada.practica = true;
    notas.AnotarConfirmado(marcada);
    // Confirms the exam noted with mark 7 although a drill was noted after it. Both then come out,
    // in the order they were noted.
    notas.Confirmar();
    const std::vector<PendientesHistorial::Pendiente> confirmados = notas.Confirmados();
    ASSERT_EQ(confirmados.size(), 2U);
    EXPECT_FALSE(confirmados[0].examen.practica);
    EXPECT_TRUE(confirmados[1].examen.practica);
    // A round trip through the file's text: comparing whole exams also shows that the drill mark
    // is kept.
    const auto leidos = PendientesHistorial::DeTexto(PendientesHistorial::Texto(confirmados));
    ASSERT_TRUE(leidos.has_value());
    ASSERT_EQ(leidos->size(), 2U);
    EXPECT_EQ((*leidos)[0].examen, confirmados[0].examen);
    EXPECT_EQ((*leidos)[1].examen, confirmados[1].examen);

    // Busy: kept in the pending file, written once the history is free.
    { const HistorialExamenes h(Ruta()); }
    sqlite3* otro = nullptr;
    ASSERT_EQ(sqlite3_open(Ruta().c_str(), &otro), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(otro, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    // Passed with its practica flag unset, yet read back below with it set: the marking is done by
    // AnadirPractica, not by the caller.
    RegistroHistorial::AnadirPractica(practica);
    sqlite3_exec(otro, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(otro);
    EXPECT_TRUE(std::filesystem::exists(servicios_.dataDir / PendientesHistorial::kFichero));
    // Plays the next run: the state in memory is dropped, so the drill can only come from the
    // pending file.
    RegistroHistorial::Reset();
    RegistroHistorial::Iniciar();
    RegistroHistorial::Terminar();
    std::vector<ExamenRegistrado> guardados = Guardados();
    ASSERT_EQ(guardados.size(), 1U);
    EXPECT_TRUE(guardados[0].practica);
    EXPECT_FALSE(std::filesystem::exists(servicios_.dataDir / PendientesHistorial::kFichero));

    // The end of a run with the history's own thread: what is handed over there is written.
    RegistroHistorial::EnSegundoPlano(true);
    RegistroHistorial::Reset();
    RegistroHistorial::Iniciar();
    int llamadas = 0;
    // The callback hands over one more drill while Terminar is under way, so it must run while the
    // thread still takes work. The id returned is needed to withdraw it.
    const std::size_t id = RegistroHistorial::AntesDeTerminar([&] {
        ++llamadas;
        ExamenRegistrado otra = practica;
        // One second later than the first drill, which tells the two apart in the history.
        otra.fecha += kSegundo;
        RegistroHistorial::AnadirPractica(otra);
    });
    RegistroHistorial::Terminar();
    // The callback refers to locals of this test, so it must be withdrawn before they go. The
    // second run below shows that it is not called again: llamadas stays at 1.
    RegistroHistorial::RetirarAntesDeTerminar(id);
    RegistroHistorial::Iniciar();
    RegistroHistorial::Terminar();
    RegistroHistorial::EnSegundoPlano(false);
    EXPECT_EQ(llamadas, 1);
    guardados = Guardados();
    ASSERT_EQ(guardados.size(), 2U);
    EXPECT_TRUE(guardados[1].practica);
    EXPECT_EQ(guardados[1].fecha, kAhora + kSegundo);
}

}  // namespace
}  // namespace historial
