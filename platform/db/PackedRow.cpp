#include "platform/db/PackedRow.h"

#include <algorithm>
#include <new>
#include <stdexcept>

namespace platform::db {

// Layout: the block's header (owners, value count, width of an entry: 2 or
// 4 bytes), count + 1 entries, then the values' bytes. An entry is the
// value's offset into those bytes shifted by three, and its tag in the low
// bits; the last entry only ends the last value. A value's bytes: none for
// Null, 1 for a Boolean, 8 for an integer, a number or a date, 4 for a whole
// number that fits them, the bytes of a text or of raw bytes.

namespace {

constexpr std::size_t kNarrowLimit = std::size_t{1} << 13;  // values' bytes an entry of 2 bytes reaches
constexpr std::size_t kWideLimit = std::size_t{1} << 29;

template <typename T>
T get(const unsigned char* at) {
    T v;
    std::memcpy(&v, at, sizeof v);
    return v;
}

}  // namespace

PackedRow::PackedRow(const std::vector<Value>& values) {
    // A writer of its own: a thread's copy with buffers would leave a
    // clean-up for the thread's end, which keeps the shared library from
    // unloading. Rows built here are edits and other engines' rows.
    PackedRowWriter writer;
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

Value PackedRow::at(std::size_t i) const {
    if (i >= size()) return Value();
    const std::uint32_t e = entry(i);
    const unsigned char* p = payload() + (e >> 3);
    switch (e & 7) {
    case Value::kBool: return Value(*p != 0);
    case Value::kInt: return Value(get<std::int64_t>(p));
    case Value::kDouble: return Value(get<double>(p));
    case Value::kText: return Value(std::string(reinterpret_cast<const char*>(p), (entry(i + 1) >> 3) - (e >> 3)));
    case Value::kDate: return Value(DateTime(get<double>(p)));
    case Value::kBytes:
        return Value(Bytes{std::string(reinterpret_cast<const char*>(p), (entry(i + 1) >> 3) - (e >> 3))});
    case kWholeNumber: return Value(static_cast<double>(get<std::int32_t>(p)));
    default: return Value();
    }
}

bool PackedRow::numberAt(std::size_t i, double& d) const {
    if (i >= size()) {
        d = 0;
        return true;
    }
    const std::uint32_t e = entry(i);
    const unsigned char* p = payload() + (e >> 3);
    switch (e & 7) {
    case Value::kNull: d = 0; return true;
    case Value::kInt: d = static_cast<double>(get<std::int64_t>(p)); return true;
    case Value::kDouble:
    case Value::kDate: d = get<double>(p); return true;
    case kWholeNumber: d = static_cast<double>(get<std::int32_t>(p)); return true;
    default: return false;
    }
}

std::string_view PackedRow::bytesAt(std::size_t i) const {
    if (i >= size()) return {};
    const std::uint32_t e = entry(i);
    if ((e & 7) != Value::kText && (e & 7) != Value::kBytes) return {};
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
    auto fitsAll = [&](auto entryType) {
        const unsigned char* at = entries();
        for (std::size_t i = 0; i < n; ++i, at += sizeof entryType) {
            std::memcpy(&entryType, at, sizeof entryType);
            // A whole number is accepted where a double is.
            const unsigned mask =
                accepted[i] | ((accepted[i] & (1u << Value::kDouble)) << (kWholeNumber - Value::kDouble));
            if (!((mask >> (entryType & 7)) & 1)) return false;
        }
        return true;
    };
    return block_->width == 2 ? fitsAll(std::uint16_t{}) : fitsAll(std::uint32_t{});
}

std::size_t PackedRow::footprint() const {
    if (!block_) return 0;
    const std::size_t n = block_->count;
    const std::size_t bytes = sizeof(Block) + (n + 1) * block_->width + (entry(n) >> 3);
    // The allocator rounds to 16 bytes and keeps a word of its own.
    return (bytes + 15) / 16 * 16 + 8;
}

// ---- writing ----

void PackedRowWriter::begin(std::size_t count) {
    if (entries_.size() < count) entries_.resize(count);
    next_ = 0;
    used_ = 0;
}

void PackedRowWriter::makeRoom(std::size_t bytes) {
    if (next_ == entries_.size()) entries_.resize(std::max<std::size_t>(16, entries_.size() * 2));
    if (used_ + bytes > payload_.size()) payload_.resize(std::max(payload_.size() * 2, used_ + bytes + 256));
}

void PackedRowWriter::value(const Value& v) {
    switch (v.storage().index()) {
    case Value::kNull: null(); break;
    case Value::kBool: boolean(v.asBool()); break;
    case Value::kInt: integer(std::get<std::int64_t>(v.storage())); break;
    case Value::kDouble: number(std::get<double>(v.storage())); break;
    case Value::kText: text(v.text()); break;
    case Value::kDate: date(std::get<DateTime>(v.storage()).days()); break;
    case Value::kBytes: bytes(v.bytes().data); break;
    }
}

PackedRow PackedRowWriter::finish() {
    const std::size_t n = next_;
    const std::size_t payload = used_;
    if (payload >= kWideLimit) throw std::length_error("row too large");
    const std::uint32_t width = payload < kNarrowLimit ? 2 : 4;
    constexpr std::size_t kHeader = sizeof(PackedRow::Block);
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
    next_ = 0;
    used_ = 0;
    return row;
}

}  // namespace platform::db
