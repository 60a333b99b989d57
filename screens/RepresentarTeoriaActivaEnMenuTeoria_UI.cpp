/*
 * Marks the menu once at start, then polls a shared flag in AAValores on each update; the flag is
 * lowered before the redraw, so one request gives one redraw.
 */
#include "screens/RepresentarTeoriaActivaEnMenuTeoria_UI.h"

#include "core/AAValores.h"
#include "core/Acceso.h"
#include "platform/UiNode.h"
#include "screens/AAUtilPantallas.h"

void RepresentarTeoriaActivaEnMenuTeoria_UI::Start() {
    Representar();
}

void RepresentarTeoriaActivaEnMenuTeoria_UI::Update() {
    if (AAValores::actualizarMenuTeoria) {
        AAValores::actualizarMenuTeoria = false;
        Representar();
    }
}

void RepresentarTeoriaActivaEnMenuTeoria_UI::Representar() {
    acceso::Herramienta<AAUtilPantallas>().RepresentarTeoriaActiva_UI(Node(), teoriaActivaColor, teoriaNoActivaColor);
}
