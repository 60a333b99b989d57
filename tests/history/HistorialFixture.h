#pragma once

// Small hand-made exams for the history tests: interval i is labelled "I<i>".
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "core/AAValores.h"
#include "core/AvisoUsuario.h"
#include "exam/ExamenFixture.h"
#include "history/ExamenRegistrado.h"
#include "history/FechaLocal.h"
#include "history/HistorialExamenes.h"
#include "history/RegistroHistorial.h"
#include "platform/Services.h"

namespace historial_prueba {

// Told to the user: shown now, or waiting for the banner (these tests have no screen).
inline bool Avisado(int texto) {
    const auto& pendientes = AvisoUsuario::Pendientes();
    return std::find(pendientes.begin(), pendientes.end(), texto) != pendientes.end() ||
           (AAValores::mostrarNotificacion && AAValores::idNotificacion == texto);
}

// Switches on exactly these intervals, in the record and in the list exams draw from.
// Not examen_prueba::Activar: that one calls the exam library, which the history
// tests do not link.
inline void Activar(const std::vector<std::int32_t>& indices) {
    for (IntervaloResultado& r : AAValores::miIntervalosEntrenamiento->IntervalosResultados) {
        r.Activo = false;
    }
    for (const std::int32_t i : indices) {
        AAValores::miIntervalosEntrenamiento->IntervalosResultados[i].Activo = true;
    }
    AAValores::indicesIntervalosActivos = indices;
}

inline historial::IntervaloRegistrado I(std::int32_t indice) {
    if (indice < 0) {
        return {};
    }
    return {indice, std::string("I").append(std::to_string(indice))};
}

// Ticks of a day and time: day 0 is 2026-03-02, a Monday.
inline std::int64_t Dia(int dia, int hora = 9, int minuto = 0) {
    constexpr std::int64_t kLunes = 739'676;  // days from 0001-01-01 to 2026-03-02
    return (kLunes + dia) * historial::FechaLocal::kTicksPorDia +
           (std::int64_t{hora} * 3600 + std::int64_t{minuto} * 60) * historial::FechaLocal::kTicksPorSegundo;
}

inline std::int64_t Minutos(int m) {
    return std::int64_t{m} * 60 * historial::FechaLocal::kTicksPorSegundo;
}

// An exam of (asked, answered) pairs; answered -1 is left unanswered.
inline historial::ExamenRegistrado Examen(std::int64_t fecha,
                                          const std::vector<std::pair<std::int32_t, std::int32_t>>& preguntas,
                                          std::int64_t duracion = 0) {
    historial::ExamenRegistrado e;
    e.fecha = fecha;
    e.duracion = duracion;
    e.nivel = static_cast<std::int32_t>(preguntas.size());
    e.tiempo = 10;
    e.vecesRepetir = 3;
    e.intervalosActivos = {I(0), I(1), I(2)};
    std::int32_t nota = 60;
    for (const auto& [preguntado, respondido] : preguntas) {
        e.preguntas.push_back({I(preguntado), nota++, I(respondido)});
    }
    return e;
}

// The history file at ruta with these exams appended, oldest first.
inline void GuardarHistorial(const std::filesystem::path& ruta,
                             const std::vector<historial::ExamenRegistrado>& examenes) {
    historial::HistorialExamenes h(ruta);
    for (const historial::ExamenRegistrado& e : examenes) {
        h.Anadir(e);
    }
}

// A test on the exam tests' clean state whose services (Servicios) give it a data
// directory of its own: the test's SetUp fills servicios_ and installs them; the
// recorder, the services and the directory go at the end.
template <class Servicios>
class ConHistorial : public examen_prueba::EstadoLimpio {
protected:
    void TearDown() override {
        historial::RegistroHistorial::Reset();
        plat::InstallServices(nullptr);
        std::error_code ec;
        std::filesystem::remove_all(servicios_.dataDir, ec);
        EstadoLimpio::TearDown();
    }
    [[nodiscard]] std::filesystem::path Ruta() const {
        return servicios_.dataDir / historial::RegistroHistorial::kFichero;
    }

    Servicios servicios_;
};

}  // namespace historial_prueba
