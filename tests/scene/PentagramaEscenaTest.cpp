// The shipped examples drawn on the scene's staves, read back as a musician reads them.
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "core/AAUtil.h"
#include "core/AAValores.h"
#include "core/Textos.h"
#include "platform/headless/HeadlessServices.h"
#include "platform/sdl/FontCache.h"
#include "platform/sdl/Letterbox.h"
#include "platform/sdl/OffscreenRenderer.h"
#include "scene/EjemplosTeoria.h"
#include "scene/Pentagrama.h"
#include "scene/Scene.h"
#include "scene/Theme.h"
#include "support/MedidaTexto.h"
#include "support/TestApp.h"

namespace {

using scene::MedidasPentagrama;
using scene::PentagramaEjemplo;

TEST(PentagramaEscena, PositionsAreNamedByTheNaturalSharpAndFlatOfTheirLetter) {
    // Each name is three two-digit note numbers run together: the natural, a semitone up, a
    // semitone down. Position 14, C4, gives 60, 61 and 59; position 0, two octaves higher, gives
    // 84, 85 and 83.
    const std::map<int, std::string> nombres = {
        {0, "848583"},  {2, "818280"},  {4, "777876"},  {7, "727371"},  {8, "717270"},
        {10, "676866"}, {12, "646563"}, {13, "626361"}, {14, "606159"}, {20, "505149"},
    };
    for (const auto& [p, nombre] : nombres) {
        EXPECT_EQ(scene::NombreDePosicion(p), nombre) << p;
    }
}

constexpr float kCabeza = MedidasPentagrama::kCabezaAncho;

struct Dibujada {
    // Index of the staff position, counted downwards: a smaller number is a higher note.
    int posicion;
    // Centre of the head; its edges lie half of kCabeza to either side.
    float x;
    std::string alteracion;  // the active accidental child, or empty
    float xAlteracion;       // its right edge's offset from the note's left edge
};

// Letter and octave of staff position p: 14 is C4.
std::string Altura(int p) {
    const int grados = 14 - p;
    // The second modulo keeps the letter within 0 to 6 below C4, where % gives a negative result.
    // Position 15 has grados -1, so letra is 6, a B.
    const int letra = ((grados % 7) + 7) % 7;
    std::string altura(1, "CDEFGAB"[letra]);
    // grados - letra is a multiple of 7, so the division is exact below C4 as well: for position
    // 15, (-1 - 6) / 7 is -1, which gives B3.
    return altura.append(std::to_string(4 + (grados - letra) / 7));
}

struct Ejemplos : testing::Test {
    // The globals are cleared on both sides of a test, so no catalogue or language passes from one
    // to the next.
    void SetUp() override { AAValores::Reset(); }
    void TearDown() override { AAValores::Reset(); }

    // The tree running on the shipped catalogue, as start-up leaves it, after its first frame.
    static std::unique_ptr<testing_support::TestApp> Arrancar(std::unique_ptr<plat::UiNode> raiz) {
        // Moving the pointer leaves the nodes where they are, so staves and panels that a test
        // took from the tree before this call can still be read while the app lives.
        auto app = std::make_unique<testing_support::TestApp>(std::move(raiz), "pentagrama");
        AAValores::Reset();
        AAValores::miHerramienta = std::make_unique<AAUtil>();
        // Loaded after the Reset above and before Load, so the catalogue is in place when the
        // staves run their first frame.
        AAValores::miHerramienta->CargarEjemplos("APP_Intervalos_Ejemplos");
        AAValores::miHerramienta->InicializarColeccionDeUltimasPosicionesEnX();
        app->App().Load();
        app->Frames(2);
        return app;
    }

