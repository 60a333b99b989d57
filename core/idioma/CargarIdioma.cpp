#include "core/idioma/CargarIdioma.h"

#include "core/AAUtil.h"
#include "core/AAValores.h"
#include "core/Acceso.h"
#include "core/IniciarApp.h"
#include "platform/App.h"
#include "platform/Errors.h"

void CargarIdioma::Start() {
    plat::UiNode* inicio = plat::FindActive("Inicio");
    if (inicio == nullptr) {
        throw plat::MissingError("no active node Inicio");
    }
    textosDinamicos = inicio->GetScript<IniciarApp>().textosDinamicos;
    Node().Get<plat::Button>().onClick.Add([this] { CargarIdiomaX(); });
}

void CargarIdioma::CargarIdiomaX() {
    AAUtil& util = acceso::Herramienta();
    // The id goes into the record only once its catalogue has loaded, so a missing or
    // broken language never reaches the save file and the next start-up.
    util.CargarIdioma(nombreFicheroIdioma);
    acceso::Registro().IdiomaId = nombreFicheroIdioma;
    util.ActualizarTextosSegunIdioma_UI(textosDinamicos);
    util.CambiarIconoIdioma_UI(acceso::Campo(buttonIdioma, "buttonIdioma"));
    AAValores::actualizarTextosDinamicosEnPanelResultados = true;
    AAValores::actualizarTextosDinamicosEnPanelPersonalizar = true;
    util.SalvarEntrenamiento();
}
