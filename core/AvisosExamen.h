#pragma once

#include <cstddef>
#include <functional>

// Tells code outside the exam (the exam history) that an exam has been drawn, that
// its check has been counted and is about to be saved, and that it was saved. A listener that throws is logged and
// never holds the exam back.
class AvisosExamen {
public:
    using Oyente = std::function<void()>;

    // Each returns an id for Retirar.
    static std::size_t AlGenerar(Oyente oyente);
    static std::size_t AlGuardar(Oyente oyente);
    static std::size_t AlComprobar(Oyente oyente);
    static void Retirar(std::size_t id);

    static void Generado();
    // Counted, just before the record is saved.
    static void Guardando();
    // Counted and saved.
    static void Comprobado();
};
