/*
 * Carries checked exams from the moment they are noted until they are in the database, as a list
 * in memory backed by a text file. At start Cargar reads the file and Resolver settles what a past
 * run left unconfirmed; both belong before the first Anotar, which drops unconfirmed entries. In a
 * run, Anotar then Confirmar make an exam ready, and AnotarConfirmado does it in one step. The
 * history's thread copies the ready ones with Confirmados and hands them back to Quitar. Every
 * public member that touches the list takes mutex_, so no caller may already hold it.
 */
#include "history/PendientesHistorial.h"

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

constexpr std::string_view kCabecera = "cantrelo-pending 1";

}  // namespace

// An exam is one "exam" line followed by its own "on" and "q" lines, with no counts: the next
// "exam" line or the end of the text closes it. An exam with two intervals on and ten questions
// takes 13 lines.
std::string PendientesHistorial::Texto(const std::vector<Pendiente>& pendientes) {
    std::string texto(kCabecera);
    texto += '\n';
    for (const Pendiente& p : pendientes) {
        const ExamenRegistrado& e = p.examen;
        // Eight fields for an exam; a drill adds "drill" as the ninth, which is how DeTexto tells
        // them apart.
        texto += "exam\t" + std::to_string(p.marca) + '\t' + (p.confirmado ? "1" : "0") + '\t' +
                 std::to_string(e.fecha) + '\t' + std::to_string(e.duracion) + '\t' + std::to_string(e.nivel) + '\t' +
                 std::to_string(e.tiempo) + '\t' + std::to_string(e.vecesRepetir) + (e.practica ? "\tdrill\n" : "\n");
        for (const IntervaloRegistrado& i : e.intervalosActivos) {
            texto += "on\t" + std::to_string(i.indice) + '\t' + LineaPendiente::Limpio(i.id) + '\n';
        }
        for (const PreguntaRegistrada& q : e.preguntas) {
            texto += "q\t" + std::to_string(q.preguntado.indice) + '\t' + LineaPendiente::Limpio(q.preguntado.id) +
                     '\t' + std::to_string(q.midiPrimerNota) + '\t' + std::to_string(q.respondido.indice) + '\t' +
                     LineaPendiente::Limpio(q.respondido.id) + '\n';
        }
    }
    return texto;
}

// Refuses the whole text at the first line it can't read, so no exam comes back with part of its
// questions. A text with just the header is valid and gives an empty list.
std::optional<std::vector<PendientesHistorial::Pendiente>> PendientesHistorial::DeTexto(const std::string& texto) {
    std::vector<Pendiente> pendientes;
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
        const std::vector<std::string_view> c = LineaPendiente::Campos(linea);
        // A drill session carries a ninth field; an exam's line is as it always was.
        if (c[0] == "exam" && (c.size() == 8 || (c.size() == 9 && c[8] == "drill"))) {
            Pendiente p;
            ExamenRegistrado& e = p.examen;
            int confirmado = 0;
            if (!LineaPendiente::Numero(c[1], p.marca) || !LineaPendiente::Numero(c[2], confirmado) || confirmado < 0 ||
                confirmado > 1 || !LineaPendiente::Numero(c[3], e.fecha) || !LineaPendiente::Numero(c[4], e.duracion) ||
                !LineaPendiente::Numero(c[5], e.nivel) || !LineaPendiente::Numero(c[6], e.tiempo) ||
                !LineaPendiente::Numero(c[7], e.vecesRepetir)) {
                return std::nullopt;
            }
            p.confirmado = confirmado == 1;
            e.practica = c.size() == 9;
            pendientes.push_back(std::move(p));
        } else if (c[0] == "on" && c.size() == 3 && !pendientes.empty()) {
            // Belongs to the exam pushed last, hence the test that there is one: an "on" or "q"
            // line before the first "exam" line is refused.
            IntervaloRegistrado i;
            if (!LineaPendiente::Numero(c[1], i.indice)) {
                return std::nullopt;
            }
            i.id = std::string(c[2]);
            pendientes.back().examen.intervalosActivos.push_back(std::move(i));
        } else if (c[0] == "q" && c.size() == 6 && !pendientes.empty()) {
            PreguntaRegistrada q;
            if (!LineaPendiente::Numero(c[1], q.preguntado.indice) || !LineaPendiente::Numero(c[3], q.midiPrimerNota) ||
                !LineaPendiente::Numero(c[4], q.respondido.indice)) {
                return std::nullopt;
            }
            q.preguntado.id = std::string(c[2]);
            q.respondido.id = std::string(c[5]);
            pendientes.back().examen.preguntas.push_back(std::move(q));
        } else {
            // An unknown tag, a wrong number of fields or a line with no exam above it ends here.
            return std::nullopt;
        }
    }
    if (!cabecera) {
        return std::nullopt;
    }
    return pendientes;
}

