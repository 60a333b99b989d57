// Every panel laid out for windows of the shapes students use, landscape and
// portrait, in English and German, measured as a window of that size draws it:
// nothing outside the window or cut by it, no two controls or texts on top of
// each other, every text inside its rect in the real font, every target large
// enough. The landscape layout shows the whole grid and a whole exam at once,
// and switching the window's shape keeps what the student was doing.
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "core/AAValores.h"
#include "platform/DesignFrame.h"
#include "platform/sdl/FontCache.h"
#include "platform/sdl/Letterbox.h"
#include "scene/Scene.h"
#include "scene/Theme.h"
#include "support/AppPrueba.h"
#include "support/MedidaTexto.h"

namespace {

struct Ventana {
    int w;
    int h;
    const char* idioma;
};

void PrintTo(const Ventana& v, std::ostream* os) {
    *os << v.w << "x" << v.h << " " << v.idioma;
}

// Ten ascending and harmonic cells of the custom grid (children of Grid-Intervalos).
constexpr const char* kCeldas[] = {"0", "3", "6", "9", "12", "15", "18", "21", "30", "33"};

bool Dentro(const plat::Rect& r, const plat::Rect& marco) {
    constexpr float kHolgura = 0.5F;
    return r.x >= marco.x - kHolgura && r.y >= marco.y - kHolgura && r.x + r.w <= marco.x + marco.w + kHolgura &&
           r.y + r.h <= marco.y + marco.h + kHolgura;
}

bool Solapan(const plat::Rect& a, const plat::Rect& b) {
    const plat::Rect i = a.Intersect(b);
    return i.w > 1 && i.h > 1;
}

std::string Mostrar(const plat::Rect& r) {
    return std::to_string(static_cast<int>(r.x)) + "," + std::to_string(static_cast<int>(r.y)) + " " +
           std::to_string(static_cast<int>(r.w)) + "x" + std::to_string(static_cast<int>(r.h));
}

bool EsControl(const plat::UiNode& n) {
    return n.Find<plat::Button>() != nullptr || n.Find<plat::Toggle>() != nullptr || n.Find<plat::Slider>() != nullptr;
}

// What the window draws of a control: a switch is a pill across the middle of its finger-high target.
plat::Rect Dibujado(const plat::UiNode& n) {
    plat::Rect r = n.WorldRect().Intersect(n.ClipRect());
    if (const plat::Toggle* t = n.Find<plat::Toggle>()) {
        r = r.MiddleBand(t->drawHeight);
    }
    return r;
}

// A caption drawn over its control's lower part on purpose, hidden from screen readers as part of it.
bool ParteDeUnControl(const plat::UiNode& n) {
    const plat::Accessible* a = n.Find<plat::Accessible>();
    return a != nullptr && a->role == plat::AccessibleRole::Hidden;
}

bool Antepasado(const plat::UiNode& a, const plat::UiNode& b) {
    for (const plat::UiNode* p = b.Parent(); p != nullptr; p = p->Parent()) {
        if (p == &a) {
            return true;
        }
    }
    return false;
}

bool EnDesplazable(const plat::UiNode& n) {
    for (const plat::UiNode* p = n.Parent(); p != nullptr; p = p->Parent()) {
        if (p->Find<plat::ScrollView>() != nullptr) {
            return true;
        }
    }
    return false;
}

const plat::UiNode* ControlQueLoLleva(const plat::UiNode& n) {
    for (const plat::UiNode* p = n.Parent(); p != nullptr; p = p->Parent()) {
        if (EsControl(*p)) {
            return p;
        }
    }
    return nullptr;
}

// The replay controls lie over the corner of the checked tiles by design.
bool SobreLasPreguntas(const plat::UiNode& n) {
    for (const plat::UiNode* p = &n; p != nullptr; p = p->Parent()) {
        if (p->Name() == "Capa-ReproducirPreguntas" || p->Name() == "Grid-Preguntas") {
            return true;
        }
    }
    return false;
}

class Ventanas : public testing_support::AppPrueba, public ::testing::WithParamInterface<Ventana> {
protected:
    void SetUp() override {
        plat::DesignFrame::Set(plat::DesignFrame::For(GetParam().w, GetParam().h));
        Arrancar(scene::BuildScene(), "ventanas");
        ASSERT_TRUE(fuentes.Available()) << "the tests need fonts-dejavu";
        app->Tap(Nodo("*/Button-Idioma"));
        app->Tap(Nodo(std::string("*/Idioma-") + GetParam().idioma));
        app->Tap(Nodo("*/Button-AceptarIdioma"));
    }
    void TearDown() override {
        AppPrueba::TearDown();
        plat::DesignFrame::Set(plat::DesignFrame::For(1080, 1920));
    }

