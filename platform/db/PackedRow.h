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
#include <atomic>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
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

    std::size_t size() const { return block_ ? block_->count : 0; }
    // The kind of value at I, as Value::Kind numbers it (Null also past the
    // end).
    std::size_t kind(std::size_t i) const {
        if (i >= size()) return platform::Value::kNull;
        const unsigned tag = entry(i) & 7;
        return tag == kWholeNumber ? std::size_t{platform::Value::kDouble} : std::size_t{tag};
    }
    platform::Value at(std::size_t i) const;
    // The number at I when it is one as Value::asDouble reads it without
    // converting: Null as 0, an integer, a number, a date's days. False for
    // a text, raw bytes or a Boolean.
    bool numberAt(std::size_t i, double& d) const;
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
    // Followed by the entries and the values' bytes (see PackedRow.cpp).
    struct Block {
        std::atomic<std::uint32_t> owners;
        std::uint32_t count;
        std::uint32_t width;
    };
    // The tags: Value's kinds, and one more for a whole number kept in four
    // bytes.
    static constexpr unsigned kWholeNumber = 7;
    const unsigned char* entries() const { return reinterpret_cast<const unsigned char*>(block_ + 1); }
    std::uint32_t entry(std::size_t i) const {
        if (block_->width == 2) {
            std::uint16_t e;
            std::memcpy(&e, entries() + i * 2, 2);
            return e;
        }
        std::uint32_t e;
        std::memcpy(&e, entries() + i * 4, 4);
        return e;
    }
    const unsigned char* payload() const {
        return entries() + (static_cast<std::size_t>(block_->count) + 1) * block_->width;
    }
    Block* block_ = nullptr;
};

// Packs rows value by value: begin, one call per value in order, finish.
// Kept across rows, it allocates nothing but each row's block once warm.
class PackedRowWriter {
public:
    void begin(std::size_t count);
    void null() { mark(platform::Value::kNull, 0); }
    void boolean(bool b) {
        mark(platform::Value::kBool, 1);
        payload_[used_++] = b ? 1 : 0;
    }
    void integer(std::int64_t i) { raw(platform::Value::kInt, i); }
    // Whole numbers (keys, counts, most amounts in cents) take four bytes.
    void number(double d) {
        // -0 keeps its sign, and NaN fails the range test before any conversion.
        if (d >= -2147483648.0 && d <= 2147483647.0 && !std::signbit(d)) {
            const auto whole = static_cast<std::int32_t>(d);
            if (static_cast<double>(whole) == d) return raw(PackedRow::kWholeNumber, whole);
        }
        raw(platform::Value::kDouble, d);
    }
    void date(double days) { raw(platform::Value::kDate, days); }
    void text(std::string_view s) { copy(platform::Value::kText, s); }
    void bytes(std::string_view s) { copy(platform::Value::kBytes, s); }
    void value(const platform::Value& v);
    PackedRow finish();

private:
    // A value of tag Tag and Bytes bytes begins: room is made for them.
    void mark(unsigned tag, std::size_t bytes) {
        if (next_ == entries_.size() || used_ + bytes > payload_.size()) [[unlikely]]
            makeRoom(bytes);
        entries_[next_++] = static_cast<std::uint32_t>(used_ << 3) | tag;
    }
    void makeRoom(std::size_t bytes);
    template <typename T>
    void raw(unsigned tag, T v) {
        mark(tag, sizeof v);
        std::memcpy(payload_.data() + used_, &v, sizeof v);
        used_ += sizeof v;
    }
    void copy(unsigned tag, std::string_view s) {
        mark(tag, s.size());
        if (!s.empty()) std::memcpy(payload_.data() + used_, s.data(), s.size());
        used_ += s.size();
    }
    std::vector<std::uint32_t> entries_;
    std::size_t next_ = 0;
    std::vector<unsigned char> payload_;
    std::size_t used_ = 0;
};

}  // namespace platform::db
