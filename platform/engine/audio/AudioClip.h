#pragma once
// A sound to play. Audio has no sound device: a clip is only a name and a
// length, and sources (AudioSource.h) play it in simulated time.
#include <string>

namespace engine {

struct AudioClip {
    std::string name;
    float length = 0;  // seconds
};

}  // namespace engine
