#include <stdexcept>
#include <utility>

#include "core/AAUtil.h"
#include "core/AAValores.h"
#include "core/Acceso.h"
#include "core/fichero/Fichero.h"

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
    for (const Intervalo& intervalo : *AAValores::intervalosColeccion->Intervalos) {
        IntervaloResultado resultado;
        resultado.Activo = false;
        resultado.EjerciciosBien = 0;
        resultado.EjerciciosMal = 0;
        resultado.IdIntervalo = intervalo.IdIntervalo;
        registro->IntervalosResultados.Add(std::move(resultado));
    }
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
    const std::string path = Fichero::RutaFicheroPersistencia();
    std::unique_ptr<IntervalosEntrenamiento> registro;
    if (!Fichero::Existe_Fichero_Persistencia(path)) {
        registro = CrearIntervaloEntrenamiento();
        Fichero::Salvar_Fichero_IntervalosEntrenamiento(*registro);
    } else {
        registro = Fichero::Cargar_Fichero_IntervalosEntrenamiento(path);
    }
    AAValores::miIntervalosEntrenamiento = std::move(registro);
}

void AAUtil::SalvarEntrenamiento() {
    Fichero::Salvar_Fichero_IntervalosEntrenamiento(acceso::Registro());
}
