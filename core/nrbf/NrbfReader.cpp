/*
 * Parses a save-file stream into a graph of nodes: first the header, then the records up to
 * MessageEnd, then the references. Records may stand inline inside others, so reading recurses
 * from LeerObjeto through members or elements to LeerValor and back to LeerObjeto. A reference may
 * name an object that comes later; while reading it holds an index into a list of pending ids, and
 * Resolver turns it into a node index at the end. Classes and libraries are accepted when they
 * match those the caller passed in, and a mismatch throws NrbfError with its offset.
 */
#include "core/nrbf/NrbfReader.h"

#include <set>
#include <utility>
#include <variant>

namespace {

// Inline records nest only a few levels in any sensible stream; deeper is crafted.
constexpr int kProfundidadMaxima = 32;

// A name from the file, shortened and made printable for an error message.
std::string Citar(std::string_view texto) {
    // The limit counts bytes, and each byte outside printable ASCII becomes one question mark, so
    // a letter of two bytes in UTF-8 shows as two.
    constexpr std::size_t kLargoMaximo = 80;
    std::string citado = "'";
    for (const char c : texto.substr(0, kLargoMaximo)) {
        const auto byte = static_cast<unsigned char>(c);
        citado += (byte >= 0x20 && byte < 0x7F) ? c : '?';
    }
    return citado + (texto.size() > kLargoMaximo ? "...'" : "'");
}

std::string Encontrado(std::uint8_t tipo) {
    return ", found record type " + std::to_string(tipo);
}

}  // namespace

// The graph keeps pointers to the classes passed in, so these must outlive it. The span that lists
// them is needed only during the call.
NrbfGrafo NrbfReader::Leer(std::span<const std::uint8_t> bytes, std::span<const NrbfClase* const> clases) {
    NrbfReader lector(bytes, clases);
    lector.LeerCabecera();
    lector.LeerRegistros();
    lector.Resolver();
    // The graph is a member of a local object, not a local itself, so without the move it would be
    // copied.
    return std::move(lector.grafo_);
}

NrbfReader::NrbfReader(std::span<const std::uint8_t> bytes, std::span<const NrbfClase* const> clases)
    : cursor_(bytes), clases_(clases) {}

void NrbfReader::LeerCabecera() {
    const std::uint8_t tipo = cursor_.Byte("SerializedStreamHeader");
    if (tipo != static_cast<std::uint8_t>(NrbfRegistro::Cabecera)) {
        NrbfCursor::Fallar(0, "SerializedStreamHeader (0)" + Encontrado(tipo));
    }
    // The root object has not been read yet, so its id is kept and looked up in Resolver.
    idRaiz_ = cursor_.Int32("RootId");
    // The value is not used, but its four bytes must be passed to reach the version.
    cursor_.Int32("HeaderId");
    const std::size_t offsetVersion = cursor_.Posicion();
    const std::int32_t mayor = cursor_.Int32("MajorVersion");
    const std::int32_t menor = cursor_.Int32("MinorVersion");
    if (mayor != 1 || menor != 0) {
        NrbfCursor::Fallar(offsetVersion,
                           "format version 1.0, found " + std::to_string(mayor) + "." + std::to_string(menor));
    }
}

void NrbfReader::LeerRegistros() {
    while (true) {
        const std::size_t offset = cursor_.Posicion();
        const std::uint8_t tipo = cursor_.Byte("a record or MessageEnd");
        const auto registro = static_cast<NrbfRegistro>(tipo);
        if (EsRegistroDeObjeto(registro)) {
            // The returned id is not needed here: a top-level object is already registered and can
            // be found by references or as the root. Depth starts again at 0 for each of these
            // records.
            LeerObjeto(tipo, offset, 0);
            continue;
        }
        switch (registro) {
            case NrbfRegistro::FinMensaje:
                return;  // bytes after MessageEnd are not part of the stream
            case NrbfRegistro::Biblioteca:
                LeerBiblioteca();
                break;
            default:
                NrbfCursor::Fallar(offset, "an object record, BinaryLibrary or MessageEnd" + Encontrado(tipo));
        }
    }
}

