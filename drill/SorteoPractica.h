#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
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
        // Added times the share missed of the interval's last kUltimas answers (the
        // session's and those the history gives): what is still hard is asked more.
        double dificultad = 0.0;
        // An interval asked h questions ago weighs min(1, h / (this * the set's size))
        // of its weight (0: no such damping): the set interleaved, none left unheard
        // for long, yet never a fixed round a student could count along with.
        double espaciado = 1.0;
    };
    static constexpr std::size_t kUltimas = 20;

    explicit SorteoPractica(std::vector<std::int32_t> intervalos);
    SorteoPractica(std::vector<std::int32_t> intervalos, Parametros parametros);

    // An answer: `respondido` -1 when none; a wrong one counts as a miss of the
    // asked interval and a confusion with the answered one.
    void Anotar(std::int32_t preguntado, std::int32_t respondido);
    // A miss the history holds from before the session, `hace` questions ago.
    void Sembrar(std::int32_t preguntado, std::int32_t respondido, int hace);

    // The history's last answers of an interval from before the session, oldest first
    // (true: right).
    void SembrarRespuestas(std::int32_t intervalo, const std::vector<bool>& respuestas);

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
    std::map<std::int32_t, std::deque<bool>> ultimas_;
    std::map<std::int32_t, std::int64_t>
        ultimaVez_;  // interval -> question count when last asked  // interval -> its last answers, right or not
};

}  // namespace practica
