#pragma once
// The audio system's configuration: it can be read and reset (a reset applies
// a configuration and restarts the system; playing sources keep playing).
// AudioConfiguration is the value AudioSettings reads and applies.
#include <string>

namespace engine {

struct AudioConfiguration {
    std::string speakerMode = "Stereo";
    int sampleRate = 48000;
    int dspBufferSize = 1024;
    int numRealVoices = 32;
    int numVirtualVoices = 512;
    bool operator==(const AudioConfiguration&) const = default;
};

class AudioSettings {
  public:
    static AudioConfiguration GetConfiguration();
    // Applies the configuration and restarts the audio system; true on success.
    static bool Reset(const AudioConfiguration& configuration);
    static int resetCount();
};

}  // namespace engine
