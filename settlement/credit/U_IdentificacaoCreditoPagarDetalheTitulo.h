#pragma once
// The settlement-row editor of the supplier-credit identification
// ("Detalhes Pagamento"): the gross value of one title settled against the
// credit, its two additions and two discounts with their ledger accounts,
// and the net value. What the user may change of each bucket follows the
// credit company's financial parameters.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "framework/C_DetailGrid2.h"
#include "platform/db/TDataSource.h"
#include "platform/db/TQuery.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/StdCtrls.h"

namespace settlement {

class TF_IdentificacaoCreditoPagarDetalheTitulo : public framework::TF_DetailGrid2 {
public:
    explicit TF_IdentificacaoCreditoPagarDetalheTitulo(
        std::string className = "TF_IdentificacaoCreditoPagarDetalheTitulo");

    // One bucket: acréscimo 1, acréscimo 2, desconto 1, desconto 2.
    struct Balde {
        platform::ui::TDBEdit* Valor = nullptr;       // ACRESCIMO1 ..
        platform::ui::TDBEdit* Conta = nullptr;       // CONTA_CA1 ..
        platform::ui::TSpeedButton* Botao = nullptr;  // the account lookup
        platform::ui::TDBText* Descricao = nullptr;   // DESCRICAO_CONTA_CA1 ..
    };
    platform::ui::TLabel* lblTitulo = nullptr;  // species and number
    platform::ui::TLabel* lblVencimento = nullptr;
    platform::ui::TLabel* lblValor = nullptr;
    platform::ui::TLabel* lblValorAberto = nullptr;  // "... em ..." twice
    platform::ui::TDBEdit* DBEdit_Bruto = nullptr;   // VALOR_BRUTO
    std::array<Balde, 4> Baldes;
    platform::ui::TDBText* DBText_Liquido = nullptr;  // VALOR_LIQUIDO
    platform::db::TDataSource DS_Titulo;

    // The parameter account numbers of the buckets, read when the editor
    // shows (account numbers are texts in the ledger).
    std::string v_conta_acrescimo1, v_conta_acrescimo2, v_conta_desconto1, v_conta_desconto2;
    // The credit whose settlement rows the editor saves (the detail's main row).
    platform::db::TDataSet* Credito = nullptr;
    // The direct "&Baixar" of the detail: the row is new and linked on its
    // save, as with Tag 0, though the editor is never shown.
    bool BaixaDireta = false;

    // The commit hook: with 0 (a save) of a new row it links the row to the
    // credit, inside the save's transaction.
    void GravaCreditoIdentificado(std::uint8_t Operacao);
    void Atualiza_Valor();
    // The gross and the four bucket amounts editable (white) or read-only
    // (button face), as the detail opens the editor.
    void ValoresEditaveis(bool Editaveis);
    void ContaExit(int Balde);
    void ContaClick(int Balde);
    void FormShow(platform::ui::TComponent* Sender) override;
    void B_SairClick(platform::ui::TComponent* Sender) override;

private:
    double empresaCredito() const;
    std::string& contaParametro(int balde);
};

// The columns of a bucket of a settlement row: amount, account key, account
// number, account description; and the parameter names of its account and
// of its two permissions.
struct ColunasBalde {
    const char* Valor;
    const char* ContaChave;
    const char* Conta;
    const char* Descricao;
    const char* Parametro;
    const char* PermiteConta;
    const char* PermiteValor;
    const char* Nome;  // as the refusals name it: "acréscimo 1" ..
};
const std::array<ColunasBalde, 4>& BaldesPagamento();

// The financial parameters of a company as the identification reads them:
// the bucket accounts by number (PAG_ACRESCIMO1 ..), the twelve distribution
// flags and the eight permissions. Empty when the company has no row.
std::unique_ptr<platform::db::TQuery> AbreParametrosCredito(double Empresa);
// The condition on CODIGO_EMPRESA of the ledger companies of a company:
// itself and those whose branch it is (the code is a number of the database,
// written as a whole number).
std::string EmpresasContabeis(double Empresa);

}  // namespace settlement
