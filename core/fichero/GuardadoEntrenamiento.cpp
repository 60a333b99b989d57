/*
 * Saves the training record and turns a file error into a log line and a notice instead of letting
 * it reach the caller. One shared flag, once raised, makes every later save return without writing
 * until Reset.
 */
#include "core/fichero/GuardadoEntrenamiento.h"

#include <cerrno>
#include <string>

#include "core/AvisoUsuario.h"
#include "core/Textos.h"
#include "core/fichero/Fichero.h"
#include "platform/Errors.h"
#include "platform/Log.h"

namespace {

// Has to list every notice AvisoPara can return; one left out would not be forgotten after a
// successful save.
constexpr std::int32_t kAvisosDeGuardado[] = {texto::kAvisoSinEspacio, texto::kAvisoSinPermiso,
                                              texto::kAvisoNoGuardado};

// Takes an errno value; a full disk and an exhausted quota share one notice.
std::int32_t AvisoPara(int codigo) {
    switch (codigo) {
        case ENOSPC:
        case EDQUOT:
            return texto::kAvisoSinEspacio;
        case EACCES:
        case EPERM:
        case EROFS:
            return texto::kAvisoSinPermiso;
        default:
            return texto::kAvisoNoGuardado;
    }
}

}  // namespace

bool GuardadoEntrenamiento::protegido_ = false;

void GuardadoEntrenamiento::Guardar(const IntervalosEntrenamiento& registro) {
    if (protegido_) {
        plat::Log::Info("progress not saved: the unread save file is kept as it is");
        return;
    }
    try {
        Fichero::Salvar_Fichero_IntervalosEntrenamiento(registro);
    } catch (const plat::FileError& e) {
        plat::Log::Error(std::string("progress cannot be saved now (") + e.what() + "); it is kept in memory");
        AvisoUsuario::AvisarUnaVez(AvisoPara(e.code));
        return;
    }
    // Reached only after a successful write, so repeated failures in between do not repeat a
    // notice.
    for (const std::int32_t aviso : kAvisosDeGuardado) {
        AvisoUsuario::Olvidar(aviso);
    }
}

void GuardadoEntrenamiento::ProtegerFicheroNoLeido() {
    protegido_ = true;
}

void GuardadoEntrenamiento::Reset() {
    protegido_ = false;
}