    static std::vector<Dibujada> Notas(const plat::UiNode& staff) {
        // Posiciones has one child per staff position, so the index of the child is the position
        // of the notes under it.
        const plat::UiNode& posiciones = *staff.FindAny("Posiciones");
        std::vector<Dibujada> notas;
        for (std::size_t p = 0; p < posiciones.ChildCount(); ++p) {
            for (std::size_t i = 0; i < posiciones.Child(p).ChildCount(); ++i) {
                const plat::UiNode& copia = posiciones.Child(p).Child(i);
                // Only active heads count as notes; whatever else hangs from a position is passed
                // over.
                if (copia.Name() != "Redonda" || !copia.ActiveSelf()) {
                    continue;
                }
                Dibujada d{static_cast<int>(p), copia.rect.anchoredPosition.x, "", 0};
                for (std::size_t a = 0; a < copia.ChildCount(); ++a) {
                    // An active child without an image draws nothing. This is how a natural
                    // without its sign stays out of the reading.
                    if (copia.Child(a).ActiveSelf() && copia.Child(a).Find<plat::Image>() != nullptr) {
                        d.alteracion = copia.Child(a).Name();
                        d.xAlteracion = copia.Child(a).rect.anchoredPosition.x;
                    }
                }
                notas.push_back(d);
            }
        }
        std::sort(notas.begin(), notas.end(), [](const Dibujada& a, const Dibujada& b) {
            // Notes at the same x form a chord and are put lowest first, which means the larger
            // position first: C4 at 14 comes before A4 at 9, giving "C4+A4". The heads of a chord
            // must share exactly the same x for this tie to apply.
            return a.x != b.x ? a.x < b.x : a.posicion > b.posicion;
        });
        return notas;
    }

