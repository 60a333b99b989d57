#include "history/PracticarFallos_UI.h"

#include <algorithm>
#include <vector>

#include "core/Acceso.h"
#include "core/AvisoUsuario.h"
#include "core/Textos.h"
#include "history/EstadisticasHistorial.h"
#include "history/RegistroHistorial.h"
#include "platform/Layout.h"
#include "platform/LayoutGroups.h"
#include "platform/Services.h"
#include "platform/UiNode.h"

namespace historial {

// The grid scrolls: a first switched-on row out of sight goes to the top of the
// view, so the student sees what was chosen without looking for it.
void PracticarFallos_UI::MostrarArriba(const plat::UiNode& grid, const plat::UiNode& celda) {
    plat::UiNode* vista = grid.Parent();
    auto* scroll = vista != nullptr ? vista->Find<plat::ScrollView>() : nullptr;
    if (scroll == nullptr) {
        return;
    }
    const plat::Rect& marco = vista->WorldRect();
    const plat::Rect& r = celda.WorldRect();
    if (r.y >= marco.y && r.y + r.h <= marco.y + marco.h) {
        return;
    }
    const auto* layout = grid.Find<plat::GridLayout>();
    const float hueco = layout != nullptr ? layout->spacing.y : 0;
    scroll->ScrollBy(r.y - hueco - marco.y, plat::Layout::ContentHeight(*vista), marco.h);
}

void PracticarFallos_UI::Start() {
    Node().Get<plat::Button>().onClick.Add([this] { PracticarFallos(); });
}

void PracticarFallos_UI::PracticarFallos() {
    const std::int32_t intervalos = acceso::Registro().IntervalosResultados.Count();
    // The history is read and summed on its own thread; the toggles are set here,
    // on the frame thread, when the answer is back. The button may be gone by then.
    std::weak_ptr<bool> vivo = vivo_.marca;
    RegistroHistorial::Resumir(plat::Svc().LocalTimeTicks(), 0, 0, [this, vivo, intervalos](const ResumenHistorial& r) {
        if (vivo.expired()) {
            return;
        }
        // Intervals the catalogue no longer has cannot be switched on.
        const auto fuera = [intervalos](std::int32_t i) { return i < 0 || i >= intervalos; };
        std::vector<Acierto> aciertos = r.porIntervalo;
        std::erase_if(aciertos, [&fuera](const Acierto& a) { return fuera(a.intervalo); });
        std::vector<Confusion> confusiones = r.confusiones;
        std::erase_if(confusiones, [&fuera](const Confusion& c) { return fuera(c.respondido.indice); });
        // Each weak interval with what it is most often taken for, drilled side by side.
        Aplicar(IntervalosAPracticar(std::move(aciertos), confusiones, kMinimo, kMaximo));
    });
}

void PracticarFallos_UI::Aplicar(const std::vector<std::int32_t>& debiles) {
    if (debiles.empty()) {
        AvisoUsuario::Avisar(texto::kHistorialPocosDatos);
        return;
    }
    plat::UiNode& grid = acceso::Campo(padre, "padre");
    const plat::UiNode* primera = nullptr;
    acceso::ParaCadaCelda(grid, [&](plat::UiNode& celda) {
        const std::int32_t indice = acceso::IndiceDeNombre(celda);
        const bool activar = std::find(debiles.begin(), debiles.end(), indice) != debiles.end();
        celda.Child(0).Get<plat::Toggle>().SetIsOn(activar);
        if (activar && primera == nullptr) {
            primera = &celda;
        }
    });
    if (primera != nullptr) {
        MostrarArriba(grid, *primera);
    }
    AvisoUsuario::Avisar(texto::kPracticarHecho);
}

}  // namespace historial
