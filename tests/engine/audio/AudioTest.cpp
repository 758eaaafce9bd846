/*
 * Drives audio sources frame by frame in tenths of a second and checks when they stop, how far
 * they have played and what halts them. A helper in the fixture builds a source with a clip of a
 * given length, and time moves just when a test steps the engine. The listener's pause and volume
 * and the audio configuration are static state, shared by all sources.
 */
#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/audio/AudioListener.h"
#include "platform/engine/audio/AudioSettings.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Time.h"

#include <gtest/gtest.h>

#include "tests/support/EngineFixture.h"

namespace {

using engine::AudioClip;
using engine::AudioListener;
using engine::AudioSource;

class AudioTest : public testing_support::EngineTest {
  protected:
    // The clip carries a name and a length in seconds, which is all these tests need. The engine's
    // object owns the component, so the returned pointer is not to be deleted.
    AudioSource* Source(float length, bool loop = false) {
        auto* s = engine::GameObject::Create("Source")->AddComponent<AudioSource>();
        s->clip = std::make_shared<AudioClip>(AudioClip{"clip", length});
        s->loop = loop;
        return s;
    }
    void Tenths(int n) { Steps(n, 0.1); }
};

TEST_F(AudioTest, OneShotStopsAfterItsLengthOverItsPitch) {
    AudioSource* s = Source(1);
    s->pitch = 2;
    s->Play();
    EXPECT_TRUE(s->isPlaying());
    // At pitch 2 the position moves 0.2 per step: four steps reach 0.8 of the clip's 1 second, and
    // the fifth reaches the end.
    Tenths(4);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_NEAR(s->time(), 0.8f, 1e-4);
    Tenths(1);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(s->playCount(), 1);
}

TEST_F(AudioTest, LoopedClipPlaysUntilStopped) {
    AudioSource* s = Source(0.3f, true);
    s->Play();
    // 2.5 seconds in a 0.3 second loop are eight full rounds, 2.4 seconds, and 0.1 of the ninth.
    Tenths(25);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_NEAR(s->time(), 0.1f, 1e-3);
    s->Stop();
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioTest, SourcesRunOnUnscaledTime) {
    AudioSource* s = Source(0.5f);
    // With scaled time frozen, a source that followed it would still be playing after its half
    // second.
    engine::Time::SetTimeScale(0);
    s->Play();
    Tenths(5);
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioTest, PausedListenerHaltsSourcesThatDoNotIgnoreIt) {
    AudioSource* held = Source(1);
    AudioSource* ignoring = Source(1);
    ignoring->ignoreListenerPause = true;
    held->Play();
    ignoring->Play();
    Tenths(3);
    AudioListener::SetPause(true);
    // The ignoring source has played 0.3 seconds and ends within these ten steps. The held one
    // stays at 0.3 and still counts as playing.
    Tenths(10);
    EXPECT_TRUE(held->isPlaying());
    EXPECT_NEAR(held->time(), 0.3f, 1e-4);
    EXPECT_FALSE(ignoring->isPlaying());
    AudioListener::SetPause(false);
    // The held source goes on from 0.3, so six steps bring it to 0.9 and the seventh ends it.
    Tenths(6);
    EXPECT_TRUE(held->isPlaying());
    Tenths(1);
    EXPECT_FALSE(held->isPlaying());
}

TEST_F(AudioTest, PlayWithoutAClipDoesNothing) {
    auto* s = engine::GameObject::Create("Source")->AddComponent<AudioSource>();
    s->Play();
    EXPECT_FALSE(s->isPlaying());
    // The play count rises for a play that really started, not for a call to Play.
    EXPECT_EQ(s->playCount(), 0);
}

TEST_F(AudioTest, ListenerVolumeIsClamped) {
    AudioListener::SetVolume(2);
    EXPECT_EQ(AudioListener::volume(), 1);
    AudioListener::SetVolume(-1);
    EXPECT_EQ(AudioListener::volume(), 0);
}

TEST_F(AudioTest, ResetAppliesTheConfiguration) {
    engine::AudioConfiguration config = engine::AudioSettings::GetConfiguration();
    // One field is changed on a copy, so the equality check below shows that Reset stored the new
    // values and kept the rest.
    config.dspBufferSize = 256;
    EXPECT_TRUE(engine::AudioSettings::Reset(config));
    EXPECT_EQ(engine::AudioSettings::GetConfiguration(), config);
    EXPECT_EQ(engine::AudioSettings::resetCount(), 1);
}

}  // namespace
