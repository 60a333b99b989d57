#include <gtest/gtest.h>

#include <sstream>

#include "HistorialFixture.h"
#include "history/CsvHistorial.h"

namespace historial {
namespace {

using historial_prueba::Dia;
using historial_prueba::Examen;

TEST(CsvHistorial, OneRowPerQuestionWithTheExamBesideIt) {
    ExamenRegistrado primero = Examen(Dia(0, 9, 15), {{0, 0}, {1, -1}});
    ExamenRegistrado segundo = Examen(Dia(1, 18, 5), {{2, 1}});
    segundo.tiempo = 5;
    segundo.vecesRepetir = 1;
    segundo.intervalosActivos = {{1, "m6 \u2191"}, {2, "P5 \u2191"}};
    segundo.preguntas[0].preguntado.id = "P5 \u2191";
    segundo.preguntas[0].respondido.id = "m6 \u2191";
    std::ostringstream out;
    CsvHistorial::Escribir({primero, segundo}, out);
    EXPECT_EQ(out.str(),
              "taken,exam,level,tempo,listens,intervals_on,question,asked,first_note,answer,right\r\n"
              "2026-03-02 09:15:00,1,2,10,3,I0 I1 I2,1,I0,60,I0,yes\r\n"
              "2026-03-02 09:15:00,1,2,10,3,I0 I1 I2,2,I1,61,,no\r\n"
              "2026-03-03 18:05:00,2,1,5,1,m6 \u2191 P5 \u2191,1,P5 \u2191,60,m6 \u2191,no\r\n");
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

}  // namespace
}  // namespace historial
