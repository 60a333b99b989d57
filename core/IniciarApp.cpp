#include "core/IniciarApp.h"

#include <filesystem>

#include "core/AAUtil.h"
#include "core/AAValores.h"
#include "core/Acceso.h"
#include "core/fichero/Fichero.h"
#include "core/nrbf/NrbfError.h"
#include "platform/Log.h"
#include "platform/Services.h"

void IniciarApp::OnLoad() {
    IniciarSecuencia();
}

void IniciarApp::IniciarSecuencia() {
    AAValores::miHerramienta = std::make_unique<AAUtil>();
    AAUtil& util = acceso::Herramienta();
    AAValores::ejemploColeccion = Fichero::Cargar_de_Resources_Fichero_XML_EjemplosColeccion("APP_Intervalos_Ejemplos");
    util.InicializarColeccionDeUltimasPosicionesEnX();
    AAValores::intervalosColeccion =
        Fichero::Cargar_de_Resources_Fichero_XML_IntervalosColeccion("APP_Intervalos_Coleccion");
    CargarRegistro();
    util.CargarIdiomaDelRegistro();
    util.ActualizarTextosSegunIdioma_UI(textosDinamicos);
    if (buttonIdioma != nullptr) {
        util.CambiarIconoIdioma_UI(*buttonIdioma);
    }
}

void IniciarApp::CargarRegistro() {
    try {
        acceso::Herramienta().InicializarPersistenciaBIN();
    } catch (const NrbfError& e) {
        // An unreadable record would stop the start-up and leave the app without one.
        // It is kept beside the new record under another name, so nothing is lost.
        const std::filesystem::path ruta = Fichero::RutaFicheroPersistencia();
        std::filesystem::path apartado = ruta;
        apartado += ".damaged-" + std::to_string(plat::Svc().LocalTimeTicks());
        std::filesystem::rename(ruta, apartado);
        plat::Log::Error(std::string("the training record could not be read (") + e.what() + "); kept as " +
                         apartado.filename().string() + ", starting a new one");
        acceso::Herramienta().InicializarPersistenciaBIN();
    }
}

void IniciarApp::Update() {
    if (plat::Svc().KeyWentDown(plat::Key::Menu)) {
        plat::Svc().Quit();
    }
}
