#pragma once

#include <cstdint>

#include "platform/ScreenScript.h"

namespace plat {
class UiNode;
class Button;
}  // namespace plat
class GestionarRutinasPanelEscuchar;
class ReiniciarUIDespuesDeComprobar_UI;

// The listen button: a new exam on the first press, replays up to the allowed
// number of listens, then the limit message.
class CrearNuevoExamenIntervaloEntrenamiento : public plat::Script<CrearNuevoExamenIntervaloEntrenamiento> {
public:
    std::int32_t contadorRepeticiones = 0;
    plat::UiNode* notas = nullptr;
    plat::UiNode* glgIntervalo = nullptr;
    plat::UiNode* mensajeEntrenamiento = nullptr;
    plat::UiNode* reiniciarUIdespuesDeComprobar = nullptr;
    ReiniciarUIDespuesDeComprobar_UI* ruidcScript = nullptr;
    plat::UiNode* objetoRutinasPE = nullptr;
    GestionarRutinasPanelEscuchar* gestionarRutinasPEScript = nullptr;
    plat::Button* btn = nullptr;

    void Start() override;
    void CrearNuevoExamen();

private:
    void NuevoExamen();
    void MostrarLimite();
    void MostrarContador();
};
