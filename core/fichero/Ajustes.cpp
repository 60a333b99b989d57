/*
 * Holds the settings as a map of text values that all the code here shares through Valores().
 * Cargar fills it from the file; getters turn an entry into its typed value at each call and use
 * the default when the entry is absent or not accepted. Setters refuse or clamp the new value,
 * return early when nothing changes, then store it and call Guardar, which rewrites the whole
 * file. Cargar therefore has to come before any setter, or that rewrite would drop what the file
 * held.
 */
#include "core/fichero/Ajustes.h"

#include <algorithm>
#include <iterator>
#include <sstream>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "core/AvisoUsuario.h"
#include "core/Textos.h"
#include "platform/AudioDevice.h"
#include "platform/Errors.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Services.h"
#include "platform/TextScale.h"

namespace {

// The carriage return is trimmed too, because std::getline drops only the newline: "dark\r" from a
// file with CRLF endings becomes "dark".
std::string Recortar(std::string_view s) {
    const auto b = s.find_first_not_of(" \t\r");
    if (b == std::string_view::npos) {
        return "";
    }
    const auto e = s.find_last_not_of(" \t\r");
    return std::string(s.substr(b, e - b + 1));
}

// Refusing the empty key is what makes Leer reject a line with no '=' or with nothing before it.
bool EsClave(const std::string& clave) {
    return !clave.empty() && std::all_of(clave.begin(), clave.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.';
    });
}

// Compares spellings instead of parsing, so no conversion can throw and only the exact form
// passes: "125" gives 125, while "0125" and "125%" give nothing.
std::optional<int> Tamano(const std::string& valor) {
    for (const int t : Ajustes::kTamanos) {
        if (valor == std::to_string(t)) {
            return t;
        }
    }
    return std::nullopt;
}

std::optional<int> ToleranciaValida(const std::string& valor) {
    for (const int t : Ajustes::kToleranciasCanto) {
        if (valor == std::to_string(t)) {
            return t;
        }
    }
    return std::nullopt;
}

bool EsInstrumento(const std::string& valor) {
    return valor == Ajustes::kAleatorio ||
           std::any_of(std::begin(Ajustes::kInstrumentos), std::end(Ajustes::kInstrumentos),
                       [&](const char* id) { return valor == id; });
}

