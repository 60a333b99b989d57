/*
 * Turns an in-memory graph into the bytes of the stream, driven by a queue of node indices.
 * Recorrer numbers the root, writes the header, then takes nodes off the queue until none is left.
 * EscribirNodo picks the record by the node's content; the values inside objects and arrays go
 * through EscribirValor, which numbers each newly met target and queues it unless it is a string.
 * The ids, libraries and class descriptions already written are kept across nodes, so the order of
 * writing decides every id and which records can be short.
 */
#include "core/nrbf/NrbfSerializador.h"

#include <limits>
#include <stdexcept>
#include <variant>

std::vector<std::uint8_t> NrbfSerializador::Escribir(const NrbfGrafo& grafo) {
    // An empty graph fails here too, since no index is below a size of zero.
    if (grafo.raiz >= grafo.nodos.size()) {
        throw std::logic_error("save-file graph without its root");
    }
    NrbfSerializador serializador(grafo);
    serializador.Recorrer();
    return serializador.salida_.Extraer();
}

// One id slot per node; 0 can mean "not met" because NuevoId starts at 1.
NrbfSerializador::NrbfSerializador(const NrbfGrafo& grafo) : grafo_(grafo), ids_(grafo.nodos.size(), 0) {}

void NrbfSerializador::Recorrer() {
    // The header carries the root's id, so it is assigned first. It also marks the root as met: a
    // reference back to it is written as a reference and does not queue it again.
    ids_[grafo_.raiz] = NuevoId();
    salida_.Cabecera(ids_[grafo_.raiz]);
    cola_.push_back(grafo_.raiz);
    while (!cola_.empty()) {
        const std::size_t nodo = cola_.front();
        cola_.pop_front();
        EscribirNodo(nodo);
    }
    salida_.FinMensaje();
}

// Objects, strings and libraries draw from this one counter. The largest value is refused, not
// handed out, so the increment cannot overflow.
std::int32_t NrbfSerializador::NuevoId() {
    if (siguienteId_ == std::numeric_limits<std::int32_t>::max()) {
        throw std::length_error("save-file graph has too many objects");
    }
    return siguienteId_++;
}

// On the first use of a name this writes a library record at the current output position, so it
// must be called before the caller starts a record of its own. Later calls only return the id.
std::int32_t NrbfSerializador::IdBiblioteca(const std::string& nombre) {
    const auto encontrada = bibliotecas_.find(nombre);
    if (encontrada != bibliotecas_.end()) {
        return encontrada->second;
    }
    const std::int32_t id = NuevoId();
    bibliotecas_.emplace(nombre, id);
    salida_.Biblioteca(id, nombre);
    return id;
}

void NrbfSerializador::EscribirNodo(std::size_t nodo) {
    const NrbfNodo& actual = grafo_.nodos.at(nodo);
    const std::int32_t id = ids_[nodo];
    if (const auto* objeto = std::get_if<NrbfObjeto>(&actual.contenido)) {
        EscribirObjeto(id, *objeto);
    } else if (const auto* arreglo = std::get_if<NrbfArreglo>(&actual.contenido)) {
        EscribirArreglo(id, *arreglo);
    } else {
        // Only a string that is itself the root arrives here, as EscribirValor writes the others
        // in place and never queues them.
        salida_.CadenaObjeto(id, std::get<NrbfCadena>(actual.contenido).texto);
    }
}

void NrbfSerializador::EscribirObjeto(std::int32_t id, const NrbfObjeto& objeto) {
    // Values are matched to the class's members by position alone, so the counts must agree before
    // the loop below indexes both.
    if (objeto.clase == nullptr || objeto.miembros.size() != objeto.clase->miembros.size()) {
        throw std::logic_error("save-file graph: object does not match its class");
    }
    const NrbfClase& clase = *objeto.clase;
    // The library is part of the key, so classes of the same name in two libraries each get a
    // description. If the first object of a class has id 1, a later one with id 5 is written as
    // ClaseConId, 5, 1 and then its values.
    const auto clave = std::make_pair(clase.nombre, clase.biblioteca);
    const auto metadatos = metadatos_.find(clave);
    if (metadatos == metadatos_.end()) {
        metadatos_.emplace(clave, id);
        EscribirDescripcion(id, clase);
    } else {
        salida_.Registro(NrbfRegistro::ClaseConId);
        salida_.Int32(id);
        salida_.Int32(metadatos->second);
    }
    for (std::size_t i = 0; i < clase.miembros.size(); ++i) {
        EscribirMiembro(clase.miembros[i].tipo, objeto.miembros[i]);
    }
}

