#include "history/RegistroCanto.h"

#include <memory>
#include <string>

#include "core/AvisoUsuario.h"
#include "core/Textos.h"
#include "history/ErrorHistorial.h"
#include "history/HistorialExamenes.h"
#include "history/PendientesCanto.h"
#include "history/RegistroHistorial.h"
#include "history/TrabajadorHistorial.h"
#include "platform/Log.h"
#include "platform/Services.h"

namespace historial {
namespace {

std::shared_ptr<PendientesCanto>& Pendientes() {
    static std::shared_ptr<PendientesCanto> pendientes;
    return pendientes;
}

std::shared_ptr<PendientesCanto> Asegurar() {
    std::shared_ptr<PendientesCanto>& pendientes = Pendientes();
    if (!pendientes) {
        pendientes = std::make_shared<PendientesCanto>();
        pendientes->Cargar(plat::Svc().DataDirectory() / PendientesCanto::kFichero);
    }
    return pendientes;
}

// History's thread: moves what is pending into the database. Kept while another
// program holds the history; dropped, as an exam is, where none can be written.
bool Volcar(TrabajadorHistorial& t, PendientesCanto& pendientes, HistorialExamenes* historial, bool ocupado) {
    const std::vector<CantoRegistrado> todos = pendientes.Todos();
    if (todos.empty() || ocupado) {
        return false;
    }
    if (historial == nullptr || historial->Acceso() != HistorialExamenes::Modo::Escritura) {
        // Already told when it was opened (or could not be).
        pendientes.Quitar(todos.size());
        return false;
    }
    try {
        HistorialCanto::Anadir(historial->Base(), todos);
        pendientes.Quitar(todos.size());
        return true;
    } catch (const ErrorHistorial& e) {
        plat::Log::Error(std::string("exam history: ") + e.what());
        if (!e.Ocupado()) {
            pendientes.Quitar(todos.size());
            t.Devolver([] { AvisoUsuario::Avisar(texto::kHistorialSinGuardar); });
        }
    }
    return false;
}

void EncargarVolcado() {
    std::shared_ptr<PendientesCanto> pendientes = Asegurar();
    if (pendientes->Vacio()) {
        return;  // the history is not opened for nothing: a start opens it when it needs it
    }
    RegistroHistorial::EnHilo([pendientes](TrabajadorHistorial& t, HistorialExamenes* historial, bool ocupado) {
        return Volcar(t, *pendientes, historial, ocupado);
    });
}

}  // namespace

void RegistroCanto::Iniciar() {
    EncargarVolcado();
}

void RegistroCanto::Anotar(const CantoRegistrado& canto) {
    Asegurar()->Anotar(canto);
    EncargarVolcado();
}

void RegistroCanto::Sumar(SumasListas listo) {
    EncargarVolcado();
    RegistroHistorial::EnHilo(
        [listo = std::move(listo)](TrabajadorHistorial& t, HistorialExamenes* historial, bool /*ocupado*/) {
            auto sumas = std::make_shared<std::vector<HistorialCanto::Suma>>();
            if (historial != nullptr) {
                try {
                    *sumas = HistorialCanto::Sumar(historial->Base());
                } catch (const ErrorHistorial& e) {
                    // A later version's table may differ: shown as none.
                    plat::Log::Error(std::string("exam history: ") + e.what());
                }
            }
            t.Devolver([sumas, listo] { listo(*sumas); });
            return false;
        });
}

std::vector<CantoRegistrado> RegistroCanto::Cantos() {
    EncargarVolcado();
    auto cantos = std::make_shared<std::vector<CantoRegistrado>>();
    RegistroHistorial::EnHilo([cantos](TrabajadorHistorial& t, HistorialExamenes* historial, bool /*ocupado*/) {
        if (historial != nullptr) {
            auto leidos =
                std::make_shared<std::vector<CantoRegistrado>>(HistorialCanto::Leer(historial->Base()).cantos);
            t.Devolver([cantos, leidos] { *cantos = *leidos; });
        }
        return false;
    });
    // Waits for the history's thread: the tasks run in order, so the read above is
    // done and handed back once the exams' read is.
    (void)RegistroHistorial::Examenes();
    return *cantos;
}

void RegistroCanto::Reset() {
    Pendientes().reset();
}

}  // namespace historial