    // "C4+E4 | C4+Eb4": notes left to right, a chord (or a second beside its lower
    // note) joined by +, bars split by the staff's bar lines.
    static std::string Lectura(const std::vector<Dibujada>& notas, const PentagramaEjemplo& ejemplo) {
        std::string out;
        std::size_t barra = 0;
        for (std::size_t i = 0; i < notas.size(); ++i) {
            const Dibujada& n = notas[i];
            if (i > 0) {
                // The upper note of a second stands beside the lower one by kApartadoSegunda; the
                // extra unit allows for rounding.
                const bool acorde = n.x - notas[i - 1].x <= MedidasPentagrama::kApartadoSegunda + 1;
                bool nuevaBarra = false;
                // barra only moves forward, which works because both the notes and the bars run
                // from left to right. Two bars between the same two notes still give a single " |
                // ".
                while (barra < ejemplo.barras.size() && ejemplo.barras[barra] < n.x) {
                    nuevaBarra = true;
                    ++barra;
                }
                // A bar line wins over a chord, so notes on either side of one are not joined by
                // +, however close they stand.
                out += nuevaBarra ? " | " : acorde ? "+" : " ";
            }
            const std::string nombre = Altura(n.posicion);
            // The sign goes between letter and octave: "C4" with Sostenido is written "C#4".
            out += nombre.substr(0, 1);
            out += n.alteracion == "Sostenido" ? "#"
                   : n.alteracion == "Bemol"   ? "b"
                   : n.alteracion == "Natural" ? "n"
                                               : "";
            out += nombre.substr(1);
        }
        return out;
    }
};

struct Caso {
    // Also the end of the names of the staff and its caption in the scene, and the start of the
    // catalogue entry's description.
    const char* nombre;
    // A function rather than a value, so each call gives a fresh example that a test may change.
    PentagramaEjemplo (*ejemplo)();
    const char* lectura;
};

// What each theory page's caption says its staff shows.
const Caso kCasos[] = {
    {"T1a", scene::ejemplos::T1a, "C4 A4 | C4+A4"},
    {"T2a", scene::ejemplos::T2a, "C4 D4 E4 F4 G4 | C4+G4"},
    {"T2b", scene::ejemplos::T2b, "C4+E4 | C4+Eb4 | C#4+E4"},
    {"T3a", scene::ejemplos::T3a, "C4 Db4 | C4+Db4"},
    {"T3b", scene::ejemplos::T3b, "C4 E4 | C4+E4"},
    {"T4a", scene::ejemplos::T4a, "C4 F4 | C4+G4"},
    {"T4b", scene::ejemplos::T4b, "F4+B4 | F4+Cb5"},
    {"T5a", scene::ejemplos::T5a, "E4 C5 | C4+A4"},
    {"T5b", scene::ejemplos::T5b, "D4 C5 | C4+B4"},
    {"T6a", scene::ejemplos::T6a, "C4 C5 | C4+C5"},
    {"T6b", scene::ejemplos::T6b, "E4+E5 | A4+A5"},
    {"T7a", scene::ejemplos::T7a, "D4+A4 | D4+A#4 | D4+Ab4"},
    {"T7b", scene::ejemplos::T7b, "E4+G4 | E4+G#4"},
    {"T8a", scene::ejemplos::T8a, "C4+E4 | E4+C5"},
    {"T8b", scene::ejemplos::T8b, "G4+C5 | C5+G5"},
    {"T9a", scene::ejemplos::T9a, "C4+E4 | C4+E5"},
    {"T9b", scene::ejemplos::T9b, "C4+Db5 | C4+F5 | C4+G5"},
    {"T10a", scene::ejemplos::T10a, "C4 G4 | A4 D4"},
    {"T10b", scene::ejemplos::T10b, "C4+G4 | A4+C5"},
    {"T11a", scene::ejemplos::T11a, "C4+C5 | C4+G4 | C4+E4 | C4+A4"},
    {"T11b", scene::ejemplos::T11b, "D4+C5 | C4+B4 | F4+B4"},
};

TEST_F(Ejemplos, EveryShippedExampleReadsAsItsPageSays) {
    auto raiz = std::make_unique<plat::UiNode>("Raiz");
    std::vector<const plat::UiNode*> staves;
    for (const Caso& c : kCasos) {
        // The staves are kept in the order of kCasos, so index i below means the same case in both
        // lists.
        staves.push_back(&scene::BuildPentagrama(*raiz, c.nombre, c.ejemplo()));
    }
    const auto app = Arrancar(std::move(raiz));
    for (std::size_t i = 0; i < std::size(kCasos); ++i) {
        EXPECT_EQ(Lectura(Notas(*staves[i]), kCasos[i].ejemplo()), kCasos[i].lectura) << kCasos[i].nombre;
        // The catalogue entry is the one the page's staff names.
        const Ejemplo& ejemplo =
            AAValores::ejemploColeccion->Ejemplos->at(static_cast<std::size_t>(kCasos[i].ejemplo().ejemplo));
        // The colon closes the name, so a description whose name merely starts the same way does
        // not pass.
        EXPECT_EQ(ejemplo.Descripcion->rfind(std::string(kCasos[i].nombre) + ":", 0), 0U) << kCasos[i].nombre;
    }
}

// Horizontal room each glyph takes, for collisions: heads, accidentals, bar lines.
TEST_F(Ejemplos, NoGlyphCoversAnotherOrABarLine) {
    auto raiz = std::make_unique<plat::UiNode>("Raiz");
    std::vector<const plat::UiNode*> staves;
    for (const Caso& c : kCasos) {
        staves.push_back(&scene::BuildPentagrama(*raiz, c.nombre, c.ejemplo()));
    }
    const auto app = Arrancar(std::move(raiz));
    constexpr float S = MedidasPentagrama::kEspacio;
    for (std::size_t s = 0; s < std::size(kCasos); ++s) {
        const PentagramaEjemplo ejemplo = kCasos[s].ejemplo();
        const std::vector<Dibujada> notas = Notas(*staves[s]);
        // The box a glyph takes: a to b across, in staff units, and arriba to abajo down, in
        // positions, with arriba the smaller number.
        struct Tramo {
            float a;
            float b;
            int arriba;  // positions covered, top and bottom
            int abajo;
        };
        std::vector<Tramo> tramos;
        for (const Dibujada& n : notas) {
            // A head is one space high, which is two positions, so it covers one to each side of
            // its own: a C4 at 14 covers 13 to 15.
            tramos.push_back({n.x - kCabeza / 2, n.x + kCabeza / 2, n.posicion - 1, n.posicion + 1});
            if (!n.alteracion.empty()) {
                // An accidental reaches three positions above and below its own.
                const float derecha = n.x - kCabeza / 2 + n.xAlteracion;
                tramos.push_back({derecha - S, derecha, n.posicion - 3, n.posicion + 3});
            }
        }
        for (std::size_t i = 0; i < tramos.size(); ++i) {
            for (const float barra : ejemplo.barras) {
                // Strictly inside: a bar that only touches the edge of a glyph is allowed.
                EXPECT_FALSE(barra > tramos[i].a && barra < tramos[i].b) << kCasos[s].nombre << " bar at " << barra;
            }
            EXPECT_LT(tramos[i].b, ejemplo.ancho - S / 2) << kCasos[s].nombre << ": into the final bar line";
            EXPECT_GT(tramos[i].a, 2.6F * S) << kCasos[s].nombre << ": into the clef";
            for (std::size_t j = i + 1; j < tramos.size(); ++j) {
                // Both overlaps use strict comparisons, so glyphs that touch do not collide. The
                // heads of a third, at 14 and 12, cover 13 to 15 and 11 to 13 and may share an x.
                // Those of a second, at 14 and 13, overlap in height and must stand side by side.
                const bool juntos = tramos[i].a < tramos[j].b && tramos[j].a < tramos[i].b;
                const bool mismaAltura = tramos[i].arriba < tramos[j].abajo && tramos[j].arriba < tramos[i].abajo;
                EXPECT_FALSE(juntos && mismaAltura) << kCasos[s].nombre << ": glyphs " << i << " and " << j;
            }
        }
    }
}

// Ink and paper inside a glyph's rect: a picture, not the plain box drawn when it is missing.
double Tinta(const plat::sdl::OffscreenRenderer& renderer, const plat::UiNode& nodo) {
    const plat::Rect r = nodo.WorldRect();
    int tinta = 0;
    int total = 0;
    // The rect is read as pixels with no scaling, which holds because the renderer is made at the
    // reference size.
    for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.h); ++y) {
        for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.w); ++x) {
            tinta += renderer.PixelAt(x, y).r < 128 ? 1 : 0;
            ++total;
        }
    }
    // An empty rect counts as no ink, which also avoids a division by zero and fails the lower
    // bounds the test sets.
    return total == 0 ? 0 : static_cast<double>(tinta) / total;
}

