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
#include "history/ErrorHistorial.h"
#include "history/FechaLocal.h"
#include "history/HistorialExamenes.h"
#include "history/ResumenHistorial.h"

namespace fuzz {
namespace {

// Aborts instead of throwing, so no catch block in a target can take a broken property for refused
// input.
[[noreturn]] void Romper(const char* que) {
    std::fprintf(stderr, "fuzz: %s\n", que);
    std::abort();
}

// Built from pointer and length, so zero bytes inside the input are kept.
std::string Texto(const std::uint8_t* datos, std::size_t tamano) {
    return {reinterpret_cast<const char*>(datos), tamano};
}

}  // namespace

bool Entrenamiento(const std::uint8_t* datos, std::size_t tamano) {
    IntervalosEntrenamiento registro;
    try {
        // Only this read may refuse, as its bytes are arbitrary. From here on the reader gets the
        // writer's own output, and an NrbfError is a failure.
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
    // Compares bytes as well as records, which also catches a difference that the record's
    // operator== would not see.
    if (EntrenamientoNrbf::EscribirEntrenamiento(releido) != escrito) {
        Romper("writing the record read back gives other bytes");
    }
    return true;
}

// The result is dropped: the check is that reading either succeeds or ends in CatalogoError.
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

// The type is written ::Idioma because this function's name hides it inside the namespace.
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
    // The two written documents are compared with each other, not with the input, which may spell
    // the same content differently.
    if (EscritorIdioma::Escribir(releido) != escrito) {
        Romper("writing the language read back gives another document");
    }
    return true;
}

namespace {

// The history's tables as a hand-made file could have them: no types, no NOT NULL.
constexpr const char* kSinRestricciones =
    "PRAGMA legacy_alter_table = ON; DROP TABLE pregunta; DROP TABLE intervalo_activo; DROP TABLE examen; "
    "CREATE TABLE examen (id INTEGER PRIMARY KEY, fecha, duracion, nivel, tiempo, veces_repetir, practica);"
    "CREATE TABLE intervalo_activo (examen, posicion, intervalo, id_intervalo);"
    "CREATE TABLE pregunta (examen, posicion, intervalo, id_intervalo, midi_primera, respuesta, id_respuesta);"
    "CREATE INDEX examen_fecha ON examen (fecha); CREATE INDEX pregunta_par ON pregunta (intervalo, respuesta);"
    "CREATE UNIQUE INDEX pregunta_clave ON pregunta (examen, posicion);";

// Indexed by the table number Filas draws. OR IGNORE skips a row that repeats an exam id or a
// question's key, so a duplicate does not end the run with an error.
constexpr const char* kInsertar[] = {
    "INSERT OR IGNORE INTO examen (id, fecha, duracion, nivel, tiempo, veces_repetir) VALUES (?1, ?2, ?3, ?4, ?5, ?6)",
    "INSERT OR IGNORE INTO intervalo_activo VALUES (?1, ?2, ?3, ?4)",
    "INSERT OR IGNORE INTO pregunta VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)",
};
// Parameter counts of the statements above, in the same order. The examen insert leaves out
// practica, which stays NULL.
constexpr int kColumnas[] = {6, 4, 7};

// Reads the input as rows: a byte picks the table, then per column a type byte
// (0 NULL, 1 small integer, 2 64-bit integer, 3 text of up to 15 bytes, 4 real).
class Lector {
public:
    // Keeps the caller's pointer without copying, so the bytes must outlive the reader.
    Lector(const std::uint8_t* datos, std::size_t tamano) : datos_(datos), tamano_(tamano) {}
    [[nodiscard]] bool Queda() const { return pos_ < tamano_; }
    // Gives 0 past the end, so a row cut short is still completed: its missing type bytes read as
    // 0 and leave those columns NULL.
    std::uint8_t Byte() { return Queda() ? datos_[pos_++] : 0; }
    std::int64_t Entero64() {
        // The first byte ends up highest: six zeros, then 1 and 2, give 258. Unsigned arithmetic
        // keeps the shifts clear of the sign bit.
        std::uint64_t v = 0;
        for (int i = 0; i < 8; ++i) {
            v = (v << 8) | Byte();
        }
        return static_cast<std::int64_t>(v);
    }
    // May return fewer than n bytes, as it stops where the input ends.
    std::string Texto(std::size_t n) {
        std::string t;
        for (std::size_t i = 0; i < n && Queda(); ++i) {
            t += static_cast<char>(Byte());
        }
        return t;
    }

private:
    const std::uint8_t* datos_;
    std::size_t tamano_;
    std::size_t pos_ = 0;
};

}  // namespace

bool Filas(const std::uint8_t* datos, std::size_t tamano) {
    if (tamano == 0 || datos[0] != 'H') {
        return false;
    }
    Lector lector(datos + 1, tamano - 1);
    try {
        historial::HistorialExamenes h(":memory:");
        // These DROP statements have no IF EXISTS, so they rely on the tables the constructor has
        // already made.
        h.Base().Ejecutar(kSinRestricciones);
        int filas = 0;
        // The cap of 200 rows bounds the work that one long input can cause.
        while (lector.Queda() && filas++ < 200) {
            const int tabla = lector.Byte() % 3;
            historial::Sentencia s = h.Base().Preparar(kInsertar[tabla]);
            for (int c = 1; c <= kColumnas[tabla]; ++c) {
                switch (lector.Byte() % 5) {
                    case 0:
                        break;  // left unbound: NULL
                    case 1:
                        // Covers -16 to 239, so small negative values turn up too: byte 0 gives
                        // -16 and byte 20 gives 4.
                        s.Enlazar(c, std::int64_t{lector.Byte()} - 16);
                        break;
                    case 2:
                        s.Enlazar(c, lector.Entero64());
                        break;
                    case 3:
                        // The first byte sets the length, the text follows: 18 asks for 2 bytes,
                        // 16 for an empty text, which is not the same as NULL.
                        s.Enlazar(c, lector.Texto(lector.Byte() % 16));
                        break;
                    default:
                        // A real: the integer's half, as text SQLite turns into a number.
                        s.Enlazar(c, std::to_string(static_cast<double>(lector.Byte()) / 2.0));
                        break;
                }
            }
            s.Ejecutar();
        }
        const historial::HistorialExamenes::Lectura lectura = h.LeerTodo();
        if (static_cast<std::int64_t>(lectura.omitidas) != h.Omitidas()) {
            Romper("the rows counted as left out in SQL differ from those the read left out");
        }
        for (const historial::ExamenRegistrado& e : lectura.examenes) {
            if (!historial::FechaLocal::Valida(e.fecha)) {
                Romper("an exam with a date outside years 1-9999 was read");
            }
            (void)historial::FechaLocal::DeTicks(e.fecha).Texto();
        }
        // The last exam read stands for today instead of the clock, so the same input gives the
        // same summary on each run; 0 serves when nothing was read.
        const std::int64_t hoy = lectura.examenes.empty() ? 0 : lectura.examenes.back().fecha;
        const historial::ResumenHistorial r = historial::ResumenHistorial::Calcular(h.Base(), hoy, 6, 14);
        if (r.vacio != lectura.examenes.empty()) {
            Romper("the sums and the read disagree on whether there is an exam");
        }
        int enDias = 0;
        for (const historial::ActividadDia& d : r.dias) {
            enDias += d.examenes;
        }
        // Only a surplus is a failure; the days may hold fewer exams than the whole history.
        if (enDias > static_cast<int>(lectura.examenes.size())) {
            Romper("the days count more exams than were read");
        }
        return !lectura.examenes.empty();
    } catch (const historial::ErrorHistorial&) {
        return false;  // refused by SQLite: no fault
    }
}

// The array is static, so the returned span stays valid after the call.
std::span<const ObjetivoConNombre> Todos() {
    static const ObjetivoConNombre todos[] = {{"entrenamiento", Entrenamiento},
                                              {"intervalos", Intervalos},
                                              {"ejemplos", Ejemplos},
                                              {"idioma", Idioma},
                                              {"filas", Filas}};
    return todos;
}

}  // namespace fuzz
