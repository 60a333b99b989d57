#include "scene/Notas.h"

#include <string>

namespace scene {
namespace {
constexpr int kMidiPrimera = 36;
constexpr int kMidiUltima = 96;
}  // namespace

void BuildNotas(SceneContext& ctx) {
    // Nothing to draw or tap: an empty rect keeps it out of hit-testing.
    plat::UiNode& notas = ctx.root->AddChild("Notas");
    notas.rect = plat::RectTransform::At(0, 0, 0, 0);
    for (int midi = kMidiPrimera; midi <= kMidiUltima; ++midi) {
        plat::UiNode& jugador = notas.AddChild(std::to_string(midi));
        jugador.rect = plat::RectTransform::At(0, 0, 0, 0);
        // The clip is the rendered piano sample of that note.
        jugador.Add<plat::AudioPlayer>().clip = std::to_string(midi);
    }
    ctx.Register("Notas", notas);
}

}  // namespace scene
