#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/nrbf/NrbfCursor.h"
#include "core/nrbf/NrbfGrafo.h"

// Parses a whole stream into a graph. Only the given classes are materialised: a class
// or library name outside them, or a member its class does not declare, is an error.
// References may point forward; they are resolved once MessageEnd has been read.
// Every failure is one NrbfError with the byte offset; nothing is read past the end
// and nesting of inline records is bounded.
class NrbfReader {
public:
    static NrbfGrafo Leer(std::span<const std::uint8_t> bytes, std::span<const NrbfClase* const> clases);

private:
    // How a class record laid out its members: which member of the class each one is,
    // and its primitive type when written in place (Ninguno: written as a record).
    struct Disposicion {
        const NrbfClase* clase = nullptr;
        std::vector<std::size_t> indices;
        std::vector<NrbfPrimitivo> primitivos;
    };
    // One value position: a value, or a run of nulls (nulos > 0).
    struct Valor {
        NrbfValor valor;
        std::int32_t nulos = 0;
    };
    // A reference as read: the stream's object id, until resolved to a node.
    struct Pendiente {
        std::int32_t id = 0;
        std::size_t offset = 0;
    };

    NrbfReader(std::span<const std::uint8_t> bytes, std::span<const NrbfClase* const> clases);

    void LeerCabecera();
    void LeerRegistros();
    void Resolver();

    void LeerBiblioteca();
    std::int32_t LeerObjeto(std::uint8_t tipo, std::size_t offset, int profundidad);
    std::int32_t LeerClase(std::size_t offset, bool conTipos, bool deSistema, int profundidad);
    std::int32_t LeerClaseConId(std::size_t offset, int profundidad);
    std::int32_t LeerCadenaObjeto(std::size_t offset);
    std::int32_t LeerArreglo(std::size_t offset, int profundidad);
    void LeerMiembros(std::size_t nodo, const Disposicion& disposicion, int profundidad);
    Valor LeerValor(int profundidad);
    NrbfPrimitivo LeerTipoPrimitivo();
    NrbfValor LeerPrimitivo(NrbfPrimitivo tipo);
    void LeerTipoClase();

    std::size_t Registrar(std::int32_t id, std::size_t offset);
    NrbfReferencia Referir(std::int32_t id, std::size_t offset);
    const std::string& NombreBiblioteca(std::size_t offset, std::int32_t id) const;
    const NrbfClase& BuscarClase(std::size_t offset, const std::string& nombre, const std::string& biblioteca) const;

    NrbfCursor cursor_;
    std::span<const NrbfClase* const> clases_;
    std::int32_t idRaiz_ = 0;
    std::map<std::int32_t, std::string> bibliotecas_;
    std::map<std::int32_t, Disposicion> disposiciones_;
    std::map<std::int32_t, std::size_t> nodos_;
    std::vector<Pendiente> pendientes_;  // NrbfReferencia::nodo indexes this until resolved
    NrbfGrafo grafo_;
};
