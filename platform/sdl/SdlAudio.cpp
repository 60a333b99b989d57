#include "platform/sdl/SdlAudio.h"

#include <SDL.h>

#include "platform/Log.h"
#include "platform/Routine.h"
#include "platform/TextResources.h"

namespace plat::sdl {
namespace {

constexpr int kInitialChannels = 128;
// A stopped or restarted voice fades out over this long instead of cutting off with a click.
constexpr int kStopFadeMs = 8;

}  // namespace

SdlAudio::SdlAudio(std::filesystem::path notesDir, int chunkSize)
    : notesDir_(std::move(notesDir)), chunkSize_(chunkSize) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Error(std::string("no sound device: ") + SDL_GetError());
        return;
    }
    if (Mix_OpenAudio(kRate, AUDIO_S16SYS, 2, chunkSize_) != 0) {
        Log::Error(std::string("no sound device: ") + Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    open_ = true;
    ownerOf_.assign(static_cast<std::size_t>(Mix_AllocateChannels(kInitialChannels)), 0);
}

SdlAudio::~SdlAudio() {
    if (!open_) {
        return;
    }
    Mix_HaltChannel(-1);
    for (auto& [clip, chunk] : chunks_) {
        if (chunk != nullptr) {
            Mix_FreeChunk(chunk);
        }
    }
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::PreloadAll() {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(notesDir_, ec)) {
        const auto& path = entry.path();
        if (entry.is_regular_file(ec) && path.extension() == ".wav") {
            Chunk(path.stem().string());
        }
    }
}

Mix_Chunk* SdlAudio::Chunk(const std::string& clip) {
    if (const auto it = chunks_.find(clip); it != chunks_.end()) {
        return it->second;
    }
    Mix_Chunk* chunk = nullptr;
    if (!open_) {
        return nullptr;
    }
    if (TextResources::IsPlainName(clip)) {
        const std::filesystem::path path = notesDir_ / (clip + ".wav");
        chunk = Mix_LoadWAV(path.string().c_str());
        if (chunk == nullptr) {
            Log::Error("cannot load note sample " + path.string() + ": " + Mix_GetError());
        }
    } else {
        Log::Error("no note sample named \"" + clip + "\"");
    }
    // A clip that failed stays silent without asking the disk again.
    chunks_[clip] = chunk;
    return chunk;
}

int SdlAudio::ChannelOf(int player) const {
    const auto it = channelOf_.find(player);
    if (it == channelOf_.end() || ownerOf_[static_cast<std::size_t>(it->second)] != player) {
        return -1;
    }
    return it->second;
}

int SdlAudio::FreeChannel() {
    for (std::size_t c = 0; c < ownerOf_.size(); ++c) {
        if (ownerOf_[c] == 0 && Mix_Playing(static_cast<int>(c)) == 0) {
            return static_cast<int>(c);
        }
    }
    const auto first = static_cast<int>(ownerOf_.size());
    ownerOf_.resize(static_cast<std::size_t>(Mix_AllocateChannels(first * 2)), 0);
    return static_cast<int>(ownerOf_.size()) > first ? first : -1;
}

void SdlAudio::Release(int player) {
    const int channel = ChannelOf(player);
    if (channel >= 0) {
        Mix_FadeOutChannel(channel, kStopFadeMs);
        ownerOf_[static_cast<std::size_t>(channel)] = 0;
    }
    channelOf_.erase(player);
}

void SdlAudio::Play(int player, const std::string& clip) {
    voices_[player] = clip;
    if (log_) {
        log_->Write(Time::Now(), "play", clip);
    }
    Mix_Chunk* chunk = Chunk(clip);
    if (chunk == nullptr) {
        return;
    }
    // A restart fades the old sound out on its channel and starts afresh on another.
    Release(player);
    const int channel = FreeChannel();
    if (channel < 0 || Mix_PlayChannel(channel, chunk, 0) < 0) {
        return;
    }
    ownerOf_[static_cast<std::size_t>(channel)] = player;
    channelOf_[player] = channel;
}

void SdlAudio::Stop(int player) {
    const auto it = voices_.find(player);
    if (it == voices_.end()) {
        return;
    }
    if (log_) {
        log_->Write(Time::Now(), "stop", it->second);
    }
    voices_.erase(it);
    Release(player);
}

bool SdlAudio::IsPlaying(int player) const {
    const int channel = ChannelOf(player);
    return channel >= 0 && Mix_Playing(channel) != 0;
}

int SdlAudio::Voices() const {
    int n = 0;
    for (const auto& [player, channel] : channelOf_) {
        if (IsPlaying(player)) {
            ++n;
        }
    }
    return n;
}

}  // namespace plat::sdl