// Must run exactly once, after all records: a second run would take node indices for pending
// indices. The first loop finds the node of each pending id, the second rewrites the references.
// If pending entry 4 asks for object 9 and that is node 2, the reference holding 4 ends up holding
// 2.
void NrbfReader::Resolver() {
    std::vector<std::size_t> resueltos;
    resueltos.reserve(pendientes_.size());
    for (const Pendiente& pendiente : pendientes_) {
        const auto nodo = nodos_.find(pendiente.id);
        if (nodo == nodos_.end()) {
            NrbfCursor::Fallar(pendiente.offset, "a reference to an object of the stream, but object " +
                                                     std::to_string(pendiente.id) + " is nowhere");
        }
        resueltos.push_back(nodo->second);
    }
    const auto resolver = [&resueltos](NrbfValor& valor) {
        if (auto* referencia = std::get_if<NrbfReferencia>(&valor)) {
            referencia->nodo = resueltos[referencia->nodo];
        }
    };
    // Strings hold no references, so only objects and arrays are visited. Nulls and primitives
    // inside them pass through the lambda unchanged.
    for (NrbfNodo& nodo : grafo_.nodos) {
        if (auto* objeto = std::get_if<NrbfObjeto>(&nodo.contenido)) {
            for (std::optional<NrbfValor>& miembro : objeto->miembros) {
                if (miembro) {
                    resolver(*miembro);
                }
            }
        } else if (auto* arreglo = std::get_if<NrbfArreglo>(&nodo.contenido)) {
            for (auto& elemento : arreglo->elementos) {
                resolver(elemento.second);
            }
        }
    }
    const auto raiz = nodos_.find(idRaiz_);
    if (raiz == nodos_.end()) {
        // Offset 1 is where RootId stands, just after the type byte of the header.
        NrbfCursor::Fallar(
            1, "the RootId of an object of the stream, but object " + std::to_string(idRaiz_) + " is nowhere");
    }
    grafo_.raiz = raiz->second;
}

void NrbfReader::LeerBiblioteca() {
    const std::size_t offsetId = cursor_.Posicion();
    const std::int32_t id = cursor_.Int32("LibraryId");
    const std::size_t offsetNombre = cursor_.Posicion();
    std::string nombre = cursor_.Cadena("LibraryName");
    bool conocida = false;
    for (const NrbfClase* clase : clases_) {
        // Any class of the caller that is not a system class can vouch for the library name.
        conocida = conocida || (!clase->EsDeSistema() && clase->biblioteca == nombre);
    }
    if (!conocida) {
        NrbfCursor::Fallar(offsetNombre, "the application's library name, found " + Citar(nombre));
    }
    // emplace leaves an existing entry alone and reports it, so a repeated id is refused even when
    // it comes with the same name.
    if (!bibliotecas_.emplace(id, std::move(nombre)).second) {
        NrbfCursor::Fallar(offsetId, "a new library id, found " + std::to_string(id) + " again");
    }
}

// The type byte has already been read, and offset is its position. Returns the object id from the
// record, which LeerValor turns into a reference.
std::int32_t NrbfReader::LeerObjeto(std::uint8_t tipo, std::size_t offset, int profundidad) {
    switch (static_cast<NrbfRegistro>(tipo)) {
        case NrbfRegistro::ClaseConId:
            return LeerClaseConId(offset, profundidad);
        case NrbfRegistro::ClaseDeSistemaConMiembros:
            return LeerClase(offset, false, true, profundidad);
        case NrbfRegistro::ClaseConMiembros:
            return LeerClase(offset, false, false, profundidad);
        case NrbfRegistro::ClaseDeSistemaConMiembrosYTipos:
            return LeerClase(offset, true, true, profundidad);
        case NrbfRegistro::ClaseConMiembrosYTipos:
            return LeerClase(offset, true, false, profundidad);
        case NrbfRegistro::CadenaObjeto:
            return LeerCadenaObjeto(offset);
        case NrbfRegistro::Arreglo:
            return LeerArreglo(offset, profundidad);
        default:
            NrbfCursor::Fallar(offset, "an object record" + Encontrado(tipo));
    }
}

