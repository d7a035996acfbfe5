#pragma once
// The per-title detail of a settlement ("Detalhes Pagamento Título"): the
// record editor of one work row of the settlement screen, through the
// screen's data source. It shows the title and lets the user change the
// gross value, the two additions and two discounts with their ledger
// accounts, the date (when its opener allows), the document and the
// remarks, keeping the net value up to date. In add mode (the dialog's
// "Adiciona") the user finds a title by key or number and the detail checks
// it and prepares its work row as the settlement start does.
//
// Tag carries the outcome for the opener: 9 add mode or a title prepared,
// 8 a lookup that did not finish, 1 saved with "&Grava", 0 left with
// "&Sair". The save through the closing question stores the row and leaves
// Tag as it was.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "framework/C_DetailGrid2.h"
#include "platform/db/TQuery.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "settlement/Cambio.h"

namespace settlement {

class TF_Pagamento_Titulo_Novo;

// The four buckets, in the order the rules walk them.
enum Balde { bAcrescimo1 = 0, bAcrescimo2, bDesconto1, bDesconto2 };

// What the dialog's "Adiciona" hands over before a title is added: the
// currency, CNPJ and supplier of the work row current when it was pressed,
// and the keys already in the settlement, each followed by ",".
struct InclusaoDetalhe {
    int v_Indice_titulo = 0;
    double v_codigo_indice = 0;
    std::string v_cgc_fornecedor;
    double v_codigoFornecedorAnterior = 0;
    std::string v_filtro_titulo_pagar;
};

class TF_Pagamento_Titulo_Novo_Baixa_Detalhe : public framework::TF_DetailGrid2 {
public:
    explicit TF_Pagamento_Titulo_Novo_Baixa_Detalhe(TF_Pagamento_Titulo_Novo& Tela,
                                                    std::string className = "TF_Pagamento_Titulo_Novo_Baixa_Detalhe");
    ~TF_Pagamento_Titulo_Novo_Baixa_Detalhe() override;

    // The settlement screen whose work rows it edits.
    TF_Pagamento_Titulo_Novo& Tela;

    // ---- criteria of add mode ----
    platform::ui::TPanel* Pn_Criterio = nullptr;
    platform::ui::TComboBox* CBox_Criterio = nullptr;  // "Chave", "Número Título"
    platform::ui::TEdit* Edt_Criterio = nullptr;

    // ---- the work row ----
    platform::ui::TDBText* DBText_Especie = nullptr;      // "Título": CODIGO_ESPECIE
    platform::ui::TDBText* DBText_Titulo = nullptr;       // NUMERO_TITULO
    platform::ui::TDBText* DBText_Favorecido = nullptr;   // "Favorecido": DESCRICAO_TITULO
    platform::ui::TDBText* DBText_Vencimento = nullptr;   // "Vencimento": DATA_VENCIMENTO
    platform::ui::TDBEdit* DBEdit_Valor = nullptr;        // "Valor": VALOR
    platform::ui::TDBEdit* DBEdit_ValorAberto = nullptr;  // "Valor em Aberto": VALOR_ABERTO
    platform::ui::TDBEdit* DBEdit_Bruto = nullptr;        // "Bruto": VALOR_BRUTO
    // Per bucket (Balde): the amount, the account number, its description
    // and the lookup button.
    platform::ui::TDBEdit* DBEdit_Valores[4] = {};
    platform::ui::TDBEdit* DBEdit_Contas[4] = {};
    platform::ui::TDBText* DBText_Descricoes[4] = {};
    platform::ui::TSpeedButton* b_Contas[4] = {};
    platform::ui::TDBEdit* DBEdit_Liquido = nullptr;       // "Líquido": VALOR_LIQUIDO
    platform::ui::TDBDateEdit* DBDateEdit_Data = nullptr;  // "Data": DATA
    platform::ui::TDBEdit* DBEdit_Documento = nullptr;     // "Documento": NUMERO_RECIBO
    platform::ui::TDBMemo* DBMemo_Observacao = nullptr;    // "Observações": OBSERVACAO
    platform::ui::TLabel* Label_Cotacao = nullptr;         // "Cotação Dia(...)" / "Fechamento Câmbio(...)"
    platform::ui::TLabel* Label_ValorCotacao = nullptr;

    // ---- set by the dialog for add mode, or read when shown ----
    std::string sql_anterior;
    std::string v_titulo_pagar;
    std::string v_filtro_titulo_pagar;
    std::string v_cgc_fornecedor;
    double v_codigo_indice = 0;
    int v_Indice_titulo = 0;
    double v_codigoFornecedorAnterior = 0;
    std::string v_conta_acrescimo1, v_conta_acrescimo2, v_conta_desconto1, v_conta_desconto2;
    // The rate the settlement dialog has typed for its pair: a title added
    // here is converted by it as the dialog's rows of that pair were.
    std::function<std::optional<TaxaDigitada>()> TaxaDaBaixa;

    // ---- what the settlement dialog asks of it ----
    // Change of the screen's current work row, the criteria panel 6 high.
    void AlteraTrabalho();
    // Add mode: Tag 9, the criteria panel 31 high, a new work row.
    void IncluiTitulo(const InclusaoDetalhe& Dados);
    // The current work row deleted after "Deseja excluir registro?".
    void ExcluiTrabalho();

    // The net value from the gross value and the buckets.
    void RecalculaLiquido();
    // Exit of an amount: the net value, then each bucket's account filled
    // from the parameters for an amount, emptied for none.
    void Atualiza_Valor();
    // Exit of "Bruto" and of "Documento".
    void ValorBrutoExit(platform::ui::TComponent* Sender);
    // Exit of an account box: its description.
    void AtualizaDescricaoConta(Balde b);
    // Lookup button or F3 of an account box.
    void PesquisaConta(Balde b);
    void CBox_CriterioChange(platform::ui::TComponent* Sender);
    void Edt_CriterioKeyPress(platform::ui::TComponent* Sender, char32_t& Key);
    // Finds, checks and prepares the title typed (add mode).
    void Edt_CriterioExit(platform::ui::TComponent* Sender);
    // Empties the work row (a refused lookup leaves nothing to save).
    void LimpaTrabalho();

    void FormShow(platform::ui::TComponent* Sender) override;
    // Every save: the net value, the accounts of the positive amounts, and
    // a lookup that did not finish dropped, before the record is stored.
    void Grava() override;
    void B_GravaClick(platform::ui::TComponent* Sender) override;
    void B_SairClick(platform::ui::TComponent* Sender) override;

private:
    void leParametros();
    // An amount beyond NUMBER(15,2) in the column, shown as the field Campo:
    // the error naming the title and the field, and the silent abort.
    void recusaValorForaDaColuna(const char* Coluna, const char* Campo);
    void mostraCotacao(double fechamento, const platform::Value& dataFechamento);
    std::string contaParametro(Balde b) const;
    void contasDosBaldes();
    platform::db::TQuery& linha() const;
    bool emEdicao() const;
    void editaLinha();
    // A gross changed from the one the buckets were proposed for settles
    // another part of the title: the buckets proposed are that part's
    // shares. What the user types in a bucket afterwards stays.
    void propoeBaldes();
    std::map<std::int64_t, double> brutoProposto_;
};

// The detail the dialog keeps, or the one a write-off or a correction made
// for one showing; nullptr when none lives.
extern TF_Pagamento_Titulo_Novo_Baixa_Detalhe* F_Pagamento_Titulo_Novo_Baixa_Detalhe;

}  // namespace settlement
