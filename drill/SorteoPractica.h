#pragma once

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

namespace practica {

// The drill's draw: the next question comes from the switched-on intervals, with
// more weight on those missed lately and on what they were taken for. "Lately" is
// counted in questions since the miss, never in days: a miss weighs most a couple
// of questions later (the right interval was just played again after it) and
// less the longer it has been answered since. Plain code, so the benchmark's
// simulated learner draws with it too.
class SorteoPractica {
public:
    // Pulls kept mild: the simulated learner of bench/learner reaches 90 % on every
    // interval sooner with these than with pulls several times the base, which
    // starve the intervals not missed lately.
    struct Parametros {
        double base = 1.0;       // every interval's weight
        double fallo = 1.0;      // added for an interval missed just now
        double confusion = 0.5;  // added to both of a pair just mixed up
        double escala = 4.0;     // questions over which a miss's pull halves
    };

    explicit SorteoPractica(std::vector<std::int32_t> intervalos);
    SorteoPractica(std::vector<std::int32_t> intervalos, Parametros parametros);

    // An answer: `respondido` -1 when none; a wrong one counts as a miss of the
    // asked interval and a confusion with the answered one.
    void Anotar(std::int32_t preguntado, std::int32_t respondido);
    // A miss the history holds from before the session, `hace` questions ago.
    void Sembrar(std::int32_t preguntado, std::int32_t respondido, int hace);

    // The weight of each interval, in the order given.
    [[nodiscard]] std::vector<double> Pesos() const;
    // The interval at u (0 <= u < 1) along the weights.
    [[nodiscard]] std::int32_t Elegir(double u) const;

    [[nodiscard]] const std::vector<std::int32_t>& Intervalos() const { return intervalos_; }
    [[nodiscard]] std::int64_t Preguntas() const { return preguntas_; }

private:
    // The pull of a miss `hace` questions back: none the very next question, then
    // escala / (escala + hace - 1).
    [[nodiscard]] double Tiron(std::int64_t hace) const;

    std::vector<std::int32_t> intervalos_;
    Parametros p_;
    std::int64_t preguntas_ = 0;
    std::map<std::int32_t, std::int64_t> ultimoFallo_;  // interval -> question count at its last miss
    std::map<std::pair<std::int32_t, std::int32_t>, std::int64_t> ultimaConfusion_;
};

}  // namespace practica
