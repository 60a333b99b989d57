#pragma once

#include <string>

namespace plat::sdl {

// The scheduling a desktop audio app may take without privileges, for the sound
// device's thread and the thread that handles input: SDL asks for real time
// (SCHED_RR through rtkit, when rtkit is there) for its audio thread and a higher
// nice for the input thread; where that is refused, the audio thread takes
// SCHED_RR within the user's RLIMIT_RTPRIO (an audio group's limit), and either
// thread the lowest nice value RLIMIT_NICE allows (often none: then it stays).
class ThreadPriority {
public:
    // Before SDL's audio starts: its device thread asks for real time.
    static void AskRealTimeForAudio();
    // For the calling thread, after SDL has tried: the lowest nice value allowed,
    // down to `nice`, unless the thread already runs in real time.
    static void RaiseCalling(int nice);
    // For the calling thread: SCHED_RR at up to `priority`, as far as RLIMIT_RTPRIO allows.
    static void RealTimeCalling(int priority);
    // The calling thread's scheduling, e.g. "SCHED_RR 5" or "nice -5".
    static std::string DescribeCalling();
};

}  // namespace plat::sdl
