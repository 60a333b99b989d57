#include "history/RegistroHistorial.h"

#include <algorithm>
#include <string>

#include "core/AAValores.h"
#include "core/Acceso.h"
#include "core/AvisoUsuario.h"
#include "core/Textos.h"
#include "history/ErrorHistorial.h"
#include "platform/Log.h"
#include "platform/Services.h"

namespace historial {
namespace {

struct Estado {
    std::filesystem::path ruta;
    std::unique_ptr<HistorialExamenes> historial;
    std::optional<std::vector<ExamenRegistrado>> examenes;
    std::optional<std::int64_t> inicio;
    bool fallo = false;  // could not be opened: views stop asking, the next exam tries again
    std::uint64_t version = 0;
};

Estado& Est() {
    static Estado estado;
    return estado;
}

IntervaloRegistrado Registrado(std::int32_t indice) {
    if (indice < 0) {
        return {};
    }
    return {indice, acceso::IdDeIntervalo(indice)};
}

}  // namespace

std::filesystem::path RegistroHistorial::Ruta() {
    return plat::Svc().DataDirectory() / kFichero;
}

void RegistroHistorial::AlGenerarExamen() {
    Est().inicio = plat::Svc().LocalTimeTicks();
}

ExamenRegistrado RegistroHistorial::ExamenActual(std::int64_t fecha, std::optional<std::int64_t> inicio) {
    const IntervalosEntrenamiento& registro = acceso::Registro();
    ExamenRegistrado examen;
    examen.fecha = fecha;
    examen.duracion = inicio ? std::max<std::int64_t>(0, fecha - *inicio) : 0;
    examen.nivel = AAValores::nivelActual;
    examen.tiempo = registro.Tiempo;
    examen.vecesRepetir = registro.VecesRepetir;
    for (const std::int32_t i : AAValores::indicesIntervalosActivos) {
        examen.intervalosActivos.push_back(Registrado(i));
    }
    const std::size_t n = std::min(AAValores::intervalosExamen.size(), AAValores::intervalosRespuesta.size());
    for (std::size_t k = 0; k < n; ++k) {
        PreguntaRegistrada p;
        p.preguntado = Registrado(AAValores::intervalosExamen[k].IndiceIntervaloActivo);
        p.midiPrimerNota = AAValores::intervalosExamen[k].MidiPrimerNota;
        p.respondido = Registrado(AAValores::intervalosRespuesta[k].IndiceIntervaloActivo);
        examen.preguntas.push_back(std::move(p));
    }
    return examen;
}

void RegistroHistorial::AlComprobarExamen() {
    Estado& est = Est();
    ExamenRegistrado examen;
    try {
        examen = ExamenActual(plat::Svc().LocalTimeTicks(), est.inicio);
    } catch (const std::exception& e) {
        plat::Log::Error(std::string("exam history: ") + e.what());
        AvisoUsuario::Avisar(texto::kHistorialSinGuardar);
        return;
    }
    est.inicio.reset();
    for (int intento = 0; intento < 2; ++intento) {
        HistorialExamenes* historial = Abierto(true);
        if (historial == nullptr) {
            return;
        }
        try {
            historial->Anadir(examen);
            if (est.examenes) {
                est.examenes->push_back(examen);
            }
            ++est.version;
            return;
        } catch (const ErrorHistorial& e) {
            plat::Log::Error(std::string("exam history: ") + e.what());
            if (!e.Apartable() || intento > 0) {
                AvisoUsuario::Avisar(texto::kHistorialSinGuardar);
                return;
            }
            // Damaged while open: set it aside and write the exam into a new one.
            est.historial.reset();
            est.examenes.reset();
            try {
                HistorialExamenes::Apartar(est.ruta, plat::Svc().LocalTimeTicks());
            } catch (const ErrorHistorial& apartar) {
                plat::Log::Error(std::string("exam history: ") + apartar.what());
                AvisoUsuario::Avisar(texto::kHistorialSinGuardar);
                return;
            }
            AvisoUsuario::Avisar(texto::kHistorialApartado);
        }
    }
}

const std::vector<ExamenRegistrado>& RegistroHistorial::Examenes() {
    static const std::vector<ExamenRegistrado> kNinguno;
    Estado& est = Est();
    HistorialExamenes* historial = Abierto(false);
    if (historial == nullptr) {
        return kNinguno;
    }
    if (!est.examenes) {
        try {
            est.examenes = historial->Leer();
        } catch (const ErrorHistorial& e) {
            plat::Log::Error(std::string("exam history: ") + e.what());
            return kNinguno;
        }
    }
    return *est.examenes;
}

std::uint64_t RegistroHistorial::Version() {
    return Est().version;
}

void RegistroHistorial::Reset() {
    Estado& est = Est();
    est = Estado{};
}

HistorialExamenes* RegistroHistorial::Abierto(bool reintentar) {
    Estado& est = Est();
    const std::filesystem::path ruta = Ruta();
    if (est.ruta == ruta && (est.historial || (est.fallo && !reintentar))) {
        return est.historial.get();
    }
    est.fallo = false;
    est.historial.reset();
    est.examenes.reset();
    est.ruta = ruta;
    try {
        HistorialExamenes::Apertura apertura = HistorialExamenes::AbrirOApartar(ruta, plat::Svc().LocalTimeTicks());
        est.historial = std::move(apertura.historial);
        if (apertura.apartado) {
            plat::Log::Error("the exam history could not be read; kept as " + apertura.apartado->filename().string() +
                             ", starting a new one");
            AvisoUsuario::Avisar(texto::kHistorialApartado);
        }
        ++est.version;
    } catch (const ErrorHistorial& e) {
        est.fallo = true;
        plat::Log::Error(std::string("exam history: ") + e.what());
        AvisoUsuario::Avisar(texto::kHistorialSinGuardar);
    }
    return est.historial.get();
}

}  // namespace historial
