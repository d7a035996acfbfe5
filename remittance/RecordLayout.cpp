/*
 * Checks that a record's field table covers its columns exactly, and turns each value into its
 * field's text. The RecordLayout constructor calls checkCoverage, so a faulty table throws before
 * a record can be rendered from it. Rendering then takes the shape as already checked and does not
 * test it again.
 */
#include "remittance/RecordLayout.h"

#include <stdexcept>

#include "platform/base/Utf8.h"

namespace remittance {

namespace {

[[noreturn]] void refuse(std::string_view record, const FieldShape& f, const std::string& why) {
    throw std::logic_error("record " + std::string(record) + ": field " + f.name + " (" + std::to_string(f.first) +
                           "-" + std::to_string(f.last) + ") " + why);
}

}  // namespace

// next is the first column not yet covered: fields 1-1, 2-2 and 3-9 move it to 2, 3 and 10.
void checkCoverage(std::string_view record, int width, const std::vector<FieldShape>& fields) {
    int next = 1;
    for (const auto& f : fields) {
        // Tested first, so that width() is at least 1 when the checks below convert it to an
        // unsigned size.
        if (f.last < f.first) refuse(record, f, "ends before it starts");
        if (f.first < next) refuse(record, f, "overlaps position " + std::to_string(f.first));
        if (f.first > next)
            refuse(record, f,
                   "leaves positions " + std::to_string(next) + "-" + std::to_string(f.first - 1) + " uncovered");
        if (f.kind == FieldKind::Constant && platform::utf8::length(f.constant) != static_cast<std::size_t>(f.width()))
            refuse(record, f,
                   "holds a constant of " + std::to_string(platform::utf8::length(f.constant)) + " characters");
        if (f.cut && *f.cut > static_cast<std::size_t>(f.width()))
            refuse(record, f, "is cut to " + std::to_string(*f.cut) + " characters, more than its width");
        next = f.last + 1;
    }
    // A 320-column record ending in a field 315-320 leaves next at 321. The empty table gets its
    // own message because fields.back() needs at least one element.
    if (next != width + 1) {
        if (fields.empty()) throw std::logic_error("record " + std::string(record) + " has no fields");
        refuse(record, fields.back(),
               next > width + 1 ? "runs past position " + std::to_string(width)
                                : "is the last field, positions " + std::to_string(next) + "-" + std::to_string(width) +
                                      " are uncovered");
    }
}

std::string renderField(const FieldShape& shape, std::string_view value) {
    std::string out;
    appendField(shape, value, out);
    return out;
}

void appendField(const FieldShape& shape, std::string_view value, std::string& out) {
    const auto width = static_cast<std::size_t>(shape.width());
    switch (shape.kind) {
    case FieldKind::Constant: out += shape.constant; return;
    case FieldKind::Filler: out.append(width, ' '); return;
    case FieldKind::AsIs: out += value; return;
    case FieldKind::Numeric:
    case FieldKind::Text: break;
    }
    // Widths and cuts count characters: the characters kept, and the bytes
    // they take. In ASCII, most values, they are the same.
    const std::size_t keep = shape.cut ? *shape.cut : std::string_view::npos;
    const auto* data = reinterpret_cast<const unsigned char*>(value.data());
    unsigned char high = 0;
    // Combining all bytes shows in one pass whether any is outside ASCII; if none is, characters
    // equal bytes and no decoding is needed.
    for (std::size_t i = 0; i < value.size(); ++i) high |= data[i];
    std::size_t chars = 0, bytes = 0;
    if (high < 0x80) {
        chars = bytes = value.size() < keep ? value.size() : keep;
    } else {
        // Advances by whole characters, so a cut never splits one: "São" is 3 characters in 4
        // bytes and gets 2 spaces in a text field of width 5.
        while (bytes < value.size() && chars < keep) {
            bytes += static_cast<unsigned char>(value[bytes]) < 0x80 ? 1 : platform::utf8::sequenceAt(value, bytes);
            ++chars;
        }
    }
    // A value wider than its field gets no fill; without the test the unsigned subtraction would
    // wrap to a huge count.
    const std::size_t fill = chars < width ? width - chars : 0;
    if (shape.kind == FieldKind::Numeric) out.append(fill, '0');
    out.append(value.data(), bytes);
    if (shape.kind == FieldKind::Text) out.append(fill, ' ');
}

}  // namespace remittance
