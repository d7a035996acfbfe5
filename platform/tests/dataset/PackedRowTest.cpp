// A packed row gives back every value it was given, of the same kind, at
// every width of row; copies share one block that never changes.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "platform/db/PackedRow.h"

using namespace platform;
using platform::db::PackedRow;
using platform::db::PackedRowWriter;

namespace {

// Equal values of the same kind, the sign of a zero included.
void expectSame(const Value& got, const Value& want, const std::string& what) {
    // The storage index is compared on its own, so the kind has to match whatever the equality of
    // Value makes of two different kinds.
    EXPECT_EQ(got.storage().index(), want.storage().index()) << what;
    EXPECT_EQ(got, want) << what;
    // 0.0 == -0.0 holds for doubles, so the equality above cannot tell the two apart; only the
    // sign bit can.
    if (want.isDouble()) {
        EXPECT_EQ(std::signbit(got.asDouble()), std::signbit(want.asDouble())) << what;
    }
}

// The doubles 2147483647 and -2147483648 are the ends of the signed 32-bit range and the two after
// them lie one step outside it, while 1e300 is whole but fits no integer. Null, the empty text and
// the empty bytes are separate entries because each must come back as itself. The bytes are built
// with an explicit length, as a plain literal would end at its leading zero.
std::vector<Value> everyKind() {
    return {
        Value(),
        Value(true),
        Value(false),
        Value(std::int64_t{0}),
        Value(std::numeric_limits<std::int64_t>::min()),
        Value(std::numeric_limits<std::int64_t>::max()),
        Value(0.0),
        Value(-0.0),
        Value(1.0),
        Value(-1.0),
        Value(0.5),
        Value(2147483647.0),
        Value(-2147483648.0),
        Value(2147483648.0),
        Value(-2147483649.0),
        Value(1e300),
        Value(123456.78),
        Value(std::string()),
        Value("ação, Ñandú e € de 3 bytes"),
        Value(DateTime::fromDateTime(2026, 12, 17, 8, 30, 15)),
        Value(DateTime(0.0)),
        Value(Bytes{std::string("\0\x01\xff", 3)}),
        Value(Bytes{}),
    };
}

}  // namespace

TEST(PackedRow, EveryKindOfValueComesBackAsGivenAtEveryWidthOfRow) {
    // The values alone, then after a text that carries the rest past the
    // offsets a short row uses, at the edge of it and well beyond.
    for (std::size_t filler : {std::size_t{0}, std::size_t{8000}, std::size_t{8100}, std::size_t{8190},
                               std::size_t{8191}, std::size_t{8192}, std::size_t{70000}}) {
        std::vector<Value> values;
        // With a filler, each of the 23 values moves up one index, so the checks below compare
        // with values and not with everyKind() directly.
        if (filler) values.push_back(Value(std::string(filler, 'x')));
        for (const Value& v : everyKind()) values.push_back(v);
        const PackedRow row(values);
        ASSERT_EQ(row.size(), values.size());
        for (std::size_t i = 0; i < values.size(); ++i) {
            const std::string what = "value " + std::to_string(i) + " after " + std::to_string(filler);
            expectSame(row.at(i), values[i], what);
            EXPECT_EQ(row.kind(i), values[i].storage().index()) << what;
            // bytesAt gives the raw content of texts and bytes and an empty view for other kinds,
            // so an empty view alone does not show that a value is null; kind does.
            const std::string_view bytes = row.bytesAt(i);
            if (values[i].isText())
                EXPECT_EQ(bytes, values[i].text()) << what;
            else if (values[i].isBytes())
                EXPECT_EQ(bytes, values[i].bytes().data) << what;
            else
                EXPECT_TRUE(bytes.empty()) << what;
        }
        // Past the end: Null.
        EXPECT_EQ(row.kind(values.size()), 0u);
        EXPECT_TRUE(row.at(values.size()).isNull());
        // The target starts with a stale value, so unpackInto has to replace the content: without
        // a filler 23 values must come out, not 24.
        std::vector<Value> unpacked = {Value("left over")};
        row.unpackInto(unpacked);
        ASSERT_EQ(unpacked.size(), values.size());
        for (std::size_t i = 0; i < values.size(); ++i) expectSame(unpacked[i], values[i], "unpacked");
    }
    // A default row and one built from no values both count zero values.
    EXPECT_EQ(PackedRow().size(), 0u);
    EXPECT_EQ(PackedRow(std::vector<Value>{}).size(), 0u);
}

