// A simulated learner trains on twelve intervals (m2 up to P8 up) through
// (a) exams of level 10 with uniform draws and (b) the drill; prints the
// questions each needs until every interval is at 90 % right, over many
// learners, and the ratio b / a. The model and its parameters: bench/README.md.
//
//   LearnerSim [--learners N] [--seed S] [--no-contrast] [--no-exposure] [--session N] [--every N]
//              [--miss W] [--pair W] [--scale Q] [--csv FILE]
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <numeric>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "drill/SesionPractica.h"
#include "drill/SorteoPractica.h"

namespace {

constexpr int kIntervals = 12;    // semitones 1 to 12
constexpr double kTarget = 0.9;   // right share every interval must reach
constexpr long kLimit = 200'000;  // questions after which a run counts as not reached
constexpr int kExamQuestions = 10;
constexpr int kExposures = practica::SesionPractica::kVecesEscucha;
// The drill's session: its length, and a listen-only block after every this many
// questions as well as at the end (0: only at the end); the app's by default.
int gSession = practica::SesionPractica::kPreguntas;
int gEvery = practica::SesionPractica::kEscuchaCada;
long gHearings = 0;  // listen-only hearings of every drill run, for the report

struct Model {
    double errorCeiling = 0.85;   // a new interval's error, times the learner's difficulty of it
    double neighbour1 = 0.25;     // practice an interval gets when one a semitone away is asked
    double neighbour2 = 0.10;     // ... two semitones away
    double forgetting = 0.5;      // error grows up to (1 + this) with questions since last heard
    double forgettingScale = 40;  // questions at which half of that growth is reached
    double confusionWidth = 1.5;  // semitones: how far a wrong answer strays
    double contrast = 0.5;        // practice of both of a pair when the right one is replayed at once
    double exposure = 0.3;        // practice of one listen-only hearing
};

struct Learner {
    double rate = 0.06;              // practice needed per e-fold drop of the error
    std::vector<double> difficulty;  // per interval, 0.6 to 1
};

class State {
public:
    State(const Model& m, const Learner& l) : m_(m), l_(l), practice_(kIntervals, 0.0), heard_(kIntervals, 0) {}

