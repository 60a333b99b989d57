#include "history/PendientesCanto.h"

#include <algorithm>
#include <charconv>
#include <string_view>
#include <system_error>

#include "history/LineaPendiente.h"
#include "platform/Errors.h"
#include "platform/Files.h"
#include "platform/Log.h"

namespace historial {
namespace {

constexpr std::string_view kCabecera = "cantrelo-sung-pending 1";
// The tag, two numbers, the label, then seven numbers: 1 + 2 + 1 + 7. DeTexto reads them by
// position, so the order in Texto and the indexes there must change together.
constexpr std::size_t kCampos = 11;

}  // namespace

std::string PendientesCanto::Texto(const std::vector<CantoRegistrado>& cantos) {
    std::string texto(kCabecera);
    texto += '\n';
    for (const CantoRegistrado& c : cantos) {
        const std::string id = LineaPendiente::Limpio(c.intervalo.id);
        texto += "sung";
        for (const std::int64_t n : {c.fecha, std::int64_t{c.intervalo.indice}}) {
            texto.append(1, '\t').append(std::to_string(n));
        }
        texto.append(1, '\t').append(id);
        for (const std::int32_t n : {c.semitonos, c.midiPrimera, c.centsPrimera, c.centsSegunda, c.desvio, c.tolerancia,
                                     std::int32_t{c.bien ? 1 : 0}}) {
            texto.append(1, '\t').append(std::to_string(n));
        }
        texto += '\n';
    }
    return texto;
}

// All or nothing: one bad line refuses the whole text. A header alone gives an empty list, while
// an empty text gives nullopt because no header was seen.
std::optional<std::vector<CantoRegistrado>> PendientesCanto::DeTexto(const std::string& texto) {
    std::vector<CantoRegistrado> cantos;
    std::string_view resto(texto);
    bool cabecera = false;
    while (!resto.empty()) {
        const std::size_t nl = resto.find('\n');
        if (nl == std::string_view::npos) {
            return std::nullopt;  // cut short: every line ends with a line break
        }
        const std::string_view linea = resto.substr(0, nl);
        resto.remove_prefix(nl + 1);
        if (!cabecera) {
            if (linea != kCabecera) {
                return std::nullopt;
            }
            cabecera = true;
            continue;
        }
        const std::vector<std::string_view> f = LineaPendiente::Campos(linea);
        CantoRegistrado c;
        int bien = 0;
        // The size is tested first so that the indexes after it exist. A number must fill its
        // field: "4x" or an empty field is refused.
        if (f.size() != kCampos || f[0] != "sung" || !LineaPendiente::Numero(f[1], c.fecha) ||
            !LineaPendiente::Numero(f[2], c.intervalo.indice) || !LineaPendiente::Numero(f[4], c.semitonos) ||
            !LineaPendiente::Numero(f[5], c.midiPrimera) || !LineaPendiente::Numero(f[6], c.centsPrimera) ||
            !LineaPendiente::Numero(f[7], c.centsSegunda) || !LineaPendiente::Numero(f[8], c.desvio) ||
            !LineaPendiente::Numero(f[9], c.tolerancia) || !LineaPendiente::Numero(f[10], bien) || bien < 0 ||
            bien > 1) {
            return std::nullopt;
        }
        c.intervalo.id = std::string(f[3]);
        c.bien = bien == 1;
        cantos.push_back(std::move(c));
    }
    if (!cabecera) {
        return std::nullopt;
    }
    return cantos;
}

// Path and list are set before reading, so a missing or refused file leaves an empty list and the
// next Anotar writes a new file there.
void PendientesCanto::Cargar(const std::filesystem::path& ruta) {
    const std::lock_guard<std::mutex> cierre(mutex_);
    ruta_ = ruta;
    cantos_.clear();
    try {
        if (!plat::Files::Exists(ruta)) {
            return;
        }
        const std::vector<std::uint8_t> bytes = plat::Files::ReadShared(ruta);
        if (auto leidos = DeTexto(std::string(bytes.begin(), bytes.end()))) {
            cantos_ = std::move(*leidos);
        } else {
            plat::Log::Error("exam history: " + ruta.filename().string() +
                             " is not ours; its sung questions are dropped");
        }
    } catch (const plat::FileError& e) {
        plat::Log::Error(std::string("exam history: ") + e.what());
    }
}

void PendientesCanto::Anotar(const CantoRegistrado& canto) {
    const std::lock_guard<std::mutex> cierre(mutex_);
    cantos_.push_back(canto);
    Guardar();
}

std::vector<CantoRegistrado> PendientesCanto::Todos() const {
    const std::lock_guard<std::mutex> cierre(mutex_);
    return cantos_;
}

void PendientesCanto::Quitar(std::size_t n) {
    const std::lock_guard<std::mutex> cierre(mutex_);
    // The minimum keeps the range inside the list: n = 5 with 3 pending takes out 3.
    cantos_.erase(cantos_.begin(), cantos_.begin() + static_cast<std::ptrdiff_t>(std::min(n, cantos_.size())));
    Guardar();
}

bool PendientesCanto::Vacio() const {
    const std::lock_guard<std::mutex> cierre(mutex_);
    return cantos_.empty();
}

// Takes no lock itself: the callers hold mutex_, and a std::mutex locked twice by one thread is
// undefined behaviour.
void PendientesCanto::Guardar() const {
    LineaPendiente::Guardar(ruta_, cantos_.empty() ? std::string() : Texto(cantos_));
}

}  // namespace historial
