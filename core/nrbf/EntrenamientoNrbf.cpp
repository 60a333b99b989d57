/*
 * Turns the training record into the bytes of the save file and back, with a graph of nodes as the
 * middle step in both directions. A static schema describes the classes; graph objects point at
 * its entries, and the reader receives the same entries, so a class is recognised by the address
 * of its NrbfClase. Writing adds the parts of an object before the object itself, marks the last
 * node as the root and serialises the graph. Reading checks the root first, then takes lists,
 * texts, numbers and flags out by member position, throwing NrbfError at the offset of the record
 * concerned.
 */
#include "core/nrbf/EntrenamientoNrbf.h"

#include <array>
#include <string>
#include <utility>
#include <variant>

#include "core/nrbf/NrbfClase.h"
#include "core/nrbf/NrbfError.h"
#include "core/nrbf/NrbfGrafo.h"
#include "core/nrbf/NrbfReader.h"
#include "core/nrbf/NrbfSerializador.h"

namespace {

// Member positions, in the declared order of the classes below.
namespace entrenamiento {
// These positions index the slots of an NrbfObjeto, so they must follow the member lists in
// Esquema and the value lists built in EscribirEntrenamiento. "tiempo" is the seventh member
// there, hence kTiempo = 6. The member order in a file that is read may differ, because the reader
// maps names to these positions.
constexpr std::size_t kIntervalos = 0, kNiveles = 1, kIdioma = 2, kVecesRepetir = 3, kTeoria = 4, kNivelActivo = 5,
                      kTiempo = 6, kOpcionRitmo = 7, kRitmo = 8;
}
namespace lista {
constexpr std::size_t kItems = 0, kTamano = 1, kVersion = 2;
}
namespace intervalo {
constexpr std::size_t kId = 0, kBien = 1, kMal = 2, kActivo = 3;
}
namespace nivel {
constexpr std::size_t kId = 0, kBien = 1, kMal = 2;
}

NrbfTipo Primitivo(NrbfPrimitivo primitivo) {
    return {NrbfTipoBinario::Primitivo, primitivo, {}, {}};
}
NrbfTipo Cadena() {
    return {NrbfTipoBinario::Cadena, NrbfPrimitivo::Ninguno, {}, {}};
}
// Unlike DeRegistro, this leaves the library empty, since the member type info for a system class
// carries a name alone.
NrbfTipo DeSistema(std::string clase) {
    return {NrbfTipoBinario::ClaseDeSistema, NrbfPrimitivo::Ninguno, std::move(clase), {}};
}
NrbfTipo DeRegistro(std::string clase) {
    return {NrbfTipoBinario::Clase, NrbfPrimitivo::Ninguno, std::move(clase),
            std::string(EntrenamientoNrbf::kBiblioteca)};
}

std::string NombreLista(const std::string& item) {
    return "System.Collections.Generic.List`1[[" + item + ", " + std::string(EntrenamientoNrbf::kBiblioteca) +
           ", Version=0.0.0.0, Culture=neutral, PublicKeyToken=null]]";
}

// The empty library marks the list as a system class, which is also what the reader searches with
// for records that carry no library id. The order of the three members must match the positions in
// namespace lista.
NrbfClase ClaseLista(const std::string& item) {
    return {NombreLista(item),
            {},
            {{"_items", DeRegistro(item + "[]")},
             {"_size", Primitivo(NrbfPrimitivo::Int32)},
             {"_version", Primitivo(NrbfPrimitivo::Int32)}}};
}

// The five classes of the save file; the member names here are the file's.
struct Esquema {
    // Members are initialised in the order of their declaration, so the library and the two shared
    // types must stay above the classes that copy them.
    const std::string biblioteca{EntrenamientoNrbf::kBiblioteca};
    const NrbfTipo entero = Primitivo(NrbfPrimitivo::Int32);
    const NrbfTipo flag = Primitivo(NrbfPrimitivo::Booleano);
    const NrbfClase intervalo{
        "IntervaloResultado",
        biblioteca,
        {{"idIntervalo", Cadena()}, {"ejerciciosBien", entero}, {"ejerciciosMal", entero}, {"activo", flag}}};
    const NrbfClase nivel{
        "NivelResultado", biblioteca, {{"idNivel", entero}, {"ejerciciosBien", entero}, {"ejerciciosMal", entero}}};
    // The list classes take their names from the item classes, so they must be declared after
    // them.
    const NrbfClase listaIntervalos = ClaseLista(intervalo.nombre);
    const NrbfClase listaNiveles = ClaseLista(nivel.nombre);
    const NrbfClase entrenamiento{"IntervalosEntrenamiento",
                                  biblioteca,
                                  {{"intervalosResultados", DeSistema(listaIntervalos.nombre)},
                                   {"nivelesResultados", DeSistema(listaNiveles.nombre)},
                                   {"idiomaId", Cadena()},
                                   {"vecesRepetir", entero},
                                   {"teoriaActivaId", entero},
                                   {"nivelActivoId", entero},
                                   {"tiempo", entero},
                                   {"opcionRitmoVariable", flag},
                                   {"ritmoVariable", flag}}};
    // These pointers lead into this same object. A copy of Esquema would still point at the
    // members of the one it was copied from, so it is used by reference.
    const std::array<const NrbfClase*, 5> todas{&entrenamiento, &listaIntervalos, &listaNiveles, &intervalo, &nivel};
};

// The schema is built on the first call and lives until the program ends, so class pointers stored
// in a graph stay valid. Reader and writer must both come here, because classes are compared by
// address.
const Esquema& ElEsquema() {
    static const Esquema esquema;
    return esquema;
}

// Record to graph.

NrbfValor Agregar(NrbfGrafo& grafo, std::variant<NrbfObjeto, NrbfCadena, NrbfArreglo> contenido) {
    // References hold an index and not an address, so they survive when this vector grows and
    // moves its nodes. The offset is 0 because a node made for writing was not found in any
    // stream.
    grafo.nodos.push_back(NrbfNodo{std::move(contenido), 0});
    return NrbfReferencia{grafo.nodos.size() - 1};
}

// A missing text becomes null, while an empty one that is present still gets a string node. Equal
// texts are not shared: each call adds a node of its own.
NrbfValor Texto(NrbfGrafo& grafo, const std::optional<std::string>& texto) {
    if (!texto) {
        return std::monostate{};
    }
    return Agregar(grafo, NrbfCadena{*texto});
}

// Adds the items, then the array that refers to them, then the list object that refers to the
// array, and returns a reference to the list. With 2 items and a capacity of 4, the array has
// length 4 and elements at 0 and 1, slots 2 and 3 are left out as nulls, and the list gets size 2.
// An empty list still gets an array, with no elements.
template <class T, class ObjetoDeItem>
NrbfValor Lista(NrbfGrafo& grafo, const ListaNet<T>& items, const NrbfClase& claseLista, const NrbfClase& claseItem,
                ObjetoDeItem objetoDeItem) {
    NrbfArreglo arreglo{&claseItem, items.Capacidad(), {}};
    std::int32_t indice = 0;
    for (const T& item : items) {
        // The item object is built before Agregar runs, so a string node it needs comes just
        // before the item's own node.
        arreglo.elementos.emplace_back(indice++, Agregar(grafo, objetoDeItem(item)));
    }
    const NrbfValor referenciaArreglo = Agregar(grafo, std::move(arreglo));
    return Agregar(grafo, NrbfObjeto{&claseLista, {referenciaArreglo, items.Count(), items.Version()}});
}

// Graph to record. Errors point at the record that holds the wrong value.

[[noreturn]] void Fallar(std::size_t offset, const std::string& esperado) {
    throw NrbfError(offset, esperado);
}

const std::string& NombreMiembro(const NrbfObjeto& objeto, std::size_t miembro) {
    return objeto.clase->miembros[miembro].nombre;
}

// Gives nullptr for null and for primitives. Callers use that to choose the offset of an error:
// the owner's when there is no node, otherwise that of the node referred to.
const NrbfNodo* Destino(const NrbfGrafo& grafo, const NrbfValor& valor) {
    const auto* referencia = std::get_if<NrbfReferencia>(&valor);
    return referencia == nullptr ? nullptr : &grafo.nodos[referencia->nodo];
}

// Covers both a member the stream did not name and one written as an explicit null.
bool EsNulo(const std::optional<NrbfValor>& valor) {
    return !valor || std::holds_alternative<std::monostate>(*valor);
}

// The node a value refers to, which must be an object of the given class.
const NrbfNodo& NodoDeClase(const NrbfGrafo& grafo, const NrbfValor& valor, const NrbfClase& clase,
                            std::size_t offsetDuenio, const std::string& para) {
    const NrbfNodo* nodo = Destino(grafo, valor);
    const auto* objeto = nodo == nullptr ? nullptr : std::get_if<NrbfObjeto>(&nodo->contenido);
    // Comparing addresses is enough, because the reader gives each object a pointer to one of the
    // schema's own classes.
    if (objeto == nullptr || objeto->clase != &clase) {
        Fallar(nodo == nullptr ? offsetDuenio : nodo->offset, "an object of class " + clase.nombre + " for " + para);
    }
    return *nodo;
}

// A member the stream did not name reads as 0. An explicit null is an error, since the slot is
// then filled but holds no Int32.
std::int32_t Entero(const NrbfObjeto& objeto, std::size_t miembro, std::size_t offset) {
    const std::optional<NrbfValor>& valor = objeto.miembros[miembro];
    if (!valor) {
        return 0;
    }
    if (!std::holds_alternative<std::int32_t>(*valor)) {
        Fallar(offset, "an Int32 for member " + NombreMiembro(objeto, miembro) + " of " + objeto.clase->nombre);
    }
    return std::get<std::int32_t>(*valor);
}

// Follows the same rule as Entero: a member not named gives false, any other kind of value fails.
bool Flag(const NrbfObjeto& objeto, std::size_t miembro, std::size_t offset) {
    const std::optional<NrbfValor>& valor = objeto.miembros[miembro];
    if (!valor) {
        return false;
    }
    if (!std::holds_alternative<bool>(*valor)) {
        Fallar(offset, "a Boolean for member " + NombreMiembro(objeto, miembro) + " of " + objeto.clase->nombre);
    }
    return std::get<bool>(*valor);
}

// Absent and null both give nullopt here, unlike in Entero and Flag. A reference to an object or
// an array fails at the offset of that node, a primitive at the offset of the owner.
std::optional<std::string> Texto(const NrbfGrafo& grafo, const NrbfObjeto& objeto, std::size_t miembro,
                                 std::size_t offset) {
    const std::optional<NrbfValor>& valor = objeto.miembros[miembro];
    if (EsNulo(valor)) {
        return std::nullopt;
    }
    const NrbfNodo* nodo = Destino(grafo, *valor);
    const auto* cadena = nodo == nullptr ? nullptr : std::get_if<NrbfCadena>(&nodo->contenido);
    if (cadena == nullptr) {
        Fallar(nodo == nullptr ? offset : nodo->offset,
               "a string for member " + NombreMiembro(objeto, miembro) + " of " + objeto.clase->nombre);
    }
    // The text is copied, so the record does not depend on the graph, and several members may
    // refer to the same string node.
    return cadena->texto;
}

// A list is rebuilt from _items and _size, keeping the array length as its capacity
// and _version as read. Slots below _size hold items, the others are null.
template <class T, class LeerItem>
ListaNet<T> LeerLista(const NrbfGrafo& grafo, const NrbfObjeto& duenio, std::size_t miembro, std::size_t offsetDuenio,
                      const NrbfClase& claseLista, const NrbfClase& claseItem, LeerItem leerItem) {
    ListaNet<T> lista;
    // A list that is absent or null becomes a default ListaNet; the record itself has no null
    // lists.
    if (EsNulo(duenio.miembros[miembro])) {
        return lista;
    }
    const NrbfNodo& nodoLista =
        NodoDeClase(grafo, *duenio.miembros[miembro], claseLista, offsetDuenio, NombreMiembro(duenio, miembro));
    const auto& objetoLista = std::get<NrbfObjeto>(nodoLista.contenido);
    const std::int32_t tamano = Entero(objetoLista, lista::kTamano, nodoLista.offset);
    const std::int32_t version = Entero(objetoLista, lista::kVersion, nodoLista.offset);

    // Stands in for a null _items: length 0 and no elements. A size of 0 then passes the checks
    // below, while a size of 3 fails against capacity 0.
    static const NrbfArreglo kSinArreglo;
    const NrbfArreglo* arreglo = &kSinArreglo;
    // Until an array is found, errors about its contents point at the list record.
    std::size_t offsetArreglo = nodoLista.offset;
    if (!EsNulo(objetoLista.miembros[lista::kItems])) {
        const NrbfNodo* nodo = Destino(grafo, *objetoLista.miembros[lista::kItems]);
        arreglo = nodo == nullptr ? nullptr : std::get_if<NrbfArreglo>(&nodo->contenido);
        if (arreglo == nullptr || arreglo->elemento != &claseItem) {
            Fallar(nodo == nullptr ? nodoLista.offset : nodo->offset,
                   "an array of " + claseItem.nombre + " for _items of " + NombreMiembro(duenio, miembro));
        }
        offsetArreglo = nodo->offset;
    }
    // This must come before the loop and the conversions to size_t, which rely on a size that is
    // not negative.
    if (tamano < 0 || tamano > arreglo->longitud) {
        Fallar(nodoLista.offset, "a list size from 0 to its capacity " + std::to_string(arreglo->longitud) +
                                     ", found " + std::to_string(tamano));
    }

    std::vector<T> items;
    for (const auto& [indice, valor] : arreglo->elementos) {
        // With size 2, slots 0 and 1 may hold items, and an element at index 2 fails here.
        if (indice >= tamano) {
            Fallar(offsetArreglo,
                   "null in slot " + std::to_string(indice) + ", past the list size " + std::to_string(tamano));
        }
        // Elements come by ascending index with nulls left out, so index and item count agree
        // until a slot is skipped. With size 3 and elements at 0 and 2, the second pass compares 2
        // with a count of 1 and stops. The count is then below the size, so the check after the
        // loop always fails and names slot 1.
        if (static_cast<std::size_t>(indice) != items.size()) {
            break;  // a null slot below the size, reported below
        }
        const NrbfNodo& nodoItem = NodoDeClase(grafo, valor, claseItem, offsetArreglo, "an element of _items");
        items.push_back(leerItem(std::get<NrbfObjeto>(nodoItem.contenido), nodoItem.offset));
    }
    // Also catches nulls at the end: size 3 with elements at 0 and 1 fails with slot 2.
    if (items.size() != static_cast<std::size_t>(tamano)) {
        Fallar(offsetArreglo,
               "an item in slot " + std::to_string(items.size()) + ", below the list size " + std::to_string(tamano));
    }
    // The item count now equals the size, which is at most the array length, so the capacity
    // passed on is never below the count.
    lista.Restaurar(std::move(items), arreglo->longitud, version);
    return lista;
}

// The offset is that of the item's own record, so an error in one item points at that item and not
// at the list.
IntervaloResultado LeerIntervalo(const NrbfGrafo& grafo, const NrbfObjeto& objeto, std::size_t offset) {
    IntervaloResultado resultado;
    resultado.IdIntervalo = Texto(grafo, objeto, intervalo::kId, offset);
    resultado.EjerciciosBien = Entero(objeto, intervalo::kBien, offset);
    resultado.EjerciciosMal = Entero(objeto, intervalo::kMal, offset);
    resultado.Activo = Flag(objeto, intervalo::kActivo, offset);
    return resultado;
}

// Needs no graph, since no member of this class is a reference. That lets LeerLista take the
// function directly, where LeerIntervalo needs a lambda to bring the graph along.
NivelResultado LeerNivel(const NrbfObjeto& objeto, std::size_t offset) {
    NivelResultado resultado;
    resultado.IdNivel = Entero(objeto, nivel::kId, offset);
    resultado.EjerciciosBien = Entero(objeto, nivel::kBien, offset);
    resultado.EjerciciosMal = Entero(objeto, nivel::kMal, offset);
    return resultado;
}

}  // namespace

