#pragma once
// A row's values side by side in one block: the bytes of each value, found
// through a table of offsets that also tells each value's kind. A row costs
// one allocation whatever its width, a text is kept once, and reading one
// value touches no other.
//
// A row never changes once made, so copies share its block: the rows a
// reading kept for the next opening of the same statement and the rows a
// dataset shows are the same bytes, and a dataset that edits a row makes a
// new one.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Value.h"

namespace platform::db {

class PackedRow {
public:
    PackedRow() = default;
    explicit PackedRow(const std::vector<platform::Value>& values);
    PackedRow(const PackedRow& other) noexcept;
    PackedRow& operator=(const PackedRow& other) noexcept;
    PackedRow(PackedRow&& other) noexcept : block_(other.block_) { other.block_ = nullptr; }
    PackedRow& operator=(PackedRow&& other) noexcept;
    ~PackedRow();

    std::size_t size() const;
    // The kind of value at I, as Value's storage numbers it (0 for Null,
    // also past the end).
    std::size_t kind(std::size_t i) const;
    platform::Value at(std::size_t i) const;
    // The bytes of a text or of raw bytes at I; empty for other kinds.
    std::string_view bytesAt(std::size_t i) const;
    std::vector<platform::Value> unpack() const;
    void unpackInto(std::vector<platform::Value>& out) const;
    // Whether every value's kind is one its column accepts: bit K of
    // Accepted[I] stands for kind K at I. A row of another width fits not.
    bool fits(std::span<const std::uint8_t> accepted) const;
    // The memory the row's block takes, the allocator's share included.
    std::size_t footprint() const;
    // Whether both are the same block (a copy shares it).
    bool sharesWith(const PackedRow& other) const { return block_ && block_ == other.block_; }

private:
    friend class PackedRowWriter;
    struct Block;
    std::uint32_t entry(std::size_t i) const;
    const unsigned char* payload() const;
    Block* block_ = nullptr;
};

// Packs rows value by value: begin, one call per value in order, finish.
// Kept across rows, it allocates nothing but each row's block once warm.
class PackedRowWriter {
public:
    void begin(std::size_t count);
    void null() { mark(0); }
    void boolean(bool b);
    void integer(std::int64_t i);
    // Whole numbers (keys, counts, most amounts in cents) take four bytes.
    void number(double d);
    void date(double days);
    void text(std::string_view s);
    void bytes(std::string_view s);
    void value(const platform::Value& v);
    PackedRow finish();

private:
    void mark(unsigned tag);
    template <typename T>
    void raw(T v);
    std::vector<std::uint32_t> entries_;
    std::string payload_;
};

}  // namespace platform::db
