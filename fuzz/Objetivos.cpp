#include "fuzz/Objetivos.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/nrbf/EntrenamientoNrbf.h"
#include "core/nrbf/NrbfError.h"
#include "core/xml/CatalogoError.h"
#include "core/xml/EscritorIdioma.h"
#include "core/xml/LectorEjemplosColeccion.h"
#include "core/xml/LectorIdioma.h"
#include "core/xml/LectorIntervalosColeccion.h"

namespace fuzz {
namespace {

[[noreturn]] void Romper(const char* que) {
    std::fprintf(stderr, "fuzz: %s\n", que);
    std::abort();
}

std::string Texto(const std::uint8_t* datos, std::size_t tamano) {
    return {reinterpret_cast<const char*>(datos), tamano};
}

}  // namespace

bool Entrenamiento(const std::uint8_t* datos, std::size_t tamano) {
    IntervalosEntrenamiento registro;
    try {
        registro = EntrenamientoNrbf::LeerEntrenamiento({datos, tamano});
    } catch (const NrbfError&) {
        return false;
    }
    const std::vector<std::uint8_t> escrito = EntrenamientoNrbf::EscribirEntrenamiento(registro);
    IntervalosEntrenamiento releido;
    try {
        releido = EntrenamientoNrbf::LeerEntrenamiento(escrito);
    } catch (const NrbfError& e) {
        std::fprintf(stderr, "%s\n", e.what());
        Romper("a record read from the file was written in a form the reader refuses");
    }
    if (!(releido == registro)) {
        Romper("the record read back differs from the one written");
    }
    if (EntrenamientoNrbf::EscribirEntrenamiento(releido) != escrito) {
        Romper("writing the record read back gives other bytes");
    }
    return true;
}

bool Intervalos(const std::uint8_t* datos, std::size_t tamano) {
    try {
        (void)LectorIntervalosColeccion::Leer("fuzz", Texto(datos, tamano));
    } catch (const CatalogoError&) {
        return false;
    }
    return true;
}

bool Ejemplos(const std::uint8_t* datos, std::size_t tamano) {
    try {
        (void)LectorEjemplosColeccion::Leer("fuzz", Texto(datos, tamano));
    } catch (const CatalogoError&) {
        return false;
    }
    return true;
}

bool Idioma(const std::uint8_t* datos, std::size_t tamano) {
    ::Idioma idioma;
    try {
        idioma = LectorIdioma::Leer("fuzz", Texto(datos, tamano));
    } catch (const CatalogoError&) {
        return false;
    }
    const std::string escrito = EscritorIdioma::Escribir(idioma);
    ::Idioma releido;
    try {
        releido = LectorIdioma::Leer("fuzz", escrito);
    } catch (const CatalogoError& e) {
        std::fprintf(stderr, "%s\n", e.what());
        Romper("a language that was read was written in a form the reader refuses");
    }
    if (EscritorIdioma::Escribir(releido) != escrito) {
        Romper("writing the language read back gives another document");
    }
    return true;
}

std::span<const ObjetivoConNombre> Todos() {
    static const ObjetivoConNombre todos[] = {
        {"entrenamiento", Entrenamiento}, {"intervalos", Intervalos}, {"ejemplos", Ejemplos}, {"idioma", Idioma}};
    return todos;
}

}  // namespace fuzz
