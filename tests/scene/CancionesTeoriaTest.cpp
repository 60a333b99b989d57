// The reference songs of the theory pages, measured with the renderer's font in every language.
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "core/AAUtil.h"
#include "core/AAValores.h"
#include "core/Textos.h"
#include "core/idioma/TextoSegunIdioma.h"
#include "platform/Layout.h"
#include "platform/headless/HeadlessServices.h"
#include "platform/sdl/FontCache.h"
#include "platform/sdl/Letterbox.h"
#include "scene/CancionesTeoria.h"
#include "scene/Scene.h"
#include "support/MedidaTexto.h"

namespace {

// One thing drawn in a songs block, from its top to its bottom in reference units.
struct Bloque {
    std::string nombre;
    float arriba = 0;
    float abajo = 0;
    float rectArriba = 0;  // a text's rect, where the text may start
};

struct Texto {
    const plat::UiNode* nodo;
    std::string texto;
};

// A label's text as the renderer sets it in a window `alto` pixels high, where the layout put it.
Bloque BloqueDeTexto(plat::sdl::FontCache& fuentes, const Texto& t, int alto) {
    const auto box = plat::sdl::Letterbox::Fit(alto * 9 / 16, alto);
    const auto& label = t.nodo->Get<plat::TextLabel>();
    const plat::Rect r = t.nodo->WorldRect();
    const int pixeles = std::max(1, box.Length(label.fontSize));
    const int ancho = label.wrap ? std::max(1, box.ToPixels(r).w) : 1 << 20;
    const float h =
        static_cast<float>(testing_support::AltoDeTexto(fuentes, t.texto, pixeles, ancho, label.bold)) / box.Scale();
    float y = r.y;
    if (label.vAlign == plat::VAlign::Middle) {
        y = r.y + (r.h - h) / 2;
    } else if (label.vAlign == plat::VAlign::Bottom) {
        y = r.y + r.h - h;
    }
    return {t.nodo->Path(), y, y + h, r.y};
}

int AnchoDeLinea(plat::sdl::FontCache& fuentes, const std::string& text, float pixeles, bool bold) {
    int w = 0;
    int h = 0;
    TTF_SizeUTF8(fuentes.Get(static_cast<int>(pixeles), bold), text.c_str(), &w, &h);
    return w;
}

// Every label under `nodo` that follows the language, with the text it shows in the one loaded;
// every button, as the box it fills.
void Recoger(const plat::UiNode& nodo, std::vector<Texto>& textos, std::vector<Bloque>& fijos) {
    if (!nodo.ActiveSelf()) {
        return;
    }
    if (nodo.Find<plat::TextLabel>() != nullptr && nodo.Parent()->Find<plat::Button>() == nullptr) {
        const auto& label = nodo.Get<plat::TextLabel>();
        const auto* segun = nodo.FindScript<TextoSegunIdioma>();
        const std::string texto =
            segun != nullptr ? AAValores::miHerramienta->DevolverTextoI(segun->indice) : label.text;
        textos.push_back({&nodo, texto});
    }
    if (nodo.Find<plat::Button>() != nullptr) {
        const plat::Rect r = nodo.WorldRect();
        fijos.push_back({nodo.Path(), r.y, r.y + r.h, r.y});
        return;
    }
    for (std::size_t i = 0; i < nodo.ChildCount(); ++i) {
        Recoger(nodo.Child(i), textos, fijos);
    }
}

struct CancionesTeoria : testing::Test {
    void SetUp() override { AAValores::Reset(); }
    void TearDown() override {
        plat::InstallServices(nullptr);
        AAValores::Reset();
    }
};

// In every language, at the smallest window, a laptop's and the full reference size, each
// text of a page's songs ends above the next thing below it (the next heading, the play
// controls, the next interval's songs) and inside the content that scrolls; the songs
// button's caption, either one, and a compound's "hear it reduced" fit their buttons.
TEST_F(CancionesTeoria, NoSongTextRunsIntoWhatLiesBelowItAtAnySize) {
    plat::sdl::FontCache fuentes;
    plat::HeadlessServices services(std::filesystem::path(CANTRELO_ASSETS_DIR) / "text", testing::TempDir());
    plat::InstallServices(&services);
    constexpr int kVentanas[] = {640, 768, 1920};
    for (const idiomas::Ofrecido& ofrecido : idiomas::kOfrecidos) {
        SCOPED_TRACE(ofrecido.id);
        AAValores::Reset();
        AAValores::miHerramienta = std::make_unique<AAUtil>();
        AAValores::miHerramienta->CargarIdioma(ofrecido.id);
        AAUtil& util = *AAValores::miHerramienta;
        const std::unique_ptr<plat::UiNode> raiz = scene::BuildScene();
        for (const scene::PaginaCanciones& p : scene::kPaginasConCanciones) {
            SCOPED_TRACE("page " + std::to_string(p.pagina));
            plat::UiNode& pagina = *raiz->FindAny("Teoria-" + std::to_string(p.pagina));
            plat::UiNode& canciones = *pagina.FindChild("Canciones");
            pagina.SetActive(true);
            canciones.SetActive(true);
            // Nested columns that fit their content settle over a few frames, as in the app.
            for (int frame = 0; frame < 3; ++frame) {
                plat::Layout::Apply(*raiz, {0, 0, plat::kReferenceWidth, plat::kReferenceHeight});
            }

            const plat::UiNode& contenido = *canciones.FindAny("Contenido-Canciones");
            std::size_t intervalos = 0;
            for (std::size_t i = 0; i < contenido.ChildCount(); ++i) {
                intervalos += contenido.Child(i).Name().rfind("Canciones-", 0) == 0 ? std::size_t{1} : std::size_t{0};
            }
            EXPECT_EQ(intervalos, static_cast<std::size_t>(p.intervalos));
            std::vector<Texto> textos;
            std::vector<Bloque> fijos;
            Recoger(contenido, textos, fijos);
            for (const Texto& t : textos) {
                EXPECT_FALSE(t.texto.empty()) << t.nodo->Path();
            }
            const plat::Rect caja = contenido.WorldRect();
            for (const int alto : kVentanas) {
                const auto box = plat::sdl::Letterbox::Fit(alto * 9 / 16, alto);
                std::vector<Bloque> bloques = fijos;
                for (const Texto& t : textos) {
                    bloques.push_back(BloqueDeTexto(fuentes, t, alto));
                }
                for (const Texto& t : textos) {
                    const Bloque b = BloqueDeTexto(fuentes, t, alto);
                    EXPECT_LE(b.abajo, caja.y + caja.h + 0.5F) << b.nombre << " runs out of the scrolling content";
                    const Bloque* siguiente = nullptr;
                    for (const Bloque& o : bloques) {
                        if (o.nombre != b.nombre && o.rectArriba > b.rectArriba &&
                            (siguiente == nullptr || o.arriba < siguiente->arriba)) {
                            siguiente = &o;
                        }
                    }
                    if (siguiente != nullptr) {
                        EXPECT_LE(b.abajo, siguiente->arriba)
                            << b.nombre << " runs into " << siguiente->nombre << " at " << alto * 9 / 16 << "x" << alto
                            << " by " << b.abajo - siguiente->arriba;
                    }
                }
                // Captions on one line inside their buttons.
                std::vector<std::pair<const plat::UiNode*, std::vector<std::int32_t>>> botones = {
                    {pagina.FindChild("Button-Canciones"), {texto::kCancionesVer, texto::kCancionesOcultar}}};
                for (std::size_t i = 0; i < contenido.ChildCount(); ++i) {
                    if (const plat::UiNode* reducida = contenido.Child(i).FindAny("Button-OirCancionReducida")) {
                        botones.push_back({reducida, {texto::kOirReducido}});
                    }
                }
                for (const auto& [boton, indices] : botones) {
                    ASSERT_NE(boton, nullptr);
                    const auto& label = boton->Child(0).Get<plat::TextLabel>();
                    for (const std::int32_t indice : indices) {
                        EXPECT_LE(AnchoDeLinea(fuentes, util.DevolverTextoI(indice),
                                               static_cast<float>(box.Length(label.fontSize)), label.bold),
                                  box.ToPixels(boton->Child(0).WorldRect()).w)
                            << boton->Path() << " at " << alto * 9 / 16 << "x" << alto;
                    }
                }
            }
            // The songs button in the page number's row: clear of the number's text and above the title.
            const plat::UiNode& boton = *pagina.FindChild("Button-Canciones");
            const plat::UiNode& numero = *pagina.FindChild("Texto-Numero");
            const plat::Rect b = boton.WorldRect();
            EXPECT_LE(b.y + b.h, pagina.FindChild("Texto-Titulo")->WorldRect().y);
            for (const int alto : kVentanas) {
                const auto box = plat::sdl::Letterbox::Fit(alto * 9 / 16, alto);
                const auto& label = numero.Get<plat::TextLabel>();
                const float fin =
                    numero.WorldRect().x +
                    static_cast<float>(
                        AnchoDeLinea(fuentes, label.text, static_cast<float>(box.Length(label.fontSize)), label.bold)) /
                        box.Scale();
                EXPECT_LE(fin, b.x) << "the page number runs into the songs button at " << alto * 9 / 16 << "x" << alto;
            }
            canciones.SetActive(false);
            pagina.SetActive(false);
        }
    }
}

}  // namespace
