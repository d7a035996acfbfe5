#pragma once
// The record engine of the remittance files. A record is a table, one line per
// field, read like the bank's manual: name, first and last position, kind and
// where the value comes from. The engine knows no bank.
//
// Rendering concatenates the fields in table order. Positions are checked once,
// when the table is built, and serve the tests; they never place a value. So a
// value longer than its field widens the record (the file validation then
// refuses it) unless the table gives the field a cut. Line ends belong to the
// file layer.
#include <cstddef>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace remittance {

enum class FieldKind {
    Numeric,   // value right-aligned, zeros on the left
    Text,      // value left-aligned, spaces on the right
    Constant,  // a literal exactly as wide as the field
    Filler,    // spaces
    AsIs,      // the value exactly as its source gives it: no fill, no cut, so
               // a source may also write nothing (a layout's "fill: none")
};

// What the coverage check and the renderer need of a field, whatever the
// context its value comes from.
struct FieldShape {
    std::string name;
    int first = 0;  // 1-based, inclusive
    int last = 0;
    FieldKind kind = FieldKind::Filler;
    std::string constant;
    std::optional<std::size_t> cut;  // characters kept before filling

    int width() const { return last - first + 1; }
};

// Throws std::logic_error naming the record and the first faulty field when
// the fields do not cover 1..width in order with no gap and no overlap, when a
// constant is not as wide as its field, or when a cut is wider than the field
// (which would make the cut pointless: the fill never cuts).
void checkCoverage(std::string_view record, int width, const std::vector<FieldShape>& fields);

// The field's text: cut when the shape says so, then filled to its width.
// Widths and cuts count characters.
std::string renderField(const FieldShape& shape, std::string_view value);
// The same text, appended to `out`.
void appendField(const FieldShape& shape, std::string_view value, std::string& out);

template <class Ctx>
using FieldSource = std::function<std::string(const Ctx&)>;

// One line of a record table: the shape and, for numeric and text fields, the
// source of the value.
template <class Ctx>
struct Field {
    FieldShape shape;
    FieldSource<Ctx> source;
};

// The kind and source of a field, named for reading a table:
//   {"valor pagamento", 120, 134, F::zeros(cents(valorBruto))},
//   {"nome favorecido", 44, 73, F::spaces(nomeFavorecido, 30)},
//   {"moeda", 102, 104, F::literal("BRL")},
//   {"brancos", 135, 154, F::blank()},
//   {"hora", 87, 92, F::asIs(horaHHMMSS)},
template <class Ctx>
struct Fields {
    struct Content {
        FieldKind kind;
        FieldSource<Ctx> source;
        std::string constant;
        std::optional<std::size_t> cut;
    };
    static Content zeros(FieldSource<Ctx> source, std::optional<std::size_t> cut = std::nullopt) {
        return {FieldKind::Numeric, std::move(source), {}, cut};
    }
    static Content spaces(FieldSource<Ctx> source, std::optional<std::size_t> cut = std::nullopt) {
        return {FieldKind::Text, std::move(source), {}, cut};
    }
    static Content asIs(FieldSource<Ctx> source) { return {FieldKind::AsIs, std::move(source), {}, std::nullopt}; }
    static Content literal(std::string text) { return {FieldKind::Constant, {}, std::move(text), std::nullopt}; }
    static Content blank() { return {FieldKind::Filler, {}, {}, std::nullopt}; }
};

template <class Ctx>
class RecordLayout {
public:
    struct Line {
        std::string name;
        int first;
        int last;
        typename Fields<Ctx>::Content content;
    };

    RecordLayout(std::string name, int width, std::vector<Line> lines) : name_(std::move(name)), width_(width) {
        fields_.reserve(lines.size());
        for (auto& l : lines) {
            FieldShape shape{std::move(l.name), l.first, l.last, l.content.kind, std::move(l.content.constant),
                             l.content.cut};
            fields_.push_back({std::move(shape), std::move(l.content.source)});
        }
        std::vector<FieldShape> shapes;
        shapes.reserve(fields_.size());
        for (const auto& f : fields_) {
            if ((f.shape.kind == FieldKind::Numeric || f.shape.kind == FieldKind::Text ||
                 f.shape.kind == FieldKind::AsIs) &&
                !f.source)
                throw std::logic_error("record " + name_ + ": field " + f.shape.name + " has no source");
            shapes.push_back(f.shape);
        }
        checkCoverage(name_, width_, shapes);
    }

    const std::string& name() const { return name_; }
    int width() const { return width_; }
    const std::vector<Field<Ctx>>& fields() const { return fields_; }

    // The field of that name; std::out_of_range when there is none.
    const FieldShape& field(std::string_view name) const {
        for (const auto& f : fields_)
            if (f.shape.name == name) return f.shape;
        throw std::out_of_range("record " + name_ + " has no field " + std::string(name));
    }

    // Each field's text in table order, handed to `sink` as soon as it is
    // made, so that a file layer can write and check it field by field.
    void render(const Ctx& ctx, const std::function<void(std::string_view)>& sink) const {
        for (const auto& f : fields_) {
            if (f.source)
                sink(renderField(f.shape, f.source(ctx)));
            else
                sink(renderField(f.shape, {}));
        }
    }

    // The fields' texts appended to `out`, in table order.
    void renderInto(const Ctx& ctx, std::string& out) const {
        out.reserve(out.size() + static_cast<std::size_t>(width_));
        for (const auto& f : fields_) {
            if (f.source)
                appendField(f.shape, f.source(ctx), out);
            else
                appendField(f.shape, {}, out);
        }
    }

    std::string render(const Ctx& ctx) const {
        std::string out;
        renderInto(ctx, out);
        return out;
    }

private:
    std::string name_;
    int width_;
    std::vector<Field<Ctx>> fields_;
};

}  // namespace remittance