// The limit of three digits is checked before std::stoi, which therefore can neither throw nor
// overflow. "007" gives 7; "101", "-5" and an empty text give nothing.
std::optional<int> LeerVolumen(const std::string& valor) {
    if (valor.empty() || valor.size() > 3 ||
        !std::all_of(valor.begin(), valor.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    const int v = std::stoi(valor);
    return v <= Ajustes::kVolumenMaximo ? std::optional<int>(v) : std::nullopt;
}

void AplicarSonido() {
    // "A different one each question" is drawn by the exam; until then the first one sounds.
    const std::string instrumento = Ajustes::Instrumento();
    plat::SetInstrument(instrumento == Ajustes::kAleatorio ? Ajustes::kInstrumentos[0] : instrumento);
    // The device takes a fraction, so a stored 40 becomes 0.4.
    plat::Audio().SetVolume(static_cast<float>(Ajustes::Volumen()) / static_cast<float>(Ajustes::kVolumenMaximo));
}

void Aplicar() {
    plat::TextScale::SetChosen(static_cast<float>(Ajustes::TamanoTexto()) / 100.0F);
    AplicarSonido();
}

}  // namespace

// Stops at the first defect. The values gathered up to there stay in the result, so a caller has
// to look at defecto before using them.
Ajustes::Lectura Ajustes::Leer(const std::string& texto) {
    Lectura lectura;
    std::istringstream in(texto);
    std::string linea;
    int numero = 0;
    while (std::getline(in, linea)) {
        ++numero;
        const std::string limpia = Recortar(linea);
        if (limpia.empty() || limpia[0] == '#') {
            continue;
        }
        // Only the first '=' separates: "a=b=c" is key "a" with value "b=c".
        const auto igual = limpia.find('=');
        const std::string clave = igual == std::string::npos ? "" : Recortar(limpia.substr(0, igual));
        // A line without '=' has to leave here, since igual is then npos and igual + 1 below would
        // wrap round to 0.
        if (!EsClave(clave)) {
            lectura.defecto = "line " + std::to_string(numero) + " is no key=value";
            return lectura;
        }
        const std::string valor = Recortar(limpia.substr(igual + 1));
        if (clave == kClaveTamanoTexto && !Tamano(valor)) {
            lectura.defecto = "line " + std::to_string(numero) + ": no text size " + valor;
            return lectura;
        }
        if (clave == kClaveTema && valor != kTemaClaro && valor != kTemaOscuro) {
            lectura.defecto = "line " + std::to_string(numero) + ": no theme " + valor;
            return lectura;
        }
        if (clave == kClaveToleranciaCanto && !ToleranciaValida(valor)) {
            lectura.defecto = "line " + std::to_string(numero) + ": no singing tolerance " + valor;
            return lectura;
        }
        if ((clave == kClaveInstrumento && !EsInstrumento(valor)) || (clave == kClaveVolumen && !LeerVolumen(valor))) {
            std::string defecto = "line " + std::to_string(numero) + ": no ";
            defecto.append(clave).append(" ").append(valor);
            lectura.defecto = std::move(defecto);
            return lectura;
        }
        // Unknown keys get here unchecked, and a key given twice keeps its last value.
        lectura.valores[clave] = valor;
    }
    return lectura;
}

// Lines come out in key order. Comments and blank lines of a file read earlier are not in the map,
// so a save drops them.
std::string Ajustes::Escribir(const std::map<std::string, std::string>& valores) {
    std::string out = "# cantrelo settings: key=value, one per line\n";
    for (const auto& [clave, valor] : valores) {
        out.append(clave).append("=").append(valor).append("\n");
    }
    return out;
}

std::map<std::string, std::string>& Ajustes::Valores() {
    static std::map<std::string, std::string> valores;
    return valores;
}

std::filesystem::path Ajustes::Ruta() {
    return plat::Svc().DataDirectory() / kNombreFichero;
}

void Ajustes::Cargar() {
    // Emptied first, so every path below that reads no values ends with the defaults.
    Valores().clear();
    std::filesystem::path ruta;
    try {
        ruta = Ruta();
        // Nothing at the path is the normal first run: defaults, with no log line and no notice.
        // Something there that is not a file counts as damage below.
        if (!plat::Files::Occupied(ruta)) {
            Aplicar();
            return;
        }
        std::optional<std::string> defecto;
        if (!plat::Files::Exists(ruta)) {
            defecto = "not a file";
        } else {
            const std::vector<std::uint8_t> bytes = plat::Files::ReadShared(ruta);
            Lectura lectura = Leer(std::string(bytes.begin(), bytes.end()));
            defecto = lectura.defecto;
            if (!defecto) {
                // All or nothing: a single bad line leaves the map empty, even if the lines before
                // it were good.
                Valores() = std::move(lectura.valores);
            }
        }
        if (defecto) {
            std::filesystem::path apartado = ruta;
            apartado += ".damaged-" + std::to_string(plat::Svc().LocalTimeTicks());
            std::error_code ec;
            // With ec given, a failed rename does not throw; the log line then says the file
            // stayed in place.
            std::filesystem::rename(ruta, apartado, ec);
            plat::Log::Error("the settings could not be read (" + *defecto + "); " +
                             (ec ? "left as they are: " + ec.message() : "kept as " + apartado.filename().string()));
            AvisoUsuario::Avisar(texto::kAvisoAjustesApartado);
        }
    } catch (const plat::FileError& e) {
        plat::Log::Error(std::string("the settings could not be read: ") + e.what());
    }
    // Also reached after a failure, so that the text scale and the sound match the defaults now in
    // force.
    Aplicar();
}

void Ajustes::Guardar() {
    try {
        plat::Files::WriteReplacing(Ruta(), Escribir(Valores()));
    } catch (const plat::FileError& e) {
        plat::Log::Error(std::string("the settings could not be saved: ") + e.what());
    }
}

int Ajustes::TamanoTexto() {
    const auto it = Valores().find(kClaveTamanoTexto);
    return it != Valores().end() ? Tamano(it->second).value_or(kTamanos[0]) : kTamanos[0];
}

void Ajustes::CambiarTamanoTexto(int porcentaje) {
    // Compared with the effective size, so choosing 100 while no size is stored returns here and
    // writes no entry.
    if (!Tamano(std::to_string(porcentaje)) || porcentaje == TamanoTexto()) {
        return;
    }
    Valores()[kClaveTamanoTexto] = std::to_string(porcentaje);
    Aplicar();
    Guardar();
}

bool Ajustes::TemaOscuro() {
    const auto it = Valores().find(kClaveTema);
    // Any value but "dark" reads as the light theme.
    return it != Valores().end() && it->second == kTemaOscuro;
}

void Ajustes::CambiarTemaOscuro(bool oscuro) {
    if (oscuro == TemaOscuro()) {
        return;
    }
    Valores()[kClaveTema] = oscuro ? kTemaOscuro : kTemaClaro;
    Guardar();
}

int Ajustes::ToleranciaCanto() {
    const auto it = Valores().find(kClaveToleranciaCanto);
    return it != Valores().end() ? ToleranciaValida(it->second).value_or(kToleranciasCanto[0]) : kToleranciasCanto[0];
}

void Ajustes::CambiarToleranciaCanto(int cents) {
    if (!ToleranciaValida(std::to_string(cents)) || cents == ToleranciaCanto()) {
        return;
    }
    Valores()[kClaveToleranciaCanto] = std::to_string(cents);
    Guardar();
}

std::string Ajustes::Instrumento() {
    const auto it = Valores().find(kClaveInstrumento);
    return it != Valores().end() && EsInstrumento(it->second) ? it->second : kInstrumentos[0];
}

void Ajustes::CambiarInstrumento(const std::string& instrumento) {
    if (!EsInstrumento(instrumento) || instrumento == Instrumento()) {
        return;
    }
    Valores()[kClaveInstrumento] = instrumento;
    // Must follow the store, because AplicarSonido reads the instrument back from the map.
    AplicarSonido();
    Guardar();
}

int Ajustes::Volumen() {
    const auto it = Valores().find(kClaveVolumen);
    return it != Valores().end() ? LeerVolumen(it->second).value_or(kVolumenMaximo) : kVolumenMaximo;
}

void Ajustes::CambiarVolumen(int porcentaje) {
    // A request for 130 becomes 100, which with no stored volume equals the default and changes
    // nothing.
    const int v = std::clamp(porcentaje, 0, kVolumenMaximo);
    if (v == Volumen()) {
        return;
    }
    Valores()[kClaveVolumen] = std::to_string(v);
    AplicarSonido();
    Guardar();
}

// Clears memory only; the file keeps its values and the next Cargar brings them back.
void Ajustes::Reset() {
    Valores().clear();
    Aplicar();
}
