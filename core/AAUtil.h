#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/registros/IntervalosEntrenamiento.h"
#include "platform/Geometry.h"

namespace plat {
class UiNode;
class TextLabel;
}  // namespace plat

// The toolbox: no data, one instance in AAValores::miHerramienta. This is its
// core share (start-up, the training record, the language texts, the screen
// helpers); each folder above declares its own share in a header of its own,
// a class standing on this one (exam/AAUtilExamen.h, custom/AAUtilSeleccion.h,
// levels/AAUtilNiveles.h, results/AAUtilResultados.h, screens/AAUtilPantallas.h,
// staff/AAUtilPentagrama.h), so a caller includes the share it calls.
class AAUtil {
public:
    AAUtil() = default;

    // Start-up (core/AAUtilInicio.cpp)
    void InicializarColeccionDeUltimasPosicionesEnX();
    void CargarEjemplos(const std::string& nombreFicheroEjemplosColeccion);

    // Training record (core/fichero/AAUtilEntrenamiento.cpp)
    std::unique_ptr<IntervalosEntrenamiento> CrearIntervaloEntrenamiento();
    void InicializarPersistenciaBIN();
    void SalvarEntrenamiento();

    // Language texts (core/idioma/AAUtilIdioma.cpp)
    void CargarIdioma(const std::string& nombreFicheroIdioma);
    // Start-up step 6: the record's language, or the default one when the record
    // names a language that is not shipped (logged).
    void CargarIdiomaDelRegistro();
    void ActualizarTextosSegunIdioma_UI(const std::vector<plat::TextLabel*>& textosUI);
    void CambiarIconoIdioma_UI(plat::UiNode& buttonIdioma);
    std::string DevolverTextoI(std::int32_t i);
    void ClonarTexto(const plat::TextLabel& textoOriginal, plat::TextLabel& textoAClonar);

    // Screen element helpers (core/AAUtilUI.cpp)
    void CambiarColorAButton_UI(plat::UiNode& buttonAColorear, plat::Color color);
    void CambiarTextoAButton_UI(plat::UiNode& buttonACambiarTexto, const std::string& texto);
    void ActivarDesactivarTransform_UI(plat::UiNode& nodo, bool valor);
    void CambiarTextoATexto_UI(plat::UiNode& textoACambiarTexto, const std::string& texto);
    void CambiarEscalaEnY_ATransform_UI(plat::UiNode& nodo, float valor);
    void CambiarPropiedadInteractableAButtons_UI(plat::UiNode& padre, bool valor);
};
