/*
 * Drives GlobalAudioManager through a running engine and checks its pool of audio sources, its
 * tag-to-clip dictionary and its mute, pause, reset and preview switches. The tests create the
 * manager with Build, which sets the pool size, the start clip and the clip configs and then runs
 * one frame. After that they call Play or Stop and read the manager's own sources and its rotating
 * index, which a later Play continues from. The warning and error counts come from the engine's
 * log, which adds up over a whole test.
 */
#include "app/audio/GlobalAudioManager.h"
#include "platform/engine/core/Engine.h"

#include <gtest/gtest.h>

#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/audio/AudioListener.h"
#include "platform/engine/audio/AudioSettings.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/io/Prefs.h"
#include "tests/support/EngineFixture.h"

namespace {

using ovrel::ClipConfig;
using ovrel::ClipTag;
using ovrel::GlobalAudioManager;

// Every call makes a new AudioClip, so two configs of the same tag can still be told apart by
// their clip pointers.
ClipConfig Config(ClipTag tag, float length, bool loop = false) {
    ClipConfig c;
    c.Name = ovrel::ToString(tag);
    c.tag = tag;
    c.clip = std::make_shared<engine::AudioClip>(engine::AudioClip{c.Name, length});
    c.loop = loop;
    return c;
}

class GlobalAudioManagerTest : public testing_support::EngineTest {
  protected:
    GlobalAudioManager* audio = nullptr;

