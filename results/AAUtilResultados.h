#pragma once

#include <cstdint>

#include "core/AAUtil.h"

namespace plat {
class UiNode;
class TextLabel;
}  // namespace plat

// The results' share of the toolbox: the totals, the results list and the results table.
// A caller reaches it through acceso::Herramienta<AAUtilResultados>(); it holds no data
// and stands on the core share (core/AAUtil.h), whose operations it uses.
class AAUtilResultados : public AAUtil {
public:
    // Results views (results/AAUtilResultados.cpp)
    std::int32_t DevolverTotalEjerciciosBien();
    std::int32_t DevolverTotalEjerciciosMal();
    void CargarResultadosACTIVOSIntervalos_UI(plat::UiNode& textIdIntervalo, plat::UiNode& textResultadoBien,
                                              plat::UiNode& textResultadoMal, plat::UiNode& padre);
    void CargarResultadosTODOSIntervalos_UI(plat::UiNode& textIdIntervalo, plat::UiNode& textResultadoBien,
                                            plat::UiNode& textResultadoMal, plat::UiNode& padre);
    void ClonarTextoResultadACTIVO_UI(plat::UiNode& textIdIntervalo, plat::UiNode& textResultadoBien,
                                      plat::UiNode& textResultadoMal, plat::UiNode& hijoI);
    void CargarTextoResultadoIDINTERVALO_UI(std::int32_t indiceIntervalo, plat::UiNode& textIdIntervalo);
    void CargarTextoResultadoBIEN_UI(std::int32_t indiceIntervalo, plat::UiNode& textResultado);
    void CargarTextoResultadoMAL_UI(std::int32_t indiceIntervalo, plat::UiNode& textResultado);
    void CargarTextoResultadoTODOS_UI(plat::UiNode& textResultados, plat::UiNode& padre);
    void CargarResultadosTODOSPorIntervalos_UI(plat::UiNode& padre);
    void CargarTextoResultado_UI(std::int32_t indiceIntervalo, plat::TextLabel& textResultado);
};
