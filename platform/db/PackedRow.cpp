#include "platform/db/PackedRow.h"

#include <atomic>
#include <cmath>
#include <cstring>
#include <new>
#include <stdexcept>

namespace platform::db {

// Layout: a header (owners, value count, width of an entry: 2 or 4 bytes),
// count + 1 entries, then the values' bytes. An entry is the value's offset
// into those bytes shifted by three, and its tag in the low bits; the last
// entry only ends the last value. A value's bytes: none for Null, 1 for a
// Boolean, 8 for an integer, a number or a date, 4 for a whole number that
// fits them, the bytes of a text or of raw bytes.
struct PackedRow::Block {
    std::atomic<std::uint32_t> owners;
    std::uint32_t count;
    std::uint32_t width;
};

namespace {

// The tags: Value's storage numbers, and one more for a whole number
// kept in four bytes.
constexpr unsigned kWholeNumber = 7;
constexpr unsigned kDoubleKind = 3;
constexpr std::size_t kNarrowLimit = std::size_t{1} << 13;  // values' bytes an entry of 2 bytes reaches
constexpr std::size_t kWideLimit = std::size_t{1} << 29;

template <typename T>
T get(const unsigned char* at) {
    T v;
    std::memcpy(&v, at, sizeof v);
    return v;
}

constexpr std::size_t kHeader = 12;

const unsigned char* entriesOf(const void* block) { return static_cast<const unsigned char*>(block) + kHeader; }

}  // namespace

PackedRow::PackedRow(const std::vector<Value>& values) {
    thread_local PackedRowWriter writer;
    writer.begin(values.size());
    for (const Value& v : values) writer.value(v);
    *this = writer.finish();
}

PackedRow::PackedRow(const PackedRow& other) noexcept : block_(other.block_) {
    if (block_) block_->owners.fetch_add(1, std::memory_order_relaxed);
}

PackedRow& PackedRow::operator=(const PackedRow& other) noexcept {
    // Taken before this one lets go: the same row assigned to itself stays.
    Block* block = other.block_;
    if (block) block->owners.fetch_add(1, std::memory_order_relaxed);
    this->~PackedRow();
    block_ = block;
    return *this;
}

PackedRow& PackedRow::operator=(PackedRow&& other) noexcept {
    if (this != &other) {
        this->~PackedRow();
        block_ = other.block_;
        other.block_ = nullptr;
    }
    return *this;
}

PackedRow::~PackedRow() {
    if (block_ && block_->owners.fetch_sub(1, std::memory_order_acq_rel) == 1) {
        block_->~Block();
        ::operator delete(block_);
    }
    block_ = nullptr;
}

std::size_t PackedRow::size() const { return block_ ? block_->count : 0; }

std::uint32_t PackedRow::entry(std::size_t i) const {
    const unsigned char* entries = entriesOf(block_);
    return block_->width == 2 ? get<std::uint16_t>(entries + i * 2) : get<std::uint32_t>(entries + i * 4);
}

const unsigned char* PackedRow::payload() const {
    return entriesOf(block_) + (static_cast<std::size_t>(block_->count) + 1) * block_->width;
}

std::size_t PackedRow::kind(std::size_t i) const {
    if (i >= size()) return 0;
    const unsigned tag = entry(i) & 7;
    return tag == kWholeNumber ? kDoubleKind : tag;
}

Value PackedRow::at(std::size_t i) const {
    if (i >= size()) return Value();
    const std::uint32_t e = entry(i);
    const unsigned char* p = payload() + (e >> 3);
    switch (e & 7) {
        case 1: return Value(*p != 0);
        case 2: return Value(get<std::int64_t>(p));
        case 3: return Value(get<double>(p));
        case 4: return Value(std::string(bytesAt(i)));
        case 5: return Value(DateTime(get<double>(p)));
        case 6: return Value(Bytes{std::string(bytesAt(i))});
        case kWholeNumber: return Value(static_cast<double>(get<std::int32_t>(p)));
        default: return Value();
    }
}

std::string_view PackedRow::bytesAt(std::size_t i) const {
    if (i >= size()) return {};
    const std::uint32_t e = entry(i);
    if ((e & 7) != 4 && (e & 7) != 6) return {};
    const std::size_t from = e >> 3;
    return {reinterpret_cast<const char*>(payload()) + from, (entry(i + 1) >> 3) - from};
}

std::vector<Value> PackedRow::unpack() const {
    std::vector<Value> out;
    unpackInto(out);
    return out;
}

void PackedRow::unpackInto(std::vector<Value>& out) const {
    const std::size_t n = size();
    out.resize(n);
    for (std::size_t i = 0; i < n; ++i) out[i] = at(i);
}

bool PackedRow::fits(std::span<const std::uint8_t> accepted) const {
    const std::size_t n = size();
    if (n != accepted.size()) return false;
    const unsigned char* entries = n ? entriesOf(block_) : nullptr;
    const bool narrow = n && block_->width == 2;
    for (std::size_t i = 0; i < n; ++i) {
        unsigned tag = narrow ? get<std::uint16_t>(entries + i * 2) & 7 : get<std::uint32_t>(entries + i * 4) & 7;
        if (tag == kWholeNumber) tag = kDoubleKind;
        if (!((accepted[i] >> tag) & 1)) return false;
    }
    return true;
}

std::size_t PackedRow::footprint() const {
    if (!block_) return 0;
    const std::size_t n = block_->count;
    const std::size_t bytes = kHeader + (n + 1) * block_->width + (entry(n) >> 3);
    // The allocator rounds to 16 bytes and keeps a word of its own.
    return (bytes + 15) / 16 * 16 + 8;
}

// ---- writing ----

void PackedRowWriter::begin(std::size_t count) {
    entries_.clear();
    entries_.reserve(count);
    payload_.clear();
}

void PackedRowWriter::mark(unsigned tag) {
    entries_.push_back(static_cast<std::uint32_t>(payload_.size() << 3) | tag);
}

template <typename T>
void PackedRowWriter::raw(T v) {
    char bytes[sizeof(T)];
    std::memcpy(bytes, &v, sizeof v);
    payload_.append(bytes, sizeof v);
}

void PackedRowWriter::boolean(bool b) {
    mark(1);
    payload_.push_back(b ? 1 : 0);
}

void PackedRowWriter::integer(std::int64_t i) {
    mark(2);
    raw(i);
}

void PackedRowWriter::number(double d) {
    // -0 keeps its sign, and NaN fails the range test before any conversion.
    if (d >= -2147483648.0 && d <= 2147483647.0 && !std::signbit(d)) {
        const auto whole = static_cast<std::int32_t>(d);
        if (static_cast<double>(whole) == d) {
            mark(kWholeNumber);
            raw(whole);
            return;
        }
    }
    mark(3);
    raw(d);
}

void PackedRowWriter::date(double days) {
    mark(5);
    raw(days);
}

void PackedRowWriter::text(std::string_view s) {
    mark(4);
    payload_.append(s);
}

void PackedRowWriter::bytes(std::string_view s) {
    mark(6);
    payload_.append(s);
}

void PackedRowWriter::value(const Value& v) {
    switch (v.storage().index()) {
        case 0: null(); break;
        case 1: boolean(v.asBool()); break;
        case 2: integer(std::get<std::int64_t>(v.storage())); break;
        case 3: number(std::get<double>(v.storage())); break;
        case 4: text(v.text()); break;
        case 5: date(std::get<DateTime>(v.storage()).days()); break;
        case 6: bytes(v.bytes().data); break;
    }
}

PackedRow PackedRowWriter::finish() {
    const std::size_t n = entries_.size();
    const std::size_t payload = payload_.size();
    if (payload >= kWideLimit) throw std::length_error("row too large");
    const std::uint32_t width = payload < kNarrowLimit ? 2 : 4;
    static_assert(sizeof(PackedRow::Block) == kHeader);
    void* memory = ::operator new(kHeader + (n + 1) * width + payload);
    PackedRow row;
    row.block_ = new (memory) PackedRow::Block{{1}, static_cast<std::uint32_t>(n), width};
    auto* entries = static_cast<unsigned char*>(memory) + kHeader;
    const auto end = static_cast<std::uint32_t>(payload << 3);
    if (width == 2) {
        for (std::size_t i = 0; i < n; ++i) {
            const auto e = static_cast<std::uint16_t>(entries_[i]);
            std::memcpy(entries + i * 2, &e, 2);
        }
        const auto e = static_cast<std::uint16_t>(end);
        std::memcpy(entries + n * 2, &e, 2);
    } else {
        std::memcpy(entries, entries_.data(), n * 4);
        std::memcpy(entries + n * 4, &end, 4);
    }
    if (payload) std::memcpy(entries + (n + 1) * width, payload_.data(), payload);
    return row;
}

}  // namespace platform::db