void PendientesHistorial::Cargar(const std::filesystem::path& ruta) {
    const std::lock_guard<std::mutex> cierre(mutex_);
    ruta_ = ruta;
    pendientes_.clear();
    try {
        if (!plat::Files::Exists(ruta)) {
            return;
        }
        const std::vector<std::uint8_t> bytes = plat::Files::ReadShared(ruta);
        if (auto leidos = DeTexto(std::string(bytes.begin(), bytes.end()))) {
            pendientes_ = std::move(*leidos);
            // The mark isn't in the file, so it is set on every exam loaded; those noted in this
            // run keep false.
            for (Pendiente& p : pendientes_) {
                p.recuperado = true;
            }
        } else {
            plat::Log::Error("exam history: " + ruta.filename().string() + " is not ours; its exams are dropped");
        }
    } catch (const plat::FileError& e) {
        plat::Log::Error(std::string("exam history: ") + e.what());
    }
}

void PendientesHistorial::Anotar(const ExamenRegistrado& examen, std::int64_t marca) {
    const std::lock_guard<std::mutex> cierre(mutex_);
    // At most one unconfirmed exam remains after this. Exams loaded from the file are dropped too
    // if Resolver hasn't confirmed them yet.
    std::erase_if(pendientes_, [](const Pendiente& p) { return !p.confirmado; });
    pendientes_.push_back({examen, marca, false});
    Guardar();
}

void PendientesHistorial::AnotarConfirmado(const ExamenRegistrado& examen) {
    const std::lock_guard<std::mutex> cierre(mutex_);
    // The mark of 0 is never compared, as Resolver looks at marks of unconfirmed entries only.
    pendientes_.push_back({examen, 0, true});
    Guardar();
}

// Changes memory only. If the run is killed before the next write, the file still says
// unconfirmed, and Resolver at the next start decides from the mark.
void PendientesHistorial::Confirmar() {
    const std::lock_guard<std::mutex> cierre(mutex_);
    // The last one noted and not yet confirmed: a drill noted since is confirmed already.
    const auto it =
        std::find_if(pendientes_.rbegin(), pendientes_.rend(), [](const Pendiente& p) { return !p.confirmado; });
    if (it != pendientes_.rend()) {
        it->confirmado = true;
    }
}

// With a mark of 120, a record that counts 120 or more confirms the exam; one that counts 110 was
// saved without it, so the exam is dropped.
void PendientesHistorial::Resolver(std::int64_t preguntasDelRegistro) {
    const std::lock_guard<std::mutex> cierre(mutex_);
    const std::size_t antes = pendientes_.size();
    for (Pendiente& p : pendientes_) {
        if (!p.confirmado && p.marca <= preguntasDelRegistro) {
            p.confirmado = true;
        }
    }
    std::erase_if(pendientes_, [](const Pendiente& p) { return !p.confirmado; });
    // A smaller size means something was dropped. Confirmations alone don't cause a write here.
    if (pendientes_.size() != antes) {
        Guardar();
    }
}

// Returns copies, so the slow database work can run without the lock while the other thread notes
// more exams.
std::vector<PendientesHistorial::Pendiente> PendientesHistorial::Confirmados() const {
    const std::lock_guard<std::mutex> cierre(mutex_);
    std::vector<Pendiente> confirmados;
    std::copy_if(pendientes_.begin(), pendientes_.end(), std::back_inserter(confirmados),
                 [](const Pendiente& p) { return p.confirmado; });
    return confirmados;
}

void PendientesHistorial::Quitar(const std::vector<Pendiente>& hechos) {
    const std::lock_guard<std::mutex> cierre(mutex_);
    // Matched by value over all members, recuperado included, so hechos must hold the entries as
    // Confirmados gave them. An exam noted meanwhile that equals none of them stays.
    std::erase_if(pendientes_, [&](const Pendiente& p) {
        return p.confirmado && std::find(hechos.begin(), hechos.end(), p) != hechos.end();
    });
    // Rewritten even when nothing was taken out: confirmations reach the file here.
    Guardar();
}

bool PendientesHistorial::Vacio() const {
    const std::lock_guard<std::mutex> cierre(mutex_);
    return pendientes_.empty();
}

// An empty list gives an empty text, which removes the file rather than leaving a bare header.
void PendientesHistorial::Guardar() const {
    LineaPendiente::Guardar(ruta_, pendientes_.empty() ? std::string() : Texto(pendientes_));
}

}  // namespace historial
