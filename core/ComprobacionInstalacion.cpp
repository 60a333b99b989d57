#include "core/ComprobacionInstalacion.h"

#include "core/Textos.h"
#include "core/fichero/Fichero.h"
#include "core/xml/CatalogoError.h"
#include "core/xml/XmlDocumento.h"
#include "core/xml/XmlLector.h"
#include "platform/Errors.h"
#include "platform/Services.h"

namespace {

struct Lista {
    const char* raiz;
    const char* nombre;
    const char* item;
    std::size_t minimo;
    const char* que;
};

template <class T>
std::optional<std::size_t> Cantidad(const std::optional<std::vector<T>>& lista) {
    return lista ? std::optional<std::size_t>(lista->size()) : std::nullopt;
}

// The list the app relies on is there, with at least as many items as it indexes.
// The file is read again only to say where a short list stands.
void ComprobarLista(const std::string& recurso, const Lista& lista, std::optional<std::size_t> cantidad) {
    if (!cantidad || *cantidad < lista.minimo) {
        const XmlDocumento documento(recurso, plat::Svc().LoadTextResource(recurso));
        documento.Raiz(lista.raiz)
            .FallarEn(lista.nombre, std::string(lista.que) + ": " + (cantidad ? std::to_string(*cantidad) : "none") +
                                        ", at least " + std::to_string(lista.minimo) + " needed");
    }
}

// The reader's message without the resource name it starts with.
std::string SinRecurso(const std::string& mensaje, const std::string& recurso) {
    const std::string prefijo = recurso + ": ";
    return mensaje.rfind(prefijo, 0) == 0 ? mensaje.substr(prefijo.size()) : mensaje;
}

}  // namespace

std::optional<FalloInstalacion> ComprobacionInstalacion::Comprobar(const std::vector<std::string>& idiomas) {
    std::string recurso;
    try {
        recurso = "APP_Intervalos_Ejemplos";
        ComprobarLista(recurso, {"EjemplosColeccion", "Ejemplos", "Ejemplo", 0, "examples"},
                       Cantidad(Fichero::Cargar_de_Resources_Fichero_XML_EjemplosColeccion(recurso)->Ejemplos));
        recurso = "APP_Intervalos_Coleccion";
        ComprobarLista(recurso, {"IntervalosColeccion", "Intervalos", "Intervalo", 2, "intervals"},
                       Cantidad(Fichero::Cargar_de_Resources_Fichero_XML_IntervalosColeccion(recurso)->Intervalos));
        for (const std::string& id : idiomas) {
            recurso = id;
            // One text for every index the code asks for.
            ComprobarLista(recurso,
                           {"Idioma", "Textos", "string", static_cast<std::size_t>(texto::kCantidadTextos), "texts"},
                           Cantidad(Fichero::Cargar_de_Resources_Fichero_XML_Idioma(recurso)->Textos));
        }
    } catch (const CatalogoError& e) {
        return FalloInstalacion{recurso, SinRecurso(e.what(), recurso)};
    } catch (const plat::ResourceError& e) {
        return FalloInstalacion{recurso, e.what()};
    }
    return std::nullopt;
}
