#pragma once
// The warning the settlement start shows before the settlement dialog when
// the suppliers being paid hold advance titles with an open balance: one
// line per supplier; the user goes on ("&Prosseguir") or stops.
#include <memory>
#include <string>
#include <vector>

#include "platform/db/TQuery.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"
#include "settlement/U_Pagamento_Titulo_Novo.h"

namespace settlement {

// The open advance balance of the suppliers whose CGC is staged under key 9
// of the scratch key list, per supplier: VALOR_ABERTO, CODIGO_FORNECEDOR,
// RAZAO_SOCIAL (as kept), RAZAO_SOCIAL_FORNECEDOR (its first 40 characters,
// trimmed, padded to 40) and DESCRICAO_VALOR_ABERTO (the sum with the
// database's separators, left-padded to 12).
std::string SqlSaldoFornecedorAdiantamento();

// One supplier's open advance balance in one currency (its symbol), as the
// settlement dialog lists them.
struct SaldoFornecedorAdiantamento {
    std::string RazaoSocial;
    double ValorAberto = 0;
    std::string Cifra = "R$";
};
// The balances of the suppliers staged under key 9, by name.
std::vector<SaldoFornecedorAdiantamento> SaldosFornecedoresAdiantamento();

// A warning line: two blanks, the padded name, "Saldo: ", the currency's
// symbol ("R$" for reais), a blank and the amount.
std::string LinhaSaldoAdiantamento(const std::string& NomePreenchido, const std::string& ValorTexto,
                                   const std::string& Cifra = "R$");

class TF_Pagamento_Titulo_Novo_Mensagem_Adiantamento : public platform::ui::TForm, public IAvisoAdiantamento {
public:
    TF_Pagamento_Titulo_Novo_Mensagem_Adiantamento();

    platform::ui::TLabel* Label1 = nullptr;              // the warning, two lines
    platform::ui::TGroupBox* GroupBox1 = nullptr;        // "Fornecedor(es) "
    platform::ui::TMemo* MemoSaldo = nullptr;            // the balance lines
    platform::ui::TSpeedButton* B_Prosseguir = nullptr;  // "&Prosseguir"
    platform::ui::TSpeedButton* B_Sair = nullptr;
    platform::db::TQuery Q_SaldoFornecedorAdiantamento;

    bool AbreSaldo() override;
    platform::ui::TModalResult ShowModal() override { return TForm::ShowModal(); }
    void FormShow(platform::ui::TComponent* Sender);
};

// The maker the settlement start is given (DefineTelasDaBaixa).
std::unique_ptr<IAvisoAdiantamento> CriaAvisoAdiantamento(TF_Pagamento_Titulo_Novo& Tela);

}  // namespace settlement