// Reads the fields in stream order: id, class name, member names, types if present, library id if
// not a system class, then the member values. The class can be looked up only once the library is
// known, so the names are collected first and checked afterwards.
std::int32_t NrbfReader::LeerClase(std::size_t offset, bool conTipos, bool deSistema, int profundidad) {
    const std::int32_t id = cursor_.Int32("ObjectId");
    const std::size_t offsetNombre = cursor_.Posicion();
    const std::string nombre = cursor_.Cadena("class name");
    const std::size_t offsetCantidad = cursor_.Posicion();
    const std::int32_t cantidad = cursor_.Int32("MemberCount");
    // Each member name takes at least one byte.
    if (cantidad < 0 || static_cast<std::size_t>(cantidad) > cursor_.Restantes()) {
        NrbfCursor::Fallar(offsetCantidad, "a member count that fits the stream, found " + std::to_string(cantidad));
    }
    const auto miembros = static_cast<std::size_t>(cantidad);
    std::vector<std::string> nombres;
    std::vector<std::size_t> offsetsNombres;
    nombres.reserve(miembros);
    for (std::size_t i = 0; i < miembros; ++i) {
        // Kept so that a name refused later, when the cursor has moved on, can still be reported
        // at its own place.
        offsetsNombres.push_back(cursor_.Posicion());
        nombres.push_back(cursor_.Cadena("member name"));
    }

    Disposicion disposicion;
    // Ninguno means that the value arrives as a record of its own. It stays so for every member
    // when the class record carries no types.
    disposicion.primitivos.assign(miembros, NrbfPrimitivo::Ninguno);
    if (conTipos) {
        std::vector<NrbfTipoBinario> tipos;
        for (std::size_t i = 0; i < miembros; ++i) {
            const std::size_t offsetTipo = cursor_.Posicion();
            const std::uint8_t tipo = cursor_.Byte("BinaryTypeEnumeration");
            if (tipo > static_cast<std::uint8_t>(NrbfTipoBinario::ArregloDePrimitivos)) {
                NrbfCursor::Fallar(offsetTipo, "a binary type 0 to 7, found " + std::to_string(tipo));
            }
            tipos.push_back(static_cast<NrbfTipoBinario>(tipo));
        }
        // The stream holds all binary types first and then the extra details of those that have
        // any, so this needs a second loop over the same members.
        for (std::size_t i = 0; i < miembros; ++i) {
            switch (tipos[i]) {
                case NrbfTipoBinario::Primitivo:
                    disposicion.primitivos[i] = LeerTipoPrimitivo();
                    break;
                case NrbfTipoBinario::ArregloDePrimitivos:
                    // The element type is not kept, but its byte must be read or the next member's
                    // details would start in the wrong place.
                    LeerTipoPrimitivo();
                    break;
                case NrbfTipoBinario::ClaseDeSistema:
                    cursor_.Cadena("system class name");
                    break;
                case NrbfTipoBinario::Clase:
                    LeerTipoClase();
                    break;
                default:
                    break;
            }
        }
    }
    std::string biblioteca;
    // For a system class the library stays empty, which is how such classes are marked in
    // NrbfClase.
    if (!deSistema) {
        const std::size_t offsetBiblioteca = cursor_.Posicion();
        biblioteca = NombreBiblioteca(offsetBiblioteca, cursor_.Int32("LibraryId"));
    }

    const NrbfClase& clase = BuscarClase(offsetNombre, nombre, biblioteca);
    disposicion.clase = &clase;
    std::set<std::size_t> vistos;
    // Maps stream order to declared order. If the file names _size and then _items, the indices
    // become 1, 0. Members may be missing, and their slots stay empty, but an unknown or repeated
    // name fails.
    for (std::size_t i = 0; i < miembros; ++i) {
        const auto indice = clase.IndiceMiembro(nombres[i]);
        if (!indice) {
            NrbfCursor::Fallar(offsetsNombres[i], "a member of " + clase.nombre + ", found " + Citar(nombres[i]));
        }
        if (!vistos.insert(*indice).second) {
            NrbfCursor::Fallar(offsetsNombres[i], "each member once, found " + Citar(nombres[i]) + " again");
        }
        disposicion.indices.push_back(*indice);
    }

    // The object is registered and its layout stored before its members are read, because a record
    // nested in those members may already use this layout through its id.
    const std::size_t nodo = Registrar(id, offset);
    // Registrar has refused repeated ids, so this emplace does insert. The container must keep its
    // elements in place, since nested records may add layouts while the reference is in use.
    const Disposicion& registrada = disposiciones_.emplace(id, std::move(disposicion)).first->second;
    LeerMiembros(nodo, registrada, profundidad);
    return id;
}

