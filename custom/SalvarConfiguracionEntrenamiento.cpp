#include "custom/SalvarConfiguracionEntrenamiento.h"

#include "core/AAValores.h"
#include "core/Acceso.h"
#include "core/Textos.h"
#include "custom/ValorDeSlider.h"
#include "exam/AAUtilExamen.h"
#include "exam/ClonarButton_UI.h"
#include "exam/GestionarRutinasPanelPersonalizar.h"
#include "platform/UiNode.h"
#include "screens/AAUtilPantallas.h"

namespace {
constexpr std::size_t kMinimoIntervalos = 2;

// The button sits in a container, two levels below the custom panel.
plat::UiNode& PanelDelBoton(const plat::UiNode& boton) {
    plat::UiNode* contenedor = boton.Parent();
    plat::UiNode* panel = contenedor != nullptr ? contenedor->Parent() : nullptr;
    if (panel == nullptr) {
        throw plat::MissingError(boton.Path() + ": a save button outside its panel");
    }
    return *panel;
}
// The slider shows the record's value, held inside its range. A saved value
// outside it (a tempo of 0, no listens at all) becomes the value shown, so the
// exam never runs on a number the user cannot see or set.
void MostrarEnSlider(plat::Slider& slider, std::int32_t& valor) {
    slider.SetValue(static_cast<float>(valor));
    valor = slider::Truncar(slider.Value());
}
}  // namespace

void SalvarConfiguracionEntrenamiento::Start() {
    IntervalosEntrenamiento& registro = acceso::Registro();
    MostrarEnSlider(acceso::Campo(vecesRepetir, "vecesRepetir"), registro.VecesRepetir);
    MostrarEnSlider(acceso::Campo(tiempo, "tiempo"), registro.Tiempo);
    gestionarRutinasPPScript =
        &acceso::Campo(objetoRutinasPP, "objetoRutinasPP").GetScript<GestionarRutinasPanelPersonalizar>();
    Node().Get<plat::Button>().onClick.Add([this] { SalvarConfiguracionEntrenamientoX(); });
}

void SalvarConfiguracionEntrenamiento::SalvarConfiguracionEntrenamientoX() {
    AAUtil& util = acceso::Herramienta();
    acceso::Herramienta<AAUtilExamen>().ExtraerIndicesIntervalosEntrenamientosActivos();
    if (AAValores::indicesIntervalosActivos.size() < kMinimoIntervalos) {
        AAValores::idNotificacion = texto::kNotificacionPocosIntervalos;
        AAValores::mostrarNotificacion = true;
        acceso::Campo(objetoNotificacion, "objetoNotificacion").SetActive(true);
        return;
    }
    acceso::Campo(gestionarRutinasPPScript, "gestionarRutinasPPScript").DetenerRutinas();
    util.SalvarEntrenamiento();
    panelOcultar = &PanelDelBoton(Node());
    acceso::Campo(glgResponder, "glgResponder").GetScript<ClonarButton_UI>().CargarElementosButtonResponder();
    acceso::Herramienta<AAUtilPantallas>().MostrarYOcultarPanel_UI(*panelOcultar,
                                                                   acceso::Campo(panelMostrar, "panelMostrar"));
}
