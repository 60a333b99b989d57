/*
 * Moves the training record between memory and its save file, with EntrenamientoNrbf translating
 * to and from bytes. No exception is caught here, so a failed read or write reaches the caller.
 */
#include <utility>

#include "core/fichero/Fichero.h"
#include "core/nrbf/EntrenamientoNrbf.h"
#include "platform/Files.h"
#include "platform/Services.h"

std::string Fichero::RutaFicheroPersistencia() {
    return (plat::Svc().DataDirectory() / "cantrelo.bin").string();
}

bool Fichero::Existe_Fichero_Persistencia(const std::string& path) {
    return plat::Files::Exists(path);
}

// The path is fixed here, while loading takes it from the caller, who passes
// RutaFicheroPersistencia() to get this same file back.
void Fichero::Salvar_Fichero_IntervalosEntrenamiento(const IntervalosEntrenamiento& miIntervalosEntrenamiento) {
    // Replaced whole through a temporary file: a write that stops part-way leaves the old file.
    plat::Files::WriteReplacing(RutaFicheroPersistencia(),
                                EntrenamientoNrbf::EscribirEntrenamiento(miIntervalosEntrenamiento));
}

std::unique_ptr<IntervalosEntrenamiento> Fichero::Cargar_Fichero_IntervalosEntrenamiento(
    const std::string& fichero_IntervalosEntrenamiento) {
    const std::vector<std::uint8_t> bytes = plat::Files::ReadShared(fichero_IntervalosEntrenamiento);
    return std::make_unique<IntervalosEntrenamiento>(EntrenamientoNrbf::LeerEntrenamiento(bytes));
}