// Reads an object whose class was described earlier: MetadataId is the object id of a record read
// by LeerClase. If the first item of a list has id 5 and a full description, the next can have id
// 6 and metadata 5. Objects read here store no layout, so their own ids cannot serve as metadata.
std::int32_t NrbfReader::LeerClaseConId(std::size_t offset, int profundidad) {
    const std::int32_t id = cursor_.Int32("ObjectId");
    const std::size_t offsetMetadatos = cursor_.Posicion();
    const std::int32_t metadatos = cursor_.Int32("MetadataId");
    const auto disposicion = disposiciones_.find(metadatos);
    if (disposicion == disposiciones_.end()) {
        NrbfCursor::Fallar(offsetMetadatos, "the id of an earlier class record, found " + std::to_string(metadatos));
    }
    const std::size_t nodo = Registrar(id, offset);
    LeerMiembros(nodo, disposicion->second, profundidad);
    return id;
}

std::int32_t NrbfReader::LeerCadenaObjeto(std::size_t offset) {
    const std::int32_t id = cursor_.Int32("ObjectId");
    std::string texto = cursor_.Cadena("string value");
    const std::size_t nodo = Registrar(id, offset);
    grafo_.nodos[nodo].contenido = NrbfCadena{std::move(texto)};
    return id;
}

std::int32_t NrbfReader::LeerArreglo(std::size_t offset, int profundidad) {
    const std::int32_t id = cursor_.Int32("ObjectId");
    const std::size_t offsetTipo = cursor_.Posicion();
    const std::uint8_t tipo = cursor_.Byte("BinaryArrayTypeEnumeration");
    if (tipo != static_cast<std::uint8_t>(NrbfTipoArreglo::Simple)) {
        NrbfCursor::Fallar(offsetTipo, "a single-dimension array (0), found array type " + std::to_string(tipo));
    }
    const std::size_t offsetRango = cursor_.Posicion();
    const std::int32_t rango = cursor_.Int32("Rank");
    if (rango != 1) {
        NrbfCursor::Fallar(offsetRango, "rank 1, found " + std::to_string(rango));
    }
    const std::size_t offsetLongitud = cursor_.Posicion();
    const std::int32_t longitud = cursor_.Int32("array length");
    if (longitud < 0) {
        NrbfCursor::Fallar(offsetLongitud, "an array length of 0 or more, found " + std::to_string(longitud));
    }
    const std::size_t offsetElemento = cursor_.Posicion();
    const std::uint8_t elemento = cursor_.Byte("element BinaryTypeEnumeration");
    // Arrays of strings, primitives or system classes are refused, as the lists of the record hold
    // only its own classes.
    if (elemento != static_cast<std::uint8_t>(NrbfTipoBinario::Clase)) {
        NrbfCursor::Fallar(offsetElemento,
                           "elements of a record class (binary type 4), found binary type " + std::to_string(elemento));
    }
    const std::size_t offsetClase = cursor_.Posicion();
    const std::string clase = cursor_.Cadena("element class name");
    const std::size_t offsetBiblioteca = cursor_.Posicion();
    const std::string biblioteca = NombreBiblioteca(offsetBiblioteca, cursor_.Int32("element LibraryId"));
    // The stream gives the plain class name of the elements here, without the "[]" that the schema
    // puts in the type of _items.
    NrbfArreglo arreglo{&BuscarClase(offsetClase, clase, biblioteca), longitud, {}};
    const std::size_t nodo = Registrar(id, offset);

    // Every pass reads at least one byte, so the loop is bounded by the stream, not by
    // the length it claims; null runs are counted, never stored.
    std::int32_t indice = 0;
    while (indice < longitud) {
        const std::size_t offsetValor = cursor_.Posicion();
        Valor valor = LeerValor(profundidad);
        if (valor.nulos > 0) {
            // Subtracting keeps the sum from overflowing. In an array of length 4, one item
            // followed by a run of 3 nulls takes the index from 0 to 1 to 4; a run of 4 would
            // fail, with 3 slots left.
            if (valor.nulos > longitud - indice) {
                NrbfCursor::Fallar(offsetValor, "a null run within the " + std::to_string(longitud - indice) +
                                                    " slots left in the array, found " + std::to_string(valor.nulos));
            }
            indice += valor.nulos;
        } else {
            // The index is stored with the value, which keeps the gaps left by nulls visible to
            // whoever reads the array. Whether the value refers to the right class is checked
            // later, when the list is rebuilt.
            arreglo.elementos.emplace_back(indice, valor.valor);
            ++indice;
        }
    }
    // Reached by index, since inline elements add nodes and may have moved the vector's contents
    // in the meantime.
    grafo_.nodos[nodo].contenido = std::move(arreglo);
    return id;
}

