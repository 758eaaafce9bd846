#pragma once
// The listener of the running engine's audio. Its volume is stored (0..1); it
// does not change playback. While it is paused, the sources that do not
// ignore the pause hold where they are (see AudioSource.h).
namespace engine {

class AudioListener {
  public:
    static float volume();
    static void SetVolume(float volume);  // clamped to 0..1
    static bool pause();
    static void SetPause(bool paused);
};

}  // namespace engine
