/*
 * Walks the work rows and then the transaction query, copying their keys into two lists for the
 * payables routine of the same name. Both walks move the screen's own cursors and leave them at
 * the end. A query that is not open adds nothing to its list.
 */
#include "settlement/ImprimeReciboPagamento.h"

#include "payables/U_Titulo_Pagar_DataPagamento.h"
#include "settlement/U_Pagamento_Titulo_Novo.h"

namespace settlement {

void ImprimeReciboPagamento(TF_Pagamento_Titulo_Novo& Tela, platform::ui::TComponent* Owner) {
    std::vector<payables::TituloDaBaixa> titulos;
    db::TQuery& w = Tela.Q_Pagamento_Titulo;
    if (w.Active())
        for (w.First(); !w.Eof(); w.Next()) {
            // DATA may be absent from the work rows; the title then carries a null date.
            const db::TField* data = w.FindField("DATA");
            titulos.push_back({w.FieldByName("SEQUENCIAL_TITULO_PAGAR")->Value(),
                               w.FieldByName("ID_TRANSACAO_TITULO_PAGAR")->Value(),
                               w.FieldByName("CODIGO_EMPRESA")->Value(), data ? data->Value() : platform::Value()});
        }
    std::vector<platform::Value> transacoes;
    db::TQuery& t = Tela.Q_TransacaoPag;
    if (t.Active())
        for (t.First(); !t.Eof(); t.Next()) transacoes.push_back(t.FieldByName("ID_TRANSACAO_PAGAMENTO")->Value());
    payables::ImprimeReciboPagamento(Owner, titulos, transacoes);
}

}  // namespace settlement