    [[nodiscard]] double Error(int i) const {
        const double since = static_cast<double>(clock_ - heard_[static_cast<std::size_t>(i)]);
        const double forget = 1 + m_.forgetting * since / (since + m_.forgettingScale);
        return std::min(0.95, m_.errorCeiling * l_.difficulty[static_cast<std::size_t>(i)] *
                                  std::exp(-l_.rate * practice_[static_cast<std::size_t>(i)]) * forget);
    }
    [[nodiscard]] bool Reached() const {
        for (int i = 0; i < kIntervals; ++i) {
            if (1 - Error(i) < kTarget) {
                return false;
            }
        }
        return true;
    }
    // The answer to interval i: i itself, or a neighbour by distance.
    int Answer(int i, std::mt19937_64& rng) const {
        std::uniform_real_distribution<double> u(0, 1);
        if (u(rng) >= Error(i)) {
            return i;
        }
        std::vector<double> w(kIntervals, 0.0);
        for (int j = 0; j < kIntervals; ++j) {
            w[static_cast<std::size_t>(j)] = j == i ? 0 : std::exp(-std::abs(j - i) / m_.confusionWidth);
        }
        std::discrete_distribution<int> d(w.begin(), w.end());
        return d(rng);
    }
    // Feedback on a question of interval i: its practice and its neighbours'.
    void Learn(int i) {
        for (int j = 0; j < kIntervals; ++j) {
            const int gap = std::abs(j - i);
            const double amount = gap == 0 ? 1.0 : gap == 1 ? m_.neighbour1 : gap == 2 ? m_.neighbour2 : 0.0;
            practice_[static_cast<std::size_t>(j)] += amount;
        }
    }
    void Contrast(int asked, int answered) {
        practice_[static_cast<std::size_t>(asked)] += m_.contrast;
        practice_[static_cast<std::size_t>(answered)] += m_.contrast;
    }
    void Expose(int i) {
        practice_[static_cast<std::size_t>(i)] += m_.exposure;
        Hear(i);
    }
    void Hear(int i) { heard_[static_cast<std::size_t>(i)] = clock_; }
    void Tick() { ++clock_; }

private:
    const Model& m_;
    const Learner& l_;
    std::vector<double> practice_;
    std::vector<long> heard_;
    long clock_ = 0;  // questions so far
};

// (a) Exams of level 10: ten uniform questions, learned from at the check.
long Exams(const Model& m, const Learner& l, std::mt19937_64 rng) {
    State s(m, l);
    std::uniform_int_distribution<int> draw(0, kIntervals - 1);
    long questions = 0;
    while (questions < kLimit) {
        std::vector<int> asked;
        for (int q = 0; q < kExamQuestions; ++q) {
            const int i = draw(rng);
            (void)s.Answer(i, rng);
            s.Hear(i);
            s.Tick();
            asked.push_back(i);
        }
        questions += kExamQuestions;
        for (const int i : asked) {
            s.Learn(i);
        }
        if (s.Reached()) {
            return questions;
        }
    }
    return kLimit;
}

// (b) The drill: sessions of 30 drawn by SorteoPractica (seeded, as the app does,
// with the confusions so far), each answer learned from at once, a wrong one
// replayed right; then each missed interval heard three times.
practica::SorteoPractica::Parametros gDraw;

long Drill(const Model& m, const Learner& l, std::mt19937_64 rng) {
    State s(m, l);
    std::vector<std::int32_t> set(kIntervals);
    std::iota(set.begin(), set.end(), 0);
    std::map<std::pair<int, int>, int> confusions;
    std::map<int, std::vector<bool>> recent;  // per interval its last answers, as the history keeps them
    std::uniform_real_distribution<double> u(0, 1);
    long questions = 0;
    while (questions < kLimit) {
        practica::SorteoPractica sorteo(set, gDraw);
        std::vector<std::pair<std::pair<int, int>, int>> ranked(confusions.begin(), confusions.end());
        std::stable_sort(ranked.begin(), ranked.end(),
                         [](const auto& a, const auto& b) { return a.second > b.second; });
        for (const auto& [interval, answers] : recent) {
            sorteo.SembrarRespuestas(interval, answers);
        }
        int ago = 2;
        for (const auto& [pair, count] : ranked) {
            sorteo.Sembrar(pair.first, pair.second, ago);
            ago += 2;
        }
        std::vector<int> missed;
        const auto listen = [&s, &missed] {
            for (const int i : missed) {
                for (int k = 0; k < kExposures; ++k) {
                    s.Expose(i);
                    ++gHearings;
                }
            }
            missed.clear();
        };
        for (int q = 0; q < gSession; ++q) {
            const int i = sorteo.Elegir(u(rng));
            const int answer = s.Answer(i, rng);
            s.Hear(i);
            s.Tick();
            ++questions;
            sorteo.Anotar(i, answer);
            std::vector<bool>& last = recent[i];
            last.push_back(answer == i);
            if (last.size() > practica::SorteoPractica::kUltimas) {
                last.erase(last.begin());
            }
            s.Learn(i);
            if (answer != i) {
                ++confusions[{i, answer}];
                s.Contrast(i, answer);
                if (std::find(missed.begin(), missed.end(), i) == missed.end()) {
                    missed.push_back(i);
                }
            }
            if (s.Reached()) {
                return questions;
            }
            if (gEvery > 0 && (q + 1) % gEvery == 0 && q + 1 < gSession) {
                listen();
                if (s.Reached()) {
                    return questions;
                }
            }
        }
        listen();
        if (s.Reached()) {
            return questions;
        }
    }
    return kLimit;
}

double Median(std::vector<long> v) {
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 == 1 ? static_cast<double>(v[n / 2])
                      : (static_cast<double>(v[n / 2 - 1]) + static_cast<double>(v[n / 2])) / 2.0;
}

}  // namespace

