/*
 * Lets one query serve its opening from rows another has already read. An opening first looks for
 * a matching reading at the source; failing that it runs the statement, recording the rows as they
 * pass if asked to. Readings are held by shared pointer, so a reading taken over outlives the
 * closing of its source.
 */
#include "settlement/LeituraReaproveitada.h"

#include "platform/db/TDatabase.h"

namespace settlement {

namespace db = platform::db;

namespace {

// Compares by position, so the same binds in another order count as different and the statement
// runs.
bool mesmosValores(const db::Binds& a, const db::Binds& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].name != b[i].name || a[i].type != b[i].type || !(a[i].value == b[i].value)) return false;
    return true;
}

}  // namespace

TQueryReaproveitavel::~TQueryReaproveitavel() { desregistra(); }

// Does nothing unless an opening from another query's rows registered this one, so it can be
// called from both the closing and the destructor.
void TQueryReaproveitavel::desregistra() {
    if (registrada_) registrada_->unregisterDataSet(this);
    registrada_ = nullptr;
}

std::shared_ptr<const TQueryReaproveitavel::Leitura> TQueryReaproveitavel::leituraDaFonte() {
    const TQueryReaproveitavel* fonte = fonte_;
    // Cleared before any test, so a refused source is not tried again at a later opening. Until
    // that opening the source must stay alive, since only its address is held.
    fonte_ = nullptr;
    if (!fonte || fonte == this || !fonte->Active() || !fonte->leitura_) return nullptr;
    const std::shared_ptr<const Leitura>& l = fonte->leitura_;
    if (l->base != Database() || l->texto != SQL().Text() || !mesmosValores(l->valores, Params().ToBinds()))
        return nullptr;
    return l;
}

db::ResultSet TQueryReaproveitavel::readPackedRows(const db::IConnection::PackedRowSink& sink) {
    reaproveitou_ = false;
    leitura_.reset();
    if (std::shared_ptr<const Leitura> l = leituraDaFonte()) {
        // A row never changes once made: each copy shares the source's block.
        for (const db::PackedRow& linha : l->linhas) {
            db::PackedRow copia = linha;
            sink(copia);
        }
        db::TDatabase* base = Database();
        base->registerDataSet(this);
        registrada_ = base;
        reaproveitou_ = true;
        if (guarda_) leitura_ = l;
        db::ResultSet rs;
        rs.columns = l->colunas;
        return rs;
    }
    if (!guarda_) return TQuery::readPackedRows(sink);
    auto nova = std::make_shared<Leitura>();
    nova->texto = SQL().Text();
    nova->valores = Params().ToBinds();
    nova->base = Database();
    db::ResultSet rs = TQuery::readPackedRows([&](db::PackedRow& linha) {
        // Copied before the sink sees it, because the sink receives a reference it may modify.
        nova->linhas.push_back(linha);
        sink(linha);
    });
    // Rows the connection handed over unpacked are the dataset's as well.
    for (const auto& linha : rs.rows) nova->linhas.emplace_back(linha);
    nova->colunas = rs.columns;
    // Set only once the whole read has succeeded, so a failed one leaves no partial reading to
    // offer.
    leitura_ = std::move(nova);
    return rs;
}

void TQueryReaproveitavel::afterCloseCursor() {
    TQuery::afterCloseCursor();
    desregistra();
    leitura_.reset();
}

}  // namespace settlement
