/*
 * Opens and closes the help overlay from the keyboard and from its close button. Mostrar does
 * both: it refreshes the lines for the panels now in sight, switches the overlay, and on opening
 * moves the focus into it.
 */
#include "scene/AyudaTeclado.h"

#include "core/Acceso.h"
#include "core/idioma/RotuloIdioma.h"
#include "platform/App.h"
#include "platform/Button.h"
#include "platform/UiNode.h"

void AyudaTeclado::Start() {
    acceso::Campo(cerrar, "cerrar").Get<plat::Button>().onClick.Add([this] { Mostrar(false); });
}

void AyudaTeclado::Update() {
    plat::App* app = plat::App::Current();
    if (app == nullptr) {
        return;
    }
    plat::EventSystem& events = app->Events();
    const bool abierta = acceso::Campo(ayuda, "ayuda").ActiveSelf();
    if (events.TakeKey(plat::Key::Help)) {
        Mostrar(!abierta);
    } else if (abierta && events.TakeKey(plat::Key::Back)) {
        // Back is taken only while the help is open; otherwise it is left for the panels.
        Mostrar(false);
    }
}

void AyudaTeclado::Mostrar(bool visible) {
    plat::UiNode& overlay = acceso::Campo(ayuda, "ayuda");
    for (const Linea& linea : lineas) {
        plat::UiNode& texto = acceso::Campo(linea.texto, "lineas");
        // Decided at each call, since the panel in front can differ from one opening to the next.
        texto.SetActive(linea.panel == nullptr || linea.panel->ActiveInHierarchy());
        RotuloIdioma::Escribir(texto, {linea.indice});
    }
    overlay.SetActive(visible);
    if (plat::App* app = plat::App::Current(); app != nullptr && visible) {
        // The focus starts on its close button, the one control it offers.
        app->LayoutNow();
        // Set after the layout, so that the button just made active already has its place when the
        // focus reaches it.
        app->Focus().Set(&acceso::Campo(cerrar, "cerrar"));
    }
}