int main(int argc, char** argv) {
    int learners = 200;
    std::uint64_t seed = 1;
    std::string csv;
    Model model;
    for (int a = 1; a < argc; ++a) {
        const std::string arg = argv[a];
        if (arg == "--learners" && a + 1 < argc) {
            learners = std::atoi(argv[++a]);
        } else if (arg == "--seed" && a + 1 < argc) {
            seed = std::strtoull(argv[++a], nullptr, 10);
        } else if (arg == "--no-contrast") {
            model.contrast = 0;
        } else if (arg == "--no-exposure") {
            model.exposure = 0;
        } else if (arg == "--miss" && a + 1 < argc) {
            gDraw.fallo = std::atof(argv[++a]);
        } else if (arg == "--pair" && a + 1 < argc) {
            gDraw.confusion = std::atof(argv[++a]);
        } else if (arg == "--scale" && a + 1 < argc) {
            gDraw.escala = std::atof(argv[++a]);
        } else if (arg == "--spacing" && a + 1 < argc) {
            gDraw.espaciado = std::atof(argv[++a]);
        } else if (arg == "--hard" && a + 1 < argc) {
            gDraw.dificultad = std::atof(argv[++a]);
        } else if (arg == "--session" && a + 1 < argc) {
            gSession = std::max(1, std::atoi(argv[++a]));
        } else if (arg == "--every" && a + 1 < argc) {
            gEvery = std::max(0, std::atoi(argv[++a]));
        } else if (arg == "--csv" && a + 1 < argc) {
            csv = argv[++a];
        } else {
            std::fprintf(stderr,
                         "usage: LearnerSim [--learners N] [--seed S] [--no-contrast] [--no-exposure] [--session N] "
                         "[--every N] [--miss W] [--pair W] [--scale Q] [--csv FILE]\n");
            return 2;
        }
    }
    std::mt19937_64 rng(seed);
    std::uniform_real_distribution<double> rate(0.04, 0.08);
    std::uniform_real_distribution<double> difficulty(0.6, 1.0);
    std::vector<long> a;
    std::vector<long> b;
    std::ofstream out;
    if (!csv.empty()) {
        out.open(csv);
        out << "learner,exams,drill\n";
    }
    for (int n = 0; n < learners; ++n) {
        Learner l;
        l.rate = rate(rng);
        for (int i = 0; i < kIntervals; ++i) {
            l.difficulty.push_back(difficulty(rng));
        }
        // The same learner and the same answers' luck seed in both conditions.
        const std::uint64_t own = rng();
        a.push_back(Exams(model, l, std::mt19937_64(own)));
        b.push_back(Drill(model, l, std::mt19937_64(own)));
        if (out) {
            out << n + 1 << ',' << a.back() << ',' << b.back() << '\n';
        }
    }
    const double meanA = std::accumulate(a.begin(), a.end(), 0.0) / learners;
    const double meanB = std::accumulate(b.begin(), b.end(), 0.0) / learners;
    const long unreachedA = std::count(a.begin(), a.end(), kLimit);
    const long unreachedB = std::count(b.begin(), b.end(), kLimit);
    std::printf("learners %d, seed %llu, contrast %.2f, exposure %.2f\n", learners,
                static_cast<unsigned long long>(seed), model.contrast, model.exposure);
    std::printf("(a) exams of level 10: mean %.0f, median %.0f questions (%ld not reached)\n", meanA, Median(a),
                unreachedA);
    std::printf("(b) drill:             mean %.0f, median %.0f questions (%ld not reached)\n", meanB, Median(b),
                unreachedB);
    std::printf("ratio b / a: %.3f (means), %.3f (medians)\n", meanB / meanA, Median(b) / Median(a));
    std::printf("drill: sessions of %d, listen-only block every %d (0: at the end only), %.0f hearings per learner\n",
                gSession, gEvery, static_cast<double>(gHearings) / learners);
    return 0;
}
