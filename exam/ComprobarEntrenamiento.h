#pragma once

#include "platform/ScreenScript.h"

namespace plat {
class UiNode;
class Button;
class TextLabel;
}  // namespace plat
class ActualizarUIDespuesDeComprobar_UI;

// The check button: scores the exam once, then switches between own answers and the solution.
class ComprobarEntrenamiento : public plat::Script<ComprobarEntrenamiento> {
public:
    plat::Button* btn = nullptr;
    // Child k is the button of question k: child 0 its label, child 1 its mark.
    plat::UiNode* entrenamientoRespondido = nullptr;
    plat::UiNode* graficaResultadoBIEN = nullptr;
    plat::UiNode* graficaResultadoMAL = nullptr;
    // The solution view's mark: the asked interval, neither right nor wrong. Without
    // one the solution marks every tile as right.
    plat::UiNode* graficaSolucion = nullptr;
    plat::UiNode* actualizarUIdespuesDeComprobar = nullptr;
    ActualizarUIDespuesDeComprobar_UI* auidcScript = nullptr;
    plat::TextLabel* resultadoActualBIEN = nullptr;
    plat::TextLabel* resultadoActualMAL = nullptr;

    void Start() override;
    void ComprobarEntrenamientoX();

private:
    void Comprobar();
    void MostrarSolucion();
    void MostrarMisRespuestas();
};