// The glyphs drawn at build time show as pictures. With CANTRELO_STAFF_SHOTS=DIR
// every staff is also saved into DIR/pentagramas-N.png to look at.
TEST_F(Ejemplos, TheClefNotesAndAccidentalsArePictures) {
    const char* dir = std::getenv("CANTRELO_STAFF_SHOTS");
    // At the reference size one layout unit is one pixel, as Tinta needs.
    plat::sdl::OffscreenRenderer renderer(static_cast<int>(plat::kReferenceWidth),
                                          static_cast<int>(plat::kReferenceHeight), CANTRELO_IMAGES_DIR);
    renderer.Drawer().SetBackground(Theme::kBackground, Theme::kBars);
    constexpr std::size_t kPorPagina = 6;
    // The 21 cases do not fit on one screen, so they are drawn six at a time: three full pages and
    // a last one with three staves.
    for (std::size_t primero = 0; primero < std::size(kCasos); primero += kPorPagina) {
        auto raiz = std::make_unique<plat::UiNode>("Raiz");
        plat::UiNode& panel = Theme::MakePanel(*raiz, "Panel");
        plat::UiNode& columna = Theme::MakeColumn(panel, "Columna", 0);
        columna.Get<plat::VerticalLayout>().padding = {Theme::kMargin, Theme::kMargin, Theme::kMargin, 0};
        // std::min ends the last page at case 21 instead of reading past the table.
        for (std::size_t i = primero; i < std::min(primero + kPorPagina, std::size(kCasos)); ++i) {
            scene::BuildPentagrama(columna, kCasos[i].nombre, kCasos[i].ejemplo());
        }
        const auto app = Arrancar(std::move(raiz));
        renderer.Render(app->Root());
        const plat::UiNode& primerPentagrama = columna.Child(0);
        const double clave = Tinta(renderer, *primerPentagrama.FindAny("ClaveSol"));
        // A share of ink between the two bounds means a shape on paper: a blank area falls below
        // the first, a solid box rises above the second.
        EXPECT_GT(clave, 0.1);
        EXPECT_LT(clave, 0.6);
        for (const char* nombre : {"Redonda", "Sostenido", "Bemol"}) {
            const plat::UiNode* glifo = nullptr;
            // Stops at the first staff of the page that shows the glyph; one sample of each per
            // page is enough.
            for (std::size_t i = 0; i < columna.ChildCount() && glifo == nullptr; ++i) {
                const plat::UiNode* posiciones = columna.Child(i).FindAny("Posiciones");
                glifo = posiciones->FindActive(nombre);
            }
            // A page need not have every glyph: the last one, T10b to T11b, has no sharp and no
            // flat.
            if (glifo != nullptr) {
                const double tinta = Tinta(renderer, *glifo);
                EXPECT_GT(tinta, 0.1) << nombre;
                EXPECT_LT(tinta, 0.8) << nombre;
            }
        }
        if (dir != nullptr) {
            std::filesystem::create_directories(dir);
            renderer.SavePng(app->Root(), (std::filesystem::path(dir) /
                                           ("pentagramas-" + std::to_string(primero / kPorPagina) + ".png"))
                                              .string());
        }
    }
}

