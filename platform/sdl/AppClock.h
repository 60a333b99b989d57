#pragma once

namespace plat::sdl {

// The app's clock on the device: seconds since it was first read. The frame
// loop and the audio mixer read the same clock, so a note's time on the app's
// clock can be placed in the output stream.
class AppClock {
public:
    static double Seconds();
};

}  // namespace plat::sdl
