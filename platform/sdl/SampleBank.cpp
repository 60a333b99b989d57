/*
 * Decodes note samples to mono 16-bit clips and keeps them by key within a byte budget. Get looks
 * among the kept clips first, then takes over what the decoding thread has queued or in hand, and
 * otherwise decodes on the spot. Prefetch queues keys for that thread, whose results wait in done_
 * until Adopt moves them into entries_. Only the queue, decoding_, done_ and stop_ are guarded by
 * lock_; entries_, recent_ and bytes_ are not, so the public methods belong to one calling thread.
 */
#include "platform/sdl/SampleBank.h"

#include <FLAC/stream_decoder.h>
#include <SDL.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/AudioDevice.h"
#include "platform/Log.h"
#include "platform/TextResources.h"

namespace plat::sdl {
namespace {

struct DecoderDeleter {
    void operator()(FLAC__StreamDecoder* d) const { FLAC__stream_decoder_delete(d); }
};

// What the decoder's callbacks fill in.
struct FlacTarget {
    VoiceMixer::Clip* clip;
    unsigned rate = 0;
    unsigned channels = 0;
    unsigned bits = 0;
    bool bad = false;
};

// Called by libFLAC for each decoded block, with one array per channel. Aborting on an unusable
// header makes the decoding call fail, and bad marks the clip as unfit as well.
FLAC__StreamDecoderWriteStatus WriteFrames(const FLAC__StreamDecoder* /*decoder*/, const FLAC__Frame* frame,
                                           const FLAC__int32* const buffer[], void* user) {
    auto& target = *static_cast<FlacTarget*>(user);
    const unsigned channels = frame->header.channels;
    const unsigned bits = frame->header.bits_per_sample;
    if (channels == 0 || bits < 8 || bits > 32) {
        target.bad = true;
        return FLAC__STREAM_DECODER_WRITE_STATUS_ABORT;
    }
    for (unsigned i = 0; i < frame->header.blocksize; ++i) {
        // 64 bits wide, so that adding up 32-bit channels cannot overflow.
        std::int64_t sum = 0;
        for (unsigned c = 0; c < channels; ++c) {
            sum += buffer[c][i];
        }
        // Mixed to mono and scaled to 16 bits whatever the file holds.
        const std::int64_t mono = sum / static_cast<std::int64_t>(channels);
        // Stereo 24-bit values 256000 and 768000 average to 512000, and shifting right by 8 gives
        // 2000. An 8-bit 100 is shifted left by 8 to 25600.
        const std::int64_t scaled = bits >= 16 ? mono >> (bits - 16) : mono << (16 - bits);
        target.clip->push_back(static_cast<std::int16_t>(std::clamp<std::int64_t>(scaled, -32768, 32767)));
    }
    return FLAC__STREAM_DECODER_WRITE_STATUS_CONTINUE;
}

void Metadata(const FLAC__StreamDecoder* /*decoder*/, const FLAC__StreamMetadata* metadata, void* user) {
    auto& target = *static_cast<FlacTarget*>(user);
    if (metadata->type == FLAC__METADATA_TYPE_STREAMINFO) {
        target.rate = metadata->data.stream_info.sample_rate;
        target.channels = metadata->data.stream_info.channels;
        target.bits = metadata->data.stream_info.bits_per_sample;
        // Only a hint: a stream may give its total as 0 for unknown, and the clip then grows as
        // blocks arrive.
        target.clip->reserve(static_cast<std::size_t>(metadata->data.stream_info.total_samples));
    }
}

void DecodeError(const FLAC__StreamDecoder* /*decoder*/, FLAC__StreamDecoderErrorStatus /*status*/, void* user) {
    // The decoder can recover from a damaged frame and still reach the end, so the error is
    // remembered for DecodeFlac to reject the clip.
    static_cast<FlacTarget*>(user)->bad = true;
}

std::unique_ptr<VoiceMixer::Clip> DecodeFlac(const std::filesystem::path& path) {
    auto clip = std::make_unique<VoiceMixer::Clip>();
    const std::unique_ptr<FLAC__StreamDecoder, DecoderDeleter> decoder(FLAC__stream_decoder_new());
    FlacTarget target{clip.get()};
    if (!decoder || FLAC__stream_decoder_init_file(decoder.get(), path.c_str(), &WriteFrames, &Metadata, &DecodeError,
                                                   &target) != FLAC__STREAM_DECODER_INIT_STATUS_OK) {
        Log::Error("cannot open note sample " + path.string());
        return nullptr;
    }
    const bool done = FLAC__stream_decoder_process_until_end_of_stream(decoder.get()) != 0;
    FLAC__stream_decoder_finish(decoder.get());
    if (!done || target.bad || clip->empty()) {
        Log::Error("cannot decode note sample " + path.string());
        return nullptr;
    }
    // Samples are rendered at the stream's rate; another rate would play out of tune.
    if (target.rate != static_cast<unsigned>(kSampleRate)) {
        Log::Error("note sample " + path.string() + " is not at " + std::to_string(kSampleRate) + " Hz");
        return nullptr;
    }
    clip->shrink_to_fit();
    return clip;
}

std::unique_ptr<VoiceMixer::Clip> DecodeWav(const std::filesystem::path& path) {
    SDL_AudioSpec format{};
    Uint8* data = nullptr;
    Uint32 bytes = 0;
    if (SDL_LoadWAV(path.string().c_str(), &format, &data, &bytes) == nullptr) {
        Log::Error("cannot load note sample " + path.string() + ": " + SDL_GetError());
        return nullptr;
    }
    SDL_AudioCVT cvt;
    // Below 0 is a failure; 0 means the file already has the wanted format, and cvt.needed then
    // skips the conversion.
    if (SDL_BuildAudioCVT(&cvt, format.format, format.channels, format.freq, AUDIO_S16SYS, 1, kSampleRate) < 0) {
        Log::Error("cannot convert note sample " + path.string() + ": " + SDL_GetError());
        SDL_FreeWAV(data);
        return nullptr;
    }
    // SDL_ConvertAudio works in place and may need len_mult times the input length on the way,
    // even when the result is shorter.
    std::vector<Uint8> work(static_cast<std::size_t>(bytes) * static_cast<std::size_t>(std::max(1, cvt.len_mult)));
    std::copy(data, data + bytes, work.begin());
    SDL_FreeWAV(data);
    int length = static_cast<int>(bytes);
    if (cvt.needed != 0) {
        cvt.buf = work.data();
        cvt.len = length;
        if (SDL_ConvertAudio(&cvt) != 0) {
            Log::Error("cannot convert note sample " + path.string() + ": " + SDL_GetError());
            return nullptr;
        }
        length = cvt.len_cvt;
    }
    const auto* s = reinterpret_cast<const std::int16_t*>(work.data());
    // Length is in bytes: 8 bytes of 16-bit stereo at the right rate convert to 4, which makes 2
    // samples.
    return std::make_unique<VoiceMixer::Clip>(s, s + length / static_cast<int>(sizeof(std::int16_t)));
}

}  // namespace

SampleBank::SampleBank(std::filesystem::path notesDir, std::size_t budget)
    : notesDir_(std::move(notesDir)), budget_(budget) {}

SampleBank::~SampleBank() {
    {
        // Setting stop_ under the lock keeps the thread from missing it between its check and its
        // wait. A clip being decoded is finished first, and join must come before the members it
        // uses are destroyed.
        const std::lock_guard<std::mutex> hold(lock_);
        stop_ = true;
        waiting_.clear();
    }
    changed_.notify_all();
    if (decoder_.joinable()) {
        decoder_.join();
    }
}

std::unique_ptr<SampleBank::Clip> SampleBank::Decode(const std::filesystem::path& path) {
    return path.extension() == ".flac" ? DecodeFlac(path) : DecodeWav(path);
}

// Splits "piano/c4" into "piano" and "c4" and refuses names that are not plain before they become
// a path. It runs on both threads without the lock, which holds because it reads only notesDir_,
// set once in the constructor.
std::unique_ptr<SampleBank::Clip> SampleBank::Load(const std::string& key) const {
    const auto slash = key.find('/');
    const std::string instrument = key.substr(0, slash);
    const std::string clip = slash == std::string::npos ? std::string() : key.substr(slash + 1);
    if (!TextResources::IsPlainName(instrument) || !TextResources::IsPlainName(clip)) {
        Log::Error("no note sample named \"" + key + "\"");
        return nullptr;
    }
    const std::filesystem::path base = notesDir_ / instrument / clip;
    std::error_code ec;
    // The extension is appended to the string, not replaced, so a dot within the clip name is
    // kept. Without a .flac file the .wav path is tried, and its decoder logs the failure if that
    // is missing too.
    const std::filesystem::path flac = base.string() + ".flac";
    return Decode(std::filesystem::exists(flac, ec) ? flac : std::filesystem::path(base.string() + ".wav"));
}

const SampleBank::Clip* SampleBank::Get(const std::string& instrument, const std::string& clip,
                                        const std::function<bool(const Clip*)>& inUse) {
    Adopt();
    const std::string key = instrument + "/" + clip;
    if (const auto it = entries_.find(key); it != entries_.end()) {
        // Moves the key to the front without invalidating the iterator stored in its entry.
        recent_.splice(recent_.begin(), recent_, it->second.recent);
        return it->second.clip.get();
    }
    std::unique_ptr<Clip> loaded;
    bool decodeHere = true;
    {
        std::unique_lock<std::mutex> hold(lock_);
        if (const auto queued = std::find(waiting_.begin(), waiting_.end(), key); queued != waiting_.end()) {
            // Still queued: taking it off the queue lets this call decode it at once instead of
            // waiting behind the others.
            waiting_.erase(queued);
        } else if (decoding_ == key) {
            // The wait releases lock_, which the thread needs to store its result. DecodeAhead
            // fills done_ and clears decoding_ under one hold, so the clip is there when the wait
            // ends.
            changed_.wait(hold, [&] { return decoding_ != key; });
            if (const auto d = done_.find(key); d != done_.end()) {
                loaded = std::move(d->second);
                done_.erase(d);
                decodeHere = false;
            }
        }
    }
    if (decodeHere) {
        loaded = Load(key);
    }
    const Clip* result = loaded.get();
    // A failed load is kept as a null clip, so the next Get returns nullptr without reading the
    // disk.
    Keep(key, std::move(loaded));
    Trim(inUse);
    return result;
}

void SampleBank::Keep(const std::string& key, std::unique_ptr<Clip> loaded) {
    // A key may arrive twice, when the thread finishes it just after Get's Adopt and Get decodes
    // it as well. The first clip stays, since its pointer may already be in use, and the second is
    // dropped.
    if (entries_.count(key) != 0) {
        return;
    }
    if (loaded) {
        bytes_ += loaded->size() * sizeof(std::int16_t);
    }
    recent_.push_front(key);
    entries_.emplace(key, Entry{std::move(loaded), recent_.begin()});
}

void SampleBank::Adopt() {
    std::map<std::string, std::unique_ptr<Clip>> done;
    {
        const std::lock_guard<std::mutex> hold(lock_);
        // Swapped out so that lock_ is held only briefly.
        done.swap(done_);
    }
    for (auto& [key, clip] : done) {
        Keep(key, std::move(clip));
    }
}

void SampleBank::Prefetch(const std::string& instrument, const std::string& clip) {
    Adopt();
    const std::string key = instrument + "/" + clip;
    if (entries_.count(key) != 0) {
        return;
    }
    {
        const std::lock_guard<std::mutex> hold(lock_);
        if (decoding_ == key || done_.count(key) != 0 ||
            std::find(waiting_.begin(), waiting_.end(), key) != waiting_.end()) {
            return;
        }
        waiting_.push_back(key);
        // The thread starts with the first prefetch, so a bank that never prefetches has none. It
        // blocks on lock_ until this scope ends.
        if (!decoder_.joinable()) {
            decoder_ = std::thread([this] { DecodeAhead(); });
        }
    }
    changed_.notify_all();
}

void SampleBank::DecodeAhead() {
    std::unique_lock<std::mutex> hold(lock_);
    while (true) {
        changed_.wait(hold, [this] { return stop_ || !waiting_.empty(); });
        if (stop_) {
            return;
        }
        // Leaving the queue and entering decoding_ happen under one hold, so Get and Prefetch find
        // the key in one place or the other.
        decoding_ = waiting_.front();
        waiting_.pop_front();
        const std::string key = decoding_;
        // Decoding runs unlocked, so the caller can go on queueing and fetching other notes
        // meanwhile.
        hold.unlock();
        std::unique_ptr<Clip> loaded = Load(key);
        hold.lock();
        done_[key] = std::move(loaded);
        decoding_.clear();
        changed_.notify_all();
    }
}

void SampleBank::Settle(const std::function<bool(const Clip*)>& inUse) {
    {
        std::unique_lock<std::mutex> hold(lock_);
        // Both must be empty: between two clips decoding_ is empty while keys still wait.
        changed_.wait(hold, [this] { return waiting_.empty() && decoding_.empty(); });
    }
    Adopt();
    Trim(inUse);
}

void SampleBank::LoadInstrument(const std::string& instrument, const std::function<bool(const Clip*)>& inUse) {
    std::error_code ec;
    // A folder that cannot be opened yields no entries because of ec. Where a note has both
    // formats, the second Get finds it kept already.
    for (const auto& entry : std::filesystem::directory_iterator(notesDir_ / instrument, ec)) {
        const auto& path = entry.path();
        if (entry.is_regular_file(ec) && (path.extension() == ".flac" || path.extension() == ".wav")) {
            Get(instrument, path.stem().string(), inUse);
        }
    }
}

// Walks from the least recently used key towards the front and stops once bytes_ fits the budget.
// With a budget of 100 and clips of 40, 50 and 60 bytes, oldest first, dropping the 40 leaves 110,
// so the 50 goes too. If voices still sound the older clips, the total stays above the budget.
void SampleBank::Trim(const std::function<bool(const Clip*)>& inUse) {
    // The latest sample always stays: it is about to sound.
    auto it = recent_.end();
    while (bytes_ > budget_ && it != recent_.begin()) {
        --it;
        if (it == recent_.begin()) {
            break;
        }
        const auto entry = entries_.find(*it);
        const Clip* clip = entry->second.clip.get();
        // A sample that could not be read takes no room and is not asked for again.
        if (clip == nullptr || inUse(clip)) {
            continue;
        }
        bytes_ -= clip->size() * sizeof(std::int16_t);
        entries_.erase(entry);
        // Yields the next newer key, so the --it above moves on to the next older-to-newer
        // candidate.
        it = recent_.erase(it);
    }
}

}  // namespace plat::sdl
