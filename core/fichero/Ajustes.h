#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

// The student's settings, in their own file beside the training record (never in
// it): "ajustes.ini", one `key=value` per line, `#` comments. Keys this version
// does not know are kept and written back, so a later version's settings survive
// a run of this one. A file that cannot be read (a line that is no key=value, a
// value a known key does not take) is set aside as "ajustes.ini.damaged-<ticks>",
// the defaults come back and the banner says so.
class Ajustes {
public:
    static constexpr const char* kNombreFichero = "ajustes.ini";
    // The text size in percent: one of kTamanos.
    static constexpr const char* kClaveTamanoTexto = "text-size";
    static constexpr int kTamanos[] = {100, 125, 150, 200};
    // The theme: kTemaClaro (the default) or kTemaOscuro.
    static constexpr const char* kClaveTema = "theme";
    static constexpr const char* kTemaClaro = "light";
    static constexpr const char* kTemaOscuro = "dark";
    // How far in cents either way a sung interval is right: 50, or 25 for advanced singers.
    static constexpr const char* kClaveToleranciaCanto = "sing-tolerance";
    static constexpr int kToleranciasCanto[] = {50, 25};
    // The instrument the notes sound in: one of kInstrumentos (the folders of the
    // note samples), or kAleatorio for a different one each question.
    static constexpr const char* kClaveInstrumento = "instrument";
    static constexpr const char* kInstrumentos[] = {"piano",    "epiano", "guitar", "strings", "flute",
                                                    "clarinet", "horn",   "choir",  "organ"};
    static constexpr const char* kAleatorio = "random";
    // The volume in percent, 0 to 100.
    static constexpr const char* kClaveVolumen = "volume";
    static constexpr int kVolumenMaximo = 100;

    // The values of a file's text, or why it is damaged.
    struct Lectura {
        std::map<std::string, std::string> valores;
        std::optional<std::string> defecto;
    };
    [[nodiscard]] static Lectura Leer(const std::string& texto);
    [[nodiscard]] static std::string Escribir(const std::map<std::string, std::string>& valores);

    // Reads the file of the data directory (none: the defaults); a damaged one is set aside.
    static void Cargar();
    // Writes every value back whole; a failure is logged and the values stay in memory.
    static void Guardar();

    [[nodiscard]] static int TamanoTexto();
    // Sets, applies and saves the text size; a size not offered is ignored.
    static void CambiarTamanoTexto(int porcentaje);
    // One of kInstrumentos or kAleatorio ("piano" by default).
    [[nodiscard]] static std::string Instrumento();
    // Sets, applies and saves the instrument; one not offered is ignored.
    static void CambiarInstrumento(const std::string& instrumento);
    [[nodiscard]] static int Volumen();
    // Sets, applies and saves the volume, kept within 0 to 100.
    static void CambiarVolumen(int porcentaje);

    [[nodiscard]] static bool TemaOscuro();
    // Sets and saves the theme; the scene draws it (scene/AplicarTema).
    static void CambiarTemaOscuro(bool oscuro);

    [[nodiscard]] static int ToleranciaCanto();
    // Sets and saves the singing tolerance; one not offered is ignored.
    static void CambiarToleranciaCanto(int cents);

    static void Reset();

private:
    static std::filesystem::path Ruta();
    static std::map<std::string, std::string>& Valores();
};
