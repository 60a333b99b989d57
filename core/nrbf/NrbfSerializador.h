#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/nrbf/NrbfGrafo.h"
#include "core/nrbf/NrbfWriter.h"

// Writes a graph breadth-first from its root. Ids go from 1 upwards to each object,
// string or library at the moment it is first met; objects and arrays met as member
// or element values are queued and written as references, strings are written in
// place. The first object of a class carries the class description, later ones name
// that object as their metadata.
class NrbfSerializador {
public:
    static std::vector<std::uint8_t> Escribir(const NrbfGrafo& grafo);

private:
    explicit NrbfSerializador(const NrbfGrafo& grafo);

    void Recorrer();
    std::int32_t NuevoId();
    std::int32_t IdBiblioteca(const std::string& nombre);
    void EscribirNodo(std::size_t nodo);
    void EscribirObjeto(std::int32_t id, const NrbfObjeto& objeto);
    void EscribirDescripcion(std::int32_t id, const NrbfClase& clase);
    void EscribirArreglo(std::int32_t id, const NrbfArreglo& arreglo);
    void EscribirMiembro(const NrbfTipo& tipo, const std::optional<NrbfValor>& valor);
    void EscribirValor(const NrbfValor& valor);

    const NrbfGrafo& grafo_;
    NrbfWriter salida_;
    std::vector<std::int32_t> ids_;  // 0: not met yet
    std::deque<std::size_t> cola_;
    std::map<std::string, std::int32_t> bibliotecas_;
    std::map<std::pair<std::string, std::string>, std::int32_t> metadatos_;
    std::int32_t siguienteId_ = 1;
};