// Fills a local object and puts it in its node at the end. A reference to the node could not be
// held across the loop, because inline values add nodes to the same vector.
void NrbfReader::LeerMiembros(std::size_t nodo, const Disposicion& disposicion, int profundidad) {
    // One slot for each member of the class, not for each one in the stream, so positions from the
    // schema are valid even when members are missing.
    NrbfObjeto objeto{disposicion.clase, std::vector<std::optional<NrbfValor>>(disposicion.clase->miembros.size())};
    for (std::size_t i = 0; i < disposicion.indices.size(); ++i) {
        std::optional<NrbfValor>& destino = objeto.miembros[disposicion.indices[i]];
        // A member with a primitive type in the layout has its bare value here, with no record
        // type byte in front.
        if (disposicion.primitivos[i] != NrbfPrimitivo::Ninguno) {
            destino = LeerPrimitivo(disposicion.primitivos[i]);
            continue;
        }
        const std::size_t offsetValor = cursor_.Posicion();
        Valor valor = LeerValor(profundidad);
        // A run of exactly 1 is accepted as a plain null. Anything longer would cover several
        // members.
        if (valor.nulos > 1) {
            NrbfCursor::Fallar(offsetValor, "one value for member " +
                                                disposicion.clase->miembros[disposicion.indices[i]].nombre +
                                                " (null runs belong in arrays)");
        }
        // A null fills the slot with monostate, which keeps it apart from a member the stream did
        // not name.
        destino = valor.valor;
    }
    grafo_.nodos[nodo].contenido = std::move(objeto);
}

// Reads one value, or one run of nulls with its length. The loop goes round again only after a
// library record, which yields no value.
NrbfReader::Valor NrbfReader::LeerValor(int profundidad) {
    while (true) {
        const std::size_t offset = cursor_.Posicion();
        const std::uint8_t tipo = cursor_.Byte("a value record");
        const auto registro = static_cast<NrbfRegistro>(tipo);
        if (EsRegistroDeObjeto(registro)) {
            // Bounds the recursion, and with it the use of the call stack. Top-level records have
            // depth 0, so a record at depth 31 may still hold an inline one at depth 32, which may
            // hold none.
            if (profundidad >= kProfundidadMaxima) {
                NrbfCursor::Fallar(offset,
                                   "inline records nested at most " + std::to_string(kProfundidadMaxima) + " deep");
            }
            // An inline object also becomes a reference by id, so Resolver treats it just like an
            // IdRef.
            return {Referir(LeerObjeto(tipo, offset, profundidad + 1), offset)};
        }
        switch (registro) {
            case NrbfRegistro::Biblioteca:
                LeerBiblioteca();  // a library may precede the record that needs it
                continue;
            case NrbfRegistro::Referencia:
                // The id is not looked up here, because the object may come later in the stream.
                return {Referir(cursor_.Int32("IdRef"), offset)};
            case NrbfRegistro::Nulo:
                return {std::monostate{}, 1};
            case NrbfRegistro::NulosMultiples256: {
                const std::uint8_t cantidad = cursor_.Byte("NullCount");
                if (cantidad == 0) {
                    // The count follows the type byte, hence offset + 1. A run of 0 is refused
                    // because LeerArreglo tells nulls from values by a count above 0.
                    NrbfCursor::Fallar(offset + 1, "a null count above 0");
                }
                return {std::monostate{}, cantidad};
            }
            case NrbfRegistro::NulosMultiples: {
                const std::int32_t cantidad = cursor_.Int32("NullCount");
                // The same run with a four-byte count, which is signed and so can also be
                // negative.
                if (cantidad <= 0) {
                    NrbfCursor::Fallar(offset + 1, "a null count above 0, found " + std::to_string(cantidad));
                }
                return {std::monostate{}, cantidad};
            }
            case NrbfRegistro::PrimitivoConTipo:
                // The record names its own type, so the type byte is read first and then decides
                // how many bytes the value takes.
                return {LeerPrimitivo(LeerTipoPrimitivo())};
            default:
                NrbfCursor::Fallar(offset, "a member or element value" + Encontrado(tipo));
        }
    }
}

