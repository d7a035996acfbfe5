#pragma once
// In-memory rows for record tests: a dataset of one or more rows whose
// columns and values the test states, and the expected line of a record
// assembled from its position table.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "cnab240/Cnab240Record.h"
#include "platform/base/Utf8.h"
#include "platform/db/TDataSet.h"

namespace cnab240::testing {

using Coluna = std::pair<std::string, platform::Value>;

class Linhas : public platform::db::TDataSet {
public:
    explicit Linhas(std::vector<Coluna> colunas) {
        rows_.push_back(std::move(colunas));
        Open();
    }
    // Replaces or adds a column of the (first) row and reopens.
    void Set(const std::string& nome, platform::Value v) {
        Close();
        for (auto& row : rows_) {
            bool found = false;
            for (auto& c : row)
                if (c.first == nome) {
                    c.second = v;
                    found = true;
                }
            if (!found) row.emplace_back(nome, v);
        }
        Open();
    }

protected:
    platform::db::ResultSet readRows() override {
        platform::db::ResultSet rs;
        for (const auto& c : rows_.front()) {
            platform::DataType t = platform::DataType::String;
            if (c.second.isNumber()) t = platform::DataType::Float;
            if (c.second.isDate()) t = platform::DataType::DateTime;
            rs.columns.push_back({c.first, t, 0});
        }
        for (const auto& row : rows_) {
            std::vector<platform::Value> values;
            for (const auto& c : row) values.push_back(c.second);
            rs.rows.push_back(std::move(values));
        }
        return rs;
    }
    platform::db::IConnection& updateConnection() override { throw std::logic_error("read only"); }

private:
    std::vector<std::vector<Coluna>> rows_;
};

// The context the record tests render from: the fixture's rows, the frame's
// counters and the item's values, on the clock they share (09/03/2025
// 14:05:09), for the bank code given.
inline Contexto ContextoDeTeste(const platform::db::TDataSet& pagamento, const platform::db::TDataSet& parametro,
                                const platform::db::TDataSet& lote, const platform::db::TDataSet& item,
                                const Contadores& frame, const ValoresItemCnab& valores, std::string banco) {
    Contexto c;
    c.Pagamento = &pagamento;
    c.Parametro = &parametro;
    c.Lote = &lote;
    c.Arquivo = &item;
    c.Frame = &frame;
    c.Item = &valores;
    c.Agora = platform::DateTime::fromDateTime(2025, 3, 9, 14, 5, 9);
    c.CodigoBanco = std::move(banco);
    return c;
}

// One stretch of an expected record: positions first..last and their text.
struct Trecho {
    int first;
    int last;
    std::string text;
};

inline std::string brancos(std::size_t n) { return std::string(n, ' '); }
inline std::string texto(const std::string& s, std::size_t n) { return platform::utf8::padRight(s, n); }
inline std::string zeros(std::size_t n) { return std::string(n, '0'); }

// Checks the stretches against the record, each by its positions, after
// checking that they cover 1..240 with texts as wide as their positions.
inline void ConfereRegistro(const std::string& registro, const std::vector<Trecho>& esperado) {
    int next = 1;
    for (const auto& t : esperado) {
        ASSERT_EQ(t.first, next) << "expected table: gap or overlap at " << t.first;
        ASSERT_EQ(platform::utf8::length(t.text), static_cast<std::size_t>(t.last - t.first + 1))
            << "expected table: width of " << t.first << "-" << t.last;
        next = t.last + 1;
    }
    ASSERT_EQ(next, 241) << "expected table does not end at 240";
    ASSERT_EQ(platform::utf8::length(registro), 240u) << registro;
    for (const auto& t : esperado)
        EXPECT_EQ(platform::utf8::substr(registro, static_cast<std::size_t>(t.first - 1),
                                         static_cast<std::size_t>(t.last - t.first + 1)),
                  t.text)
            << "positions " << t.first << "-" << t.last;
}

}  // namespace cnab240::testing
