// Drawing examples on a staff built here: positions named as the app names them.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "core/AAUtil.h"
#include "core/AAValores.h"
#include "core/Acceso.h"
#include "core/registros/EjemplosColeccion.h"
#include "platform/Log.h"
#include "platform/UiNode.h"
#include "staff/AAUtilPentagrama.h"
#include "staff/ApartarAlteracionDeSegunda.h"
#include "staff/CargarEjemploX.h"
#include "support/TestApp.h"

namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;

// Position p of a treble staff: natural, sharp and flat of its letter; 14 is middle C.
std::string Nombre(int p) {
    static constexpr std::array<int, 7> kSemitonos = {0, 2, 4, 5, 7, 9, 11};
    const int grados = 14 - p;
    const int letra = ((grados % 7) + 7) % 7;
    const int natural = 12 * (4 + (grados - letra) / 7 + 1) + kSemitonos[static_cast<std::size_t>(letra)];
    // Room for any int: GCC cannot tell that the numbers have two digits.
    std::array<char, 40> nombre{};
    std::snprintf(nombre.data(), nombre.size(), "%02d%02d%02d", natural, natural + 1, natural - 1);
    return nombre.data();
}

Nota N(std::int32_t midi, bool primera = true) {
    return Nota{midi, primera};
}
constexpr Nota kPaso{-1, false};

struct Pentagrama : testing::Test {
    void SetUp() override {
        AAValores::Reset();
        AAValores::miHerramienta = std::make_unique<AAUtil>();
        raiz = std::make_unique<plat::UiNode>("Raiz");
        pentagrama = &raiz->AddChild("Posiciones");
        for (int p = 0; p <= 20; ++p) {
            pentagrama->AddChild(Nombre(p));
        }
        plat::UiNode& plantillas = raiz->AddChild("Plantillas");
        redonda = &plantillas.AddChild("Redonda");
        for (const char* glifo : {"Natural", "Sostenido", "Bemol"}) {
            redonda->AddChild(glifo).SetActive(false);
        }
        redonda->SetActive(false);
        linea = &plantillas.AddChild("LineaAdicional");
        linea->SetActive(false);
    }
    void TearDown() override { AAValores::Reset(); }

    // A catalogue of these examples, with one pen each.
    static void Catalogo(const std::vector<std::vector<Nota>>& ejemplos) {
        AAValores::ejemploColeccion = std::make_unique<EjemplosColeccion>();
        AAValores::ejemploColeccion->Ejemplos.emplace();
        for (const auto& notas : ejemplos) {
            Ejemplo e;
            e.Notas = notas;
            AAValores::ejemploColeccion->Ejemplos->push_back(e);
        }
        AAValores::miHerramienta->InicializarColeccionDeUltimasPosicionesEnX();
    }
    void Dibujar(std::int32_t ejemplo, float x0) {
        acceso::Herramienta<AAUtilPentagrama>().CargarEjemploX(ejemplo, *pentagrama, *redonda, *linea, x0);
    }
    [[nodiscard]] plat::UiNode& Posicion(int p) const { return pentagrama->Child(static_cast<std::size_t>(p)); }

    // Copies under position p: the notes (named after the template) and their x.
    struct Dibujo {
        std::string nombre;
        float x;
        bool activo;
    };
    [[nodiscard]] std::vector<Dibujo> Copias(int p) const {
        std::vector<Dibujo> out;
        const plat::UiNode& pos = Posicion(p);
        for (std::size_t i = 0; i < pos.ChildCount(); ++i) {
            out.push_back({pos.Child(i).Name(), pos.Child(i).rect.anchoredPosition.x, pos.Child(i).ActiveSelf()});
        }
        return out;
    }
    [[nodiscard]] std::vector<std::string> AlteracionesActivas(int p, std::size_t copia = 0) const {
        std::vector<std::string> out;
        const plat::UiNode& nota = Posicion(p).Child(copia);
        for (std::size_t i = 0; i < nota.ChildCount(); ++i) {
            if (nota.Child(i).ActiveSelf()) {
                out.push_back(nota.Child(i).Name());
            }
        }
        return out;
    }
    [[nodiscard]] int CopiasEnTotal() const {
        int n = 0;
        for (std::size_t p = 0; p < pentagrama->ChildCount(); ++p) {
            n += static_cast<int>(pentagrama->Child(p).ChildCount());
        }
        return n;
    }

    std::unique_ptr<plat::UiNode> raiz;
    plat::UiNode* pentagrama = nullptr;
    plat::UiNode* redonda = nullptr;
    plat::UiNode* linea = nullptr;
};

