#pragma once
// A column of a dataset read again and again, found at the position it had.
#include <atomic>
#include <string>
#include <utility>

#include "platform/db/TDataSet.h"

namespace remittance {

// A column read for every item: found by name the first time, then at the
// position it had, checked against the name each time (a dataset reopened
// with other columns is searched by name again).
class ColunaLembrada {
public:
    explicit ColunaLembrada(std::string nome) : nome_(std::move(nome)) {}
    ColunaLembrada(const ColunaLembrada& o) : nome_(o.nome_), indice_(o.indice_.load(std::memory_order_relaxed)) {}
    ColunaLembrada& operator=(const ColunaLembrada&) = delete;

    const std::string& nome() const { return nome_; }
    // Raises as FieldByName does when the dataset has no such column.
    const platform::db::TField* em(const platform::db::TDataSet& d) const {
        const int i = indice_.load(std::memory_order_relaxed);
        const auto& campos = d.Fields();
        if (i >= 0 && i < campos.Count()) {
            const platform::db::TField* f = campos[i];
            if (f->FieldName() == nome_) return f;
        }
        const platform::db::TField* f = d.FieldByName(nome_);
        indice_.store(f->Index(), std::memory_order_relaxed);
        return f;
    }

private:
    std::string nome_;
    mutable std::atomic<int> indice_{-1};
};

}  // namespace remittance
