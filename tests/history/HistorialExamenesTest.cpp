/*
 * Tests the SQLite store of exams on real files: exams read back equal, an older file is migrated,
 * a damaged one is moved aside and unreadable rows are skipped and counted. Most tests write
 * through HistorialExamenes and then inspect or alter the same file over a separate connection,
 * which sees only what was committed. A database may have -wal and -shm files beside it, so
 * whatever replaces, cuts or moves it has to deal with those as well. One test holds the sums made
 * in SQL against those made from the exams in memory.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>

#include "HistorialFixture.h"
#include "history/ErrorHistorial.h"
#include "history/EstadisticasHistorial.h"
#include "history/HistorialExamenes.h"
#include "history/ResumenHistorial.h"
#include "support/TestApp.h"

namespace historial {
namespace {

using historial_prueba::Dia;
using historial_prueba::Examen;
using historial_prueba::GuardarHistorial;

// A directory of its own, removed afterwards.
class HistorialExamenesTest : public ::testing::Test {
protected:
    void SetUp() override { dir_ = testing_support::FreshDirectory("historial"); }
    void TearDown() override {
        // With an error code a failed removal does not throw, so cleaning up cannot turn a passed
        // test into a failed one.
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    [[nodiscard]] std::filesystem::path Ruta() const { return dir_ / "cantrelo-historial.db"; }
    void Escribir(const std::filesystem::path& ruta, const std::string& bytes) const {
        // The temporary stream is flushed and closed at the end of the statement, so the bytes are
        // there for the next reader.
        std::ofstream(ruta, std::ios::binary) << bytes;
    }
    // Returns the raw bytes, for comparing a file before and after. A missing file reads as an
    // empty string, the same as an empty one.
    [[nodiscard]] static std::string Leer(const std::filesystem::path& ruta) {
        std::ifstream in(ruta, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }
    // Runs SQL on its own connection, as another program would; returns the first column of the last row.
    [[nodiscard]] std::string Sql(const std::filesystem::path& ruta, const std::string& sql) const {
        sqlite3* db = nullptr;
        // EXPECT and not ASSERT, here and below: ASSERT returns without a value, which a function
        // returning a string cannot do, and the clean-up at the end has to run.
        EXPECT_EQ(sqlite3_open(ruta.c_str(), &db), SQLITE_OK);
        std::string resultado;
        char* error = nullptr;
        // SQLite calls the lambda once for each row of each statement in the text, and every call
        // overwrites the result, which is why the last row wins. It captures nothing, so that it
        // converts to a C function pointer; the string comes in through the void pointer. A NULL
        // column becomes an empty string.
        const int rc = sqlite3_exec(
            db, sql.c_str(),
            [](void* r, int, char** valores, char**) {
                *static_cast<std::string*>(r) = valores[0] != nullptr ? valores[0] : "";
                // Any other value would make sqlite3_exec stop with SQLITE_ABORT.
                return 0;
            },
            &resultado, &error);
        EXPECT_EQ(rc, SQLITE_OK) << (error != nullptr ? error : "");
        // Freed only after the message above has been built from it; sqlite3_free accepts the null
        // pointer left when nothing failed.
        sqlite3_free(error);
        sqlite3_close(db);
        return resultado;
    }
    // Recognises files set aside by the mark in their names. A -wal or -shm file moved along with
    // its history carries the mark too and would be listed as well.
    [[nodiscard]] std::vector<std::filesystem::path> Apartados() const {
        std::vector<std::filesystem::path> apartados;
        for (const auto& entry : std::filesystem::directory_iterator(dir_)) {
            if (entry.path().filename().string().find(".damaged-") != std::string::npos) {
                apartados.push_back(entry.path());
            }
        }
        return apartados;
    }

    std::filesystem::path dir_;
};

TEST_F(HistorialExamenesTest, ExamsComeBackAsAppendedOldestFirst) {
    // The later exam is appended first, so reading them back in order shows that they are sorted
    // by date and not by insertion. The label with quotes, an apostrophe and a comma has to
    // survive unchanged.
    ExamenRegistrado primero = Examen(Dia(3), {{0, 0}, {2, 1}, {1, -1}}, 1234);
    primero.intervalosActivos = {{0, "m2 \u2191"}, {2, "it's \"P5\", up"}};
    const ExamenRegistrado segundo = Examen(Dia(1), {{1, 1}});
    {
        HistorialExamenes historial(Ruta());
        historial.Anadir(primero);
        historial.Anadir(segundo);
    }
    // Opened anew so that the exams come from the file and not from anything the first object
    // still held.
    const HistorialExamenes otraVez(Ruta());
    const std::vector<ExamenRegistrado> leidos = otraVez.Leer();
    ASSERT_EQ(leidos.size(), 2U);
    EXPECT_EQ(leidos[0], segundo);
    EXPECT_EQ(leidos[1], primero);
}

TEST_F(HistorialExamenesTest, NewHistoryIsVersionedAndWritesAheadOfItsLog) {
    { const HistorialExamenes historial(Ruta()); }
    // Both settings are stored in the database file itself, so a separate connection sees them
    // after the history is closed.
    EXPECT_EQ(Sql(Ruta(), "PRAGMA user_version"), std::to_string(HistorialExamenes::kVersionEsquema));
    EXPECT_EQ(Sql(Ruta(), "PRAGMA journal_mode"), "wal");
}

// The tables as version 1 wrote them, before drills were marked, with one exam.
constexpr const char* kVersion1 = R"sql(
CREATE TABLE examen (id INTEGER PRIMARY KEY, fecha INTEGER NOT NULL, duracion INTEGER NOT NULL,
  nivel INTEGER NOT NULL, tiempo INTEGER NOT NULL, veces_repetir INTEGER NOT NULL);
CREATE TABLE intervalo_activo (examen INTEGER NOT NULL REFERENCES examen (id) ON DELETE CASCADE,
  posicion INTEGER NOT NULL, intervalo INTEGER NOT NULL, id_intervalo TEXT NOT NULL, PRIMARY KEY (examen, posicion));
CREATE TABLE pregunta (examen INTEGER NOT NULL REFERENCES examen (id) ON DELETE CASCADE,
  posicion INTEGER NOT NULL, intervalo INTEGER NOT NULL, id_intervalo TEXT NOT NULL, midi_primera INTEGER NOT NULL,
  respuesta INTEGER NOT NULL, id_respuesta TEXT NOT NULL, PRIMARY KEY (examen, posicion));
CREATE INDEX examen_fecha ON examen (fecha);
INSERT INTO examen (id, fecha, duracion, nivel, tiempo, veces_repetir) VALUES (1, 638765000000000000, 0, 1, 10, 3);
INSERT INTO pregunta VALUES (1, 0, 6, 'm3 ↑', 60, 9, 'M3 ↑');
PRAGMA user_version = 1;
)sql";

TEST_F(HistorialExamenesTest, AVersion1HistoryIsMigratedAndItsExamsStayExams) {
    (void)Sql(Ruta(), kVersion1);
    {
        // Read only, it is read as it is and left at version 1.
        const HistorialExamenes soloLeer(Ruta(), true);
        const std::vector<ExamenRegistrado> leidos = soloLeer.Leer();
        ASSERT_EQ(leidos.size(), 1U);
        // Version 1 has no column for drills, so its exams read as ordinary ones.
        EXPECT_FALSE(leidos[0].practica);
        EXPECT_EQ(leidos[0].preguntas.at(0).respondido.id, "M3 \u2191");
    }
    // Opening for reading must not migrate; the number would be 2 otherwise.
    EXPECT_EQ(Sql(Ruta(), "PRAGMA user_version"), "1");

    ExamenRegistrado practica = Examen(Dia(2), {{6, 6}, {9, 6}});
    practica.practica = true;
    {
        HistorialExamenes historial(Ruta());
        // Opening for writing is what migrates, before the first exam is appended.
        EXPECT_EQ(historial.Acceso(), HistorialExamenes::Modo::Escritura);
        historial.Anadir(practica);
    }
    EXPECT_EQ(Sql(Ruta(), "PRAGMA user_version"), "2");
    // The migrated exam got 0 in the new column, the drill appended after it 1.
    EXPECT_EQ(Sql(Ruta(), "SELECT group_concat(practica) FROM examen ORDER BY id"), "0,1");
    const std::vector<ExamenRegistrado> leidos = HistorialExamenes(Ruta(), true).Leer();
    ASSERT_EQ(leidos.size(), 2U);
    EXPECT_FALSE(leidos[0].practica);
    EXPECT_EQ(leidos[0].preguntas.size(), 1U);
    EXPECT_EQ(leidos[1], practica);
}

TEST_F(HistorialExamenesTest, OnlyAOneMarksADrill) {
    {
        HistorialExamenes historial(Ruta());
        historial.Anadir(Examen(Dia(0), {{0, 0}}));
        historial.Anadir(Examen(Dia(1), {{0, 0}}));
    }
    (void)Sql(Ruta(), "UPDATE examen SET practica = 1 WHERE id = 1; UPDATE examen SET practica = 7 WHERE id = 2");
    // The column is compared with 1 and not merely tested for being non-zero, so the 7 leaves the
    // second exam an ordinary one.
    const std::vector<ExamenRegistrado> leidos = HistorialExamenes(Ruta()).Leer();
    ASSERT_EQ(leidos.size(), 2U);
    EXPECT_TRUE(leidos[0].practica);
    EXPECT_FALSE(leidos[1].practica);
}

TEST_F(HistorialExamenesTest, OneExamIsWrittenWholeOrNotAtAll) {
    HistorialExamenes historial(Ruta());
    historial.Anadir(Examen(Dia(0), {{0, 0}}));
    // Another program makes the third question of the next exam fail to insert.
    (void)Sql(Ruta(),
              "CREATE TRIGGER falla BEFORE INSERT ON pregunta WHEN NEW.posicion = 2 "
              "BEGIN SELECT RAISE(ABORT, 'no'); END");
    // Position 2 is the third question, so the insert fails partway through the exam. RAISE(ABORT)
    // undoes only the failing statement and leaves the transaction open, so the rows already
    // written disappear only if the whole transaction is rolled back.
    EXPECT_THROW(historial.Anadir(Examen(Dia(1), {{0, 0}, {1, 1}, {2, 2}})), ErrorHistorial);
    EXPECT_EQ(historial.Leer().size(), 1U);
    // Counted over a separate connection: one question and three active intervals, all of the
    // first exam. Any row left from the failed one would raise a count, even where Leer did not
    // show it.
    EXPECT_EQ(Sql(Ruta(), "SELECT count(*) FROM pregunta"), "1");
    EXPECT_EQ(Sql(Ruta(), "SELECT count(*) FROM intervalo_activo"), "3");
    // The history stays usable afterwards.
    historial.Anadir(Examen(Dia(2), {{0, 1}}));
    // The trigger is still there, but an exam with a single question has only position 0 and
    // passes it.
    EXPECT_EQ(historial.Leer().size(), 2U);
}

TEST_F(HistorialExamenesTest, TextIsStoredAsGivenNeverAsSql) {
    ExamenRegistrado examen = Examen(Dia(0), {{0, 0}});
    // Pasted into a statement, the quote would end the literal and the rest would run as SQL.
    // Reading the label back unchanged shows that it travels as a value.
    examen.preguntas[0].preguntado.id = "x'); DROP TABLE examen; --";
    HistorialExamenes historial(Ruta());
    historial.Anadir(examen);
    EXPECT_EQ(historial.Leer().at(0).preguntas.at(0).preguntado.id, examen.preguntas[0].preguntado.id);
}

struct CasoDanado {
    // Becomes part of the test's name, where googletest allows no spaces and no duplicates.
    const char* nombre;
    // Makes the file at the path unusable as a history.
    void (*preparar)(const std::filesystem::path& ruta);
};

void Basura(const std::filesystem::path& ruta) {
    // These bytes lack the header every SQLite file starts with, so the file is no database at
    // all.
    std::ofstream(ruta, std::ios::binary) << std::string(4096, '\x5a');
}
void Truncado(const std::filesystem::path& ruta) {
    {
        HistorialExamenes historial(ruta);
        // 40 exams of 5 questions make 200 question rows, enough for the file to span several
        // pages, so the cut takes stored data away.
        for (int i = 0; i < 40; ++i) {
            historial.Anadir(Examen(Dia(i), {{0, 0}, {1, 2}, {2, 2}, {1, 1}, {0, 2}}));
        }
    }
    // Checkpointed into the main file, then cut in the middle of a page.
    std::filesystem::remove(std::filesystem::path(ruta.string() + "-wal"));
    // Closing the last connection normally removes both files already; remove then just returns
    // false. A log left behind could supply pages that the cut is meant to destroy.
    std::filesystem::remove(std::filesystem::path(ruta.string() + "-shm"));
    // The size is a whole number of pages, so its half falls on the end or the middle of one. The
    // extra 100 bytes keep the cut off a page boundary in both cases.
    std::filesystem::resize_file(ruta, std::filesystem::file_size(ruta) / 2 + 100);
}
// A sound database with a table that is not ours: it has to be refused for what it contains, not
// for its format.
void OtroPrograma(const std::filesystem::path& ruta) {
    sqlite3* db = nullptr;
    sqlite3_open(ruta.c_str(), &db);
    sqlite3_exec(db, "CREATE TABLE notas (texto TEXT)", nullptr, nullptr, nullptr);
    sqlite3_close(db);
}
// Raises only the version number and leaves the tables as they were, so the exams stay readable.
// It is no case of HistorialDanadoTest, because such a file must stay where it is.
void VersionPosterior(const std::filesystem::path& ruta) {
    { const HistorialExamenes historial(ruta); }
    sqlite3* db = nullptr;
    sqlite3_open(ruta.c_str(), &db);
    sqlite3_exec(db, "PRAGMA user_version = 9", nullptr, nullptr, nullptr);
    sqlite3_close(db);
}
// The version number stays right, so only a look at the tables themselves can show that one is
// gone.
void TablasQuitadas(const std::filesystem::path& ruta) {
    { const HistorialExamenes historial(ruta); }
    sqlite3* db = nullptr;
    sqlite3_open(ruta.c_str(), &db);
    sqlite3_exec(db, "DROP TABLE pregunta", nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

// Adds the parameter through WithParamInterface because the fixture already derives from
// ::testing::Test; TestWithParam would bring in that base a second time.
class HistorialDanadoTest : public HistorialExamenesTest, public ::testing::WithParamInterface<CasoDanado> {};

TEST_P(HistorialDanadoTest, IsSetAsideKeptWholeAndANewOneStarted) {
    GetParam().preparar(Ruta());
    // Taken before the first opening, so neither the failed attempt nor the move may change a
    // byte.
    const std::string antes = Leer(Ruta());
    EXPECT_THROW({ const HistorialExamenes h(Ruta()); }, ErrorHistorial);

    // The number becomes the end of the new name, so the test can foretell it exactly.
    HistorialExamenes::Apertura apertura = HistorialExamenes::AbrirOApartar(Ruta(), 638'000'000'000'000'000);
    ASSERT_TRUE(apertura.apartado.has_value());
    EXPECT_EQ(apertura.apartado->filename().string(), "cantrelo-historial.db.damaged-638000000000000000");
    // Compared inside EXPECT_TRUE so that a failure does not print two binary files.
    EXPECT_TRUE(Leer(*apertura.apartado) == antes) << "the set-aside copy is not the file as it was";
    ASSERT_NE(apertura.historial, nullptr);
    EXPECT_TRUE(apertura.historial->Leer().empty());
    // The new history lies at the old path and has to be usable at once, not merely empty.
    apertura.historial->Anadir(Examen(Dia(0), {{0, 0}}));
    EXPECT_EQ(apertura.historial->Leer().size(), 1U);
}

INSTANTIATE_TEST_SUITE_P(Casos, HistorialDanadoTest,
                         ::testing::Values(CasoDanado{"NotADatabase", Basura}, CasoDanado{"Truncated", Truncado},
                                           CasoDanado{"AnotherProgramsTables", OtroPrograma},
                                           CasoDanado{"TableDropped", TablasQuitadas}),
                         [](const ::testing::TestParamInfo<CasoDanado>& caso) {
                             return std::string(caso.param.nombre);
                         });

TEST_F(HistorialExamenesTest, ALaterVersionsHistoryIsKeptAsItIsAndOnlyRead) {
    GuardarHistorial(Ruta(), {Examen(Dia(0), {{0, 0}, {1, 2}})});
    VersionPosterior(Ruta());
    const std::string antes = Leer(Ruta());
    // The 5 would appear in the name if the file were moved; here it must go unused.
    HistorialExamenes::Apertura apertura = HistorialExamenes::AbrirOApartar(Ruta(), 5);
    EXPECT_FALSE(apertura.apartado.has_value());
    EXPECT_TRUE(Apartados().empty());
    ASSERT_NE(apertura.historial, nullptr);
    EXPECT_EQ(apertura.historial->Acceso(), HistorialExamenes::Modo::VersionPosterior);
    EXPECT_EQ(apertura.historial->Leer().size(), 1U);
    // Caught by hand because the kind of error matters, which EXPECT_THROW does not look at: it
    // must say that writing is not possible, and must not invite the caller to set the file aside.
    try {
        apertura.historial->Anadir(Examen(Dia(1), {{0, 0}}));
        FAIL() << "wrote into a later version's history";
    } catch (const ErrorHistorial& e) {
        EXPECT_FALSE(e.Apartable());
        EXPECT_TRUE(e.SinEscritura());
    }
    // Closing a database can still write to its file, so the bytes are compared only once the
    // history is closed.
    apertura.historial.reset();
    EXPECT_TRUE(Leer(Ruta()) == antes) << "a later version's history was changed";
}

// Rows another program put in: each is left out and counted, every other exam read.
struct CasoFila {
    // Shown only in failure messages, so unlike the name in CasoDanado it may hold spaces.
    const char* nombre;
    const char* sql;
    std::size_t examenes;  // read whole out of the two good ones and the crafted
};

TEST_F(HistorialExamenesTest, RowsTheAppDidNotWriteAreLeftOutAndCounted) {
    // Without NOT NULL, as a hand-made table could be.
    constexpr const char* kSinRestricciones =
        "PRAGMA legacy_alter_table = ON; ALTER TABLE pregunta RENAME TO p0; CREATE TABLE pregunta (examen, posicion, "
        "intervalo, id_intervalo, "
        "midi_primera, respuesta, id_respuesta); INSERT INTO pregunta SELECT * FROM p0; DROP TABLE p0;"
        "ALTER TABLE examen RENAME TO e0; CREATE TABLE examen (id INTEGER PRIMARY KEY, fecha, duracion, nivel, "
        "tiempo, veces_repetir, practica); INSERT INTO examen SELECT * FROM e0; DROP TABLE e0;";
    // The script above rebuilds both tables with untyped columns, so that NULL and text go in as
    // they are. legacy_alter_table keeps the renaming from rewriting a REFERENCES examen in
    // another table to e0, which is dropped right after. Each case then adds a single bad row,
    // hence the one omission expected throughout. 2147483648 is one more than a signed 32-bit
    // number can hold.
    const CasoFila casos[] = {
        {"question of no exam", "INSERT INTO pregunta VALUES (99, 0, 1, 'I1', 60, 1, 'I1')", 2},
        {"question with a NULL exam", "INSERT INTO pregunta VALUES (NULL, 0, 1, 'I1', 60, 1, 'I1')", 2},
        {"active interval of no exam", "INSERT INTO intervalo_activo VALUES (77, 0, 1, 'I1')", 2},
        {"MIDI number of 2^40", "INSERT INTO pregunta VALUES (1, 9, 1, 'I1', 1099511627776, 1, 'I1')", 2},
        {"text for a number", "INSERT INTO pregunta VALUES (1, 9, 'x', 'I1', 60, 1, 'I1')", 2},
        {"level of 2^31",
         "INSERT INTO examen (id, fecha, duracion, nivel, tiempo, veces_repetir) VALUES (50, 639000000000000000, 0, "
         "2147483648, 10, 3)",
         2},
        {"date of INT64_MIN",
         "INSERT INTO examen (id, fecha, duracion, nivel, tiempo, veces_repetir) VALUES (51, -9223372036854775808, 0, "
         "3, 10, 3)",
         2},
        {"NULL level",
         "INSERT INTO examen (id, fecha, duracion, nivel, tiempo, veces_repetir) VALUES (52, 639000000000000000, 0, "
         "NULL, 10, 3)",
         2},
    };
    for (const CasoFila& c : casos) {
        std::filesystem::remove(Ruta());
        // All cases share one directory. A log left from the case before must not lie beside the
        // new database of the same name.
        std::filesystem::remove(Ruta().string() + "-wal");
        std::filesystem::remove(Ruta().string() + "-shm");
        GuardarHistorial(Ruta(), {Examen(Dia(0), {{0, 0}, {1, 2}}), Examen(Dia(1), {{2, 2}})});
        (void)Sql(Ruta(), kSinRestricciones);
        (void)Sql(Ruta(), c.sql);
        // The looser columns do not make the history count as damaged: it opens normally, and the
        // bad row is dealt with on reading.
        const HistorialExamenes historial(Ruta());
        HistorialExamenes::Lectura lectura;
        ASSERT_NO_THROW(lectura = historial.LeerTodo()) << c.nombre;
        EXPECT_EQ(lectura.examenes.size(), c.examenes) << c.nombre;
        EXPECT_EQ(lectura.omitidas, 1U) << c.nombre;
        // The object keeps the count of its last read besides returning it.
        EXPECT_EQ(historial.Omitidas(), 1) << c.nombre;
        // The sums leave the same out: they add up to what the read gives.
        const ResumenHistorial r = ResumenHistorial::Calcular(historial.Base(), Dia(1), 2, 3);
        // The three days end on Dia(1), so the last two entries are Dia(0) and Dia(1) with one
        // exam each.
        EXPECT_EQ(r.dias.back().examenes + r.dias[r.dias.size() - 2].examenes, 2) << c.nombre;
        ASSERT_GE(lectura.examenes.size(), 1U) << c.nombre;
        // Three of the bad questions carry no valid exam and two sit at position 9 of exam 1.
        // Leaving them out must not cost that exam its own two questions.
        EXPECT_EQ(lectura.examenes[0].preguntas.size(), 2U) << c.nombre;
    }
}

// The sums in SQL give what the sums over every exam read give, on a history of
// many days, labels, unanswered questions and long exams.
TEST_F(HistorialExamenesTest, TheSumsInSqlAreTheSumsOfTheExamsRead) {
    std::vector<ExamenRegistrado> examenes;
    // A fixed seed gives the same history on every run, so a failure can be repeated.
    std::uint32_t azar = 12345;
    auto siguiente = [&azar](std::uint32_t n) {
        // Unsigned arithmetic wraps around by definition, which this generator relies on. The
        // upper bits are used because the lowest ones repeat after a few steps; the result lies
        // between 0 and n - 1.
        azar = azar * 1103515245U + 12345U;
        return static_cast<std::int32_t>((azar >> 16) % n);
    };
    for (int d = 0; d < 80; ++d) {
        // Gives 0 to 2 exams a day. As k counts down, the exam of 10 o'clock is stored before that
        // of 9, so ordering by id instead of date would show in the recent answers.
        for (int k = siguiente(3); k > 0; --k) {
            std::vector<std::pair<std::int32_t, std::int32_t>> preguntas;
            for (int q = 1 + siguiente(6); q > 0; --q) {
                const std::int32_t preguntado = siguiente(7);
                const std::int32_t r = siguiente(4);
                // Of four equal chances, one leaves the question unanswered, one picks any of the
                // 7 intervals, possibly the right one, and two answer correctly.
                preguntas.emplace_back(preguntado, r == 0 ? -1 : (r == 1 ? siguiente(7) : preguntado));
            }
            // Up to 49 minutes, so some exams exceed the half hour at which a day's minutes are
            // capped.
            examenes.push_back(Examen(Dia(d, 8 + k), preguntas, historial_prueba::Minutos(siguiente(50))));
        }
    }
    GuardarHistorial(Ruta(), examenes);
    const HistorialExamenes historial(Ruta());
    const std::vector<ExamenRegistrado> leidos = historial.Leer();
    // Day 79 is the last one generated. Days 60 and 3 leave exams in the future, which the weeks
    // and days must ignore, and on day 3 most of both windows lies before the first exam.
    for (const int hoy : {79, 60, 3}) {
        const ResumenHistorial r = ResumenHistorial::Calcular(historial.Base(), Dia(hoy, 23), 6, 14);
        EXPECT_FALSE(r.vacio);
        const std::vector<Acierto> todos = AciertosPorIntervalo(leidos);
        // Checked with ASSERT because the loop indexes both lists by the same position.
        ASSERT_EQ(r.porIntervalo.size(), todos.size());
        for (std::size_t i = 0; i < todos.size(); ++i) {
            EXPECT_EQ(r.porIntervalo[i].intervalo, todos[i].intervalo);
            EXPECT_EQ(r.porIntervalo[i].bien, todos[i].bien);
            EXPECT_EQ(r.porIntervalo[i].total, todos[i].total);
        }
        // 7 intervals asked with 6 wrong answers each make at most 42 pairs, so the limit of 100
        // cuts nothing off. The order is compared too, including that of equal counts.
        const std::vector<Confusion> confusiones = Confusiones(leidos, 100);
        ASSERT_EQ(r.confusiones.size(), confusiones.size());
        for (std::size_t i = 0; i < confusiones.size(); ++i) {
            EXPECT_EQ(r.confusiones[i].preguntado.indice, confusiones[i].preguntado.indice) << i;
            EXPECT_EQ(r.confusiones[i].respondido.indice, confusiones[i].respondido.indice) << i;
            EXPECT_EQ(r.confusiones[i].veces, confusiones[i].veces) << i;
        }
        for (std::int32_t intervalo = 0; intervalo < 7; ++intervalo) {
            const std::vector<Acierto> semanas = AciertoPorSemana(leidos, intervalo, Dia(hoy, 23), 6);
            // An interval may have no series at all, which has to mean the same as zeros in every
            // week.
            const auto serie = r.series.find(intervalo);
            for (std::size_t w = 0; w < semanas.size(); ++w) {
                const int total = serie == r.series.end() ? 0 : serie->second.semanas[w].total;
                const int bien = serie == r.series.end() ? 0 : serie->second.semanas[w].bien;
                EXPECT_EQ(total, semanas[w].total) << hoy << " " << intervalo << " " << w;
                EXPECT_EQ(bien, semanas[w].bien) << hoy << " " << intervalo << " " << w;
            }
        }
        const std::map<std::int32_t, Acierto> recientes = AciertosRecientes(leidos, kRecientes);
        ASSERT_EQ(r.recientes.size(), recientes.size());
        for (const auto& [intervalo, a] : recientes) {
            EXPECT_EQ(r.recientes.at(intervalo).total, a.total) << intervalo;
            EXPECT_EQ(r.recientes.at(intervalo).bien, a.bien) << intervalo;
        }
        const std::vector<ActividadDia> dias = ActividadPorDia(leidos, Dia(hoy, 23), 14);
        ASSERT_EQ(r.dias.size(), dias.size());
        for (std::size_t i = 0; i < dias.size(); ++i) {
            EXPECT_EQ(r.dias[i].dia, dias[i].dia);
            EXPECT_EQ(r.dias[i].examenes, dias[i].examenes);
            EXPECT_EQ(r.dias[i].duracion, dias[i].duracion);
        }
        // The two overloads, one fed by the SQL sums and one by the exams, have to arrive at the
        // same choice in the same order.
        EXPECT_EQ(IntervalosDebiles(r.porIntervalo, 2, 6), IntervalosDebiles(leidos, 2, 6));
    }
}

TEST_F(HistorialExamenesTest, AHealthyHistoryIsNeverSetAside) {
    { HistorialExamenes(Ruta()).Anadir(Examen(Dia(0), {{0, 0}})); }
    const HistorialExamenes::Apertura apertura = HistorialExamenes::AbrirOApartar(Ruta(), 1);
    EXPECT_FALSE(apertura.apartado.has_value());
    EXPECT_EQ(apertura.historial->Leer().size(), 1U);
    EXPECT_TRUE(Apartados().empty());
}

TEST_F(HistorialExamenesTest, JournalFilesGoAsideWithTheirHistory) {
    // A new history must not pick up the log of the one set aside.
    Escribir(Ruta(), "main");
    Escribir(std::filesystem::path(Ruta().string() + "-wal"), "log");
    Escribir(std::filesystem::path(Ruta().string() + "-shm"), "index");
    // Different words in the three files show which one ended up where. SQLite looks for a log
    // under the database's name plus -wal, so the suffix has to stay at the very end:
    // ".damaged-7-wal", not "-wal.damaged-7".
    const std::filesystem::path apartado = HistorialExamenes::Apartar(Ruta(), 7);
    EXPECT_EQ(apartado, std::filesystem::path(Ruta().string() + ".damaged-7"));
    EXPECT_EQ(Leer(apartado), "main");
    EXPECT_EQ(Leer(std::filesystem::path(apartado.string() + "-wal")), "log");
    EXPECT_EQ(Leer(std::filesystem::path(apartado.string() + "-shm")), "index");
    for (const char* sufijo : {"", "-wal", "-shm"}) {
        EXPECT_FALSE(std::filesystem::exists(Ruta().string() + sufijo)) << sufijo;
    }
}

TEST_F(HistorialExamenesTest, ADirectoryThatCannotHoldAFileIsAnError) {
    const std::filesystem::path ruta = dir_ / "no-such-dir" / "cantrelo-historial.db";
    // SQLite creates a missing file but not a missing directory. The error must not count as
    // damage, since there is no file to set aside and a second attempt at the same path would fail
    // as well.
    try {
        (void)HistorialExamenes::AbrirOApartar(ruta, 1);
        FAIL() << "opened a history in a missing directory";
    } catch (const ErrorHistorial& e) {
        EXPECT_FALSE(e.Danado());
    }
    // The failed opening must not have created the directory either.
    EXPECT_FALSE(std::filesystem::exists(dir_ / "no-such-dir"));
}

}  // namespace
}  // namespace historial
