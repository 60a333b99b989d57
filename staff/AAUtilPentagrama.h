#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/AAUtil.h"
#include "core/registros/Nota.h"

namespace plat {
class UiNode;
}  // namespace plat

// The staff's share of the toolbox: drawing a theory example's notes, accidentals and
// ledger lines on a staff.
// A caller reaches it through acceso::Herramienta<AAUtilPentagrama>(); it holds no data
// and stands on the core share (core/AAUtil.h), whose operations it uses.
class AAUtilPentagrama : public AAUtil {
public:
    // Staff examples (staff/AAUtilPentagrama.cpp)
    void CargarEjemploX(std::int32_t posEjemplo, plat::UiNode& pentagrama, const plat::UiNode& redonda,
                        const plat::UiNode& lineaAdicional, float posInicialEnX);
    std::int32_t DevolverPosicionDeNotaX(const Nota& nota, const plat::UiNode& pentagrama);
    bool ExisteNotaX(std::int32_t nota, const std::string& notasTrio);
    std::int32_t DevolverAlteracionDeNotaX(std::int32_t nota, const std::string& notasTrio);
    void ActivarAlteracionDeNotaX(std::int32_t nota, const std::string& notasTrio, plat::UiNode& instanciaNotaX);
    plat::UiNode& InstanciarNotaX(std::int32_t posNota, plat::UiNode& pentagrama, const plat::UiNode& redonda,
                                  std::int32_t posEjemplo);
    bool ActivarLineasAdicionales(std::int32_t posNota);
    void SeleccionarLineasAdicionalesParaActivar(std::int32_t posNota);
    void ActivarLineasAdicionalesArriba(std::int32_t posNota);
    void ActivarLineasAdicionalesAbajo(std::int32_t posNota);
    void InstanciarLineasAdicionalesDeNotaX(const std::vector<std::int32_t>& lineasAdicionalesParaActivar,
                                            plat::UiNode& pentagrama, std::int32_t posEjemplo,
                                            const plat::UiNode& lineaAdicional);
};