    // As the window draws the frame the tree was laid out on.
    [[nodiscard]] plat::sdl::Letterbox Caja() const {
        return plat::sdl::Letterbox::Fit(GetParam().w, GetParam().h, plat::DesignFrame::InUse());
    }

    // Where the text of a label is drawn, in reference units: its lines as the
    // renderer sets them, placed in its rect as the label aligns them.
    plat::Rect Texto(const plat::UiNode& n) {
        const auto& label = n.Get<plat::TextLabel>();
        const auto caja = Caja();
        const int pixeles = std::max(1, caja.Length(label.fontSize));
        const plat::Rect r = n.WorldRect();
        int w = 0;
        int h = 0;
        TTF_SizeUTF8(fuentes.Get(pixeles, label.bold), label.text.c_str(), &w, &h);
        const float escala = caja.Scale();
        float ancho = static_cast<float>(w) / escala;
        // The line's ink: the font's size, without the leading SDL_ttf adds above and below.
        float alto = static_cast<float>(pixeles) / escala;
        if (label.wrap && ancho > r.w) {
            const int lineas =
                testing_support::AltoDeTexto(fuentes, label.text, pixeles, std::max(1, caja.Length(r.w)), label.bold) /
                std::max(1, h);
            alto = (static_cast<float>((lineas - 1) * h) + static_cast<float>(pixeles)) / escala;
            ancho = r.w;
        }
        float x = r.x;
        if (label.hAlign == plat::HAlign::Center) {
            x = r.x + (r.w - ancho) / 2;
        } else if (label.hAlign == plat::HAlign::Right) {
            x = r.x + r.w - ancho;
        }
        float y = r.y;
        if (label.vAlign == plat::VAlign::Middle) {
            y = r.y + (r.h - alto) / 2;
        } else if (label.vAlign == plat::VAlign::Bottom) {
            y = r.y + r.h - alto;
        }
        return {x, y, ancho, alto};
    }

    static void Recoger(const plat::UiNode& n, std::vector<const plat::UiNode*>& out) {
        if (!n.ActiveSelf()) {
            return;
        }
        out.push_back(&n);
        for (std::size_t i = 0; i < n.ChildCount(); ++i) {
            Recoger(n.Child(i), out);
        }
    }

    // The panel in front and the top bar, as the window shows them.
    void Revisar(const std::string& panel) {
        app->Frames(2);
        SCOPED_TRACE(panel);
        ASSERT_NE(app->Root().FindActive(panel), nullptr) << panel << " is not in front";
        const plat::Rect marco = plat::DesignFrame::InUse();
        const auto caja = Caja();
        std::vector<const plat::UiNode*> nodos;
        Recoger(Nodo("*/" + panel), nodos);
        if (plat::UiNode* barra = app->Root().FindActive("MenuSuperior")) {
            Recoger(*barra, nodos);
        }
        std::vector<const plat::UiNode*> controles;
        std::vector<std::pair<const plat::UiNode*, plat::Rect>> textos;
        for (const plat::UiNode* n : nodos) {
            const plat::Rect visible = n->WorldRect().Intersect(n->ClipRect());
            if (visible.w <= 0 || visible.h <= 0) {
                continue;
            }
            if (!EnDesplazable(*n) && (EsControl(*n) || n->Find<plat::TextLabel>() != nullptr)) {
                EXPECT_TRUE(Dentro(n->WorldRect(), marco)) << n->Path() << " lies outside the window";
            }
            if (EsControl(*n)) {
                controles.push_back(n);
                EXPECT_GE(caja.Length(std::min(n->WorldRect().w, n->WorldRect().h)), 24)
                    << n->Path() << " is too small a target: " << Mostrar(n->WorldRect());
            }
            const plat::TextLabel* label = n->Find<plat::TextLabel>();
            if (label == nullptr || label->text.empty() || label->color.a == 0) {
                continue;
            }
            const plat::Rect texto = Texto(*n);
            // A line may stand a pixel over its rect where the font's ascent is generous.
            const float holgura = 2 / caja.Scale();
            EXPECT_TRUE(Dentro(texto, {n->WorldRect().x - holgura, n->WorldRect().y - holgura,
                                       n->WorldRect().w + 2 * holgura, n->WorldRect().h + 2 * holgura}))
                << n->Path() << " \"" << label->text << "\" does not fit its rect: " << Mostrar(texto) << " in "
                << Mostrar(n->WorldRect());
            if (ControlQueLoLleva(*n) == nullptr && !EnDesplazable(*n)) {
                textos.emplace_back(n, texto);
            }
        }
        for (std::size_t i = 0; i < controles.size(); ++i) {
            for (std::size_t j = i + 1; j < controles.size(); ++j) {
                const plat::UiNode& a = *controles[i];
                const plat::UiNode& b = *controles[j];
                if (Antepasado(a, b) || Antepasado(b, a) || (SobreLasPreguntas(a) && SobreLasPreguntas(b))) {
                    continue;
                }
                EXPECT_FALSE(Solapan(Dibujado(a), Dibujado(b))) << a.Path() << " and " << b.Path() << " overlap";
            }
        }
        for (std::size_t i = 0; i < textos.size(); ++i) {
            for (const plat::UiNode* c : controles) {
                if (ParteDeUnControl(*textos[i].first)) {
                    continue;
                }
                EXPECT_FALSE(Solapan(textos[i].second, Dibujado(*c)))
                    << textos[i].first->Path() << " \"" << textos[i].first->Get<plat::TextLabel>().text
                    << "\" lies over " << c->Path() << ": " << Mostrar(textos[i].second) << " and "
                    << Mostrar(c->WorldRect());
            }
            for (std::size_t j = i + 1; j < textos.size(); ++j) {
                EXPECT_FALSE(Solapan(textos[i].second, textos[j].second))
                    << textos[i].first->Path() << " and " << textos[j].first->Path() << " overlap";
            }
        }
    }