// begin is given the number of values that follow, four for the first row and three for the
// second. The first row is long and the second short, so a length, offset or byte left over from
// the first would show in the second.
TEST(PackedRow, AWriterKeptAcrossRowsStartsEachRowAfresh) {
    PackedRowWriter writer;
    writer.begin(4);
    writer.text(std::string(9000, 'a'));
    writer.number(-0.0);
    writer.date(46000.25);
    writer.null();
    const PackedRow wide = writer.finish();
    writer.begin(3);
    writer.number(42.0);
    writer.text("é");
    writer.bytes(std::string("\0", 1));
    const PackedRow narrow = writer.finish();

    // Both rows are read only after the second is finished, so a first row that still leaned on
    // the writer's buffer would show the wrong content here.
    ASSERT_EQ(wide.size(), 4u);
    EXPECT_EQ(wide.bytesAt(0).size(), 9000u);
    expectSame(wide.at(1), Value(-0.0), "negative zero");
    expectSame(wide.at(2), Value(DateTime(46000.25)), "date");
    EXPECT_TRUE(wide.at(3).isNull());
    ASSERT_EQ(narrow.size(), 3u);
    expectSame(narrow.at(0), Value(42.0), "whole number");
    expectSame(narrow.at(1), Value("é"), "text");
    expectSame(narrow.at(2), Value(Bytes{std::string("\0", 1)}), "bytes");
}

TEST(PackedRow, ACopySharesTheRowAndOutlivesTheOriginal) {
    // The original lives on the heap so that the test can destroy it while its copies are still in
    // use.
    auto original = std::make_unique<PackedRow>(std::vector<Value>{Value(1.0), Value("um")});
    PackedRow copy = *original;
    EXPECT_TRUE(copy.sharesWith(*original));
    PackedRow assigned;
    assigned = copy;
    EXPECT_TRUE(assigned.sharesWith(*original));
    original.reset();
    // Replacing one copy leaves the others as they were.
    copy = PackedRow(std::vector<Value>{Value(2.0), Value("dois")});
    EXPECT_FALSE(copy.sharesWith(assigned));
    expectSame(assigned.at(1), Value("um"), "shared");
    expectSame(copy.at(1), Value("dois"), "replaced");
    PackedRow moved = std::move(assigned);
    expectSame(moved.at(0), Value(1.0), "moved");
    // The row moved from takes a new value here, so it must still be assignable after the move.
    assigned = moved;
    // The reference names the target itself, so source and target are one row and the assignment
    // must leave its value in place.
    const PackedRow& itself = assigned;
    assigned = itself;
    expectSame(assigned.at(0), Value(1.0), "assigned to itself");
}

TEST(PackedRow, ARowFitsWhereEveryValueIsOfAKindItsColumnAccepts) {
    const PackedRow row(std::vector<Value>{Value(), Value(3.0), Value(0.25), Value("t")});
    // Each mask has one bit per kind, at the position of the kind's storage index: null is bit 0,
    // a double bit 3, a text bit 4.
    constexpr std::uint8_t kNull = 1, kDouble = 1 << 3, kText = 1 << 4;
    struct Case {
        std::vector<std::uint8_t> accepted;
        bool fits;
    } cases[] = {
        {{kNull, kNull | kDouble, kNull | kDouble, kNull | kText}, true},
        // A whole number counts as a double, not as an integer.
        {{kNull, kNull | (1 << 2), kNull | kDouble, kNull | kText}, false},
        {{kNull, kNull | kDouble, kNull | kDouble, kNull | kDouble}, false},
        {{kText, kDouble, kDouble, kText}, false},
        {{kNull, kDouble, kDouble}, false},
        {{kNull, kDouble, kDouble, kText, kNull}, false},
    };
    // A null needs the null bit like any other kind, so the fourth case fails on its first column.
    // The last two give three and five masks for a row of four values, and a differing count does
    // not fit either.
    for (const Case& c : cases) EXPECT_EQ(row.fits(c.accepted), c.fits) << c.accepted.size();
}