void NrbfSerializador::EscribirDescripcion(std::int32_t id, const NrbfClase& clase) {
    // Every library the record names must precede it in the stream.
    const std::int32_t idBiblioteca = clase.EsDeSistema() ? 0 : IdBiblioteca(clase.biblioteca);
    std::vector<std::int32_t> bibliotecasDeMiembros;
    for (const NrbfMiembro& miembro : clase.miembros) {
        // The 0 entries are never written; they keep this vector in step with the members, so
        // index i fits both.
        bibliotecasDeMiembros.push_back(
            miembro.tipo.binario == NrbfTipoBinario::Clase ? IdBiblioteca(miembro.tipo.biblioteca) : 0);
    }

    salida_.Registro(clase.EsDeSistema() ? NrbfRegistro::ClaseDeSistemaConMiembrosYTipos
                                         : NrbfRegistro::ClaseConMiembrosYTipos);
    salida_.Int32(id);
    salida_.Cadena(clase.nombre);
    salida_.Int32(static_cast<std::int32_t>(clase.miembros.size()));
    for (const NrbfMiembro& miembro : clase.miembros) {
        salida_.Cadena(miembro.nombre);
    }
    // Names, type bytes and extra type information form three separate blocks, hence three passes
    // over the members in the same order.
    for (const NrbfMiembro& miembro : clase.miembros) {
        salida_.Byte(static_cast<std::uint8_t>(miembro.tipo.binario));
    }
    for (std::size_t i = 0; i < clase.miembros.size(); ++i) {
        const NrbfTipo& tipo = clase.miembros[i].tipo;
        switch (tipo.binario) {
            case NrbfTipoBinario::Primitivo:
            case NrbfTipoBinario::ArregloDePrimitivos:
                salida_.Byte(static_cast<std::uint8_t>(tipo.primitivo));
                break;
            case NrbfTipoBinario::ClaseDeSistema:
                salida_.Cadena(tipo.clase);
                break;
            case NrbfTipoBinario::Clase:
                salida_.Cadena(tipo.clase);
                salida_.Int32(bibliotecasDeMiembros[i]);
                break;
            // The remaining types are complete with their type byte and add nothing here.
            default:
                break;
        }
    }
    if (!clase.EsDeSistema()) {
        salida_.Int32(idBiblioteca);
    }
}

void NrbfSerializador::EscribirArreglo(std::int32_t id, const NrbfArreglo& arreglo) {
    if (arreglo.elemento == nullptr || arreglo.elemento->EsDeSistema()) {
        throw std::logic_error("save-file graph: array without a record class");
    }
    // Fetched before the array record begins, because a new library writes its own record first.
    const std::int32_t idBiblioteca = IdBiblioteca(arreglo.elemento->biblioteca);
    salida_.Registro(NrbfRegistro::Arreglo);
    salida_.Int32(id);
    salida_.Byte(static_cast<std::uint8_t>(NrbfTipoArreglo::Simple));
    salida_.Int32(1);  // rank
    salida_.Int32(arreglo.longitud);
    salida_.Byte(static_cast<std::uint8_t>(NrbfTipoBinario::Clase));
    salida_.Cadena(arreglo.elemento->nombre);
    salida_.Int32(idBiblioteca);

    // Elements are sparse and the gaps become runs of nulls. With length 5 and values at 1 and 3,
    // the output is one null, a value, one null, a value, one null.
    std::int32_t siguiente = 0;  // first slot not written yet
    for (const auto& [indice, valor] : arreglo.elementos) {
        // An explicit null leaves siguiente alone, so it joins the run of its neighbours.
        if (std::holds_alternative<std::monostate>(valor)) {
            continue;
        }
        // A repeated index fails as well, because siguiente is already one past it.
        if (indice < siguiente || indice >= arreglo.longitud) {
            throw std::logic_error("save-file graph: array elements out of order or past its length");
        }
        salida_.Nulos(indice - siguiente);
        EscribirValor(valor);
        siguiente = indice + 1;
    }
    salida_.Nulos(arreglo.longitud - siguiente);
}

void NrbfSerializador::EscribirMiembro(const NrbfTipo& tipo, const std::optional<NrbfValor>& valor) {
    // An unset optional is a member nobody filled in; a null value is a std::monostate inside it
    // and passes this test.
    if (!valor) {
        throw std::logic_error("save-file graph: object without a value for a member");
    }
    if (tipo.binario != NrbfTipoBinario::Primitivo) {
        EscribirValor(*valor);
        return;
    }
    // Primitives go out bare, without a record byte, since the class description has already given
    // their type. The held value must therefore match that type exactly, and a null here throws.
    if (tipo.primitivo == NrbfPrimitivo::Int32 && std::holds_alternative<std::int32_t>(*valor)) {
        salida_.Int32(std::get<std::int32_t>(*valor));
    } else if (tipo.primitivo == NrbfPrimitivo::Booleano && std::holds_alternative<bool>(*valor)) {
        salida_.Booleano(std::get<bool>(*valor));
    } else {
        throw std::logic_error("save-file graph: primitive member of another type");
    }
}

void NrbfSerializador::EscribirValor(const NrbfValor& valor) {
    if (std::holds_alternative<std::monostate>(valor)) {
        salida_.Registro(NrbfRegistro::Nulo);
        return;
    }
    const auto* referencia = std::get_if<NrbfReferencia>(&valor);
    if (referencia == nullptr) {
        throw std::logic_error("save-file graph: primitive where an object is due");
    }
    const std::size_t nodo = referencia->nodo;
    // The checked access comes before ids_ is indexed; both have the same size, so a bad node
    // index throws here.
    const NrbfNodo& destino = grafo_.nodos.at(nodo);
    if (ids_[nodo] != 0) {
        salida_.Referencia(ids_[nodo]);
        return;
    }
    // Numbered before the node itself is written, so the reference may point forward and a second
    // mention, or a cycle, finds the id and does not queue it twice. For a root whose class brings
    // in one library, the root is 1, the library 2 and the first object met 3.
    ids_[nodo] = NuevoId();
    if (std::holds_alternative<NrbfCadena>(destino.contenido)) {
        salida_.CadenaObjeto(ids_[nodo], std::get<NrbfCadena>(destino.contenido).texto);
        return;
    }
    cola_.push_back(nodo);
    salida_.Referencia(ids_[nodo]);
}