bool operator==(const Pentagrama::Dibujo& a, const Pentagrama::Dibujo& b) {
    return a.nombre == b.nombre && a.x == b.x && a.activo == b.activo;
}
void PrintTo(const Pentagrama::Dibujo& d, std::ostream* os) {
    *os << d.nombre << "@" << d.x << (d.activo ? "" : " (inactive)");
}

TEST_F(Pentagrama, NotesWithoutStepMarkersStandOneAboveTheOther) {
    Catalogo({{N(60), N(64, false)}});
    Dibujar(0, 100);
    EXPECT_THAT(Copias(14), ElementsAre(Dibujo{"Redonda", 100, true}, Dibujo{"LineaAdicional", 113, true}));
    EXPECT_THAT(Copias(12), ElementsAre(Dibujo{"Redonda", 100, true}));
    EXPECT_EQ(AAValores::ultimasPosicionesEnX[0], 100);
}

TEST_F(Pentagrama, EachStepMarkerMovesThePenOnByItsAdvance) {
    Catalogo({{N(60), kPaso, N(64, false)}, {kPaso, N(67)}, {N(67), kPaso, kPaso}});
    Dibujar(0, 100);
    Dibujar(1, 40);
    Dibujar(2, 0);
    EXPECT_THAT(Copias(14)[0], (Dibujo{"Redonda", 100, true}));
    EXPECT_THAT(Copias(12), ElementsAre(Dibujo{"Redonda", 132.5F, true}));
    // The second and third examples both draw G4 (position 10): each with its own pen.
    EXPECT_THAT(Copias(10), ElementsAre(Dibujo{"Redonda", 72.5F, true}, Dibujo{"Redonda", 0, true}));
    // A pen stays after the last step marker; the others are where their example left them.
    EXPECT_THAT(AAValores::ultimasPosicionesEnX, ElementsAre(132.5F, 72.5F, 65.0F));
}

TEST_F(Pentagrama, FieldTestAndAccidentalReadTwoDigitFields) {
    AAUtilPentagrama util;
    struct Caso {
        std::int32_t nota;
        bool existe;
        std::int32_t alteracion;
    };
    for (const Caso& c : {Caso{60, true, 0}, Caso{61, true, 1}, Caso{59, true, 2}, Caso{62, false, -1},
                          Caso{6, false, -1}, Caso{606, false, -1}}) {
        EXPECT_EQ(util.ExisteNotaX(c.nota, "606159"), c.existe) << c.nota;
        EXPECT_EQ(util.DevolverAlteracionDeNotaX(c.nota, "606159"), c.alteracion) << c.nota;
    }
    // A longer name is searched on; the accidental only reads the first three fields.
    EXPECT_TRUE(util.ExisteNotaX(72, "60615972"));
    EXPECT_EQ(util.DevolverAlteracionDeNotaX(72, "60615972"), -1);
    // The field test stops at the first match, before a broken field.
    EXPECT_TRUE(util.ExisteNotaX(60, "60x"));
}

TEST_F(Pentagrama, NamesThatAreNotTwoDigitFieldsAreErrors) {
    AAUtilPentagrama util;
    for (const char* nombre : {"60615", "6061a9", "+6061", " 60615", "60-159"}) {
        EXPECT_THROW((void)util.ExisteNotaX(99, nombre), std::invalid_argument) << nombre;
    }
    for (const char* nombre : {"6061", "", "6061a9"}) {
        EXPECT_THROW((void)util.DevolverAlteracionDeNotaX(60, nombre), std::invalid_argument) << nombre;
    }
}

TEST_F(Pentagrama, FirstOccurrencePicksTheSpellingOfATwoSpellingPitch) {
    // 61 is D flat on position 13 ("626361", field 2) and C sharp on 14 ("606159", field 1).
    Catalogo({{N(61, true)}, {N(61, false)}});
    Dibujar(0, 10);
    Dibujar(1, 50);
    ASSERT_EQ(Posicion(13).ChildCount(), 1U);
    EXPECT_THAT(AlteracionesActivas(13), ElementsAre("Bemol"));
    // On the first ledger line below: the note and its line.
    EXPECT_THAT(Copias(14), ElementsAre(Dibujo{"Redonda", 50, true}, Dibujo{"LineaAdicional", 63, true}));
    EXPECT_THAT(AlteracionesActivas(14), ElementsAre("Sostenido"));
}

TEST_F(Pentagrama, TheFieldOfThePitchSelectsOneAccidentalChild) {
    Catalogo({{N(64, false), kPaso, N(70, true), kPaso, N(66, false)}});
    Dibujar(0, 0);
    EXPECT_THAT(AlteracionesActivas(12), ElementsAre("Natural"));
    EXPECT_THAT(AlteracionesActivas(8), ElementsAre("Bemol"));
    EXPECT_THAT(AlteracionesActivas(11), ElementsAre("Sostenido"));
    // The template keeps all three off.
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_FALSE(redonda->Child(i).ActiveSelf());
    }
}