    // From home: ten intervals on, level 40, its forty questions listened to and answered in part.
    void HastaElExamen() {
        app->Tap(Nodo("*/Ir-Personalizar"));
        // A new record: the starter set in place of practise what you miss.
        Revisar("Panel-Personalizar");
        for (const char* celda : kCeldas) {
            app->Tap(Nodo(std::string("*/Grid-Intervalos/") + celda + "/#0"));
        }
        Revisar("Panel-Personalizar");
        // The view that plays each interval instead of switching it.
        app->Tap(Nodo("*/Toggle-Vista"));
        Revisar("Panel-Personalizar");
        app->Tap(Nodo("*/Toggle-Vista"));
        app->Tap(Nodo("*/Button-Guardar"));
        Revisar("Panel-Niveles");
        app->Tap(Nodo("*/Grid-Niveles/#39"));
        app->Tap(Nodo("*/Button-Escuchar"));
        Revisar("Panel-Escuchar");
        // The answer button shows when the playback has ended; the test does not wait for forty intervals.
        Nodo("*/Button-Responder").SetActive(true);
        app->Tap(Nodo("*/Button-Responder"));
        app->Tap(Nodo("*/Grid-Respuestas/#3/#0"));
        app->Tap(Nodo("*/Grid-Preguntas/#0"));
        app->Tap(Nodo("*/Grid-Preguntas/#1"));
    }

