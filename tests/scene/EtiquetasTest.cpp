// What a student sees in the real font at the sizes a window draws: every
// interval label on one line in every cell that shows it, button captions and
// help lines on one line in every language, marks clear of the labels, and
// controls large enough for a finger.
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/AAUtil.h"
#include "core/AAValores.h"
#include "core/Textos.h"
#include "exam/ClonarButtonIntervalo_UI.h"
#include "exam/ClonarButton_UI.h"
#include "platform/Layout.h"
#include "platform/headless/ScriptRunner.h"
#include "platform/sdl/FontCache.h"
#include "platform/sdl/Letterbox.h"
#include "scene/Scene.h"
#include "scene/Theme.h"
#include "support/AppPrueba.h"
#include "support/MedidaTexto.h"
#include "support/RutaExamen.h"
#include "support/TestApp.h"

namespace {

// The panels whose lines are measured, where the scene has them.
constexpr const char* kPaneles[] = {"Panel-Inicio",  "Panel-Escuchar",   "Panel-Entrenar",
                                    "Panel-Teoria",  "Teoria-7",         "Panel-Personalizar",
                                    "Panel-Niveles", "Panel-Resultados", "Panel-ResultadosTabla"};

// The reference screen, and the smallest window the app allows (360 x 640).
constexpr int kAltos[] = {1920, 640};

struct Medida {
    int w = 0;
    int h = 0;
};

class Etiquetas : public testing_support::AppPrueba {
protected:
    void SetUp() override {
        Arrancar(scene::BuildScene(), "etiquetas");
        ASSERT_TRUE(fonts.Available()) << "the tests need fonts-dejavu";
    }

    // The label's text as SDL_ttf sets it on one line, at the pixel size a window of that height draws it.
    Medida Mide(const plat::TextLabel& label, const plat::sdl::Letterbox& box) {
        Medida m;
        TTF_Font* font = fonts.Get(std::max(1, box.Length(label.fontSize)), label.bold);
        TTF_SizeUTF8(font, label.text.c_str(), &m.w, &m.h);
        return m;
    }
    // On one line inside its node's rect, at every window size.
    void EnUnaLinea(const plat::UiNode& node, const std::string& que) {
        const auto& label = node.Get<plat::TextLabel>();
        for (const int alto : kAltos) {
            const auto box = plat::sdl::Letterbox::Fit(alto * 9 / 16, alto);
            const Medida m = Mide(label, box);
            EXPECT_LE(m.w, box.Length(node.WorldRect().w)) << que << " \"" << label.text << "\" at " << alto;
        }
    }
    // The ids of the languages the language panel offers (its buttons "Idioma-<id>").
    std::vector<std::string> Idiomas() const {
        std::vector<std::string> ids;
        Recoger(Nodo("*/Panel-Idiomas"), ids);
        return ids;
    }
    static void Recoger(const plat::UiNode& node, std::vector<std::string>& ids) {
        const std::string prefijo = "Idioma-";
        if (node.Name().rfind(prefijo, 0) == 0 && node.Find<plat::Button>() != nullptr) {
            ids.push_back(node.Name().substr(prefijo.size()));
        }
        for (std::size_t i = 0; i < node.ChildCount(); ++i) {
            Recoger(node.Child(i), ids);
        }
    }
    // Every shown button's caption on one line.
    void RevisarTitulos(const plat::UiNode& node, const std::string& que);
    void Mostrar(const std::string& panel) {
        for (const char* p : kPaneles) {
            if (plat::UiNode* n = app->Root().FindAny(p)) {
                n->SetActive(panel == p);
            }
        }
        app->App().LayoutNow();
    }

