/*
 * Keeps the exam history in step with the app while the database work runs as tasks on a
 * TrabajadorHistorial. Exams go first into a pending list; a queued task then moves the confirmed
 * ones into the database and takes them out of the list. Estado belongs to the frame thread and
 * Lado to the tasks, so a task reports back through Devolver instead of touching Estado. An exam
 * passes through AlGenerarExamen, AlGuardarExamen and AlComprobarExamen in that order, and Aplicar
 * has to be called regularly for a busy history to be tried again.
 */
#include "history/RegistroHistorial.h"

#include <algorithm>
#include <chrono>
#include <string>
#include <utility>

#include "core/AAValores.h"
#include "core/Acceso.h"
#include "core/AvisoUsuario.h"
#include "core/Textos.h"
#include "history/ErrorHistorial.h"
#include "history/EstadisticasHistorial.h"
#include "history/PendientesHistorial.h"
#include "history/TrabajadorHistorial.h"
#include "platform/Log.h"
#include "platform/Services.h"

namespace historial {
namespace {

// A busy history (another program holds its lock) is tried again this much later.
constexpr auto kReintento = std::chrono::seconds(3);

// The history's side: touched only inside tasks, on the history's thread.
struct Lado {
    // The path historial was opened from. Abrir compares it with the path asked for to decide
    // whether the open history can be reused.
    std::filesystem::path ruta;
    std::unique_ptr<HistorialExamenes> historial;
    bool avisadoModo = false;  // read-only or later version, told once
    // Set by Resumir before it counts the left-out rows, so the count is tried once per Lado even
    // if it fails.
    bool omitidasContadas = false;
    // The all-time sums of the history open, counted once and kept up to date.
    std::optional<ResumenHistorial::Pares> pares;
};

// History's thread: the all-time sums, counted on first use.
const ResumenHistorial::Pares& ParesDe(Lado& lado) {
    // The history must be open, since it is dereferenced here: callers go through Abrir first.
    // Later exams are added to these sums by Volcar, so the rows are not counted again for each
    // summary.
    if (!lado.pares) {
        lado.pares = ResumenHistorial::Pares::Contar(lado.historial->Base());
    }
    return *lado.pares;
}

// The frame thread's side.
struct Estado {
    // Read when Iniciar builds the worker, and carried over by Reset.
    bool segundoPlano = false;
    std::unique_ptr<TrabajadorHistorial> trabajador;
    // Each task holds its own pointer to this and to pendientes, so both live as long as a task
    // that uses them.
    std::shared_ptr<Lado> lado;
    std::shared_ptr<PendientesHistorial> pendientes;
    // Ticks at which the exam was generated. Empty after a check, and an exam noted without it
    // gets duration 0.
    std::optional<std::int64_t> inicio;
    // Raised when a history is opened, an exam is moved in or an EnHilo task returns true, so a
    // page can compare it with the value it last drew.
    std::uint64_t version = 0;
    bool anotado = false;  // AlGuardarExamen noted the exam AlComprobarExamen confirms
    // The last dump found the history busy: Aplicar queues another once kReintento has passed.
    bool reintentar = false;
    std::chrono::steady_clock::time_point ultimoIntento;
    bool avisadoOmitidas = false;
    // Keeps the retries from repeating the busy notice. A dump that is not busy clears it, so a
    // later busy spell is told again.
    bool avisadoOcupado = false;
};

Estado& Est() {
    static Estado estado;
    return estado;
}

IntervaloRegistrado Registrado(std::int32_t indice) {
    // A negative index stands for no interval: it gives a default record and IdDeIntervalo is not
    // asked.
    if (indice < 0) {
        return {};
    }
    return {indice, acceso::IdDeIntervalo(indice)};
}

void Log(const std::exception& e) {
    plat::Log::Error(std::string("exam history: ") + e.what());
}

// History's thread: tells the user on the frame thread.
void Avisar(TrabajadorHistorial& t, int texto) {
    t.Devolver([texto] { AvisoUsuario::Avisar(texto); });
}

// History's thread: the open history of ruta, or null after telling the user.
// `ocupado` is set when another process held it: nothing was lost, try later.
HistorialExamenes* Abrir(TrabajadorHistorial& t, Lado& lado, const std::filesystem::path& ruta, std::int64_t ticks,
                         bool& ocupado) {
    // Every task calls Abrir, so a history already open at this path is handed out again without
    // new notices.
    if (lado.historial && lado.ruta == ruta) {
        return lado.historial.get();
    }
    // The sums go with the history they were counted from; kept, they would be mixed with the rows
    // of the next file.
    lado.historial.reset();
    lado.pares.reset();
    lado.ruta = ruta;
    try {
        HistorialExamenes::Apertura apertura = HistorialExamenes::AbrirOApartar(ruta, ticks);
        lado.historial = std::move(apertura.historial);
        if (apertura.apartado) {
            plat::Log::Error("the exam history could not be read; kept as " + apertura.apartado->filename().string() +
                             ", starting a new one");
            Avisar(t, texto::kHistorialApartado);
        }
        const HistorialExamenes::Modo modo = lado.historial->Acceso();
        // Told once per Lado: opening again after a change of path does not repeat it.
        if (modo != HistorialExamenes::Modo::Escritura && !lado.avisadoModo) {
            lado.avisadoModo = true;
            plat::Log::Error(modo == HistorialExamenes::Modo::SoloLectura
                                 ? "the exam history cannot be written; it is read as it is"
                                 : "the exam history was written by a later version; it is read as it is");
            Avisar(t, modo == HistorialExamenes::Modo::SoloLectura ? texto::kHistorialSoloLectura
                                                                   : texto::kHistorialVersionPosterior);
        }
        t.Devolver([] { ++Est().version; });
    } catch (const ErrorHistorial& e) {
        Log(e);
        lado.ruta.clear();
        // A busy history gives no notice here. Volcar tells the user, because only it knows that
        // exams are waiting.
        if (e.Ocupado()) {
            ocupado = true;
        } else {
            Avisar(t, texto::kHistorialSinGuardar);
        }
    }
    return lado.historial.get();
}

// History's thread: moves the confirmed pending exams into the database.
void Volcar(TrabajadorHistorial& t, Lado& lado, PendientesHistorial& pendientes, const std::filesystem::path& ruta,
            std::int64_t ticks) {
    // A copy, so exams confirmed while this runs stay in the pending list for the next dump.
    const std::vector<PendientesHistorial::Pendiente> confirmados = pendientes.Confirmados();
    bool ocupado = false;
    // What leaves the pending list at the end: exams written, found already there, or given up.
    // With three confirmed exams and the history turning busy at the second, this holds the first;
    // the other two stay and a retry is asked for.
    std::vector<PendientesHistorial::Pendiente> hechos;
    bool apartado = false;
    // Opening inside the loop means that an empty list opens nothing, and that an exam after a
    // damaged one gets the new history.
    for (const PendientesHistorial::Pendiente& p : confirmados) {
        HistorialExamenes* historial = Abrir(t, lado, ruta, ticks, ocupado);
        if (historial == nullptr) {
            if (!ocupado) {
                hechos = confirmados;  // no history can be made here: as before, the exams go
            }
            break;
        }
        try {
            // Already in: a run killed after writing it and before taking it out of the file.
            if (!p.recuperado || !historial->Contiene(p.examen)) {
                historial->Anadir(p.examen);
                // Only sums already counted are kept up. If there are none yet, the first count
                // reads this exam from the database, and adding it here too would be double.
                if (lado.pares) {
                    lado.pares->Sumar(p.examen);
                }
            }
            hechos.push_back(p);
            t.Devolver([] { ++Est().version; });
        } catch (const ErrorHistorial& e) {
            Log(e);
            if (e.Ocupado()) {
                ocupado = true;
                break;
            }
            if (e.SinEscritura()) {
                hechos.push_back(p);
                Avisar(t, texto::kHistorialSoloLectura);
                continue;
            }
            // At most one file is set aside per dump. If the new history fails as well, the exam
            // is given up with a notice instead of setting aside file after file.
            if (!e.Apartable() || apartado) {
                hechos.push_back(p);
                Avisar(t, texto::kHistorialSinGuardar);
                continue;
            }
            // Damaged while open: set it aside and write the exam into a new one.
            apartado = true;
            // The damaged history is released before its file is set aside, and Abrir below then
            // opens a new one instead of returning this one.
            lado.historial.reset();
            lado.ruta.clear();
            try {
                HistorialExamenes::Apartar(ruta, ticks);
                Avisar(t, texto::kHistorialApartado);
                HistorialExamenes* nuevo = Abrir(t, lado, ruta, ticks, ocupado);
                if (nuevo != nullptr) {
                    nuevo->Anadir(p.examen);
                    lado.pares.reset();
                    t.Devolver([] { ++Est().version; });
                }
            } catch (const ErrorHistorial& otro) {
                Log(otro);
                Avisar(t, texto::kHistorialSinGuardar);
            }
            hechos.push_back(p);
        }
    }
    // Taken out only after the writes. A run killed in between finds the exams again at the next
    // start, and the Contiene check above keeps a recovered one from going in twice.
    pendientes.Quitar(hechos);
    // Estado is the frame thread's, so the outcome is stored there. The wait for a retry counts
    // from this moment, not from when the dump was queued.
    t.Devolver([ocupado] {
        Estado& est = Est();
        est.reintentar = ocupado;
        est.ultimoIntento = std::chrono::steady_clock::now();
        if (ocupado && !est.avisadoOcupado) {
            est.avisadoOcupado = true;
            AvisoUsuario::Avisar(texto::kHistorialOcupado);
        }
        if (!ocupado) {
            est.avisadoOcupado = false;
        }
    });
}

// Told just before the history's thread ends; kept apart from Estado, which a new run resets.
using Avisos = std::vector<std::pair<std::size_t, std::function<void()>>>;
Avisos& AvisosAntes() {
    static Avisos avisos;
    return avisos;
}
// The last id given out. Ids start at 1 and are not reused when a notice is withdrawn.
std::size_t& UltimoAviso() {
    static std::size_t ultimo = 0;
    return ultimo;
}

// Lets the entry points work without an earlier Iniciar. Iniciar ends up here too through
// EncargarVolcado, so it must have set trabajador by then or the two would call each other without
// end.
void Asegurar() {
    if (!Est().trabajador) {
        RegistroHistorial::Iniciar();
    }
}

// Queues a dump. Path, ticks and shared pointers are taken here on the frame thread, so the task
// does not need Estado.
void EncargarVolcado() {
    Estado& est = Est();
    Asegurar();
    // Cleared before queueing, so Aplicar does not add another dump while this one waits its turn.
    est.reintentar = false;
    est.ultimoIntento = std::chrono::steady_clock::now();
    TrabajadorHistorial* t = est.trabajador.get();
    std::shared_ptr<Lado> lado = est.lado;
    std::shared_ptr<PendientesHistorial> pendientes = est.pendientes;
    const std::filesystem::path ruta = RegistroHistorial::Ruta();
    const std::int64_t ticks = plat::Svc().LocalTimeTicks();
    t->Encargar([t, lado, pendientes, ruta, ticks] { Volcar(*t, *lado, *pendientes, ruta, ticks); });
}

}  // namespace

// Built on each call: if the data directory changes, the next task sees another path and Abrir
// switches to that history.
std::filesystem::path RegistroHistorial::Ruta() {
    return plat::Svc().DataDirectory() / kFichero;
}

// Takes effect when the next worker is built, not on one already running.
void RegistroHistorial::EnSegundoPlano(bool si) {
    Est().segundoPlano = si;
}

// Right plus wrong answers over all levels: 7 and 3 in one level, 4 and 1 in another give 15. The
// total is stored with a noted exam, and Resolver gets the current one at the next start to judge
// what was left pending. Widened before adding so the sum cannot overflow 32 bits.
std::int64_t RegistroHistorial::PreguntasDelRegistro() {
    std::int64_t total = 0;
    for (const NivelResultado& n : acceso::Registro().NivelesResultados) {
        total += std::int64_t{n.EjerciciosBien} + n.EjerciciosMal;
    }
    return total;
}

// Starts a run, first ending the previous one so its writes are not lost. The pending file is
// loaded and resolved before the dump is queued, because the dump moves only confirmed exams.
void RegistroHistorial::Iniciar() {
    Terminar();
    Estado& est = Est();
    est.trabajador = std::make_unique<TrabajadorHistorial>(est.segundoPlano);
    est.lado = std::make_shared<Lado>();
    est.pendientes = std::make_shared<PendientesHistorial>();
    // Read here, before any check can note an exam; a small file of this app's.
    est.pendientes->Cargar(plat::Svc().DataDirectory() / PendientesHistorial::kFichero);
    try {
        est.pendientes->Resolver(PreguntasDelRegistro());
    } catch (const std::exception& e) {
        Log(e);  // no record to judge by: what is pending stays as it is
    }
    EncargarVolcado();
    if (est.segundoPlano) {
        // Opened (and checked) now, on its thread, so the first page or check finds it ready.
        TrabajadorHistorial* t = est.trabajador.get();
        std::shared_ptr<Lado> lado = est.lado;
        const std::filesystem::path ruta = Ruta();
        const std::int64_t ticks = plat::Svc().LocalTimeTicks();
        t->Encargar([t, lado, ruta, ticks] {
            bool ocupado = false;
            // A later version's tables may differ, so its sums are not counted. A busy history is
            // simply left for the next task to open.
            if (Abrir(*t, *lado, ruta, ticks, ocupado) != nullptr &&
                lado->historial->Acceso() != HistorialExamenes::Modo::VersionPosterior) {
                try {
                    (void)ParesDe(*lado);
                } catch (const ErrorHistorial& e) {
                    Log(e);
                }
            }
        });
    }
}

// Ends the run, waiting for the queued work. Without a worker it only clears the state, so calling
// it twice does no harm.
void RegistroHistorial::Terminar() {
    Estado& est = Est();
    if (est.trabajador) {
        // What is still only in memory (a drill half way) is handed over before the last writes.
        const Avisos avisos = AvisosAntes();
        // Walks a copy, so a notice may add or withdraw notices while it runs. One that throws is
        // logged and the rest still run.
        for (const auto& [id, aviso] : avisos) {
            try {
                aviso();
            } catch (const std::exception& e) {
                Log(e);
            }
        }
        // Comes after the notices, because what they hand over is queued on this worker, and
        // before the reset, because the tasks hold a plain pointer to it.
        est.trabajador->Vaciar();
        est.trabajador.reset();
    }
    est.lado.reset();
    est.pendientes.reset();
    est.anotado = false;
}

// For the frame thread, call after call. It does not start a worker by itself.
void RegistroHistorial::Aplicar() {
    Estado& est = Est();
    if (!est.trabajador) {
        return;
    }
    est.trabajador->Aplicar();
    // A dump that came back busy at second 10 is tried again by the first call from second 13 on.
    // The steady clock keeps a change of the system time from stretching or cutting the wait.
    if (est.reintentar && std::chrono::steady_clock::now() - est.ultimoIntento >= kReintento) {
        EncargarVolcado();
    }
}

void RegistroHistorial::AlGenerarExamen() {
    Est().inicio = plat::Svc().LocalTimeTicks();
}

// Builds the record from the app's current globals, so it must run before they change for another
// exam. The duration is in ticks and not below zero: started at 500 and dated 800 gives 300, but
// started at 900, as after the local clock is set back, gives 0.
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
    // Questions and answers are paired by position and the longer list is cut: 10 questions with 8
    // answers record 8.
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

// Notes the exam as pending together with the record's present total, without queueing a write. A
// failure is only logged here; AlComprobarExamen notes it again and tells the user if that fails
// too.
void RegistroHistorial::AlGuardarExamen() {
    Estado& est = Est();
    Asegurar();
    try {
        est.pendientes->Anotar(ExamenActual(plat::Svc().LocalTimeTicks(), est.inicio), PreguntasDelRegistro());
        est.anotado = true;
    } catch (const std::exception& e) {
        Log(e);
        est.anotado = false;
    }
}

void RegistroHistorial::AlComprobarExamen() {
    Estado& est = Est();
    Asegurar();
    if (!est.anotado) {
        // Told of the check alone (no note before the save): noted now.
        AlGuardarExamen();
        if (!est.anotado) {
            AvisoUsuario::Avisar(texto::kHistorialSinGuardar);
            return;
        }
    }
    est.anotado = false;
    // Cleared once the exam is noted, so a later one without its own start does not count its time
    // from this one.
    est.inicio.reset();
    est.pendientes->Confirmar();
    EncargarVolcado();
}

// Takes its own copy, so marking it as practice does not alter the caller's exam.
void RegistroHistorial::AnadirPractica(ExamenRegistrado practica) {
    Asegurar();
    practica.practica = true;
    // Through the pending file, as a checked exam: a busy history or a quit right
    // after loses none of it.
    Est().pendientes->AnotarConfirmado(practica);
    EncargarVolcado();
}

// Registers a call for each Terminar that ends a worker, including the one inside Iniciar. It
// outlives runs and Reset, so whoever registers must withdraw it with the returned id before what
// it captures is gone.
std::size_t RegistroHistorial::AntesDeTerminar(std::function<void()> aviso) {
    Avisos& avisos = AvisosAntes();
    avisos.emplace_back(++UltimoAviso(), std::move(aviso));
    return avisos.back().first;
}

void RegistroHistorial::RetirarAntesDeTerminar(std::size_t id) {
    std::erase_if(AvisosAntes(), [id](const auto& a) { return a.first == id; });
}

// Queues a read of the whole history and hands the exams to listo on the frame thread. If the
// history cannot be opened or read, listo is still called, with an empty list.
void RegistroHistorial::Leer(Listo listo) {
    Asegurar();
    Estado& est = Est();
    TrabajadorHistorial* t = est.trabajador.get();
    std::shared_ptr<Lado> lado = est.lado;
    const std::filesystem::path ruta = Ruta();
    const std::int64_t ticks = plat::Svc().LocalTimeTicks();
    t->Encargar([t, lado, ruta, ticks, listo = std::move(listo)] {
        bool ocupado = false;
        HistorialExamenes* historial = Abrir(*t, *lado, ruta, ticks, ocupado);
        auto lectura = std::make_shared<HistorialExamenes::Lectura>();
        if (historial != nullptr) {
            try {
                *lectura = historial->LeerTodo();
            } catch (const ErrorHistorial& e) {
                // Shown as empty this once; read again only when asked again.
                Log(e);
            }
        }
        if (lectura->omitidas > 0) {
            plat::Log::Error("exam history: " + std::to_string(lectura->omitidas) +
                             " rows this app did not write were left out");
        }
        t->Devolver([lectura, listo] {
            Estado& ahora = Est();
            if (lectura->omitidas > 0 && !ahora.avisadoOmitidas) {
                ahora.avisadoOmitidas = true;
                AvisoUsuario::Avisar(texto::kHistorialFilasOmitidas);
            }
            listo(lectura->examenes);
        });
    });
}

// Queues a summary and hands it to listo on the frame thread. Without an open history it comes
// back empty, with ocupado telling a busy one, worth asking again, from one that could not be
// opened.
void RegistroHistorial::Resumir(std::int64_t hoy, int semanas, int dias, ResumenListo listo) {
    Asegurar();
    Estado& est = Est();
    TrabajadorHistorial* t = est.trabajador.get();
    std::shared_ptr<Lado> lado = est.lado;
    const std::filesystem::path ruta = Ruta();
    const std::int64_t ticks = plat::Svc().LocalTimeTicks();
    t->Encargar([t, lado, ruta, ticks, hoy, semanas, dias, listo = std::move(listo)] {
        bool ocupado = false;
        HistorialExamenes* historial = Abrir(*t, *lado, ruta, ticks, ocupado);
        auto resumen = std::make_shared<ResumenHistorial>();
        resumen->ocupado = ocupado;
        if (historial != nullptr && historial->Acceso() != HistorialExamenes::Modo::VersionPosterior) {
            try {
                *resumen = ResumenHistorial::Calcular(historial->Base(), hoy, semanas, dias, ParesDe(*lado));
            } catch (const ErrorHistorial& e) {
                Log(e);  // shown as empty; summed again only when asked again
                *resumen = ResumenHistorial{};
                resumen->ocupado = e.Ocupado();
            }
        } else if (historial != nullptr) {
            // A later version's tables may differ: summed from what reads whole.
            try {
                const std::vector<ExamenRegistrado> examenes = historial->Leer();
                resumen->vacio = examenes.empty();
                resumen->porIntervalo = AciertosPorIntervalo(examenes);
                // The largest size_t, so the number of confusions is not limited.
                resumen->confusiones = Confusiones(examenes, static_cast<std::size_t>(-1));
                for (const Acierto& a : resumen->porIntervalo) {
                    resumen->series[a.intervalo] = {a.id, AciertoPorSemana(examenes, a.intervalo, hoy, semanas)};
                }
                resumen->dias = ActividadPorDia(examenes, hoy, dias);
                if (semanas > 0) {
                    resumen->recientes = AciertosRecientes(examenes, kRecientes);
                }
            } catch (const ErrorHistorial& e) {
                Log(e);
            }
        }
        // Handed back before the left-out rows are counted, so the page does not wait for that
        // count.
        t->Devolver([resumen, listo] { listo(*resumen); });
        if (historial != nullptr && !lado->omitidasContadas) {
            lado->omitidasContadas = true;
            try {
                const std::int64_t omitidas = historial->Omitidas();
                if (omitidas > 0) {
                    plat::Log::Error("exam history: " + std::to_string(omitidas) +
                                     " rows this app did not write are left out");
                    t->Devolver([] {
                        Estado& ahora = Est();
                        if (!ahora.avisadoOmitidas) {
                            ahora.avisadoOmitidas = true;
                            AvisoUsuario::Avisar(texto::kHistorialFilasOmitidas);
                        }
                    });
                }
            } catch (const ErrorHistorial& e) {
                Log(e);
            }
        }
    });
}

// Runs a caller's task in turn with the others. It gets a null history when none could be opened,
// with ocupado set if another process holds it, and returns true to raise Version.
void RegistroHistorial::EnHilo(Tarea tarea) {
    Asegurar();
    Estado& est = Est();
    TrabajadorHistorial* t = est.trabajador.get();
    std::shared_ptr<Lado> lado = est.lado;
    const std::filesystem::path ruta = Ruta();
    const std::int64_t ticks = plat::Svc().LocalTimeTicks();
    t->Encargar([t, lado, ruta, ticks, tarea = std::move(tarea)] {
        bool ocupado = false;
        HistorialExamenes* historial = Abrir(*t, *lado, ruta, ticks, ocupado);
        if (tarea(*t, historial, ocupado)) {
            t->Devolver([] { ++Est().version; });
        }
    });
}

// Blocks until the worker has emptied its queue. Capturing the local by reference relies on that:
// listo has run before the function returns.
std::vector<ExamenRegistrado> RegistroHistorial::Examenes() {
    std::vector<ExamenRegistrado> examenes;
    Leer([&examenes](const std::vector<ExamenRegistrado>& leidos) { examenes = leidos; });
    Est().trabajador->Vaciar();
    return examenes;
}

std::uint64_t RegistroHistorial::Version() {
    return Est().version;
}

// Ends the run before wiping Estado, so pending writes finish first. The thread setting is put
// back, and the AntesDeTerminar notices stay registered.
void RegistroHistorial::Reset() {
    Terminar();
    Estado& est = Est();
    const bool segundoPlano = est.segundoPlano;
    est = Estado{};
    est.segundoPlano = segundoPlano;
}

}  // namespace historial
