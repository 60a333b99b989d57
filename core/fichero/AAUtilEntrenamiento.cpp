/*
 * Builds, loads and saves the training record held in AAValores::miIntervalosEntrenamiento. At
 * start-up an existing file is read; without one, a fresh record is made from the interval
 * catalogue and saved at once, so the catalogue has to be loaded first.
 */
#include <stdexcept>
#include <utility>

#include "core/AAUtil.h"
#include "core/AAValores.h"
#include "core/Acceso.h"
#include "core/fichero/Fichero.h"
#include "core/fichero/GuardadoEntrenamiento.h"
#include "platform/Errors.h"
#include "platform/Log.h"

std::unique_ptr<IntervalosEntrenamiento> AAUtil::CrearIntervaloEntrenamiento() {
    if (!AAValores::intervalosColeccion || !AAValores::intervalosColeccion->Intervalos) {
        throw std::logic_error("training record needs the interval catalogue loaded first");
    }
    auto registro = std::make_unique<IntervalosEntrenamiento>();
    registro->IdiomaId = AAValores::idiomaPorDefecto;
    registro->OpcionRitmoVariable = false;
    registro->VecesRepetir = 5;
    registro->TeoriaActivaId = -1;
    registro->NivelActivoId = -1;
    registro->RitmoVariable = false;
    registro->Tiempo = 10;
    // One zeroed result per catalogue interval, in catalogue order.
    for (const Intervalo& intervalo : *AAValores::intervalosColeccion->Intervalos) {
        IntervaloResultado resultado;
        resultado.Activo = false;
        resultado.EjerciciosBien = 0;
        resultado.EjerciciosMal = 0;
        resultado.IdIntervalo = intervalo.IdIntervalo;
        registro->IntervalosResultados.Add(std::move(resultado));
    }
    // Level ids count from 0: a cantidadNiveles of 3 would give 0, 1 and 2.
    for (std::int32_t k = 0; k < AAValores::cantidadNiveles; ++k) {
        NivelResultado nivel;
        nivel.IdNivel = k;
        nivel.EjerciciosBien = 0;
        nivel.EjerciciosMal = 0;
        registro->NivelesResultados.Add(nivel);
    }
    return registro;
}

void AAUtil::InicializarPersistenciaBIN() {
    std::string path;
    try {
        path = Fichero::RutaFicheroPersistencia();
    } catch (const plat::FileError& e) {
        // No data directory at all: the record lives in memory, and the save says why it cannot.
        plat::Log::Error(e.what());
    }
    // The path is empty when the lookup above threw; testing that first keeps an empty path from
    // the file check.
    if (path.empty() || !Fichero::Existe_Fichero_Persistencia(path)) {
        // Stored before the save, which is passed no record and takes the one acceso::Registro()
        // gives.
        AAValores::miIntervalosEntrenamiento = CrearIntervaloEntrenamiento();
        SalvarEntrenamiento();
        return;
    }
    // A failed read throws before the assignment, so the held record is unchanged;
    // IniciarApp::CargarRegistro catches the error and starts a new one.
    AAValores::miIntervalosEntrenamiento = Fichero::Cargar_Fichero_IntervalosEntrenamiento(path);
}

void AAUtil::SalvarEntrenamiento() {
    // A save that fails keeps the record in memory and tells the user; nothing stops here.
    GuardadoEntrenamiento::Guardar(acceso::Registro());
}
