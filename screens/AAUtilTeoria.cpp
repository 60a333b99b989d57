// The theory pages: opened from the menu, turned by the arrows, the last one read
// remembered in the training record and marked in the menu.
#include <stdexcept>
#include <string>

#include "core/AAValores.h"
#include "core/Acceso.h"
#include "platform/Errors.h"
#include "platform/UiNode.h"
#include "screens/AAUtilPantallas.h"
#include "screens/ValoresPanel.h"

namespace {

// Steps 1 to 5 of every page switch; the record is saved before anything is shown.
void MostrarPagina(AAUtilPantallas& util, plat::UiNode& panelOcultar, plat::UiNode& panelMostrar) {
    const ValoresPanel& valores = panelMostrar.GetScript<ValoresPanel>();
    acceso::Registro().TeoriaActivaId = valores.teoriaActiva;
    AAValores::actualizarMenuTeoria = true;
    util.SalvarEntrenamiento();
    util.MostrarYOcultarPanelSimple_UI(panelOcultar, panelMostrar);
}

// Page `numero` under the pages' parent. Only 1 to the last page are pages: child 0
// and the bar after the last page are not, so an arrow never turns onto them.
plat::UiNode& Pagina(const plat::UiNode& padre, std::int32_t numero) {
    if (numero < 1 || numero > AAValores::idMaximaTeoria) {
        throw std::out_of_range("there is no theory page " + std::to_string(numero));
    }
    return acceso::HijoEn(padre, numero);
}

}  // namespace

void AAUtilPantallas::MostrarYOcultarPanelTEORIA_UI(plat::UiNode& panelOcultar, plat::UiNode& panelMostrar) {
    MostrarPagina(*this, panelOcultar, panelMostrar);
    const plat::UiNode* padre = panelMostrar.Parent();
    if (padre == nullptr || padre->ChildCount() == 0) {
        throw plat::MissingError(panelMostrar.Path() + ": a theory page needs its navigation bar beside it");
    }
    AAValores::menuNavegacionTeoriaTransform = &padre->Child(padre->ChildCount() - 1);
    ValidarMenuNavegacionTeoria(*AAValores::menuNavegacionTeoriaTransform);
    AAValores::menuNavegacionTeoriaTransform->SetActive(true);
}

void AAUtilPantallas::MostrarYOcultarPanelTEORIA2_UI(plat::UiNode& panelOcultar, plat::UiNode& panelMostrar) {
    MostrarPagina(*this, panelOcultar, panelMostrar);
    ValidarMenuNavegacionTeoria(
        acceso::Campo(AAValores::menuNavegacionTeoriaTransform, "menuNavegacionTeoriaTransform"));
}

void AAUtilPantallas::NavegarHaciaDerechaTEORIA_UI(plat::UiNode& padre) {
    const std::int32_t actual = acceso::Registro().TeoriaActivaId;
    MostrarYOcultarPanelTEORIA2_UI(Pagina(padre, actual), Pagina(padre, actual + 1));
}

void AAUtilPantallas::NavegarHaciaIzquierdaTEORIA_UI(plat::UiNode& padre) {
    const std::int32_t actual = acceso::Registro().TeoriaActivaId;
    MostrarYOcultarPanelTEORIA2_UI(Pagina(padre, actual), Pagina(padre, actual - 1));
}

void AAUtilPantallas::ValidarMenuNavegacionTeoria(plat::UiNode& menuNavegacionTeoria) {
    const std::int32_t actual = acceso::Registro().TeoriaActivaId;
    plat::UiNode& anterior = menuNavegacionTeoria.Child(0);
    plat::UiNode& siguiente = menuNavegacionTeoria.Child(1);
    anterior.SetActive(actual != 1);
    siguiente.SetActive(actual != AAValores::idMaximaTeoria);
}

void AAUtilPantallas::RepresentarTeoriaActiva_UI(plat::UiNode& padre, plat::Color teoriaActivaColor,
                                                 plat::Color teoriaNoActivaColor) {
    const std::int32_t actual = acceso::Registro().TeoriaActivaId;
    // Children 0 and 1 are not entries; the entry of page k is child k + 1.
    for (std::size_t i = 2; i < padre.ChildCount(); ++i) {
        const bool activa = static_cast<std::int64_t>(i) == std::int64_t{actual} + 1;
        CambiarColorAButton_UI(padre.Child(i), activa ? teoriaActivaColor : teoriaNoActivaColor);
    }
}
