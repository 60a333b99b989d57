#pragma once

#include <SDL_mixer.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/AudioDevice.h"
#include "platform/AudioLog.h"

namespace plat::sdl {

// Note players through SDL2_mixer: each clip is <notesDir>/<clip>.wav, loaded
// once; each player sounds on a mixer channel of its own while it plays, so many
// notes sound at once. Without a sound device the players stay silent (and say
// they are not playing); the log still lists every note event.
class SdlAudio : public AudioDevice {
public:
    // Frames per mixer buffer: small for a short tap-to-sound delay, large enough to keep the device fed.
    static constexpr int kDefaultChunk = 256;
    static constexpr int kRate = 44100;

    explicit SdlAudio(std::filesystem::path notesDir, int chunkSize = kDefaultChunk);
    ~SdlAudio() override;

    [[nodiscard]] bool IsOpen() const { return open_; }
    [[nodiscard]] int ChunkSize() const { return chunkSize_; }
    void SetLog(std::unique_ptr<AudioLog> log) { log_ = std::move(log); }
    // Loads every sample of the notes folder now, so the first tap on a note does not wait for its file.
    void PreloadAll();

    void Play(int player, const std::string& clip) override;
    void Stop(int player) override;
    [[nodiscard]] bool IsPlaying(int player) const override;

    // Players sounding now.
    [[nodiscard]] int Voices() const;
    [[nodiscard]] std::size_t LoadedClips() const { return chunks_.size(); }

private:
    Mix_Chunk* Chunk(const std::string& clip);
    int FreeChannel();
    // The channel the player sounds on, or -1.
    [[nodiscard]] int ChannelOf(int player) const;
    void Release(int player);

    std::filesystem::path notesDir_;
    int chunkSize_;
    bool open_ = false;
    std::map<std::string, Mix_Chunk*> chunks_;
    std::map<int, int> channelOf_;
    std::vector<int> ownerOf_;
    // Players started and not stopped since, with their clip: what a stop event names.
    std::map<int, std::string> voices_;
    std::unique_ptr<AudioLog> log_;
};

}  // namespace plat::sdl