TEST_F(Pentagrama, LedgerLinesFollowTheTable) {
    AAUtilPentagrama util;
    const std::vector<std::pair<std::int32_t, std::vector<std::int32_t>>> tabla = {
        {0, {2, 0}},    {1, {2}},       {2, {2}},           {14, {14}},         {15, {14}},
        {16, {14, 16}}, {17, {14, 16}}, {18, {14, 18, 16}}, {19, {14, 18, 16}}, {20, {14, 20, 18, 16}},
    };
    for (const auto& [posNota, lineas] : tabla) {
        EXPECT_TRUE(util.ActivarLineasAdicionales(posNota)) << posNota;
        AAValores::posicionesAdicionales = {99};
        util.SeleccionarLineasAdicionalesParaActivar(posNota);
        EXPECT_THAT(AAValores::posicionesAdicionales, ElementsAreArray(lineas)) << posNota;
    }
    for (std::int32_t posNota = 3; posNota <= 13; ++posNota) {
        EXPECT_FALSE(util.ActivarLineasAdicionales(posNota)) << posNota;
    }
}

TEST_F(Pentagrama, EveryLedgerLineOfANoteStandsAtItsXPlusTheOffset) {
    // F3 (53) is position 18: lines on 14, 18 and 16.
    Catalogo({{kPaso, N(53)}, {N(81), kPaso, N(84)}});
    Dibujar(0, 7);
    const Dibujo ledger{"LineaAdicional", 52.5F, true};
    EXPECT_THAT(Copias(14), ElementsAre(ledger));
    EXPECT_THAT(Copias(16), ElementsAre(ledger));
    EXPECT_THAT(Copias(18), ElementsAre(Dibujo{"Redonda", 39.5F, true}, ledger));
    // Above: A5 on the first ledger line has that one line; C6 has it and its own.
    Dibujar(1, 0);
    EXPECT_THAT(Copias(2), ElementsAre(Dibujo{"Redonda", 0, true}, Dibujo{"LineaAdicional", 13, true},
                                       Dibujo{"LineaAdicional", 45.5F, true}));
    EXPECT_THAT(Copias(0), ElementsAre(Dibujo{"Redonda", 32.5F, true}, Dibujo{"LineaAdicional", 45.5F, true}));
    EXPECT_EQ(Posicion(1).ChildCount(), 0U);
}

TEST_F(Pentagrama, ANoteNoPositionHoldsIsSkippedAndThePenStays) {
    Catalogo({{N(40), N(60), kPaso, N(97), N(64, false)}});
    Dibujar(0, 0);
    EXPECT_THAT(Copias(14)[0], (Dibujo{"Redonda", 0, true}));
    EXPECT_THAT(Copias(12), ElementsAre(Dibujo{"Redonda", 32.5F, true}));
    EXPECT_EQ(CopiasEnTotal(), 3);  // two notes and middle C's ledger line
}

TEST_F(Pentagrama, TheSecondSpellingIsTakenWithoutReadingItsName) {
    // 62 stands only on position 13 (D4); "not first" puts it on 14, whose name lacks it.
    Catalogo({{N(62, false)}});
    Dibujar(0, 0);
    ASSERT_EQ(Posicion(14).ChildCount(), 2U);
    EXPECT_TRUE(AlteracionesActivas(14).empty());
    EXPECT_EQ(Posicion(13).ChildCount(), 0U);
}

TEST_F(Pentagrama, ABrokenPositionNameStopsTheExampleAtTheNoteThatReachesIt) {
    Posicion(10).SetName("6768");  // G4 with only two fields
    Catalogo({{N(60), kPaso, N(67), kPaso, N(72)}});
    EXPECT_THROW(Dibujar(0, 0), std::invalid_argument);
    // C4 drawn; G4's copy made but left inactive without its accidental; C5 never reached.
    EXPECT_TRUE(Posicion(14).Child(0).ActiveSelf());
    ASSERT_EQ(Posicion(10).ChildCount(), 1U);
    EXPECT_FALSE(Posicion(10).Child(0).ActiveSelf());
    EXPECT_TRUE(AlteracionesActivas(10).empty());
    EXPECT_EQ(Posicion(7).ChildCount(), 0U);
}

