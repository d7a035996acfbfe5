/*
 * Warns that the selected suppliers have open advances and asks whether to go on. One SQL text
 * feeds both the plain list of SaldosFornecedoresAdiantamento and the form's own query. AbreSaldo
 * has to run before ShowModal: showing the form only writes out what the query already holds and
 * never opens it. CriaAvisoAdiantamento hides the form behind IAvisoAdiantamento, and the answer
 * comes back as mrOk or mrCancel.
 */
#include "settlement/dialog/U_Pagamento_Titulo_Novo_Mensagem_Adiantamento.h"

#include "payables/ControlesTela.h"
#include "platform/ui/Application.h"
#include "settlement/dialog/U_Pagamento_Titulo_Novo_Baixa_Adiantamento.h"

namespace settlement {

using namespace platform::ui;
using payables::poe;

// The suppliers come from the scratch list under key 9, which has to be filled before the query is
// opened. An advance without a currency counts as national currency and is summed with those that
// name it. CONFIG_TORVO is joined without a condition, so it must hold exactly one row: a second
// would double the sums and none would empty the result. The padded name (40) and amount (12)
// exist for the lines of the memo.
std::string SqlSaldoFornecedorAdiantamento() {
    // One balance per supplier and currency: advances of two currencies
    // are not one amount.
    return "SELECT /*PRG 1766*/ S.CODIGO_FORNECEDOR, S.RAZAO_SOCIAL, S.VALOR_ABERTO,\n"
           "       RPAD(TRIM(SUBSTR(S.RAZAO_SOCIAL, 1, 40)), 40) RAZAO_SOCIAL_FORNECEDOR,\n"
           "       LPAD(TO_CHAR(S.VALOR_ABERTO, 'FM9G999G999D90'), 12) DESCRICAO_VALOR_ABERTO,\n"
           "       NVL(I.CIFRA, 'R$') CIFRA\n"
           "  FROM (SELECT Q.CODIGO_FORNECEDOR, Q.RAZAO_SOCIAL, NVL(Q.CODIGO_INDICE, CFG.MOEDA_NACIONAL) CODIGO_INDICE,\n"
           "               SUM(Q.VALOR_ABERTO) VALOR_ABERTO\n"
           "          FROM (" +
           SqlAdiantamentosQualificados("SELECT CARACTER CGC FROM TORVO.CLAUSULA_IN WHERE CHAVE = 9") +
           ") Q\n"
           "          JOIN TORVO.CONFIG_TORVO CFG ON 1 = 1\n"
           "         GROUP BY Q.CODIGO_FORNECEDOR, Q.RAZAO_SOCIAL, NVL(Q.CODIGO_INDICE, CFG.MOEDA_NACIONAL)) S\n"
           "  LEFT JOIN TORVO_FIN.INDICE I ON I.CODIGO_INDICE = S.CODIGO_INDICE\n"
           " ORDER BY S.RAZAO_SOCIAL, S.CODIGO_INDICE";
}

// Gives the unpadded name and the numeric balance, for callers that do not need the form's text.
// The order is that of the query, and no open advance means an empty list.
std::vector<SaldoFornecedorAdiantamento> SaldosFornecedoresAdiantamento() {
    platform::db::TQuery q;
    q.SetDatabaseName("Data_Base");
    q.SQL().SetText(SqlSaldoFornecedorAdiantamento());
    q.Open();
    std::vector<SaldoFornecedorAdiantamento> out;
    for (; !q.Eof(); q.Next())
        out.push_back({q.FieldByName("RAZAO_SOCIAL")->AsString(), q.FieldByName("VALOR_ABERTO")->AsFloat(),
                       q.FieldByName("CIFRA")->AsString()});
    return out;
}

// There is no blank before "Saldo:" because the name arrives padded to 40. With "R$" and a
// 12-character amount the line has 2 + 40 + 7 + 2 + 1 + 12 = 64 characters, so the amounts line up
// in a fixed-width font.
std::string LinhaSaldoAdiantamento(const std::string& NomePreenchido, const std::string& ValorTexto,
                                   const std::string& Cifra) {
    return "  " + NomePreenchido + "Saldo: " + Cifra + " " + ValorTexto;
}

TF_Pagamento_Titulo_Novo_Mensagem_Adiantamento::TF_Pagamento_Titulo_Novo_Mensagem_Adiantamento()
    : TForm("TF_Pagamento_Titulo_Novo_Mensagem_Adiantamento") {
    RegisterClass("TF_Pagamento_Titulo_Novo_Mensagem_Adiantamento", "TForm");
    SetCaption(".: Atenção :.");
    Label1 = poe<TLabel>(this, this, "Label1",
                         "ATENÇÃO! Existe(m) Título(s) de Adiantamento para o(s) Fornecedor(es) selecionado(s).\n"
                         "Deseja prosseguir?");
    GroupBox1 = poe<TGroupBox>(this, this, "GroupBox1", "Fornecedor(es) ");
    MemoSaldo = poe<TMemo>(this, GroupBox1, "MemoSaldo");
    MemoSaldo->SetReadOnly(true);
    B_Prosseguir = poe<TSpeedButton>(this, this, "B_Prosseguir", "&Prosseguir");
    B_Sair = poe<TSpeedButton>(this, this, "B_Sair", "&Sair");
    // Setting the modal result is what ends ShowModal, so neither button needs a Close.
    B_Prosseguir->OnClick = [this](TComponent*) { SetModalResult(mrOk); };
    B_Sair->OnClick = [this](TComponent*) { SetModalResult(mrCancel); };
    OnShow = [this](TComponent* s) { FormShow(s); };
    Q_SaldoFornecedorAdiantamento.SetName("Q_SaldoFornecedorAdiantamento");
    Q_SaldoFornecedorAdiantamento.SetDatabaseName("Data_Base");
    Q_SaldoFornecedorAdiantamento.SQL().SetText(SqlSaldoFornecedorAdiantamento());
}

bool TF_Pagamento_Titulo_Novo_Mensagem_Adiantamento::AbreSaldo() {
    // Closing first forces a new read, since the scratch list may have changed after the last
    // opening.
    Q_SaldoFornecedorAdiantamento.Close();
    Q_SaldoFornecedorAdiantamento.Open();
    return !Q_SaldoFornecedorAdiantamento.IsEmpty();
}

// The memo is cleared before the test, so a closed or empty query leaves no lines of an earlier
// showing. First rewinds the query, which a previous pass has left at its end.
void TF_Pagamento_Titulo_Novo_Mensagem_Adiantamento::FormShow(TComponent*) {
    MemoSaldo->Lines().Clear();
    platform::db::TQuery& q = Q_SaldoFornecedorAdiantamento;
    if (!q.Active() || q.IsEmpty()) return;
    for (q.First(); !q.Eof(); q.Next())
        MemoSaldo->Lines().Add(LinhaSaldoAdiantamento(q.FieldByName("RAZAO_SOCIAL_FORNECEDOR")->AsString(),
                                                      q.FieldByName("DESCRICAO_VALOR_ABERTO")->AsString(),
                                                      q.FieldByName("CIFRA")->AsString()));
}

// The form is created with the application as owner, which alone would keep it alive until the
// program ends. The returned wrapper frees it sooner, so the form must not be used once the
// wrapper is gone.
std::unique_ptr<IAvisoAdiantamento> CriaAvisoAdiantamento(TF_Pagamento_Titulo_Novo&) {
    auto* f = Create<TF_Pagamento_Titulo_Novo_Mensagem_Adiantamento>(&Application(),
                                                                     "F_Pagamento_Titulo_Novo_Mensagem_Adiantamento");
    // The form goes with the warning: freed when the start lets it go.
    struct Dono : IAvisoAdiantamento {
        TF_Pagamento_Titulo_Novo_Mensagem_Adiantamento* f;
        explicit Dono(TF_Pagamento_Titulo_Novo_Mensagem_Adiantamento* form) : f(form) {}
        // The wrapper is the one place that frees the form; a second Free elsewhere would hit a
        // deleted object.
        ~Dono() override { f->Free(); }
        bool AbreSaldo() override { return f->AbreSaldo(); }
        TModalResult ShowModal() override { return f->ShowModal(); }
    };
    return std::make_unique<Dono>(f);
}

}  // namespace settlement
