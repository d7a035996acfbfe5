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

void checkCoverage(std::string_view record, int width, const std::vector<FieldShape>& fields) {
    int next = 1;
    for (const auto& f : fields) {
        if (f.last < f.first) refuse(record, f, "ends before it starts");
        if (f.first < next) refuse(record, f, "overlaps position " + std::to_string(f.first));
        if (f.first > next) refuse(record, f, "leaves positions " + std::to_string(next) + "-" +
                                                  std::to_string(f.first - 1) + " uncovered");
        if (f.kind == FieldKind::Constant && platform::utf8::length(f.constant) != static_cast<std::size_t>(f.width()))
            refuse(record, f, "holds a constant of " + std::to_string(platform::utf8::length(f.constant)) +
                                  " characters");
        if (f.cut && *f.cut > static_cast<std::size_t>(f.width()))
            refuse(record, f, "is cut to " + std::to_string(*f.cut) + " characters, more than its width");
        next = f.last + 1;
    }
    if (next != width + 1) {
        if (fields.empty()) throw std::logic_error("record " + std::string(record) + " has no fields");
        refuse(record, fields.back(), next > width + 1 ? "runs past position " + std::to_string(width)
                                                       : "is the last field, positions " + std::to_string(next) +
                                                             "-" + std::to_string(width) + " are uncovered");
    }
}

std::string renderField(const FieldShape& shape, std::string_view value) {
    const auto width = static_cast<std::size_t>(shape.width());
    switch (shape.kind) {
        case FieldKind::Constant: return shape.constant;
        case FieldKind::Filler: return std::string(width, ' ');
        case FieldKind::Verbatim: return std::string(value);
        case FieldKind::Numeric:
        case FieldKind::Text: break;
    }
    std::string kept = shape.cut ? platform::utf8::substr(value, 0, *shape.cut) : std::string(value);
    return shape.kind == FieldKind::Numeric ? platform::utf8::padLeft(kept, width, U'0')
                                            : platform::utf8::padRight(kept, width, U' ');
}

}  // namespace remittance