    // Extra configs go after the four standard ones, so an extra with a tag such as UI_Tap counts
    // as the later entry for it.
    void Build(int sources, ClipTag autoplay = ClipTag::BGM_MainMenu, std::vector<ClipConfig> extra = {}) {
        engine->Build([&] {
            audio = engine::GameObject::Create("Audio")->AddComponent<GlobalAudioManager>();
            audio->maxAudioSources = sources;
            audio->autoplayAtStart = autoplay;
            audio->clipConfigs = {Config(ClipTag::BGM_MainMenu, 60, true), Config(ClipTag::UI_Tap, 0.1f),
                                  Config(ClipTag::Player_Shoot, 1.0f), Config(ClipTag::Heal, 0.5f)};
            for (auto& c : extra) audio->clipConfigs.push_back(c);
        });
        Step();  // Start: the autoplay clip
    }
    engine::AudioSource& source(int i) { return *audio->audioSources.at(static_cast<std::size_t>(i)); }
    // Index of the source that plays the tag's clip last started, or -1.
    int SourceOf(ClipTag tag) {
        // The lowest index wins when the clip plays on several sources. The pointer is tested
        // first because a destroyed source leaves an empty slot, and clipDict.at needs a tag that
        // has a config.
        for (int i = 0; i < static_cast<int>(audio->audioSources.size()); ++i) {
            if (audio->audioSources[static_cast<std::size_t>(i)] && source(i).isPlaying() &&
                source(i).clip == audio->clipDict.at(tag).clip)
                return i;
        }
        return -1;
    }
};

TEST_F(GlobalAudioManagerTest, MakesItsSourcesAndPlaysTheStartClip) {
    Build(4);
    ASSERT_EQ(audio->audioSources.size(), 4u);
    EXPECT_EQ(SourceOf(ClipTag::BGM_MainMenu), 0);
    EXPECT_TRUE(source(0).loop);
    // The start clip took source 0, and the index already points at the next candidate.
    EXPECT_EQ(audio->currentAudioSourceIndex, 1);
}

TEST_F(GlobalAudioManagerTest, OneShotsRotatePastTheLoopedMusic) {
    Build(4);
    std::vector<int> used;
    // Seven steps take about 0.12 s, so no one-second shot ends by itself. Seven plays over the
    // three free sources must therefore come round to 1 twice more and cut off running shots.
    for (int i = 0; i < 7; ++i) {
        audio->Play(ClipTag::Player_Shoot);  // 1 s: still playing at the next call
        // A source with a play count above 0 and a time of 0 was started by the call just above,
        // as Step has not advanced it yet. This must be read before Step. Source 0 is left out
        // because it holds the looped music.
        for (int s = 1; s < 4; ++s)
            if (source(s).playCount() > 0 && source(s).time() == 0) used.push_back(s);
        Step();
    }
    EXPECT_EQ(used, (std::vector<int>{1, 2, 3, 1, 2, 3, 1})) << "one-shots still playing are cut off";
    EXPECT_TRUE(source(0).isPlaying());
    EXPECT_EQ(source(0).playCount(), 1) << "the music is never cut";
}

TEST_F(GlobalAudioManagerTest, PitchVariesAroundTheConfiguredPitch) {
    Build(4);
    for (int i = 0; i < 30; ++i) {
        audio->Play(ClipTag::UI_Tap);
        // Play leaves the index one past the source it used, and adding 3 modulo 4 steps back by
        // one: after a play on source 1 the index is 2, and (2 + 3) % 4 is 1.
        const engine::AudioSource& s = source((audio->currentAudioSourceIndex + 3) % 4);
        EXPECT_GE(s.pitch, 0.9f);
        EXPECT_LE(s.pitch, 1.1f);
        // Config sets no volume, so 0.5 is what a config with untouched defaults gives. Unlike the
        // pitch, it does not vary.
        EXPECT_EQ(s.volume, 0.5f);
    }
}

TEST_F(GlobalAudioManagerTest, EverySourceLoopedPlaysNothingAndWarns) {
    // Two sources and two looped clips fill the pool completely, so a third sound finds no source
    // it may take.
    Build(2, ClipTag::None, {Config(ClipTag::Chest_Open, 5, true)});
    audio->Play(ClipTag::BGM_MainMenu);
    audio->Play(ClipTag::Chest_Open);
    ASSERT_TRUE(source(0).loop && source(1).loop);
    const int index = audio->currentAudioSourceIndex;
    audio->Play(ClipTag::UI_Tap);  // must return
    EXPECT_EQ(log->Count(engine::LogType::Warning, "No free audio source to play UI_Tap"), 1);
    EXPECT_EQ(SourceOf(ClipTag::UI_Tap), -1);
    // The search passes both looped sources, and two advances in a pool of two end at the index it
    // began with.
    EXPECT_EQ(audio->currentAudioSourceIndex, index) << "one full round";
    EXPECT_TRUE(source(0).isPlaying() && source(1).isPlaying());
}

TEST_F(GlobalAudioManagerTest, NoSourcesPlaysNothingAndWarns) {
    int warnings = 0;
    // A negative count is treated like zero and gives an empty pool.
    for (int count : {0, -3}) {
        Build(count, ClipTag::None);
        EXPECT_TRUE(audio->audioSources.empty());
        audio->Play(ClipTag::UI_Tap);
        // The log is not cleared between the two rounds, so the expected count is 1 and then 2.
        EXPECT_EQ(log->Count(engine::LogType::Warning, "No free audio source to play UI_Tap"), ++warnings);
        // The old manager has to be gone before the next Build creates another one.
        engine::Destroy(audio->gameObject());
        Step();
    }
}

TEST_F(GlobalAudioManagerTest, MissingSourceIsSkipped) {
    Build(3);
    // After the start clip the index is 1, so the destroyed source is exactly the one the next
    // Play tries first.
    engine::Destroy(&source(1));
    Step();
    audio->Play(ClipTag::UI_Tap);
    EXPECT_EQ(SourceOf(ClipTag::UI_Tap), 2);
}

TEST_F(GlobalAudioManagerTest, TagWithoutConfigWarnsAndTouchesNothing) {
    Build(2);
    audio->Play(ClipTag::Player_Shoot);  // on source 1
    const int index = audio->currentAudioSourceIndex;
    // The config lookup has to fail before a source is chosen. Otherwise the index would move on
    // or a running sound would be stopped for nothing.
    audio->Play(ClipTag::Crystal_Hit);
    EXPECT_EQ(log->Count(engine::LogType::Warning, "No clip config for tag Crystal_Hit"), 1);
    EXPECT_EQ(audio->currentAudioSourceIndex, index);
    EXPECT_EQ(SourceOf(ClipTag::Player_Shoot), 1) << "the playing sound is not cut off";
    audio->Stop(ClipTag::Crystal_Hit);
    EXPECT_EQ(log->Count(engine::LogType::Warning, "No clip config for tag Crystal_Hit"), 2);
    audio->Play(ClipTag::None);
    audio->Stop(ClipTag::None);
    EXPECT_EQ(log->CountOf(engine::LogType::Warning), 2) << "None is silently nothing";
}

// The config tagged None is reported and kept out of the dictionary, while the second UI_Tap entry
// replaces the 0.1 s one. Comparing clip pointers shows which of the two was kept.
TEST_F(GlobalAudioManagerTest, NoneTaggedConfigIsAnErrorAndLaterEntriesReplaceEarlier) {
    ClipConfig longTap = Config(ClipTag::UI_Tap, 3);
    Build(2, ClipTag::None, {Config(ClipTag::None, 1), longTap});
    EXPECT_EQ(log->Count(engine::LogType::Error, "None can't be used as a source tag!"), 1);
    EXPECT_EQ(audio->clipDict.at(ClipTag::UI_Tap).clip, longTap.clip);
    EXPECT_EQ(audio->clipDict.count(ClipTag::None), 0u);
}

TEST_F(GlobalAudioManagerTest, StopEndsTheFirstSourcePlayingTheClip) {
    Build(4);
    audio->Play(ClipTag::Player_Shoot);
    audio->Play(ClipTag::Player_Shoot);
    // The two shots run on sources 1 and 2. One Stop ends only the lower one, so a clip playing
    // twice needs two calls.
    audio->Stop(ClipTag::Player_Shoot);
    EXPECT_FALSE(source(1).isPlaying());
    EXPECT_TRUE(source(2).isPlaying());
    audio->Stop(ClipTag::BGM_MainMenu);
    EXPECT_FALSE(source(0).isPlaying());
}

TEST_F(GlobalAudioManagerTest, MuteSetsTheListenerAndTheStoredSwitch) {
    Build(2);
    EXPECT_FALSE(audio->IsMute());
    audio->SetMute(true);
    EXPECT_EQ(engine::AudioListener::volume(), 0);
    EXPECT_TRUE(audio->IsMute());
    EXPECT_EQ(engine::PlayerPrefs::GetInt("ovrel_audio_muted"), 1);
    audio->SetMute(false);
    EXPECT_EQ(engine::AudioListener::volume(), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("ovrel_audio_muted"), 0);
}

TEST_F(GlobalAudioManagerTest, ListenerVolumeOfExactlyOneHundredthIsNotMuted) {
    Build(2);
    // The volume is changed here without SetMute, so the result shows that IsMute goes by the
    // listener's volume and that its limit is strict: 0.01 is audible, 0.0099 is muted.
    engine::AudioListener::SetVolume(0.01f);
    EXPECT_FALSE(audio->IsMute());
    engine::AudioListener::SetVolume(0.0099f);
    EXPECT_TRUE(audio->IsMute());
}

TEST_F(GlobalAudioManagerTest, MuteSurvivesARestart) {
    Build(2);
    audio->SetMute(true);
    engine->Quit();  // writes the preference store
    Restart();
    // The new manager has to apply the stored switch to the listener while it is being built,
    // since nothing calls SetMute after the restart.
    Build(2);
    EXPECT_TRUE(audio->IsMute());
}

TEST_F(GlobalAudioManagerTest, PauseHaltsSoundsThatDoNotIgnoreIt) {
    ClipConfig menuTap = Config(ClipTag::UI_Confirm, 0.2f);
    menuTap.ignorePause = true;
    Build(4, ClipTag::None, {menuTap});
    audio->Play(ClipTag::Heal);        // 0.5 s, halted by the pause
    audio->Play(ClipTag::UI_Confirm);  // 0.2 s, ignores it
    audio->SetPause(true);
    // Sixty steps are one second, longer than both clips. Heal is still playing only because the
    // pause froze it, while UI_Confirm has run through its 0.2 s. The next 60 steps let Heal
    // finish.
    Steps(60);
    EXPECT_NE(SourceOf(ClipTag::Heal), -1);
    EXPECT_EQ(SourceOf(ClipTag::UI_Confirm), -1);
    audio->SetPause(false);
    Steps(60);
    EXPECT_EQ(SourceOf(ClipTag::Heal), -1);
}

TEST_F(GlobalAudioManagerTest, ResetRestoresTheConfigurationCapturedAtCreation) {
    Build(2);
    const engine::AudioConfiguration captured = audio->audioConfiguration;
    engine::AudioConfiguration changed = captured;
    changed.sampleRate = 22050;
    // This moves the settings away from the captured ones, so that the manager's reset has
    // something to restore. It is also the first of the two resets counted below.
    engine::AudioSettings::Reset(changed);
    audio->ResetAudioSettings();
    EXPECT_EQ(engine::AudioSettings::GetConfiguration(), captured);
    EXPECT_EQ(engine::AudioSettings::resetCount(), 2);
}

TEST_F(GlobalAudioManagerTest, PreviewPlaysTheTagOnceAndClearsItself) {
    Build(3, ClipTag::None);
    audio->previewTag = ClipTag::Heal;
    audio->playPreview = true;
    // OnValidate is called by hand here. It must clear the flag, or the next validation would play
    // the clip again.
    audio->OnValidate();
    EXPECT_FALSE(audio->playPreview);
    EXPECT_NE(SourceOf(ClipTag::Heal), -1);
}

}  // namespace
