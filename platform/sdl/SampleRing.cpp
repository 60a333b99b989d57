/*
 * Passes float samples from one writer to one reader without a lock. The indices written_ and
 * read_ keep counting up and are reduced modulo the capacity only to reach a slot. Each release
 * store pairs with the other side's acquire load, so samples are stored before they are read and
 * read before their slots are reused.
 */
#include "platform/sdl/SampleRing.h"

#include <algorithm>

namespace plat::sdl {

SampleRing::SampleRing(std::size_t capacity) : buffer_(capacity) {}

std::size_t SampleRing::Write(const float* samples, std::size_t count) {
    const std::size_t written = written_.load(std::memory_order_relaxed);
    const std::size_t read = read_.load(std::memory_order_acquire);
    // With capacity 8, written 10 and read 5, room is 3 and slots 2, 3 and 4 are filled; samples
    // beyond that are not taken.
    const std::size_t room = buffer_.size() - (written - read);
    const std::size_t fits = std::min(room, count);
    for (std::size_t i = 0; i < fits; ++i) {
        buffer_[(written + i) % buffer_.size()] = samples[i];
    }
    written_.store(written + fits, std::memory_order_release);
    return fits;
}

void SampleRing::ReadInto(std::vector<float>& out) {
    const std::size_t read = read_.load(std::memory_order_relaxed);
    const std::size_t written = written_.load(std::memory_order_acquire);
    for (std::size_t i = read; i != written; ++i) {
        out.push_back(buffer_[i % buffer_.size()]);
    }
    read_.store(written, std::memory_order_release);
}

void SampleRing::Clear() {
    read_.store(written_.load());
}

}  // namespace plat::sdl
