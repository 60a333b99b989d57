/*
 * Checks the CSV text made from exams, first from records in memory through Escribir and then from
 * a history file on disk through Exportar. The first test compares the whole text byte for byte,
 * so it fixes the column order, the CRLF line ends and the numbering of exams and questions. The
 * export test builds a history, adds rows over its own SQLite connection, and closes that
 * connection before the export opens the directory.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "HistorialFixture.h"
#include "history/CsvHistorial.h"
#include "history/RegistroHistorial.h"
#include "support/TestApp.h"

namespace historial {
namespace {

using historial_prueba::Dia;
using historial_prueba::Examen;

TEST(CsvHistorial, OneRowPerQuestionWithTheExamBesideIt) {
    // {1, -1} is a question left unanswered: its answer column comes out empty and it counts as
    // "no", while {0, 0} gives "yes".
    ExamenRegistrado primero = Examen(Dia(0, 9, 15), {{0, 0}, {1, -1}});
    ExamenRegistrado segundo = Examen(Dia(1, 18, 5), {{2, 1}});
    segundo.tiempo = 5;
    segundo.vecesRepetir = 1;
    segundo.intervalosActivos = {{1, "m6 \u2191"}, {2, "P5 \u2191"}};
    // Only the labels change here, the indices stay 2 and 1, so the row shows that the text
    // columns come from the ids.
    segundo.preguntas[0].preguntado.id = "P5 \u2191";
    segundo.preguntas[0].respondido.id = "m6 \u2191";
    segundo.practica = true;
    std::ostringstream out;
    CsvHistorial::Escribir({primero, segundo}, out);
    EXPECT_EQ(out.str(),
              "taken,exam,level,tempo,listens,intervals_on,question,asked,first_note,answer,right,mode\r\n"
              "2026-03-02 09:15:00,1,2,10,3,I0 I1 I2,1,I0,60,I0,yes,exam\r\n"
              "2026-03-02 09:15:00,1,2,10,3,I0 I1 I2,2,I1,61,,no,exam\r\n"
              "2026-03-03 18:05:00,2,1,5,1,m6 \u2191 P5 \u2191,1,P5 \u2191,60,m6 \u2191,no,drill\r\n");
}

TEST(CsvHistorial, EmptyHistoryIsTheHeaderAlone) {
    std::ostringstream out;
    CsvHistorial::Escribir({}, out);
    EXPECT_EQ(out.str(), std::string(CsvHistorial::kCabecera) + "\r\n");
}

TEST(CsvHistorial, FieldsWithSeparatorsAreQuoted) {
    EXPECT_EQ(CsvHistorial::Campo("P5"), "P5");
    EXPECT_EQ(CsvHistorial::Campo("a,b"), "\"a,b\"");
    EXPECT_EQ(CsvHistorial::Campo("say \"hi\""), "\"say \"\"hi\"\"\"");
    EXPECT_EQ(CsvHistorial::Campo("two\nlines"), "\"two\nlines\"");
}

// Rows another program put in never stop the export: every exam that can be read is written.
TEST(CsvHistorial, ExportKeepsEveryExamThatCanBeRead) {
    const auto dir = testing_support::FreshDirectory("csv-filas");
    const auto ruta = dir / RegistroHistorial::kFichero;
    historial_prueba::GuardarHistorial(ruta, {Examen(Dia(0), {{0, 0}, {1, 2}}), Examen(Dia(1), {{2, 2}})});
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(ruta.c_str(), &db), SQLITE_OK);
    // The first row belongs to exam 99, which does not exist; SQLite accepts it because a
    // connection does not enforce foreign keys unless told to. The other two make up exam 50,
    // whose date is the lowest 64-bit number and so no valid date.
    for (const char* sql : {"INSERT INTO pregunta VALUES (99, 0, 1, 'I1', 60, 1, 'I1')",
                            "INSERT INTO examen (id, fecha, duracion, nivel, tiempo, veces_repetir) VALUES (50, "
                            "-9223372036854775808, 0, 3, 10, 3)",
                            "INSERT INTO pregunta VALUES (50, 0, 1, 'I1', 60, 1, 'I1')"}) {
        ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql;
    }
    sqlite3_close(db);
    std::stringstream in;
    bool exportado = false;
    ASSERT_NO_THROW(exportado = CsvHistorial::Exportar(dir, in));
    EXPECT_TRUE(exportado);
    std::string linea;
    int filas = 0;
    // Counting lines counts rows only because no field here holds a line break.
    while (std::getline(in, linea)) {
        ++filas;
    }
    EXPECT_EQ(filas, 1 + 3) << "the header and the three questions of the two exams";
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace historial