// Every theory page's staves lie inside the staff area the page leaves under its
// text, each under its caption, as wide as the page between its margins.
TEST_F(Ejemplos, EachPagesStavesFitItsStaffArea) {
    const std::unique_ptr<plat::UiNode> raiz = scene::BuildScene();
    int staves = 0;
    for (int pagina = 1; pagina <= AAValores::idMaximaTeoria; ++pagina) {
        const plat::UiNode& area = *raiz->FindAny("Teoria-" + std::to_string(pagina))->FindChild("Pentagrama");
        const plat::Rect a = area.ComputeRect();
        // Bottom edge of the last caption or staff looked at; each following one must start at or
        // below it.
        float abajo = a.y;
        for (std::size_t i = 0; i < area.ChildCount(); ++i) {
            const plat::UiNode& hijo = area.Child(i);
            // A staff is measured by its Marco. A caption has none and is measured by its own
            // rect, and this difference also tells the two apart below.
            const plat::UiNode* marco = hijo.FindAny("Marco");
            const plat::Rect r = (marco != nullptr ? *marco : hijo).ComputeRect();
            EXPECT_GE(r.x, a.x) << hijo.Name();
            EXPECT_LE(r.x + r.w, a.x + a.w) << hijo.Name();
            EXPECT_GE(r.y, abajo) << hijo.Name() << " overlaps the one above";
            EXPECT_LE(r.y + r.h, a.y + a.h) << hijo.Name();
            abajo = r.y + r.h;
            if (marco == nullptr) {
                // A caption stands right over its own staff.
                ASSERT_LT(i + 1, area.ChildCount());
                // Cutting "Pie-" (4 characters) and "Pentagrama-" (11) leaves the case name in
                // both, so "Pie-T2b" must be followed by "Pentagrama-T2b".
                EXPECT_EQ(hijo.Name().substr(4), area.Child(i + 1).Name().substr(11)) << hijo.Name();
                continue;
            }
            EXPECT_GE(r.w, 0.9F * a.w) << hijo.Name();
            // The other half of the pairing: a staff must come right after its own caption.
            EXPECT_EQ(area.Child(i - 1).Name(), "Pie-" + hijo.Name().substr(11));
            ++staves;
        }
    }
    // One staff per entry of kCasos. A page with an empty area passes the loop untouched, so the
    // total is what shows a staff missing.
    EXPECT_EQ(staves, 21);
    EXPECT_NE(raiz->FindAny("Teoria-2")->FindAny("Pentagrama-T2b"), nullptr);
    EXPECT_EQ(raiz->FindAny("Teoria-12")->FindChild("Pentagrama")->ChildCount(), 0U);
}

