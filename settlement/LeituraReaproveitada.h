#pragma once
// A query that keeps what its last opening read, so that another query about
// to run the very same text with the very same values on the same database
// takes those rows instead of sending the statement again. The settlement
// screen reads its open titles with the list's own statement to write their
// currency rows and then opens the list with it: the second reading, moments
// after the first, with nothing it reads written in between by the screen,
// would give the same rows.
#include <memory>
#include <string>
#include <vector>

#include "platform/db/TQuery.h"

namespace settlement {

class TQueryReaproveitavel : public platform::db::TQuery {
public:
    ~TQueryReaproveitavel() override;

    // Keeps the rows of every opening while the query stays open.
    void SetGuardaLeitura(bool guarda) { guarda_ = guarda; }
    // The next opening takes the rows Fonte read at its last opening when
    // Fonte is still open on them, on the same database, and read them with
    // the text and values this query opens with; otherwise the statement runs.
    // Only that one opening is concerned.
    void ReaproveitaNaProximaAbertura(const TQueryReaproveitavel& Fonte) { fonte_ = &Fonte; }
    // Whether the last opening took another query's rows.
    bool Reaproveitou() const { return reaproveitou_; }

protected:
    platform::db::ResultSet readPackedRows(const platform::db::IConnection::PackedRowSink& sink) override;
    void afterCloseCursor() override;

private:
    struct Leitura {
        std::string texto;
        platform::db::Binds valores;
        const platform::db::TDatabase* base = nullptr;
        std::vector<platform::db::Column> colunas;
        std::vector<platform::db::PackedRow> linhas;
    };
    // The reading Fonte offers for this query's text and values, if any.
    std::shared_ptr<const Leitura> leituraDaFonte();
    void desregistra();

    bool guarda_ = false;
    std::shared_ptr<const Leitura> leitura_;
    const TQueryReaproveitavel* fonte_ = nullptr;
    // The database an opening from another query's rows belongs to, so that
    // closing the database closes this query as it closes one that ran.
    platform::db::TDatabase* registrada_ = nullptr;
    bool reaproveitou_ = false;
};

}  // namespace settlement
