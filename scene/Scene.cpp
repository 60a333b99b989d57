#include "scene/Scene.h"

#include "core/IniciarApp.h"
#include "history/EnlaceHistorial.h"
#include "scene/CancionesTeoria.h"
#include "scene/Escritorio.h"
#include "scene/MenuSuperior.h"
#include "scene/Notas.h"
#include "scene/Notificacion.h"
#include "scene/PanelAjustes.h"
#include "scene/PanelCantar.h"
#include "scene/PanelEntrenar.h"
#include "scene/PanelEscuchar.h"
#include "scene/PanelInicio.h"
#include "scene/PanelNiveles.h"
#include "scene/PanelPersonalizar.h"
#include "scene/PanelPracticar.h"
#include "scene/PanelProgreso.h"
#include "scene/PanelResultados.h"
#include "scene/PanelResultadosTabla.h"
#include "scene/PanelTeoria.h"
#include "scene/Pentagrama.h"
#include "scene/SceneContext.h"

namespace scene {

std::unique_ptr<plat::UiNode> BuildScene() {
    auto root = std::make_unique<plat::UiNode>("Inicio");
    SceneContext ctx;
    ctx.root = root.get();
    IniciarApp& inicio = root->AddScript<IniciarApp>();
    root->AddScript<historial::EnlaceHistorial>();
    // Authored first so every panel can wire it; added last, above everything.
    std::unique_ptr<plat::UiNode> notificacion = BuildNotificacion(ctx);
    // Panels in drawing order; a builder may wire nodes registered by the ones before it.
    BuildPanelInicio(ctx);
    // (exam panels)
    BuildNotas(ctx);
    BuildPanelEscuchar(ctx);
    BuildPanelEntrenar(ctx);
    // (levels, custom training, results)
    BuildPanelNiveles(ctx);
    BuildPanelPersonalizar(ctx);
    BuildPanelResultadosTabla(ctx);
    BuildPanelResultados(ctx);
    BuildPanelTeoria(ctx);
    BuildPentagramasTeoria(ctx);
    BuildCancionesTeoria(ctx);
    BuildPanelPracticar(ctx);
    BuildPanelProgreso(ctx);
    // Home lists Sing before Settings: each builder adds its button to home.
    BuildPanelCantar(ctx);
    BuildPanelAjustes(ctx);
    // Above the panels it leads back from.
    BuildMenuSuperior(ctx);
    BuildPanelIdiomas(ctx);
    BuildEscritorio(ctx);
    root->AddChild(std::move(notificacion));
    // Fixed labels in text order: label i shows text i of the current language.
    inicio.textosDinamicos = ctx.TextosDinamicos();
    inicio.buttonIdioma = ctx.buttonIdioma;
    return root;
}

}  // namespace scene