// Width of the text set on a single line, in pixels at the given size. No scaling is applied, so
// the caller can compare it with a rect in reference units.
int AnchoDeLinea(plat::sdl::FontCache& fuentes, const std::string& text, float fontSize) {
    int w = 0;
    int h = 0;
    TTF_SizeUTF8(fuentes.Get(static_cast<int>(fontSize), false), text.c_str(), &w, &h);
    return w;
}

// In every shipped language each page's text, measured with the renderer's font,
// ends above its staves, in the languages the pages are written in a line or more
// above (room for a longer translation), and every caption fits its staff's width
// on one line.
TEST_F(Ejemplos, TextsAndCaptionsFitTheirRoomInEveryLanguage) {
    plat::sdl::FontCache fuentes;
    plat::HeadlessServices services(std::filesystem::path(CANTRELO_ASSETS_DIR) / "text", testing::TempDir());
    plat::InstallServices(&services);
    for (const idiomas::Ofrecido& ofrecido : idiomas::kOfrecidos) {
        const char* idioma = ofrecido.id;
        SCOPED_TRACE(idioma);
        // Each language starts from cleared globals and gets its own scene, so no text of the
        // previous one is measured again.
        AAValores::Reset();
        AAValores::miHerramienta = std::make_unique<AAUtil>();
        AAValores::miHerramienta->CargarIdioma(idioma);
        const std::unique_ptr<plat::UiNode> raiz = scene::BuildScene();
        for (int pagina = 1; pagina <= AAValores::idMaximaTeoria; ++pagina) {
            const plat::UiNode& panel = *raiz->FindAny("Teoria-" + std::to_string(pagina));
            const plat::UiNode& cuerpo = *panel.FindChild("Texto-Teoria");
            const auto& label = cuerpo.Get<plat::TextLabel>();
            const plat::Rect r = cuerpo.ComputeRect();
            // The scene is built but not run here, so the text is asked for by its id instead of
            // being read from the label. Page 1 is at index 0.
            const std::string texto =
                AAValores::miHerramienta->DevolverTextoI(texto::kTextosTeoria[static_cast<std::size_t>(pagina - 1)]);
            ASSERT_FALSE(texto.empty());
            // Only the EN and ES texts must leave a spare line; for the other languages reserva is
            // 0 and the text may fill its rect.
            const bool original = std::string(idioma) == "EN" || std::string(idioma) == "ES";
            const int reserva = original ? TTF_FontLineSkip(fuentes.Get(static_cast<int>(label.fontSize), false)) : 0;
            EXPECT_LE(
                testing_support::AltoDeTexto(fuentes, texto, static_cast<int>(label.fontSize), static_cast<int>(r.w)) +
                    reserva,
                r.h)
                << "page " << pagina;
            const plat::UiNode& area = *panel.FindChild("Pentagrama");
            for (std::size_t i = 0; i < area.ChildCount(); ++i) {
                const plat::UiNode& pie = area.Child(i);
                if (pie.Name().rfind("Pie-", 0) != 0) {
                    continue;
                }
                const std::string nombre = pie.Name().substr(4);
                const auto caso = std::find_if(std::begin(kCasos), std::end(kCasos),
                                               [&](const Caso& c) { return nombre == c.nombre; });
                // Stops before caso is read: a caption with no entry in kCasos would leave it at
                // the end of the table.
                ASSERT_NE(caso, std::end(kCasos)) << nombre;
                const std::string leyenda = AAValores::miHerramienta->DevolverTextoI(caso->ejemplo().pie);
                // An empty caption would fit any width, so it has to fail here.
                EXPECT_FALSE(leyenda.empty()) << nombre;
                EXPECT_LE(AnchoDeLinea(fuentes, leyenda, pie.Get<plat::TextLabel>().fontSize), pie.ComputeRect().w)
                    << nombre;
            }
        }
    }
    // The services are a local of this test, so they are uninstalled before they go out of scope.
    plat::InstallServices(nullptr);
}

