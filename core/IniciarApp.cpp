#include "core/IniciarApp.h"

#include "core/AAUtil.h"
#include "core/AAValores.h"
#include "core/Fichero.h"
#include "platform/Services.h"

void IniciarApp::OnLoad() {
    IniciarSecuencia();
}

void IniciarApp::IniciarSecuencia() {
    AAValores::miHerramienta = std::make_unique<AAUtil>();
    AAValores::ejemploColeccion = Fichero::Cargar_de_Resources_Fichero_XML_EjemplosColeccion("APP_Intervalos_Ejemplos");
    AAValores::miHerramienta->InicializarColeccionDeUltimasPosicionesEnX();
    AAValores::intervalosColeccion =
        Fichero::Cargar_de_Resources_Fichero_XML_IntervalosColeccion("APP_Intervalos_Coleccion");
    AAValores::miHerramienta->InicializarPersistenciaBIN();
    AAValores::miHerramienta->CargarIdiomaDelRegistro();
    AAValores::miHerramienta->ActualizarTextosSegunIdioma_UI(textosDinamicos);
    if (buttonIdioma != nullptr) {
        AAValores::miHerramienta->CambiarIconoIdioma_UI(*buttonIdioma);
    }
}

void IniciarApp::Update() {
    if (plat::Svc().KeyWentDown(plat::Key::Menu)) {
        plat::Svc().Quit();
    }
}
