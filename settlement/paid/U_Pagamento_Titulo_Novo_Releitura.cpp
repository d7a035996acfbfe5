// A take-back acts on what the user saw when pressing its button: the
// settlement's rows are read before the first question and again inside the
// transaction, after the last answer, so that a settlement another user
// paid, cancelled, reversed or replaced meanwhile is refused instead of
// undone twice or undone over the other user's work.
#include <algorithm>
#include <vector>

#include "settlement/U_Pagamento_Titulo_Novo_Interno.h"
#include "settlement/paid/U_Pagamento_Titulo_Novo_Operacao.h"

namespace settlement::interno {

using platform::Value;

namespace {

// Every row of the query, every column, sorted: the order the engine gives
// rows of equal keys in is no change.
std::string linhasDaBaixa(const std::string& sql, const Value& chave) {
    auto q = Abre(sql, {{"K", chave}});
    std::vector<std::string> linhas;
    for (q->First(); !q->Eof(); q->Next()) {
        std::string l;
        for (int i = 0; i < q->FieldCount(); ++i) {
            const Value v = q->Fields()[i]->Value();
            l += (v.isNull() ? std::string("<nulo>") : v.toString()) + "|";
        }
        linhas.push_back(l);
    }
    std::sort(linhas.begin(), linhas.end());
    std::string out;
    for (const std::string& l : linhas) out += l + "\n";
    return out;
}

// The settlement's own rows: the first query names the rows without which
// the settlement is gone, the others what hangs on them.
std::string leituraDaBaixa(const std::vector<const char*>& consultas, const Value& chave) {
    std::string out;
    for (std::size_t i = 0; i < consultas.size(); ++i) {
        const std::string l = linhasDaBaixa(consultas[i], chave);
        if (i == 0 && l.empty()) return {};
        out += l + "#\n";
    }
    return out;
}

}  // namespace

std::string LeBaixa(const BaixaLida& b) {
    if (b.Movimento != 0)
        return leituraDaBaixa(
            {"SELECT * FROM TORVO_FIN.PAGAMENTO_TITULO WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = :K",
             "SELECT * FROM TORVO_FIN.MOVIMENTO_BANCARIO WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = :K",
             "SELECT * FROM TORVO_FIN.TRANSACAO_PAGAR_EFETUADA WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = :K",
             "SELECT * FROM TORVO_FIN.ESTORNO_PAGAMENTO WHERE ID_MOVIMENTO_ESTORNADO = :K"},
            Value(b.Movimento));
    if (!b.Transacao.isNull())
        return leituraDaBaixa(
            {"SELECT PF.* FROM TORVO_FIN.PAGAMENTO_FATURA PF\n"
             "  JOIN TORVO_FIN.TRANSACAO_PAGAR_EFETUADA TPE ON TPE.ID_PAGAMENTO_FATURA = PF.ID_PAGAMENTO_FATURA\n"
             " WHERE TPE.ID_TRANSACAO_PAGAMENTO = :K",
             "SELECT * FROM TORVO_FIN.TRANSACAO_PAGAR_EFETUADA WHERE ID_TRANSACAO_PAGAMENTO = :K",
             "SELECT * FROM TORVO_FIN.TRANSACAO_PAGAR_CHEQUES WHERE ID_TRANSACAO_PAGAMENTO = :K"},
            b.Transacao);
    if (!b.Fatura.isNull())
        return leituraDaBaixa({"SELECT * FROM TORVO_FIN.PAGAMENTO_FATURA WHERE ID_PAGAMENTO_FATURA = :K",
                               "SELECT * FROM TORVO_FIN.TRANSACAO_PAGAR_EFETUADA WHERE ID_PAGAMENTO_FATURA = :K"},
                              b.Fatura);
    if (!b.Estorno.isNull())
        return leituraDaBaixa({"SELECT * FROM TORVO_FIN.ESTORNO_PAGAMENTO WHERE ID_ESTORNO_PAGAMENTO = :K",
                               "SELECT * FROM TORVO_FIN.ESTORNO_PAGAMENTO_TITULO WHERE ID_ESTORNO_PAGAMENTO = :K"},
                              b.Estorno);
    return {};
}

void ConfereBaixa(const BaixaLida& Baixa, const std::string& Lida, const std::string& Titulo) {
    if (!Lida.empty() && LeBaixa(Baixa) == Lida) return;
    Recusa("ATENÇÃO: A baixa do título " + Titulo +
           " foi alterada por outro usuário. Atualize a consulta e tente novamente.");
}

std::string NumerosDaLista(platform::db::TDataSet& q, bool soAtual) {
    if (!q.Active() || q.IsEmpty()) return {};
    if (soAtual) return q.FieldByName("NUMERO_TITULO")->AsString();
    std::string out;
    const auto onde = q.GetBookmark();
    for (q.First(); !q.Eof(); q.Next()) out += (out.empty() ? "" : ", ") + q.FieldByName("NUMERO_TITULO")->AsString();
    if (onde && q.BookmarkValid(onde)) q.GotoBookmark(onde);
    return out;
}

}  // namespace settlement::interno
