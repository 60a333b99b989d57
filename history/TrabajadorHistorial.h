#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace historial {

// The history's own thread: tasks run on it one after another in the order given,
// and what they hand back runs on the frame thread when it calls Aplicar. The
// exam's code never runs on it; only history/ gives it work.
// Without a thread (tests, the headless mode) a task runs at once inside Encargar
// and its results are applied before Encargar returns, so runs are repeatable.
class TrabajadorHistorial {
public:
    using Tarea = std::function<void()>;

    explicit TrabajadorHistorial(bool conHilo);
    TrabajadorHistorial(const TrabajadorHistorial&) = delete;
    TrabajadorHistorial& operator=(const TrabajadorHistorial&) = delete;
    TrabajadorHistorial(TrabajadorHistorial&&) = delete;
    TrabajadorHistorial& operator=(TrabajadorHistorial&&) = delete;
    // Runs every task still waiting, then ends the thread. Results left are dropped.
    ~TrabajadorHistorial();

    // Frame thread: a task for the history's thread.
    void Encargar(Tarea tarea);
    // History's thread (inside a task): something to run on the frame thread.
    void Devolver(Tarea resultado);
    // Frame thread: runs what the tasks handed back, in order.
    void Aplicar();
    // Frame thread: waits until every task given so far has run, then Aplicar.
    void Vaciar();
    // Frame thread: tasks given and not yet run.
    [[nodiscard]] bool Trabajando() const;

private:
    void Bucle();

    mutable std::mutex mutex_;
    std::condition_variable hayTarea_;
    std::condition_variable hecho_;
    std::deque<Tarea> tareas_;
    std::deque<Tarea> resultados_;
    int enCurso_ = 0;  // tasks taken from the queue and still running
    bool parar_ = false;
    bool conHilo_;
    std::thread hilo_;
};

}  // namespace historial
