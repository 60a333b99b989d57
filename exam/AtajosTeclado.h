#pragma once

#include "platform/ScreenScript.h"

namespace plat {
class UiNode;
}

// Keyboard shortcuts of the exam, for the desktop: on the listening panel Space
// listens (or listens again) and Enter answers; on the answer panel Enter checks
// (then switches between the solution and the own answers), N presses the
// new-exam button, the arrow keys move the question ring, the number keys 1 to 9
// choose one of the first nine answer buttons (which show their number while the
// keyboard is in use) and give it to the question in the ring, which moves on,
// and after the check R replays the question in the ring. The ring is the
// keyboard focus (plat::Focus) while it is on a question: focused there by Tab,
// the ring takes it over; on any other control Space, Enter and the arrows are
// the focus's. A key acts as a tap on the centre of its control would: not on a
// hidden, covered or disabled one, and a key press acts once.
class AtajosTeclado : public plat::Script<AtajosTeclado> {
public:
    plat::UiNode* panelEscuchar = nullptr;
    plat::UiNode* buttonEscuchar = nullptr;
    plat::UiNode* buttonResponder = nullptr;
    plat::UiNode* panelEntrenar = nullptr;
    plat::UiNode* buttonComprobar = nullptr;
    plat::UiNode* buttonNuevoExamen = nullptr;
    plat::UiNode* gridPreguntas = nullptr;
    plat::UiNode* gridRespuestas = nullptr;
    plat::UiNode* capaRepaso = nullptr;  // the replay controls over the checked tiles
    // The focus ring: an outline drawn over the question in focus.
    plat::UiNode* anillo = nullptr;
    // The number badge ("Tecla-Numero") cloned onto an answer button while the keyboard is in use.
    plat::UiNode* plantillaNumero = nullptr;
    int columnas = 1;

    void Update() override;

    // Presses the control as a finger on its centre would; false when nothing was pressed.
    static bool Pulsar(plat::UiNode& control);

private:
    void SeguirFoco();
    void Escuchar();
    void Entrenar();
    void Numeros();
    void MostrarNumeros();
    bool Repetir();
    void Enfocar();
    void Mover(int paso);
    void Elegir(int k);
    void SeguirPreguntas();
    void DibujarAnillo();
    static void MostrarEnVista(plat::UiNode& pregunta);

    int foco_ = 0;
    bool visible_ = false;
    bool focoAjeno_ = false;
    const plat::UiNode* primera_ = nullptr;
};
