// Language texts: loading a language, writing it onto the fixed labels, the text lookup.
#include <stdexcept>

#include "core/AAUtil.h"
#include "core/AAValores.h"
#include "core/Acceso.h"
#include "core/Textos.h"
#include "core/fichero/Fichero.h"
#include "core/idioma/ClonarTexto.h"
#include "core/idioma/SeguirIdioma.h"
#include "platform/Log.h"
#include "platform/UiNode.h"

namespace {
// The resource the current language came from, for messages that must say which file is short.
std::string& RecursoIdiomaActual() {
    static std::string recurso;
    return recurso;
}

// A label with a clone passes its new text on. The script is named here, outside
// the toolbox, where the operation of the same name does not hide it.
void PasarAlClon(plat::TextLabel& texto) {
    if (ClonarTexto* clon = texto.Node().FindScript<ClonarTexto>()) {
        clon->Clonar();
    }
}
}  // namespace

void AAUtil::CargarIdioma(const std::string& nombreFicheroIdioma) {
    std::unique_ptr<Idioma> idioma = Fichero::Cargar_de_Resources_Fichero_XML_Idioma(nombreFicheroIdioma);
    if (!idioma || !idioma->Textos) {
        throw std::runtime_error("language \"" + nombreFicheroIdioma + "\" has no texts");
    }
    AAValores::idiomaActual = std::move(idioma);
    RecursoIdiomaActual() = nombreFicheroIdioma;
    SeguirIdioma::Avanzar();
}

void AAUtil::CargarIdiomaDelRegistro() {
    IntervalosEntrenamiento& registro = acceso::Registro();
    try {
        CargarIdioma(registro.IdiomaId.value_or(""));
    } catch (const std::exception& e) {
        // A record naming a language that is not shipped would otherwise leave every
        // label unwritten. The default language takes its place, in the record too,
        // so the icon matches and the next save heals the file.
        plat::Log::Error(std::string("language of the record unavailable (") + e.what() + "); starting in " +
                         AAValores::idiomaPorDefecto);
        CargarIdioma(AAValores::idiomaPorDefecto);
        registro.IdiomaId = AAValores::idiomaPorDefecto;
    }
}

void AAUtil::ActualizarTextosSegunIdioma_UI(const std::vector<plat::TextLabel*>& textosUI) {
    for (std::size_t i = 0; i < textosUI.size(); ++i) {
        textosUI[i]->text = DevolverTextoI(static_cast<std::int32_t>(i));
        PasarAlClon(*textosUI[i]);
    }
    plat::TextLabel& label3 = *textosUI.at(texto::kIdiomaActual);
    label3.text = AAValores::idiomaActual->Descripcion.value_or("") + " " + DevolverTextoI(texto::kIdiomaActual);
}

void AAUtil::CambiarIconoIdioma_UI(plat::UiNode& buttonIdioma) {
    const std::optional<std::string>& id = acceso::Registro().IdiomaId;
    for (std::size_t i = 0; i < buttonIdioma.ChildCount(); ++i) {
        plat::UiNode& icono = buttonIdioma.Child(i);
        icono.SetActive(id.has_value() && icono.Name() == *id);
    }
}

std::string AAUtil::DevolverTextoI(std::int32_t i) {
    if (!AAValores::idiomaActual || !AAValores::idiomaActual->Textos) {
        throw std::logic_error("no language loaded");
    }
    const std::vector<std::string>& textos = *AAValores::idiomaActual->Textos;
    if (i < 0 || static_cast<std::size_t>(i) >= textos.size()) {
        throw std::out_of_range("the language " + RecursoIdiomaActual() + " (" + RecursoIdiomaActual() +
                                ".xml) has no text " + std::to_string(i) + ", only " + std::to_string(textos.size()));
    }
    return textos[static_cast<std::size_t>(i)];
}

void AAUtil::ClonarTexto(const plat::TextLabel& textoOriginal, plat::TextLabel& textoAClonar) {
    textoAClonar.text = textoOriginal.text;
}
