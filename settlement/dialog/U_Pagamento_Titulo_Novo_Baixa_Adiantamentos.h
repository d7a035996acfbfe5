#pragma once
// The box "Adiantamentos" of the settlement dialog for a settlement against
// supplier advances (type "A"): the advance titles chosen with the picker,
// how much of each is used, and the check the confirmation makes before the
// server settles the titles from the session's scratch table
// TORVO_FIN.TEMP_PAG_ADIANTAMENTOS.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/base/Value.h"
#include "platform/db/TDataSource.h"
#include "platform/db/TQuery.h"
#include "platform/db/TUpdateSQL.h"
#include "platform/ui/Grids.h"
#include "platform/ui/StdCtrls.h"

namespace settlement {

class TF_Pagamento_Titulo_Novo_Baixa_Adiantamento;

// The selected title an advance is added for.
struct TituloSelecionado {
    platform::Value Sequencial;     // SEQUENCIAL_TITULO_PAGAR
    platform::Value CodigoEmpresa;  // CODIGO_EMPRESA
    std::string CgcFornecedor;      // CGC_FORNECEDOR
};

// What the box reads from the settlement dialog it sits in.
struct DadosAdiantamentos {
    std::function<double()> TotalLiquidoTitulos;  // the selected titles' net total
    std::function<TituloSelecionado()> TituloAtual;
    std::function<std::string()> TipoBaixa;  // the type's letter
    std::function<double()> Transacao;       // the payment transaction id
    // The titles' paying currency, and the one conversion on the base date
    // from one currency into another (the factor).
    std::function<int()> MoedaPagamento;
    std::function<double(int De, int Para)> Fator;
};

// An advance used in another currency than the titles it pays: what it can
// pay of them (its open value Aberto, in its own currency, converted into
// the paying one) and the part of it a payment uses (the amount it pays,
// converted into the advance's currency); each to the cent.
struct UsoAdiantamento {
    int MoedaAdiantamento = 0;
    int MoedaPagamento = 0;
    std::function<double(int De, int Para)> Fator;
    std::int64_t PodePagar(double Aberto) const;
    std::int64_t Usado(double Valor) const;
};

class TCaixaAdiantamentos {
public:
    // The controls are made on Dono (their owner and parent).
    TCaixaAdiantamentos(platform::ui::TWinControl& Dono, DadosAdiantamentos Dados);
    ~TCaixaAdiantamentos();

    platform::ui::TGroupBox* GroupBoxAdiantamentos = nullptr;  // "Adiantamentos"
    platform::ui::TDBGrid* GridAdiantamentos = nullptr;
    platform::ui::TSpeedButton* b_add_receber = nullptr;     // "Adicionar"
    platform::ui::TSpeedButton* b_exclui_receber = nullptr;  // "Excluir"
    platform::db::TQuery Q_Adiantamentos;
    platform::db::TUpdateSQL UpdateAdiantamentos;
    platform::db::TDataSource DS_Adiantamentos;
    TF_Pagamento_Titulo_Novo_Baixa_Adiantamento* Picker = nullptr;
    int idPagamentoAdiantamento = 0;

    // The dialog shows: keys count from 1 again.
    void Reinicia();
    void Reabre();
    void b_add_receberClick(platform::ui::TComponent* Sender);
    void b_exclui_receberClick(platform::ui::TComponent* Sender);
    // The confirmation's check: the list's edits written (GravaAdiantamentos),
    // the advances' total equal to the titles' net total (both to the cent,
    // halves to even); false after its warning.
    bool ConfereAdiantamentos();
    // The list's edits applied and committed, and the list reopened.
    void GravaAdiantamentos();
    // The alert picker: its settled advances reopened (true when any), and
    // shown modally ("Existem Adiantamentos...").
    bool AbreAlerta();
    void MostraSeletor();
    // The footer: the sum of "Valor" and the count of titles.
    double TotalAdiantamento() const;
    int QuantidadeTitulos() const;

    void Q_AdiantamentosBeforePost(platform::db::TDataSet* DataSet);
    void Q_AdiantamentosAfterPost(platform::db::TDataSet* DataSet);

private:
    UsoAdiantamento uso(int MoedaAdiantamento) const;
    DadosAdiantamentos dados_;
};

// The dialog's controls that a settlement against advances does not use.
struct TelaAdiantamento {
    std::vector<platform::ui::TControl*>
        Ocultos;  // document, settlement date, payee, pre-dated and receipt panels, cheque split
    platform::ui::TControl* CaixaAdiantamentos = nullptr;
    std::function<void()> SaidaHistorico;  // the history and species exits, run without a sender
    std::function<void()> SaidaEspecie;
};
// Type "A" only: hides those controls, places the box at top 112, left 0,
// width 892, height 140, and runs the two exits.
void AjustaTelaAdiantamento(const std::string& TipoBaixa, const TelaAdiantamento& Tela);

}  // namespace settlement
