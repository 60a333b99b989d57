#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

// A growable list that keeps what the save file stores of it: a capacity that
// doubles from 4 as items are appended, and a modification count. A list read
// from the file keeps both as read, so an unchanged record is written back to
// the same bytes. Indexing is checked: a bad index throws, it never reads past.
template <class T>
class ListaNet {
public:
    void Add(T item) {
        if (items_.size() == static_cast<std::size_t>(capacidad_)) {
            capacidad_ = capacidad_ == 0 ? 4 : capacidad_ * 2;
        }
        items_.push_back(std::move(item));
        ++version_;
    }
    void Clear() {
        items_.clear();
        ++version_;
    }
    // Restores a list exactly as stored; throws when the items do not fit the capacity.
    void Restaurar(std::vector<T> items, std::int32_t capacidad, std::int32_t version) {
        if (capacidad < 0 || items.size() > static_cast<std::size_t>(capacidad)) {
            throw std::invalid_argument("list capacity " + std::to_string(capacidad) + " below its size " +
                                        std::to_string(items.size()));
        }
        items_ = std::move(items);
        capacidad_ = capacidad;
        version_ = version;
    }

    [[nodiscard]] std::int32_t Count() const { return static_cast<std::int32_t>(items_.size()); }
    [[nodiscard]] std::int32_t Capacidad() const { return capacidad_; }
    [[nodiscard]] std::int32_t Version() const { return version_; }

    T& operator[](std::int32_t i) { return items_.at(Checked(i)); }
    const T& operator[](std::int32_t i) const { return items_.at(Checked(i)); }

    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }
    [[nodiscard]] const std::vector<T>& Items() const { return items_; }

    bool operator==(const ListaNet&) const = default;

private:
    static std::size_t Checked(std::int32_t i) {
        if (i < 0) {
            throw std::out_of_range("list index " + std::to_string(i));
        }
        return static_cast<std::size_t>(i);
    }
    std::vector<T> items_;
    std::int32_t capacidad_ = 0;
    std::int32_t version_ = 0;
};