// One thing drawn on a theory page, from its top to its bottom in reference units.
struct Bloque {
    // Tells a block from the others on its page, so the names within a page must differ.
    std::string nombre;
    float arriba = 0;
    float abajo = 0;
    float rectArriba = 0;  // a text's rect, where the text may start
};

// A label's text as the renderer sets it in a window `alto` pixels high.
Bloque BloqueDeTexto(plat::sdl::FontCache& fuentes, const plat::UiNode& node, const std::string& texto, int alto) {
    // The window is upright, nine wide to sixteen high: 640 high is 360 wide, 1920 high is 1080.
    const auto box = plat::sdl::Letterbox::Fit(alto * 9 / 16, alto);
    const auto& label = node.Get<plat::TextLabel>();
    const plat::Rect r = node.ComputeRect();
    const int pixeles = std::max(1, box.Length(label.fontSize));
    // A label that does not wrap gets a width of about a million pixels, far more than a line
    // needs, so its text is not folded.
    const int ancho = label.wrap ? std::max(1, box.ToPixels(r).w) : 1 << 20;
    // Measured in whole pixels at the window's own font size, then divided by the scale to come
    // back to reference units. Rounding the font size can change where lines break, which is why
    // one window size does not speak for the rest.
    const float h =
        static_cast<float>(testing_support::AltoDeTexto(fuentes, texto, pixeles, ancho, label.bold)) / box.Scale();
    float y = r.y;
    if (label.vAlign == plat::VAlign::Middle) {
        // A text taller than its rect spills out evenly at both ends: 70 high in a rect of 50 that
        // starts at 100, it runs from 90 to 160.
        y = r.y + (r.h - h) / 2;
    } else if (label.vAlign == plat::VAlign::Bottom) {
        y = r.y + r.h - h;
    }
    return {node.Name(), y, y + h, r.y};
}

