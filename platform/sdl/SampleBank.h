#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>

#include "platform/sdl/VoiceMixer.h"

namespace plat::sdl {

// The note samples in memory: <notesDir>/<instrument>/<clip>.flac (or .wav),
// decoded to mono 16-bit at the stream's rate the first time a note asks for
// it, so nothing is read before it is needed. Beyond a budget of bytes the
// samples used least recently go, except those a voice still sounds; a sample
// that could not be read stays silent without asking the disk again. Samples
// asked for ahead (Prefetch) are decoded on a thread of the bank's own, so the
// frame that asks for them does not wait; a Get of one still decoding waits for it.
class SampleBank {
public:
    using Clip = VoiceMixer::Clip;
    // About 80 piano notes, or a 40-question exam whose notes all differ.
    static constexpr std::size_t kDefaultBudget = std::size_t{24} << 20;

    explicit SampleBank(std::filesystem::path notesDir, std::size_t budget = kDefaultBudget);
    SampleBank(const SampleBank&) = delete;
    SampleBank& operator=(const SampleBank&) = delete;
    ~SampleBank();

    // The sample of a note, loading it if needed; nullptr when there is none.
    // inUse tells which samples a voice still sounds, so they are never dropped.
    const Clip* Get(const std::string& instrument, const std::string& clip,
                    const std::function<bool(const Clip*)>& inUse);
    // Starts decoding a note that will soon sound, unless it is kept already.
    void Prefetch(const std::string& instrument, const std::string& clip);
    // Waits for the notes being prefetched and keeps them, as Get would.
    void Settle(const std::function<bool(const Clip*)>& inUse);
    // Every note of an instrument's folder, for measuring programs.
    void LoadInstrument(const std::string& instrument, const std::function<bool(const Clip*)>& inUse);

    [[nodiscard]] std::size_t Count() const { return entries_.size(); }
    [[nodiscard]] std::size_t Bytes() const { return bytes_; }

    // A FLAC or WAV file as mono 16-bit at the stream's rate; nullptr (and the
    // reason logged) when it cannot be read.
    static std::unique_ptr<Clip> Decode(const std::filesystem::path& path);

private:
    struct Entry {
        std::unique_ptr<Clip> clip;
        std::list<std::string>::iterator recent;
    };
    void Trim(const std::function<bool(const Clip*)>& inUse);
    void Keep(const std::string& key, std::unique_ptr<Clip> loaded);
    // Moves what the decoding thread finished into the kept samples.
    void Adopt();
    std::unique_ptr<Clip> Load(const std::string& key) const;
    void DecodeAhead();

    std::filesystem::path notesDir_;
    std::size_t budget_;
    std::size_t bytes_ = 0;
    // Keys "<instrument>/<clip>"; recent_ lists them, the latest used first.
    std::map<std::string, Entry> entries_;
    std::list<std::string> recent_;

    // Shared with the decoding thread, under lock_: keys waiting, the one being
    // decoded, and those done but not yet kept. The rest is the caller's alone.
    std::mutex lock_;
    std::condition_variable changed_;
    std::deque<std::string> waiting_;
    std::string decoding_;
    std::map<std::string, std::unique_ptr<Clip>> done_;
    bool stop_ = false;
    std::thread decoder_;
};

}  // namespace plat::sdl
