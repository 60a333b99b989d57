/*
 * Work passes through two queues guarded by one mutex: Encargar fills the first, Bucle empties it
 * in order on its own thread, and what a task gives to Devolver waits in the second until Aplicar
 * runs it on the calling thread. One condition variable wakes the loop for work or stopping, the
 * other tells Vaciar that a task has finished.
 */
#include "history/TrabajadorHistorial.h"

#include <sqlite3.h>

#include <exception>
#include <string>
#include <utility>

#include "platform/Log.h"

namespace historial {
namespace {
// An exception leaving a thread's function would end the process, so it is logged here and the
// next task still runs.
void Correr(const TrabajadorHistorial::Tarea& tarea) {
    try {
        tarea();
    } catch (const std::exception& e) {
        plat::Log::Error(std::string("exam history: ") + e.what());
    }
}
}  // namespace

TrabajadorHistorial::TrabajadorHistorial(bool conHilo) : conHilo_(conHilo) {
    if (conHilo_) {
        // SQLite reads the environment once, when it starts up; done here, on the frame
        // thread, it cannot meet the window's start-up changing the environment.
        sqlite3_initialize();
        hilo_ = std::thread([this] { Bucle(); });
    }
}

TrabajadorHistorial::~TrabajadorHistorial() {
    if (hilo_.joinable()) {
        {
            const std::lock_guard<std::mutex> cierre(mutex_);
            parar_ = true;
        }
        hayTarea_.notify_all();
        hilo_.join();
    }
}

void TrabajadorHistorial::Encargar(Tarea tarea) {
    if (!conHilo_) {
        Correr(tarea);
        Aplicar();
        return;
    }
    {
        const std::lock_guard<std::mutex> cierre(mutex_);
        tareas_.push_back(std::move(tarea));
    }
    hayTarea_.notify_one();
}

void TrabajadorHistorial::Devolver(Tarea resultado) {
    const std::lock_guard<std::mutex> cierre(mutex_);
    resultados_.push_back(std::move(resultado));
}

void TrabajadorHistorial::Aplicar() {
    std::deque<Tarea> listos;
    {
        const std::lock_guard<std::mutex> cierre(mutex_);
        // Swapping the queue out lets results run unlocked, so one of them may call Encargar
        // without deadlock.
        listos.swap(resultados_);
    }
    for (const Tarea& r : listos) {
        Correr(r);
    }
}

void TrabajadorHistorial::Vaciar() {
    if (conHilo_) {
        std::unique_lock<std::mutex> cierre(mutex_);
        // The task being run has already left the queue, so an empty queue alone would end the
        // wait too early.
        hecho_.wait(cierre, [this] { return tareas_.empty() && enCurso_ == 0; });
    }
    Aplicar();
}

bool TrabajadorHistorial::Trabajando() const {
    const std::lock_guard<std::mutex> cierre(mutex_);
    return !tareas_.empty() || enCurso_ > 0;
}

void TrabajadorHistorial::Bucle() {
    std::unique_lock<std::mutex> cierre(mutex_);
    while (true) {
        hayTarea_.wait(cierre, [this] { return parar_ || !tareas_.empty(); });
        if (tareas_.empty()) {
            return;  // asked to stop, and nothing is left to write
        }
        Tarea tarea = std::move(tareas_.front());
        tareas_.pop_front();
        ++enCurso_;
        // Unlocked while the task runs, because Devolver takes this same non-recursive mutex.
        cierre.unlock();
        Correr(tarea);
        cierre.lock();
        --enCurso_;
        hecho_.notify_all();
    }
}

}  // namespace historial
