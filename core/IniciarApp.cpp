#include "core/IniciarApp.h"

#include <filesystem>

#include "core/AAUtil.h"
#include "core/AAValores.h"
#include "core/Acceso.h"
#include "core/AvisoUsuario.h"
#include "core/Textos.h"
#include "core/fichero/Ajustes.h"
#include "core/fichero/Fichero.h"
#include "core/fichero/GuardadoEntrenamiento.h"
#include "core/nrbf/NrbfError.h"
#include "platform/Errors.h"
#include "platform/Files.h"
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
    Ajustes::Cargar();
    util.CargarIdiomaDelRegistro();
    util.ActualizarTextosSegunIdioma_UI(textosDinamicos);
    if (buttonIdioma != nullptr) {
        util.CambiarIconoIdioma_UI(*buttonIdioma);
    }
}

void IniciarApp::CargarRegistro() {
    std::string motivo;
    try {
        const std::string ruta = Fichero::RutaFicheroPersistencia();
        // A directory or the like under the record's name is no record, and would
        // make every save fail: it is set aside like a damaged file.
        if (plat::Files::Occupied(ruta) && !Fichero::Existe_Fichero_Persistencia(ruta)) {
            motivo = "not a file: " + ruta;
        }
    } catch (const plat::FileError&) {
        // No data directory: the record starts in memory below, and saving says why it cannot.
    }
    if (motivo.empty()) {
        try {
            acceso::Herramienta().InicializarPersistenciaBIN();
            return;
        } catch (const NrbfError& e) {
            motivo = e.what();
        } catch (const plat::FileError& e) {
            motivo = e.what();
        }
    }
    // Whatever could not be read, the app goes on with a new record in memory.
    ApartarRegistroIlegible(motivo);
    AAValores::miIntervalosEntrenamiento = acceso::Herramienta().CrearIntervaloEntrenamiento();
    acceso::Herramienta().SalvarEntrenamiento();
}

void IniciarApp::ApartarRegistroIlegible(const std::string& motivo) {
    // Kept beside the new record under another name, so nothing is lost.
    std::error_code ec;
    std::filesystem::path ruta;
    try {
        ruta = Fichero::RutaFicheroPersistencia();
    } catch (const plat::FileError&) {
        ec = std::make_error_code(std::errc::no_such_file_or_directory);
    }
    std::filesystem::path apartado = ruta;
    apartado += ".damaged-" + std::to_string(plat::Svc().LocalTimeTicks());
    if (!ec) {
        std::filesystem::rename(ruta, apartado, ec);
    }
    if (!ec) {
        plat::Log::Error("the training record could not be read (" + motivo + "); kept as " +
                         apartado.filename().string() + ", starting a new one");
        AvisoUsuario::Avisar(texto::kAvisoRegistroApartado);
        return;
    }
    // It stays where it is, and this run writes nothing over it.
    plat::Log::Error("the training record could not be read (" + motivo + ") nor set aside (" + ec.message() +
                     "); it is left as it is and this run is not saved");
    GuardadoEntrenamiento::ProtegerFicheroNoLeido();
    AvisoUsuario::Avisar(texto::kAvisoRegistroIntacto);
}

void IniciarApp::Update() {
    // Notices raised before the banner could show them (the start-up's) wait for it.
    AvisoUsuario::MostrarPendientes();
    if (plat::Svc().KeyWentDown(plat::Key::Menu)) {
        plat::Svc().Quit();
    }
}
