/*
 * Turns the shared request flag into a banner routine for this node.
 */
#include "screens/GestionarNotificacion_UI.h"

#include "core/AAValores.h"
#include "core/Acceso.h"
#include "platform/UiNode.h"
#include "screens/AAUtilPantallas.h"

void GestionarNotificacion_UI::Update() {
    if (AAValores::mostrarNotificacion) {
        // Cleared at once, so one request starts one routine instead of another every frame.
        AAValores::mostrarNotificacion = false;
        StartRoutine(acceso::Herramienta<AAUtilPantallas>().GestionarNotificacion_UI(kTiempoMostrar, Node()));
    }
}
