#pragma once
// The credit list of the supplier-credit identification ("Identificação
// Crédito Fornecedor"): the supplier credits born from returns, by period,
// supplier and situation (pending, identified), each shown in the credit
// detail where titles are settled against it; and its print, grouped by
// supplier with a summary per currency.
#include <memory>
#include <string>
#include <vector>

#include "framework/C_EntryGrid2.h"
#include "platform/db/TDataSource.h"
#include "platform/db/TQuery.h"
#include "platform/db/TUpdateSQL.h"
#include "platform/report/Report.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/StdCtrls.h"

namespace settlement {

class TF_IdentificacaoCreditoPagarDetalhe;

// The credits with their supplier, type, return document, currency, pending
// value and situation, under Condicoes (lines starting with "AND"); ordered
// by Ordem. The settlement's credit list uses it too.
std::string SqlCredito(const std::string& Condicoes, const std::string& Ordem);

class TF_IdentificacaoCreditoPagar : public framework::TF_EntryGrid2 {
public:
    explicit TF_IdentificacaoCreditoPagar(std::string className = "TF_IdentificacaoCreditoPagar");
    ~TF_IdentificacaoCreditoPagar() override;

    platform::ui::TEdit* EdFornecedor = nullptr;
    platform::ui::TSpeedButton* b_fornecedor = nullptr;
    platform::ui::TLabel* lblFornecedor = nullptr;
    platform::ui::TDBDateEdit* DateEdit1 = nullptr;
    platform::ui::TDBDateEdit* DateEdit2 = nullptr;
    platform::ui::TCheckBox* cbPendentes = nullptr;      // "Pendentes"
    platform::ui::TCheckBox* cbIdentificados = nullptr;  // "Identificados"
    platform::ui::TSpeedButton* b_executa = nullptr;
    platform::ui::TSpeedButton* b_detalhes = nullptr;  // "&Detalhes"
    platform::ui::TMenuItem* Executar1 = nullptr;      // "Executar"
    platform::ui::TDBGrid* DBGrid1 = nullptr;

    platform::db::TQuery Q_Credito;
    platform::db::TUpdateSQL UpdateCredito;  // writes nothing: the pending value is shown only
    platform::db::TDataSource DS_Credito;
    TF_IdentificacaoCreditoPagarDetalhe* F_IdentificacaoCreditoPagarDetalhe = nullptr;

    // The credit query set to one credit, found whether identified or not.
    void AbreCredito(double Fornecedor, platform::DateTime Data, double Chave);

    void FormShow(platform::ui::TComponent* Sender) override;
    void b_executaClick(platform::ui::TComponent* Sender);
    void SituacaoClick(platform::ui::TCheckBox* Caixa);
    void EdFornecedorExit(platform::ui::TComponent* Sender);
    void b_fornecedorClick(platform::ui::TComponent* Sender);
    void b_detalhesClick(platform::ui::TComponent* Sender);
    void B_PrintClick(platform::ui::TComponent* Sender) override;
    void DBGrid1DrawColumnCell(platform::ui::TCustomDBGrid* Sender, platform::ui::TGridCellCanvas& Canvas, int DataCol,
                               platform::ui::TColumn* Column, platform::ui::TGridDrawState State);

    // The sums of VALOR and VALOR_PENDENTE per currency of the list as it
    // stands (its filter included), with the list's parameter values.
    std::unique_ptr<platform::db::TQuery> ResumoPorMoeda();
    // The print, over the list's rows and their per-currency summary.
    std::unique_ptr<platform::report::TReport> MontaRelatorio(platform::db::TQuery& Resumo);

private:
    double fornecedor() const;
    std::unique_ptr<platform::report::TRgbImage> logotipo_;
    bool logotipoLido_ = false;
};

}  // namespace settlement