    plat::sdl::FontCache fuentes;
};

TEST_P(Ventanas, EveryPanelFitsTheWindowWithNothingCutOrOverlapping) {
    Revisar("Panel-Inicio");
    HastaElExamen();
    Revisar("Panel-Entrenar");
    app->Tap(Nodo("*/Button-Comprobar"));
    Revisar("Panel-Entrenar");
    // The widest asked interval under every wrong answer.
    const plat::UiNode& preguntas = Nodo("*/Grid-Preguntas");
    for (std::size_t i = 0; i < preguntas.ChildCount(); ++i) {
        if (plat::UiNode* pedido = preguntas.Child(i).FindAny("Pedido"); pedido != nullptr && pedido->ActiveSelf()) {
            pedido->Get<plat::TextLabel>().text = "\u2713 m10 \u2261";
        }
    }
    Revisar("Panel-Entrenar");
    app->Tap(Nodo("*/Button-Comprobar"));
    Revisar("Panel-Entrenar");
    // Back home, then the results and the progress page.
    app->Tap(Nodo("*/Button-Atras"));
    app->Tap(Nodo("*/Button-Atras"));
    app->Tap(Nodo("*/Button-Atras"));
    app->Tap(Nodo("*/Ir-Resultados"));
    Revisar("Panel-Resultados");
    app->Tap(Nodo("*/Toggle-Resultados"));
    Revisar("Panel-Resultados");
    app->Tap(Nodo("*/Ir-ResultadosTabla"));
    Revisar("Panel-ResultadosTabla");
    app->Tap(Nodo("*/Button-Atras"));
    app->Tap(Nodo("*/Ir-Progreso"));
    Revisar("Panel-Progreso");
}

bool Entero(const plat::UiNode& n) {
    return n.ActiveInHierarchy() && n.WorldRect().Intersect(n.ClipRect()) == n.WorldRect();
}

// How many of a grid's active children (and their first child, where a cell holds its control) show whole.
int Enteros(const plat::UiNode& grid, bool hijo) {
    int n = 0;
    for (std::size_t i = 0; i < grid.ChildCount(); ++i) {
        const plat::UiNode& c = grid.Child(i);
        if (!c.ActiveSelf() || (hijo && c.ChildCount() == 0)) {
            continue;
        }
        n += Entero(hijo ? c.Child(0) : c) ? 1 : 0;
    }
    return n;
}

using Apaisado = Ventanas;

// A maximised desktop window: the whole grid, a whole exam of forty questions
// and its ten answers at once, in type larger than the portrait column's.
TEST_P(Apaisado, TheWholeGridAndAWholeExamShowAtOnceInLargerType) {
    const auto pixeles = [this](const std::string& path) {
        return Caja().Length(Nodo(path).Get<plat::TextLabel>().fontSize);
    };
    // The portrait column in the same window: 1920 reference units over the window's height.
    const float columna = static_cast<float>(GetParam().h) / plat::kReferenceHeight;
    app->Tap(Nodo("*/Ir-Personalizar"));
    app->Frames(1);
    const plat::UiNode& grid = Nodo("*/Grid-Intervalos");
    int celdas = 0;
    for (std::size_t i = 0; i < grid.ChildCount(); ++i) {
        const plat::UiNode& c = grid.Child(i);
        if (c.Find<plat::Toggle>() != nullptr || (c.ChildCount() > 0 && c.Child(0).Find<plat::Toggle>() != nullptr)) {
            const plat::UiNode& toggle = c.Find<plat::Toggle>() != nullptr ? c : c.Child(0);
            EXPECT_TRUE(Entero(toggle)) << toggle.Path() << " needs scrolling";
            celdas += c.Find<plat::Toggle>() == nullptr ? 1 : 0;
        }
    }
    EXPECT_EQ(celdas, 57);
    EXPECT_GT(pixeles("*/Grid-Intervalos/Celda-Fila-1/Texto-Fila"), 46 * columna);
    EXPECT_GT(pixeles("*/Panel-Personalizar/Texto-Titulo"), 76 * columna);
    app->Tap(Nodo("*/Button-Atras"));

    HastaElExamen();
    const plat::UiNode& preguntas = Nodo("*/Grid-Preguntas");
    EXPECT_EQ(preguntas.ChildCount(), 40U);
    EXPECT_EQ(Enteros(preguntas, false), 40);
    EXPECT_EQ(Enteros(Nodo("*/Grid-Respuestas"), true), 10);
    EXPECT_GT(pixeles("*/Grid-Preguntas/#0/Text"), 40 * columna);
    EXPECT_GT(pixeles("*/Grid-Respuestas/#3/#0/Text"), Theme::kButtonSize * columna);
    app->Tap(Nodo("*/Button-Comprobar"));
    app->Frames(2);
    EXPECT_EQ(Enteros(preguntas, false), 40);
    EXPECT_TRUE(Entero(Nodo("*/Texto-Puntuacion")));
}

// The window turns from landscape to portrait and back in the middle of an exam:
// the answers given, the interval chosen, the list's scroll and the focus stay.
TEST_P(Apaisado, TurningTheWindowKeepsTheExamTheScrollAndTheFocus) {
    HastaElExamen();
    const plat::UiNode& preguntas = Nodo("*/Grid-Preguntas");
    const std::string primera = preguntas.Child(0).Child(0).Get<plat::TextLabel>().text;
    const std::string segunda = preguntas.Child(1).Child(0).Get<plat::TextLabel>().text;
    ASSERT_NE(primera, "1");
    app->App().Events().PressKey(plat::Key::Tab);
    app->Frames(1);
    plat::UiNode* foco = app->App().Focus().Focused();
    ASSERT_NE(foco, nullptr);
    for (const auto& [w, h] : {std::pair{1080, 1920}, std::pair{360, 640}, std::pair{GetParam().w, GetParam().h}}) {
        plat::DesignFrame::Set(plat::DesignFrame::For(w, h));
        app->Frames(2);
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        EXPECT_EQ(preguntas.Child(0).Child(0).Get<plat::TextLabel>().text, primera);
        EXPECT_EQ(preguntas.Child(1).Child(0).Get<plat::TextLabel>().text, segunda);
        EXPECT_EQ(preguntas.Child(2).Child(0).Get<plat::TextLabel>().text, "3");
        EXPECT_EQ(app->App().Focus().Focused(), foco);
        EXPECT_TRUE(Nodo("*/Bloque-Respuestas").ActiveSelf());
    }
    // The checked exam turns too: its block and its score stay in view in both layouts.
    app->Tap(Nodo("*/Button-Comprobar"));
    plat::DesignFrame::Set(plat::DesignFrame::For(1080, 1920));
    app->Frames(2);
    Revisar("Panel-Entrenar");
    const plat::UiNode& area = Nodo("*/Area-Preguntas");
    EXPECT_GT(Nodo("*/Bloque-Resultado").WorldRect().y, area.WorldRect().y);
    plat::DesignFrame::Set(plat::DesignFrame::For(GetParam().w, GetParam().h));
    app->Frames(2);
    Revisar("Panel-Entrenar");

    // A scrolled list keeps its place: the custom grid in portrait.
    app->Tap(Nodo("*/Button-Atras"));
    app->Tap(Nodo("*/Button-Atras"));
    app->Tap(Nodo("*/Button-Atras"));
    app->Tap(Nodo("*/Ir-Personalizar"));
    plat::DesignFrame::Set(plat::DesignFrame::For(1080, 1920));
    app->Frames(1);
    auto& vista = Nodo("*/Scroll-Intervalos").Get<plat::ScrollView>();
    vista.ScrollBy(400, 10000, 0);
    app->Frames(1);
    const float desplazado = vista.offset;
    ASSERT_GT(desplazado, 0);
    plat::DesignFrame::Set(plat::DesignFrame::For(GetParam().w, GetParam().h));
    app->Frames(1);
    plat::DesignFrame::Set(plat::DesignFrame::For(1080, 1920));
    app->Frames(1);
    EXPECT_FLOAT_EQ(vista.offset, desplazado);
}

// A panel that has no landscape layout yet is shown whole on the portrait frame
// between bars, and the next panel that has one is laid out for the width again.
TEST_P(Apaisado, APanelWithoutALandscapeLayoutShowsTheWholePortraitColumn) {
    const auto apaisado = [] { return plat::DesignFrame::Landscape(plat::DesignFrame::InUse()); };
    EXPECT_TRUE(apaisado());
    app->Tap(Nodo("*/Ir-Teoria"));
    app->Frames(1);
    EXPECT_FALSE(apaisado());
    EXPECT_TRUE(Entero(Nodo("*/Button-Enlace-Oido")));
    app->Tap(Nodo("*/Ir-Teoria-2"));
    app->Frames(1);
    EXPECT_FALSE(apaisado());
    // What the portrait page has at its foot is in the window.
    EXPECT_TRUE(Entero(Nodo("*/Button-Siguiente")));
    EXPECT_TRUE(Entero(Nodo("*/Button-Anterior")));
    const plat::Rect siguiente = Nodo("*/Button-Siguiente").WorldRect();
    EXPECT_LE(siguiente.y + siguiente.h, plat::DesignFrame::InUse().h);
    app->Tap(Nodo("*/Button-Atras"));
    app->Tap(Nodo("*/Button-Atras"));
    app->Frames(1);
    EXPECT_TRUE(apaisado());
    Revisar("Panel-Inicio");
}

INSTANTIATE_TEST_SUITE_P(Escritorio, Apaisado, ::testing::Values(Ventana{1920, 1080, "EN"}, Ventana{1366, 768, "DE"}),
                         [](const ::testing::TestParamInfo<Ventana>& i) {
                             return std::to_string(i.param.w) + "x" + std::to_string(i.param.h) + "_" + i.param.idioma;
                         });

INSTANTIATE_TEST_SUITE_P(Formas, Ventanas,
                         ::testing::Values(Ventana{1366, 768, "EN"}, Ventana{1366, 768, "DE"},
                                           Ventana{1920, 1080, "EN"}, Ventana{1920, 1080, "DE"},
                                           Ventana{1080, 1920, "EN"}, Ventana{1080, 1920, "DE"},
                                           Ventana{360, 640, "EN"}, Ventana{360, 640, "DE"}),
                         [](const ::testing::TestParamInfo<Ventana>& i) {
                             return std::to_string(i.param.w) + "x" + std::to_string(i.param.h) + "_" + i.param.idioma;
                         });

}  // namespace
