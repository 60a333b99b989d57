#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Which instrument each question of the exam sounds in: the one chosen in the
// settings, or with "a different one each question" one drawn per question when
// the exam is made. The draws come from a generator of their own (seeded from
// --seed too), so the exam's own draws from the shared generator stay as they are.
class InstrumentosExamen {
public:
    static void Sembrar(std::uint32_t semilla);
    // Draws the instruments of a new exam of n questions.
    static void Sortear(std::size_t preguntas);
    // The instrument of question q (the one chosen when the exam has no such question).
    [[nodiscard]] static std::string DePregunta(std::size_t q);
    // Makes question q's instrument the one the notes sound in.
    static void SonarPregunta(std::size_t q);
    // The instrument of a preview of one interval: the one chosen, or a new draw.
    static void SonarVistaPrevia();
    // The note samples question q needs are loaded ahead of its first note.
    static void Preparar(std::size_t q, const std::vector<std::string>& notas);

    static void Reset();

private:
    static std::string Sortear();
    static std::vector<std::string>& Examen();
};
