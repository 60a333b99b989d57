#include "core/AAUtil.h"
#include "core/AAValores.h"
#include "core/fichero/Fichero.h"
#include "core/xml/CatalogoError.h"

void AAUtil::CargarEjemplos(const std::string& nombreFicheroEjemplosColeccion) {
    AAValores::ejemploColeccion =
        Fichero::Cargar_de_Resources_Fichero_XML_EjemplosColeccion(nombreFicheroEjemplosColeccion);
}

void AAUtil::InicializarColeccionDeUltimasPosicionesEnX() {
    // A catalogue without its list stops start-up here with a message, not with a null access.
    if (!AAValores::ejemploColeccion || !AAValores::ejemploColeccion->Ejemplos) {
        throw CatalogoError("the example catalogue has no Ejemplos to give pens to");
    }
    std::vector<float>& plumas = AAValores::ultimasPosicionesEnX;
    plumas.insert(plumas.end(), AAValores::ejemploColeccion->Ejemplos->size(), 0.0F);
}
