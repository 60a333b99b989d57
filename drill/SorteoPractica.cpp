/*
 * Draws the next interval at random, weighted by what has gone wrong lately. Anotar and the two
 * seeding methods date misses and confusions on a question counter; Pesos turns their age into
 * weights, and Elegir maps a number from 0 to 1 onto them. The randomness comes from the caller,
 * so the same state and number give the same interval.
 */
#include "drill/SorteoPractica.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

namespace practica {

SorteoPractica::SorteoPractica(std::vector<std::int32_t> intervalos)
    : SorteoPractica(std::move(intervalos), Parametros{}) {}

SorteoPractica::SorteoPractica(std::vector<std::int32_t> intervalos, Parametros parametros)
    : intervalos_(std::move(intervalos)), p_(parametros) {
    // Elegir falls back on the last interval, so there has to be one.
    if (intervalos_.empty()) {
        throw std::invalid_argument("a drill needs at least one interval");
    }
}

namespace {
void Recordar(std::deque<bool>& ultimas, bool bien) {
    ultimas.push_back(bien);
    // A sliding window: the oldest result leaves first, so seeded answers must come oldest first.
    if (ultimas.size() > SorteoPractica::kUltimas) {
        ultimas.pop_front();
    }
}
}  // namespace

void SorteoPractica::SembrarRespuestas(std::int32_t intervalo, const std::vector<bool>& respuestas) {
    std::deque<bool>& ultimas = ultimas_[intervalo];
    for (const bool bien : respuestas) {
        Recordar(ultimas, bien);
    }
}

void SorteoPractica::Anotar(std::int32_t preguntado, std::int32_t respondido) {
    ++preguntas_;
    ultimaVez_[preguntado] = preguntas_;
    Recordar(ultimas_[preguntado], respondido == preguntado);
    if (respondido == preguntado) {
        return;
    }
    ultimoFallo_[preguntado] = preguntas_;
    // A negative answer counts as a miss but names no interval to pair it with.
    if (respondido >= 0) {
        ultimaConfusion_[{preguntado, respondido}] = preguntas_;
    }
}

void SorteoPractica::Sembrar(std::int32_t preguntado, std::int32_t respondido, int hace) {
    const std::int64_t cuando = preguntas_ - hace;
    // try_emplace starts a new entry at cuando itself. A default 0 would win over a seed's
    // negative date, such as 0 - 2 = -2. For an existing entry the later date stays.
    auto& fallo = ultimoFallo_.try_emplace(preguntado, cuando).first->second;
    fallo = std::max(fallo, cuando);
    if (respondido >= 0 && respondido != preguntado) {
        auto& par = ultimaConfusion_.try_emplace({preguntado, respondido}, cuando).first->second;
        par = std::max(par, cuando);
    }
}

double SorteoPractica::Tiron(std::int64_t hace) const {
    // Age 0 is the question just answered: no pull yet, so a miss does not push for an immediate
    // repeat. The pull is 1 at age 1 and then fades; with escala 3 it is 0.5 at age 4.
    if (hace < 1) {
        return 0.0;
    }
    return p_.escala / (p_.escala + static_cast<double>(hace - 1));
}

std::vector<double> SorteoPractica::Pesos() const {
    std::vector<double> pesos(intervalos_.size(), p_.base);
    const auto posicion = [this](std::int32_t intervalo) -> std::ptrdiff_t {
        const auto it = std::find(intervalos_.begin(), intervalos_.end(), intervalo);
        return it == intervalos_.end() ? -1 : it - intervalos_.begin();
    };
    if (p_.dificultad > 0) {
        for (std::size_t i = 0; i < intervalos_.size(); ++i) {
            // Nothing answered yet: as if half were missed.
            double fallado = 0.5;
            if (const auto it = ultimas_.find(intervalos_[i]); it != ultimas_.end() && !it->second.empty()) {
                const auto bien = std::count(it->second.begin(), it->second.end(), true);
                // Share missed in the window: 3 right out of 4 gives 0.25.
                fallado = 1.0 - static_cast<double>(bien) / static_cast<double>(it->second.size());
            }
            pesos[i] += p_.dificultad * fallado;
        }
    }
    for (const auto& [intervalo, cuando] : ultimoFallo_) {
        if (const std::ptrdiff_t i = posicion(intervalo); i >= 0) {
            pesos[static_cast<std::size_t>(i)] += p_.fallo * Tiron(preguntas_ - cuando);
        }
    }
    for (const auto& [par, cuando] : ultimaConfusion_) {
        const double tiron = p_.confusion * Tiron(preguntas_ - cuando);
        // Both sides of a confusion gain weight, so the pair tends to come up close together.
        for (const std::int32_t intervalo : {par.first, par.second}) {
            if (const std::ptrdiff_t i = posicion(intervalo); i >= 0) {
                pesos[static_cast<std::size_t>(i)] += tiron;
            }
        }
    }
    if (p_.espaciado > 0) {
        for (std::size_t i = 0; i < intervalos_.size(); ++i) {
            if (const auto it = ultimaVez_.find(intervalos_[i]); it != ultimaVez_.end()) {
                // Applied last, to scale the whole sum. With 3 intervals and espaciado 1, the one
                // just asked keeps 1/3 of its weight, then 2/3, then all.
                const double hace = static_cast<double>(preguntas_ - it->second + 1);
                pesos[i] *= std::min(1.0, hace / (p_.espaciado * static_cast<double>(intervalos_.size())));
            }
        }
    }
    return pesos;
}

std::int32_t SorteoPractica::Elegir(double u) const {
    const std::vector<double> pesos = Pesos();
    const double total = std::accumulate(pesos.begin(), pesos.end(), 0.0);
    // With weights 1, 3, 1 and u = 0.5 the point is 2.5: past the first, 1.5 remains, which falls
    // in the second.
    double punto = std::clamp(u, 0.0, 1.0) * total;
    for (std::size_t i = 0; i < pesos.size(); ++i) {
        if (punto < pesos[i]) {
            return intervalos_[i];
        }
        punto -= pesos[i];
    }
    // Reached when u is 1 or rounding leaves the point past the end.
    return intervalos_.back();
}

}  // namespace practica
