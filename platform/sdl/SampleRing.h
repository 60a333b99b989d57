#pragma once

#include <atomic>
#include <cstddef>
#include <vector>

namespace plat::sdl {

// One writer (the audio thread), one reader (the frame loop), no locks: the
// writer never waits, and drops what does not fit when the reader falls behind.
class SampleRing {
public:
    explicit SampleRing(std::size_t capacity);

    // Audio thread. Returns how many samples fitted.
    std::size_t Write(const float* samples, std::size_t count);
    // Frame loop. Appends what was written since the last read.
    void ReadInto(std::vector<float>& out);
    void Clear();  // only while the writer is stopped

private:
    std::vector<float> buffer_;
    std::atomic<std::size_t> written_{0};
    std::atomic<std::size_t> read_{0};
};

}  // namespace plat::sdl
