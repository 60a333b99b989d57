#pragma once

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <list>
#include <map>
#include <utility>

namespace plat::sdl {

// Textures kept under a budget of bytes (4 per pixel), by key: when a new one
// would pass the budget, the least recently drawn go first, but never one drawn
// in the current frame (a frame that needs more than the budget still gets
// everything it draws). Owns the textures.
template <class Key, class Value>
class TextureBudget {
public:
    explicit TextureBudget(std::size_t budgetBytes) : budget_(budgetBytes) {}
    TextureBudget(const TextureBudget&) = delete;
    TextureBudget& operator=(const TextureBudget&) = delete;
    ~TextureBudget() {
        for (auto& [key, slot] : slots_) {
            Destroy(slot);
        }
    }

    // The value kept for key, now counted as drawn in frame; null when there is none.
    Value* Find(const Key& key, std::uint64_t frame) {
        const auto it = slots_.find(key);
        if (it == slots_.end()) {
            return nullptr;
        }
        Touch(it->second, frame);
        return &it->second.value;
    }

    // Keeps value (and its texture, which may be null) for key, drawn in frame.
    Value* Insert(const Key& key, Value value, SDL_Texture* texture, int w, int h, std::uint64_t frame) {
        const std::size_t bytes =
            texture != nullptr ? static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4 : 0;
        MakeRoom(bytes, frame);
        order_.push_front(key);
        auto& slot = slots_[key];
        slot = Slot{std::move(value), texture, bytes, frame, order_.begin()};
        bytes_ += bytes;
        return &slot.value;
    }

    [[nodiscard]] bool Contains(const Key& key) const { return slots_.count(key) != 0; }
    [[nodiscard]] std::size_t Bytes() const { return bytes_; }
    [[nodiscard]] std::size_t Size() const { return slots_.size(); }
    [[nodiscard]] std::size_t Budget() const { return budget_; }

private:
    struct Slot {
        Value value;
        SDL_Texture* texture = nullptr;
        std::size_t bytes = 0;
        std::uint64_t frame = 0;
        typename std::list<Key>::iterator place;
    };

    void Touch(Slot& slot, std::uint64_t frame) {
        slot.frame = frame;
        order_.splice(order_.begin(), order_, slot.place);
    }

    void MakeRoom(std::size_t bytes, std::uint64_t frame) {
        while (!order_.empty() && bytes_ + bytes > budget_) {
            const auto it = slots_.find(order_.back());
            if (it->second.frame == frame) {
                return;  // everything older is gone; the rest is on screen now
            }
            bytes_ -= it->second.bytes;
            Destroy(it->second);
            order_.pop_back();
            slots_.erase(it);
        }
    }

    static void Destroy(Slot& slot) {
        if (slot.texture != nullptr) {
            SDL_DestroyTexture(slot.texture);
            slot.texture = nullptr;
        }
    }

    std::size_t budget_;
    std::size_t bytes_ = 0;
    std::map<Key, Slot> slots_;
    // Most recently drawn first.
    std::list<Key> order_;
};

}  // namespace plat::sdl