// The script on staves in a running tree: each staff draws its own example once.
struct PentagramaEnEscena : Pentagrama {
    plat::UiNode& Pentagrama(const std::string& nombre, std::int32_t ejemplo, float x0) {
        plat::UiNode& staff = raiz->AddChild(nombre);
        for (int p = 0; p <= 20; ++p) {
            staff.AddChild(Nombre(p));
        }
        auto& script = staff.AddScript<CargarEjemploX>();
        script.redonda = redonda;
        script.lineaAdicional = linea;
        script.posEjemploActivo = ejemplo;
        script.posInicialEnX = x0;
        return staff;
    }
    static int Notas(const plat::UiNode& staff) {
        int n = 0;
        for (std::size_t p = 0; p < staff.ChildCount(); ++p) {
            for (std::size_t i = 0; i < staff.Child(p).ChildCount(); ++i) {
                n += staff.Child(p).Child(i).Name() == "Redonda" && staff.Child(p).Child(i).ActiveSelf() ? 1 : 0;
            }
        }
        return n;
    }
};

TEST_F(PentagramaEnEscena, DrawsWhenItStartsAndOnlyOnce) {
    Catalogo({{N(60), kPaso, N(64, false)}});
    plat::UiNode& staff = Pentagrama("A", 0, 20);
    testing_support::TestApp app(std::move(raiz));
    app.App().Load();
    app.Frames(3);
    EXPECT_EQ(Notas(staff), 2);
    staff.SetActive(false);
    app.Frames(1);
    staff.SetActive(true);
    app.Frames(1);
    EXPECT_EQ(Notas(staff), 2);
}

TEST_F(PentagramaEnEscena, NothingIsDrawnWithoutACatalogueOrForAMissingExample) {
    plat::UiNode& sinCatalogo = Pentagrama("SinCatalogo", 0, 0);
    plat::UiNode& fuera = Pentagrama("Fuera", 5, 0);
    plat::UiNode& sinPluma = Pentagrama("SinPluma", 1, 0);
    fuera.SetActive(false);
    sinPluma.SetActive(false);
    testing_support::TestApp app(std::move(raiz));
    app.App().Load();
    app.Frames(1);
    // The catalogue arrives after the first staff started; its second example has no pen.
    Catalogo({{N(60)}});
    AAValores::ejemploColeccion->Ejemplos->push_back(Ejemplo{2, std::nullopt, std::vector<Nota>{N(64, false)}});
    fuera.SetActive(true);
    sinPluma.SetActive(true);
    app.Frames(1);
    EXPECT_EQ(Notas(sinCatalogo) + Notas(fuera) + Notas(sinPluma), 0);
    EXPECT_TRUE(plat::Log::Errors().empty());
}

TEST_F(PentagramaEnEscena, ABrokenNameOnOneStaffLeavesTheOthersDrawn) {
    // Looking for C4, the search passes position 12 before it reaches 14.
    Catalogo({{N(67), kPaso, N(60)}, {N(67)}});
    plat::UiNode& roto = Pentagrama("Roto", 0, 0);
    roto.Child(12).SetName("64a563");
    plat::UiNode& sano = Pentagrama("Sano", 1, 0);
    testing_support::TestApp app(std::move(raiz));
    app.App().Load();
    app.Frames(1);
    EXPECT_EQ(Notas(roto), 1);
    EXPECT_EQ(Notas(sano), 1);
    ASSERT_EQ(plat::Log::Errors().size(), 1U);
    EXPECT_THAT(plat::Log::Errors()[0], HasSubstr("64a563"));
}

TEST_F(PentagramaEnEscena, TheAccidentalOfASecondsUpperNoteMovesLeftOfTheLowerNote) {
    redonda->rect.sizeDelta = {60, 40};
    for (std::size_t i = 0; i < 3; ++i) {
        redonda->Child(i).rect.anchoredPosition = {-5, 0};
    }
    // C4 + D flat 4 beside it, then a D flat 4 alone further on.
    Catalogo({{N(60), kPaso, kPaso, N(61), kPaso, kPaso, kPaso, kPaso, N(61)}});
    plat::UiNode& staff = Pentagrama("Segunda", 0, 100);
    auto& segundas = staff.AddScript<ApartarAlteracionDeSegunda>();
    segundas.redonda = redonda;
    segundas.separacionExtra = 4;
    testing_support::TestApp app(std::move(raiz));
    app.App().Load();
    app.Frames(1);
    const plat::UiNode& re = staff.Child(13);
    ASSERT_EQ(re.ChildCount(), 2U);
    EXPECT_EQ(re.Child(0).Child(2).rect.anchoredPosition.x, -74.0F);
    EXPECT_EQ(re.Child(1).Child(2).rect.anchoredPosition.x, -5.0F);
    // The lower note's own glyphs stay.
    EXPECT_EQ(staff.Child(14).Child(0).Child(2).rect.anchoredPosition.x, -5.0F);
}

}  // namespace