// Only the two primitive types that the record's classes use are accepted. Their sizes are known
// to LeerPrimitivo, and a type it could not measure would leave the cursor in the wrong place.
NrbfPrimitivo NrbfReader::LeerTipoPrimitivo() {
    const std::size_t offset = cursor_.Posicion();
    const std::uint8_t tipo = cursor_.Byte("PrimitiveTypeEnumeration");
    if (tipo != static_cast<std::uint8_t>(NrbfPrimitivo::Int32) &&
        tipo != static_cast<std::uint8_t>(NrbfPrimitivo::Booleano)) {
        NrbfCursor::Fallar(offset, "primitive type Int32 (8) or Boolean (1), found " + std::to_string(tipo));
    }
    return static_cast<NrbfPrimitivo>(tipo);
}

NrbfValor NrbfReader::LeerPrimitivo(NrbfPrimitivo tipo) {
    if (tipo == NrbfPrimitivo::Booleano) {
        // Any byte other than 0 counts as true.
        return cursor_.Byte("Boolean value") != 0;
    }
    return cursor_.Int32("Int32 value");
}

// Reads past the class details of a member type. The name is dropped, but the library id must
// belong to a library already read.
void NrbfReader::LeerTipoClase() {
    cursor_.Cadena("member class name");
    const std::size_t offsetBiblioteca = cursor_.Posicion();
    NombreBiblioteca(offsetBiblioteca, cursor_.Int32("member LibraryId"));
}

// Reserves a node for a new object and returns its index. Errors use offset + 1, since ObjectId
// follows the type byte in every object record.
std::size_t NrbfReader::Registrar(std::int32_t id, std::size_t offset) {
    if (id == 0) {
        NrbfCursor::Fallar(offset + 1, "an object id other than 0");
    }
    // The size before the node is added is the index it will get. This must stay ahead of
    // emplace_back, or ids would point one node too far.
    if (!nodos_.emplace(id, grafo_.nodos.size()).second) {
        NrbfCursor::Fallar(offset + 1, "a new object id, found " + std::to_string(id) + " again");
    }
    // Built in place: GCC 12 at -O3 takes a moved temporary's vectors for uninitialised.
    NrbfNodo& nodo = grafo_.nodos.emplace_back();
    // An empty string holds the place until the caller stores the real contents, and it contains
    // no references.
    nodo.contenido.emplace<NrbfCadena>();
    nodo.offset = offset;
    return grafo_.nodos.size() - 1;
}

// What comes back is a position in the pending list, not a node index, and must not be used to
// reach a node before Resolver has run. The offset is kept for the error if the id turns out to be
// missing.
NrbfReferencia NrbfReader::Referir(std::int32_t id, std::size_t offset) {
    pendientes_.push_back(Pendiente{id, offset});
    return NrbfReferencia{pendientes_.size() - 1};
}

// Libraries must be read before they are used, unlike objects, which may be referred to in
// advance.
const std::string& NrbfReader::NombreBiblioteca(std::size_t offset, std::int32_t id) const {
    const auto biblioteca = bibliotecas_.find(id);
    if (biblioteca == bibliotecas_.end()) {
        NrbfCursor::Fallar(offset, "the id of an earlier BinaryLibrary, found " + std::to_string(id));
    }
    return biblioteca->second;
}

// Both names must match exactly, and an empty library finds the system classes. The result is the
// caller's own object and not a copy, which is what allows classes to be compared by address
// afterwards.
const NrbfClase& NrbfReader::BuscarClase(std::size_t offset, const std::string& nombre,
                                         const std::string& biblioteca) const {
    for (const NrbfClase* clase : clases_) {
        if (clase->nombre == nombre && clase->biblioteca == biblioteca) {
            return *clase;
        }
    }
    NrbfCursor::Fallar(offset,
                       "a class of the training record, found " + Citar(nombre) +
                           (biblioteca.empty() ? " in the system library" : " in library " + Citar(biblioteca)));
}
