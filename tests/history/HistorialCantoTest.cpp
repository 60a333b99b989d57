// The sung questions in the history: their table, the pending file that keeps them
// safe from a kill or a busy history, the sums of the progress page and the export.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "HistorialFixture.h"
#include "history/BaseDatos.h"
#include "history/CsvCanto.h"
#include "history/CsvHistorial.h"
#include "history/HistorialCanto.h"
#include "history/HistorialExamenes.h"
#include "history/PendientesCanto.h"
#include "history/RegistroCanto.h"
#include "history/RegistroHistorial.h"
#include "platform/Log.h"
#include "support/StubServices.h"
#include "support/TestApp.h"

namespace historial {
namespace {

using historial_prueba::Dia;

// Sung `desvio` cents off an interval of `semitonos` from G3, judged within `tolerancia`.
CantoRegistrado Canto(std::int64_t fecha, std::int32_t semitonos, std::int32_t desvio, std::int32_t tolerancia = 50) {
    CantoRegistrado c;
    c.fecha = fecha;
    // Falling intervals get an index past the rising ones so that the two never share one: 4
    // semitones give 4, -7 give 20 + 7 = 27.
    c.intervalo = {semitonos > 0 ? semitonos : 20 - semitonos,
                   std::string("I").append(std::to_string(semitonos)).append(semitonos > 0 ? " ↑" : " ↓")};
    c.semitonos = semitonos;
    c.midiPrimera = 55;
    c.centsPrimera = 5512;
    // Derived from the other fields so that the record agrees with itself: 4 semitones sung 18
    // cents sharp give 5512 + 400 + 18 = 5930.
    c.centsSegunda = 5512 + 100 * semitonos + desvio;
    c.desvio = desvio;
    c.tolerancia = tolerancia;
    // The tolerance counts on both sides and includes its limit: 50 and -50 are right within 50,
    // -60 is not.
    c.bien = desvio <= tolerancia && -desvio <= tolerancia;
    return c;
}

// Reads the whole file as bytes. A missing file gives an empty string, so a search in the result
// finds nothing instead of failing here.
std::string Leido(const std::filesystem::path& ruta) {
    std::ifstream in(ruta, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Gives each test a directory of its own and the path of the history in it; the file appears only
// once a test opens a history there. Members are initialised in the order they are declared, so
// dir has to stay before ruta.
struct TablaCanto : ::testing::Test {
    std::filesystem::path dir = testing_support::FreshDirectory("canto");
    std::filesystem::path ruta = dir / RegistroHistorial::kFichero;
    ~TablaCanto() override {
        // The overload with an error code does not throw on a failed removal; an exception leaving
        // a destructor would end the whole test program.
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    // Runs SQL on the file as another program would.
    void Sql(const char* sql) const {
        // A failed ASSERT returns from this helper only, and the calling test runs on.
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(ruta.c_str(), &db), SQLITE_OK);
        char* error = nullptr;
        const int rc = sqlite3_exec(db, sql, nullptr, nullptr, &error);
        // Copied before sqlite3_free releases the text, and checked only after the close, because
        // a failing ASSERT returns at once and would leave the connection open.
        const std::string mensaje = error != nullptr ? error : "";
        sqlite3_free(error);
        sqlite3_close(db);
        ASSERT_EQ(rc, SQLITE_OK) << mensaje;
    }
};

TEST_F(TablaCanto, SungQuestionsReadBackAndTheExamsStayAsTheyWere) {
    const std::vector<CantoRegistrado> cantos = {Canto(Dia(0), 4, 18), Canto(Dia(1), -7, -60)};
    {
        HistorialExamenes h(ruta);
        h.Anadir(historial_prueba::Examen(Dia(0), {{1, 1}, {2, 0}}));
        EXPECT_TRUE(HistorialCanto::Leer(h.Base()).cantos.empty()) << "no table yet reads as none";
        // Singing goes through the same connection as the exams, and its table comes with the
        // first questions added, not with the opening of the history.
        HistorialCanto::Anadir(h.Base(), cantos);
    }
    // The second argument opens the history read only, so reading the sung questions back must not
    // need to write anything.
    HistorialExamenes otra(ruta, true);
    EXPECT_EQ(HistorialCanto::Leer(otra.Base()).cantos, cantos);
    EXPECT_EQ(otra.Base().Consultar("PRAGMA user_version"), HistorialExamenes::kVersionEsquema)
        << "an older app opens it as its own";
    ASSERT_EQ(otra.Leer().size(), 1U);
    EXPECT_EQ(otra.Omitidas(), 0);
}

TEST_F(TablaCanto, RowsNoSungQuestionCouldHoldAreLeftOutOfReadsAndSums) {
    {
        HistorialExamenes h(ruta);
        // Five good rows: three on a rising 4, one on a falling 7 and one on a rising 12. They are
        // added out of the order in which the sums are expected.
        HistorialCanto::Anadir(h.Base(), {Canto(Dia(0), 4, 20), Canto(Dia(1), 4, -40), Canto(Dia(2), 4, 60),
                                          Canto(Dia(0), -7, -30), Canto(Dia(0), 12, 0)});
    }
    // Each row is wrong in a single field, so every one of the four checks is tried on its own.
    // The 'x' stays text in the table because SQLite converts only text that looks like a number.
    Sql("INSERT INTO canto (fecha, intervalo, id_intervalo, semitonos, midi_primera, cents_primera, cents_segunda, "
        "desvio, tolerancia, bien) VALUES "
        "(1, 4, 'I4 ↑', 4, 55, 5500, 5900, 'x', 50, 1),"  // text for a number
        "(1, 4, 'I4 ↑', 40, 55, 5500, 5900, 0, 50, 1),"   // no interval of ours
        "(1, 4, 'I4 ↑', 4, 55, 5500, 5900, 0, 50, 2),"    // no judgement
        "(-5, 4, 'I4 ↑', 4, 55, 5500, 5900, 0, 50, 1)");  // before year 1
    HistorialExamenes h(ruta, true);
    const HistorialCanto::Lectura lectura = HistorialCanto::Leer(h.Base());
    EXPECT_EQ(lectura.cantos.size(), 5U);
    // Rows left out are counted rather than dropped in silence: 5 read and 4 omitted make up the 9
    // stored.
    EXPECT_EQ(lectura.omitidas, 4U);

    // The sums have to leave out the same rows as the read. If the row with judgement 2 slipped
    // in, the rising 4 would have 4 questions and a mean of 40 / 4 = 10 instead of 40 / 3.
    const std::vector<HistorialCanto::Suma> sumas = HistorialCanto::Sumar(h.Base());
    // Rising before falling, the smaller first; the mean of 20, -40 and 60 is +13.3.
    ASSERT_EQ(sumas.size(), 3U);
    EXPECT_EQ(sumas[0].semitonos, 4);
    EXPECT_EQ(sumas[0].id, "I4 ↑");
    EXPECT_EQ(sumas[0].veces, 3);
    // 20 and -40 lie within the 50 cents, 60 does not.
    EXPECT_EQ(sumas[0].bien, 2);
    EXPECT_NEAR(sumas[0].desvioMedio, 40.0 / 3.0, 1e-9);
    EXPECT_EQ(sumas[1].semitonos, 12);
    EXPECT_EQ(sumas[1].bien, 1);
    EXPECT_EQ(sumas[2].semitonos, -7);
    EXPECT_NEAR(sumas[2].desvioMedio, -30.0, 1e-9);
}

TEST_F(TablaCanto, TheExportAddsTheSungQuestionsAsASecondTable) {
    {
        HistorialExamenes h(ruta);
        h.Anadir(historial_prueba::Examen(Dia(0, 9, 30), {{1, 1}}));
    }
    // Exported once with exams alone, so that this text can serve below as the exact beginning of
    // the longer export.
    std::ostringstream sinCanto;
    ASSERT_TRUE(CsvHistorial::Exportar(dir, sinCanto));
    EXPECT_EQ(sinCanto.str().find("sung"), std::string::npos) << "nothing of singing before a question is sung";
    {
        HistorialExamenes h(ruta);
        // With a tolerance of 25 the 35 cents flat are wrong; the default of 50 would have made
        // them right.
        CantoRegistrado bajo = Canto(Dia(1, 18, 5), -7, -35, 25);
        bajo.intervalo.id = "P5, ↓";  // a label with a comma is quoted
        HistorialCanto::Anadir(h.Base(), {Canto(Dia(1, 18, 0), 4, 18), bajo});
    }
    std::ostringstream conCanto;
    ASSERT_TRUE(CsvHistorial::Exportar(dir, conCanto));
    // A blank line parts the two tables, and the second numbers its rows from 1 again. The columns
    // 418 and -735 are the width actually sung: 5930 - 5512 and 4777 - 5512.
    EXPECT_EQ(conCanto.str(), sinCanto.str() + "\r\n" + CsvCanto::kCabecera +
                                  "\r\n"
                                  "1,2026-03-03 18:00:00,I4 ↑,55,5512,5930,418,18,50,yes\r\n"
                                  "2,2026-03-03 18:05:00,\"P5, ↓\",55,5512,4777,-735,-35,25,no\r\n");
}

TEST(PendientesCantoTexto, WhatItWritesReadsBackAndAForeignFileIsRefused) {
    const std::vector<CantoRegistrado> cantos = {Canto(Dia(0), 4, 18), Canto(Dia(3), -19, -120, 25)};
    EXPECT_EQ(PendientesCanto::DeTexto(PendientesCanto::Texto(cantos)), cantos);
    // No questions still make a text that reads back as an empty list, while an empty string is
    // refused below, so "nothing pending" and "no usable file" stay apart.
    EXPECT_EQ(PendientesCanto::DeTexto(PendientesCanto::Texto({})), std::vector<CantoRegistrado>{});
    const std::string bueno = PendientesCanto::Texto(cantos);
    // Reading is all or nothing: one missing byte at the end, or one bad line after good ones,
    // refuses the whole text instead of giving back the questions that could be read.
    for (const std::string& malo :
         {std::string(), std::string("cantrelo-pending 1\n"), bueno.substr(0, bueno.size() - 1), bueno + "sung\t1\t2\n",
          bueno + "sung\tx\t4\tI4\t4\t55\t1\t2\t3\t50\t1\n"}) {
        EXPECT_FALSE(PendientesCanto::DeTexto(malo).has_value()) << malo;
    }
}

// The recorder over a data directory of its own, without the history's thread
// (every task done before the call returns, as headless).
class RegistroCantoTest : public historial_prueba::ConHistorial<testing_support::StubServices> {
protected:
    void SetUp() override {
        EstadoLimpio::SetUp();
        servicios_.dataDir = testing_support::FreshDirectory("registro-canto");
        plat::InstallServices(&servicios_);
        plat::Log::SetQuiet(true);
        // Both recorders are reached through static calls, so what an earlier test left in them
        // would carry over. They are reset once the new data directory is in place.
        RegistroHistorial::Reset();
        RegistroCanto::Reset();
    }
    void TearDown() override {
        // Undone in the reverse order of SetUp: the singing recorder goes before the base class
        // takes down the rest.
        RegistroCanto::Reset();
        ConHistorial::TearDown();
    }
    [[nodiscard]] std::filesystem::path Pendiente() const { return servicios_.dataDir / PendientesCanto::kFichero; }
};

TEST_F(RegistroCantoTest, AJudgedQuestionGoesIntoTheHistoryAndLeavesNothingPending) {
    RegistroCanto::Anotar(Canto(Dia(0), 4, 18));
    RegistroCanto::Anotar(Canto(Dia(0), 4, -30));
    EXPECT_FALSE(std::filesystem::exists(Pendiente()));
    EXPECT_EQ(RegistroCanto::Cantos(), (std::vector<CantoRegistrado>{Canto(Dia(0), 4, 18), Canto(Dia(0), 4, -30)}));
    std::vector<HistorialCanto::Suma> sumas;
    // The lambda writes to a local variable, which works because the callback has run by the time
    // Sumar returns in this setup. The mean is (18 - 30) / 2 = -6.
    RegistroCanto::Sumar([&sumas](const std::vector<HistorialCanto::Suma>& s) { sumas = s; });
    ASSERT_EQ(sumas.size(), 1U);
    EXPECT_EQ(sumas[0].veces, 2);
    EXPECT_NEAR(sumas[0].desvioMedio, -6.0, 1e-9);
}

TEST_F(RegistroCantoTest, WhatAKilledRunLeftPendingGoesInAtTheNextStart) {
    { std::ofstream(Pendiente(), std::ios::binary) << PendientesCanto::Texto({Canto(Dia(2), -7, 12)}); }
    // The temporary stream above is closed at the end of its statement, so the pending text is
    // complete before the start picks it up.
    RegistroCanto::Iniciar();
    EXPECT_FALSE(std::filesystem::exists(Pendiente()));
    EXPECT_EQ(RegistroCanto::Cantos(), std::vector<CantoRegistrado>{Canto(Dia(2), -7, 12)});
}

TEST_F(RegistroCantoTest, ABusyHistoryKeepsTheQuestionPendingUntilItIsFree) {
    RegistroCanto::Anotar(Canto(Dia(0), 4, 18));  // the history and its table exist
    RegistroHistorial::Reset();                   // closed, as at the end of a run
    RegistroCanto::Reset();
    sqlite3* otro = nullptr;
    ASSERT_EQ(sqlite3_open(Ruta().c_str(), &otro), SQLITE_OK);
    // The open transaction holds the write lock, so the recorder can open the history but cannot
    // insert into it.
    ASSERT_EQ(sqlite3_exec(otro, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    RegistroCanto::Anotar(Canto(Dia(1), 5, -10));
    EXPECT_NE(Leido(Pendiente()).find("\t-10\t"), std::string::npos) << "kept in the pending file";
    sqlite3_exec(otro, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(otro);
    // Noting the next question also carries over the one still pending, and ahead of the new one,
    // as the order below shows.
    RegistroCanto::Anotar(Canto(Dia(2), 5, 3));
    EXPECT_FALSE(std::filesystem::exists(Pendiente()));
    EXPECT_EQ(RegistroCanto::Cantos(),
              (std::vector<CantoRegistrado>{Canto(Dia(0), 4, 18), Canto(Dia(1), 5, -10), Canto(Dia(2), 5, 3)}));
}

}  // namespace
}  // namespace historial
