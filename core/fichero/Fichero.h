#pragma once

#include <memory>
#include <string>

#include "core/idioma/Idioma.h"
#include "core/registros/EjemplosColeccion.h"
#include "core/registros/IntervalosColeccion.h"
#include "core/registros/IntervalosEntrenamiento.h"

// Class-level file operations: catalogue loaders, the language document, the save file.
class Fichero {
public:
    Fichero() = delete;

    // Catalogue loaders: read the text resource of that name as a document of the class.
    static std::unique_ptr<IntervalosColeccion> Cargar_de_Resources_Fichero_XML_IntervalosColeccion(
        const std::string& fichero_intervalos);
    static std::unique_ptr<EjemplosColeccion> Cargar_de_Resources_Fichero_XML_EjemplosColeccion(
        const std::string& fichero_ejemplos);
    static std::unique_ptr<Idioma> Cargar_de_Resources_Fichero_XML_Idioma(const std::string& fichero_idioma);
    // Writes "idioma.xml" in the persistent data directory.
    static void Salvar_Fichero_XML_Idioma(const Idioma& idioma);

    // The save file "cantrelo.bin".
    static std::string RutaFicheroPersistencia();
    static bool Existe_Fichero_Persistencia(const std::string& path);
    static void Salvar_Fichero_IntervalosEntrenamiento(const IntervalosEntrenamiento& miIntervalosEntrenamiento);
    static std::unique_ptr<IntervalosEntrenamiento> Cargar_Fichero_IntervalosEntrenamiento(
        const std::string& fichero_IntervalosEntrenamiento);
};