    plat::sdl::FontCache fonts;
};

TEST_F(Etiquetas, EveryIntervalLabelFitsItsAnswerButtonAndQuestionTileOnOneLine) {
    auto& resultados = AAValores::miIntervalosEntrenamiento->IntervalosResultados;
    for (IntervaloResultado& r : resultados) {
        r.Activo = true;
    }
    plat::UiNode& respuestas = Nodo("*/Grid-Respuestas");
    respuestas.GetScript<ClonarButton_UI>().CargarElementosButtonResponder();
    AAValores::nivelActual = 1;
    plat::UiNode& preguntas = Nodo("*/Grid-Preguntas");
    preguntas.GetScript<ClonarButtonIntervalo_UI>().CargarElementosButtonIntervalo();
    Mostrar("Panel-Entrenar");
    ASSERT_EQ(resultados.Count(), 57);
    plat::UiNode& tile = preguntas.Child(0);
    for (std::int32_t i = 0; i < resultados.Count(); ++i) {
        EnUnaLinea(respuestas.Child(static_cast<std::size_t>(i)).Child(0).Child(0), "answer button");
        tile.Child(0).Get<plat::TextLabel>().text = *resultados[i].IdIntervalo;
        EnUnaLinea(tile.Child(0), "question tile");
    }
}

TEST_F(Etiquetas, TheMarkAndTheAskedIntervalStayClearOfTheTileLabel) {
    testing_support::AbrirExamen(*app);
    app->Tap(Nodo("*/Button-Escuchar"));
    app->Tap(Nodo("*/Button-Responder"));
    // The widest label on every tile, then a check: every answer is wrong.
    for (std::size_t q = 0; q < Nodo("*/Grid-Preguntas").ChildCount(); ++q) {
        Nodo("*/Grid-Preguntas").Child(q).Child(0).Get<plat::TextLabel>().text = "m10 \u2261";
    }
    app->Tap(Nodo("*/Button-Comprobar"));
    app->Frames(2);
    const plat::UiNode& tile = Nodo("*/Grid-Preguntas/#0");
    const plat::UiNode& circulo = Nodo("*/Grid-Preguntas/#0/Marca-Mal/Circulo");
    const plat::UiNode& pedido = Nodo("*/Grid-Preguntas/#0/Marca-Mal/Pedido");
    ASSERT_TRUE(pedido.ActiveInHierarchy());
    EnUnaLinea(pedido, "asked interval");
    for (const int alto : kAltos) {
        const auto box = plat::sdl::Letterbox::Fit(alto * 9 / 16, alto);
        const float escala = box.Scale();
        const plat::Rect etiqueta = tile.Child(0).WorldRect();
        const Medida m = Mide(tile.Child(0).Get<plat::TextLabel>(), box);
        // The label's line, centred in its rect, in reference units.
        const float arriba = etiqueta.y + (etiqueta.h - static_cast<float>(m.h) / escala) / 2;
        const float abajo = arriba + static_cast<float>(m.h) / escala;
        const plat::Rect signo = circulo.WorldRect();
        EXPECT_LT(signo.y + signo.h, arriba) << "the mark touches the label at " << alto;
        const Medida p = Mide(pedido.Get<plat::TextLabel>(), box);
        const plat::Rect r = pedido.WorldRect();
        EXPECT_LT(abajo, r.y + (r.h - static_cast<float>(p.h) / escala) / 2) << "the asked line touches it at " << alto;
        EXPECT_LE(r.y + r.h, tile.WorldRect().y + tile.WorldRect().h) << alto;
        // The replay control has a corner of its own: over the label line, left of the mark.
        const plat::Rect icono = Nodo("*/Capa-ReproducirPreguntas/#0/Icono").WorldRect();
        EXPECT_LT(icono.y + icono.h, arriba) << "the replay control touches the label at " << alto;
        EXPECT_LT(icono.x + icono.w, signo.x) << "the replay control touches the mark at " << alto;
    }
}

void Etiquetas::RevisarTitulos(const plat::UiNode& node, const std::string& que) {
    if (!node.ActiveSelf()) {
        return;
    }
    // A label authored not to wrap must hold its text on its one line.
    if (const auto* label = node.Find<plat::TextLabel>(); label != nullptr && !label->wrap && !label->text.empty()) {
        EnUnaLinea(node, que + " " + node.Name());
    }
    if (node.Find<plat::Button>() != nullptr && node.ChildCount() > 0) {
        const plat::UiNode& caption = node.Child(0);
        if (const auto* label = caption.Find<plat::TextLabel>(); label != nullptr && !label->text.empty()) {
            EnUnaLinea(caption, que + " button " + node.Name());
        }
    }
    for (std::size_t i = 0; i < node.ChildCount(); ++i) {
        RevisarTitulos(node.Child(i), que);
    }
}

// Captions of buttons and the one-line help texts, in every language.
TEST_F(Etiquetas, CaptionsAndHelpLinesStayOnOneLineInEveryLanguage) {
    ASSERT_GE(Idiomas().size(), 2U);
    for (const std::string& idioma : Idiomas()) {
        app->Tap(Nodo("*/Button-Idioma"));
        app->Tap(Nodo("*/Idioma-" + idioma));
        app->Tap(Nodo("*/Button-AceptarIdioma"));
        testing_support::AbrirExamen(*app);
        app->Tap(Nodo("*/Button-Escuchar"));
        app->Tap(Nodo("*/Button-Responder"));
        // Checked, then on to the solution: the longest caption of the check button.
        app->Tap(Nodo("*/Button-Comprobar"));
        app->Tap(Nodo("*/Button-Comprobar"));
        app->Frames(2);
        for (const char* panel : kPaneles) {
            if (Nodo("Inicio").FindAny(panel) == nullptr) {
                continue;
            }
            Mostrar(panel);
            // The exam panels' help lines are one line; the levels panel's is two on purpose.
            const bool examen = std::string(panel) == "Panel-Escuchar" || std::string(panel) == "Panel-Entrenar";
            for (const char* linea :
                 {"Texto-Titulo", "Texto-Ayuda", "Texto-Leyenda", "Texto-Teclas", "Texto-BienEtiqueta",
                  "Texto-MalEtiqueta", "Texto-PuntuacionEtiqueta", "Texto-Idioma"}) {
                if (!examen && std::string(linea) != "Texto-Titulo" && std::string(linea) != "Texto-Idioma") {
                    continue;
                }
                if (plat::UiNode* n = Nodo(std::string("*/") + panel).FindAny(linea)) {
                    EnUnaLinea(*n, idioma + " " + panel);
                }
            }
            RevisarTitulos(Nodo(std::string("*/") + panel), idioma + " " + panel);
        }
        Nodo("*/Panel-Entrenar").SetActive(false);
        Nodo("*/Panel-Escuchar").SetActive(false);
        Nodo("*/Panel-Inicio").SetActive(true);
        app->Frames(1);
    }
}

// Every notice the banner can raise, wrapped as the renderer wraps it, inside the
// banner in every language and at every window size.
TEST_F(Etiquetas, EveryNoticeFitsTheBannerInEveryLanguage) {
    constexpr std::int32_t kAvisos[] = {texto::kNotificacionPocosIntervalos,
                                        texto::kAvisoRegistroApartado,
                                        texto::kAvisoRegistroIntacto,
                                        texto::kAvisoSinEspacio,
                                        texto::kAvisoSinPermiso,
                                        texto::kAvisoNoGuardado,
                                        texto::kAvisoSinSonido,
                                        texto::kHistorialApartado,
                                        texto::kHistorialSinGuardar,
                                        texto::kHistorialPocosDatos,
                                        texto::kPracticarHecho};
    const plat::UiNode& mensaje = Nodo("*/Notificacion/Fondo/Texto");
    const auto& label = mensaje.Get<plat::TextLabel>();
    ASSERT_TRUE(label.wrap);
    for (const std::string& idioma : Idiomas()) {
        app->Tap(Nodo("*/Button-Idioma"));
        app->Tap(Nodo("*/Idioma-" + idioma));
        app->Tap(Nodo("*/Button-AceptarIdioma"));
        app->App().LayoutNow();
        const plat::Rect r = mensaje.ComputeRect();
        for (const std::int32_t id : kAvisos) {
            const std::string texto = AAValores::miHerramienta->DevolverTextoI(id);
            ASSERT_FALSE(texto.empty()) << idioma << " " << id;
            for (const int alto : kAltos) {
                const auto box = plat::sdl::Letterbox::Fit(alto * 9 / 16, alto);
                const int h = testing_support::AltoDeTexto(fonts, texto, std::max(1, box.Length(label.fontSize)),
                                                           box.Length(r.w), label.bold);
                EXPECT_LE(h, box.Length(r.h)) << idioma << " \"" << texto << "\" at " << alto;
            }
        }
    }
}

// At phone scale (3 units per dp) a control is 48 dp on its smaller side, or 44 dp
// in a grid or list whose gaps are 8 dp.
void RevisarObjetivos(const plat::UiNode& node, const std::string& momento) {
    if (!node.ActiveSelf()) {
        return;
    }
    const bool control = node.Find<plat::Button>() != nullptr || node.Find<plat::Toggle>() != nullptr ||
                         node.Find<plat::Slider>() != nullptr;
    if (control) {
        const plat::Rect r = node.WorldRect();
        const float lado = std::min(r.w, r.h);
        // A grid (the control or its cell placed by it) or a list, with 8 dp gaps.
        bool denso = false;
        const plat::UiNode* padre = node.Parent();
        for (int i = 0; i < 2 && padre != nullptr && !denso; ++i, padre = padre->Parent()) {
            if (const auto* grid = padre->Find<plat::GridLayout>()) {
                denso = grid->spacing.x >= Theme::kGapDense && grid->spacing.y >= Theme::kGapDense;
            } else if (const auto* lista = padre->Find<plat::VerticalLayout>()) {
                denso = lista->spacing >= Theme::kGapDense;
            }
        }
        EXPECT_GE(lado, denso ? Theme::kTargetDense : Theme::kTarget)
            << momento << ": " << node.Name() << " is " << r.w << " x " << r.h;
    }
    for (std::size_t i = 0; i < node.ChildCount(); ++i) {
        RevisarObjetivos(node.Child(i), momento);
    }
}

TEST_F(Etiquetas, EveryControlIsLargeEnoughForAFinger) {
    RevisarObjetivos(app->Root(), "home");
    app->Tap(Nodo("*/Button-Idioma"));
    RevisarObjetivos(app->Root(), "language panel");
    app->Tap(Nodo("*/Button-AceptarIdioma"));
    testing_support::AbrirExamen(*app);
    app->Tap(Nodo("*/Button-Escuchar"));
    RevisarObjetivos(app->Root(), "listening");
    app->Tap(Nodo("*/Button-Responder"));
    RevisarObjetivos(app->Root(), "answering");
    app->Tap(Nodo("*/Button-Comprobar"));
    RevisarObjetivos(app->Root(), "checked");
    app->Tap(Nodo("*/Button-Atras"));
    app->Tap(Nodo("*/Ir-Teoria"));
    RevisarObjetivos(app->Root(), "theory menu");
    app->Tap(Nodo("*/Ir-Teoria-2"));
    RevisarObjetivos(app->Root(), "theory page");
    app->Tap(Nodo("*/Button-Atras"));
    app->Tap(Nodo("*/Button-Atras"));
    testing_support::RecorrerOtrosPaneles(*app, [&](const std::string& momento) {
        app->Frames(1);
        RevisarObjetivos(app->Root(), momento);
    });
}

TEST_F(Etiquetas, EveryTheoryEntryScrollsIntoReach) {
    app->Tap(Nodo("*/Ir-Teoria"));
    plat::UiNode& panel = Nodo("*/Panel-Teoria");
    auto& vista = panel.Get<plat::ScrollView>();
    for (int k = 1; k <= 13; ++k) {
        const plat::UiNode& entrada = Nodo("*/Ir-Teoria-" + std::to_string(k));
        // Scroll until the entry's centre is in the middle of the screen, as a finger would.
        app->App().LayoutNow();
        vista.ScrollBy(entrada.WorldRect().Center().y - plat::kReferenceHeight / 2, plat::Layout::ContentHeight(panel),
                       panel.WorldRect().h);
        app->App().LayoutNow();
        EXPECT_EQ(plat::EventSystem::HitTest(app->Root(), entrada.WorldRect().Center()).control, &entrada) << k;
    }
}

TEST_F(Etiquetas, TheLanguageCaptionIsPartOfTheLanguageButton) {
    app->App().LayoutNow();
    const plat::UiNode& caption = Nodo("*/Texto-Idioma");
    const plat::Vec2 centro = caption.WorldRect().Center();
    EXPECT_EQ(plat::EventSystem::HitTest(app->Root(), centro).control, &Nodo("*/Button-Idioma"));
    app->Tap(caption);
    EXPECT_TRUE(Nodo("*/Panel-Idiomas").ActiveInHierarchy());
}

}  // namespace