std::vector<std::uint8_t> EntrenamientoNrbf::EscribirEntrenamiento(const IntervalosEntrenamiento& registro) {
    const Esquema& esquema = ElEsquema();
    NrbfGrafo grafo;
    const NrbfValor intervalos = Lista(
        grafo, registro.IntervalosResultados, esquema.listaIntervalos, esquema.intervalo,
        [&](const IntervaloResultado& item) {
            // Values go in by position, so their order must be that of the class in the schema:
            // id, right, wrong, active.
            return NrbfObjeto{&esquema.intervalo,
                              {Texto(grafo, item.IdIntervalo), item.EjerciciosBien, item.EjerciciosMal, item.Activo}};
        });
    const NrbfValor niveles =
        Lista(grafo, registro.NivelesResultados, esquema.listaNiveles, esquema.nivel, [&](const NivelResultado& item) {
            return NrbfObjeto{&esquema.nivel, {item.IdNivel, item.EjerciciosBien, item.EjerciciosMal}};
        });
    // The text node for the language is added while the argument is built, before Agregar adds the
    // root, so the root is the last node of the graph.
    const NrbfValor raiz =
        Agregar(grafo, NrbfObjeto{&esquema.entrenamiento,
                                  {intervalos, niveles, Texto(grafo, registro.IdiomaId), registro.VecesRepetir,
                                   registro.TeoriaActivaId, registro.NivelActivoId, registro.Tiempo,
                                   registro.OpcionRitmoVariable, registro.RitmoVariable}});
    // Agregar returns a reference in every case, so this get cannot throw.
    grafo.raiz = std::get<NrbfReferencia>(raiz).nodo;
    return NrbfSerializador::Escribir(grafo);
}