// In every language, at the smallest window, a laptop's and the full reference
// size, each text of a theory page ends above the next thing below it: the title
// above the text, the text above the first staff's caption (or the arrows), each
// caption above its staff.
TEST_F(Ejemplos, NoTheoryTextRunsIntoWhatLiesBelowItAtAnySize) {
    plat::sdl::FontCache fuentes;
    plat::HeadlessServices services(std::filesystem::path(CANTRELO_ASSETS_DIR) / "text", testing::TempDir());
    plat::InstallServices(&services);
    constexpr int kVentanas[] = {640, 768, 1920};
    for (const idiomas::Ofrecido& ofrecido : idiomas::kOfrecidos) {
        SCOPED_TRACE(ofrecido.id);
        AAValores::Reset();
        AAValores::miHerramienta = std::make_unique<AAUtil>();
        AAValores::miHerramienta->CargarIdioma(ofrecido.id);
        const std::unique_ptr<plat::UiNode> raiz = scene::BuildScene();
        const plat::Rect flechas = raiz->FindAny("NavegacionTeoria")->ComputeRect();
        for (int pagina = 1; pagina <= AAValores::idMaximaTeoria; ++pagina) {
            const plat::UiNode& panel = *raiz->FindAny("Teoria-" + std::to_string(pagina));
            // The page's labels with the texts the language gives them, its staves, the arrows.
            AAUtil& util = *AAValores::miHerramienta;
            const auto i = static_cast<std::size_t>(pagina - 1);
            // Each label is paired with the text to measure. The page number keeps the text
            // already in its label; the others are looked up in the language loaded.
            std::vector<std::pair<const plat::UiNode*, std::string>> textos = {
                {panel.FindChild("Texto-Numero"), panel.FindChild("Texto-Numero")->Get<plat::TextLabel>().text},
                {panel.FindChild("Texto-Titulo"), util.DevolverTextoI(texto::kTitulosTeoria[i])},
                {panel.FindChild("Texto-Teoria"), util.DevolverTextoI(texto::kTextosTeoria[i])},
            };
            // Blocks whose edges are the same in every window: the arrows here, the staves added
            // below. The texts have to be measured again for each size.
            std::vector<Bloque> fijos = {{"NavegacionTeoria", flechas.y, flechas.y + flechas.h, flechas.y}};
            const plat::UiNode& area = *panel.FindChild("Pentagrama");
            for (std::size_t k = 0; k < area.ChildCount(); ++k) {
                const plat::UiNode& hijo = area.Child(k);
                if (hijo.Name().rfind("Pie-", 0) == 0) {
                    const std::string id = hijo.Name().substr(4);
                    const auto caso = std::find_if(std::begin(kCasos), std::end(kCasos),
                                                   [&](const Caso& c) { return id == c.nombre; });
                    ASSERT_NE(caso, std::end(kCasos)) << id;
                    textos.emplace_back(&hijo, util.DevolverTextoI(caso->ejemplo().pie));
                } else {
                    const plat::Rect r = hijo.FindChild("Marco")->ComputeRect();
                    fijos.push_back({hijo.Name(), r.y, r.y + r.h, r.y});
                }
            }
            for (const auto& [t, texto] : textos) {
                // An empty text has no height and could not run into anything, so it is caught
                // here.
                EXPECT_FALSE(texto.empty()) << "page " << pagina << " " << t->Name();
            }
            for (const int alto : kVentanas) {
                std::vector<Bloque> bloques = fijos;
                for (const auto& [t, texto] : textos) {
                    bloques.push_back(BloqueDeTexto(fuentes, *t, texto, alto));
                }
                for (const auto& [t, texto] : textos) {
                    const Bloque b = BloqueDeTexto(fuentes, *t, texto, alto);
                    const Bloque* siguiente = nullptr;
                    for (const Bloque& o : bloques) {
                        // What lies below is decided by where the rects start, not the texts, so a
                        // text that has spilled upwards keeps its place in the order. Among those
                        // blocks the one whose drawn top is highest is the next.
                        if (o.nombre != b.nombre && o.rectArriba > b.rectArriba &&
                            (siguiente == nullptr || o.arriba < siguiente->arriba)) {
                            siguiente = &o;
                        }
                    }
                    // The arrow bar is among the blocks, so even the last text of a page without
                    // staves has something below it.
                    ASSERT_NE(siguiente, nullptr) << b.nombre;
                    EXPECT_LE(b.abajo, siguiente->arriba)
                        << "page " << pagina << ": " << b.nombre << " runs into " << siguiente->nombre << " at "
                        << alto * 9 / 16 << "x" << alto << " by " << b.abajo - siguiente->arriba;
                }
            }
        }
    }
    plat::InstallServices(nullptr);
}

// Without a key signature a natural note shows no sign; a staff may ask for natural signs.
TEST_F(Ejemplos, NaturalSignsShowOnlyWhereTheStaffAsksForThem) {
    auto raiz = std::make_unique<plat::UiNode>("Raiz");
    PentagramaEjemplo conBecuadros = scene::ejemplos::T1a();
    conBecuadros.becuadros = true;
    const plat::UiNode& con = scene::BuildPentagrama(*raiz, "Con", conBecuadros);
    const plat::UiNode& sin = scene::BuildPentagrama(*raiz, "Sin", scene::ejemplos::T1a());
    const auto app = Arrancar(std::move(raiz));
    for (const plat::UiNode* staff : {&con, &sin}) {
        // Position 9 is A4, the second note of T1a. Its first head is taken, and the natural is
        // that head's first child.
        const plat::UiNode& natural = staff->FindAny("Posiciones")->Child(9).Child(0).Child(0);
        ASSERT_EQ(natural.Name(), "Natural");
        // The natural is active on both staves; what differs is whether it has the sign's image.
        EXPECT_TRUE(natural.ActiveSelf());
        const plat::Image* glifo = natural.Find<plat::Image>();
        // Compares two truth values, so one line checks both staves: Con must show the sprite and
        // Sin must not.
        EXPECT_EQ(glifo != nullptr && glifo->sprite == "Becuadro", staff == &con) << staff->Name();
    }
}

}  // namespace
