// A change of language reaches every label at once: on every panel, with the
// language changed while that panel is in front, every text node shown in the
// next frame is in the new language, and so is every panel opened later.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/fichero/Fichero.h"
#include "platform/Button.h"
#include "platform/TextLabel.h"
#include "scene/Scene.h"
#include "support/AppPrueba.h"
#include "support/RutaExamen.h"

namespace {

class IdiomaAlInstante : public testing_support::AppPrueba {
protected:
    void SetUp() override {
        Arrancar(scene::BuildScene(), "idioma-al-instante");
        // The language panel once open and closed: its buttons listen from then on.
        app->Tap(Nodo("*/Button-Idioma"));
        Recoger(Nodo("*/Panel-Idiomas"));
        app->Tap(Nodo("*/Button-AceptarIdioma"));
        ASSERT_GE(idiomas_.size(), 2U);
        for (const std::string& id : idiomas_) {
            textos_[id] = *Fichero::Cargar_de_Resources_Fichero_XML_Idioma(id)->Textos;
        }
    }

    // Changes the language as its button on the language panel does, whatever panel is in front.
    void CambiarIdioma() {
        siguiente_ = (siguiente_ + 1) % idiomas_.size();
        ++cambios_;
        actual_ = idiomas_[siguiente_];
        Nodo("*/Idioma-" + actual_).Get<plat::Button>().Click();
    }

    // Every shown label in the language of now: none holds a text of another
    // language that the current one does not have too.
    void Revisar(const std::string& donde) {
        std::vector<std::string> ajenos;
        for (const auto& [id, textos] : textos_) {
            if (id == actual_) {
                continue;
            }
            for (const std::string& t : textos) {
                if (t.size() >= 4 && !EnElActual(t)) {
                    ajenos.push_back(t);
                }
            }
        }
        revisados_ = 0;
        RevisarNodo(app->Root(), ajenos, donde);
        EXPECT_GE(revisados_, 5) << donde << ": hardly a label shown";
    }

    void RevisarNodo(const plat::UiNode& node, const std::vector<std::string>& ajenos, const std::string& donde) {
        if (!node.ActiveSelf()) {
            return;
        }
        if (const auto* label = node.Find<plat::TextLabel>(); label != nullptr && !label->text.empty()) {
            ++revisados_;
            for (const std::string& t : ajenos) {
                EXPECT_EQ(label->text.find(t), std::string::npos)
                    << donde << ", in " << actual_ << ": " << node.Path() << " shows \"" << label->text << "\"";
            }
        }
        for (std::size_t i = 0; i < node.ChildCount(); ++i) {
            RevisarNodo(node.Child(i), ajenos, donde);
        }
    }

    bool EnElActual(const std::string& t) const {
        for (const std::string& propio : textos_.at(actual_)) {
            if (propio.find(t) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    // On the panel in front: the language changes, and the next frame shows it everywhere.
    void Aqui(const std::string& donde) {
        CambiarIdioma();
        app->Frames(1);
        Revisar(donde);
    }

    void Tocar(const std::string& path) { app->Tap(Nodo(path)); }

    void Recoger(const plat::UiNode& node) {
        const std::string prefijo = "Idioma-";
        if (node.Name().rfind(prefijo, 0) == 0 && node.Find<plat::Button>() != nullptr) {
            idiomas_.push_back(node.Name().substr(prefijo.size()));
        }
        for (std::size_t i = 0; i < node.ChildCount(); ++i) {
            Recoger(node.Child(i));
        }
    }

    std::vector<std::string> idiomas_;
    std::map<std::string, std::vector<std::string>> textos_;
    std::string actual_;
    std::size_t siguiente_ = 0;
    std::size_t cambios_ = 0;
    int revisados_ = 0;
};

TEST_F(IdiomaAlInstante, EveryShownLabelFollowsAChangeOnEveryPanel) {
    Aqui("home");
    Tocar("*/Ir-Personalizar");
    Aqui("custom panel");
    for (const char* celda : {"6", "9", "12", "18"}) {
        Tocar(std::string("*/Grid-Intervalos/") + celda + "/#0");
    }
    Tocar("*/Button-Guardar");
    Aqui("levels");
    Tocar("*/Grid-Niveles/#4");
    Aqui("listening, before listening");
    Tocar("*/Button-Escuchar");
    app->Seconds(1);
    Aqui("listening, while the exam plays");
    app->Seconds(6);
    Aqui("listening, after the exam played");
    Tocar("*/Button-Responder");
    Aqui("answering");
    Tocar("*/Grid-Respuestas/#6/#0");
    Tocar("*/Grid-Preguntas/#0");
    Tocar("*/Button-Comprobar");
    app->Frames(1);
    Aqui("checked, own answers");
    Tocar("*/Capa-ReproducirPreguntas/#0");
    Aqui("checked, a replay's caption");
    Tocar("*/Button-Comprobar");
    Aqui("the solution");
    Tocar("*/Button-NuevoExamen");
    Aqui("a new exam");
    Tocar("*/Button-Escuchar");
    Tocar("*/Button-Responder");
    Aqui("answering the new exam");
    Tocar("MenuSuperior/Button-Atras");
    Aqui("levels again");
    Tocar("MenuSuperior/Button-Atras");
    Tocar("MenuSuperior/Button-Atras");
    Tocar("*/Ir-Resultados");
    Aqui("results list");
    Tocar("*/Ir-ResultadosTabla");
    Aqui("results table");
    Tocar("MenuSuperior/Button-Atras");
    Tocar("*/Ir-Progreso");
    Aqui("progress page");
    Tocar("MenuSuperior/Button-Atras");
    Tocar("MenuSuperior/Button-Atras");
    Tocar("*/Ir-Teoria");
    Aqui("theory menu");
    Tocar("*/Ir-Teoria-2");
    Aqui("theory page");
    Tocar("MenuSuperior/Button-Atras");
    Tocar("MenuSuperior/Button-Atras");
    Aqui("home again");
    // The walk went through every language.
    EXPECT_GE(cambios_, idiomas_.size());
}

}  // namespace