IntervalosEntrenamiento EntrenamientoNrbf::LeerEntrenamiento(std::span<const std::uint8_t> bytes) {
    const Esquema& esquema = ElEsquema();
    // The graph points into the static schema, and the record copies what it needs, so the graph
    // can go when this function returns.
    const NrbfGrafo grafo = NrbfReader::Leer(bytes, esquema.todas);
    const NrbfNodo& nodoRaiz = grafo.nodos[grafo.raiz];
    const auto* raiz = std::get_if<NrbfObjeto>(&nodoRaiz.contenido);
    // The root id of a stream may name any of its objects, including a string, an array or one of
    // the other classes.
    if (raiz == nullptr || raiz->clase != &esquema.entrenamiento) {
        Fallar(nodoRaiz.offset, "a root object of class IntervalosEntrenamiento");
    }
    const std::size_t offset = nodoRaiz.offset;
    IntervalosEntrenamiento registro;
    registro.IntervalosResultados =
        LeerLista<IntervaloResultado>(grafo, *raiz, entrenamiento::kIntervalos, offset, esquema.listaIntervalos,
                                      esquema.intervalo, [&grafo](const NrbfObjeto& objeto, std::size_t offsetItem) {
                                          return LeerIntervalo(grafo, objeto, offsetItem);
                                      });
    registro.NivelesResultados = LeerLista<NivelResultado>(grafo, *raiz, entrenamiento::kNiveles, offset,
                                                           esquema.listaNiveles, esquema.nivel, LeerNivel);
    // Members the file did not name do not stop the reading: the text becomes nullopt, numbers 0
    // and flags false.
    registro.IdiomaId = Texto(grafo, *raiz, entrenamiento::kIdioma, offset);
    registro.VecesRepetir = Entero(*raiz, entrenamiento::kVecesRepetir, offset);
    registro.TeoriaActivaId = Entero(*raiz, entrenamiento::kTeoria, offset);
    registro.NivelActivoId = Entero(*raiz, entrenamiento::kNivelActivo, offset);
    registro.Tiempo = Entero(*raiz, entrenamiento::kTiempo, offset);
    registro.OpcionRitmoVariable = Flag(*raiz, entrenamiento::kOpcionRitmo, offset);
    registro.RitmoVariable = Flag(*raiz, entrenamiento::kRitmo, offset);
    return registro;
}
