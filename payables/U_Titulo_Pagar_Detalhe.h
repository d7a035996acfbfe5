#pragma once
// The payable title detail screen, as far as the title list and its record
// rules reach it: the record editor over the list's query, the switch that
// says whether the title may be changed, the controls the rules enable,
// lock and focus, the apportionment and totals queries (empty here) and the
// two hooks the rules call. The screen's own pages, fields and rules come
// with it later; this is the surface they will keep.
#include "framework/C_DetailGrid2.h"
#include "platform/db/TQuery.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/StdCtrls.h"

namespace payables {

namespace ui = platform::ui;

class TF_Titulo_Pagar_Detalhe : public framework::TF_DetailGrid2 {
public:
    explicit TF_Titulo_Pagar_Detalhe(std::string className = "TF_Titulo_Pagar_Detalhe");
    ~TF_Titulo_Pagar_Detalhe() override;

    // True: the title may be changed in this showing.
    bool AtivaOuDesativa = false;
    // True: the advance option of the origin choice is offered.
    bool AdiantamentoFornecedorDetalhe = false;

    ui::TSpeedButton* b_parcela = nullptr;  // "G&erar Parcelas"
    ui::TSpeedButton* b_Empresa = nullptr;  // the company lookup
    // Origin choice: seven options, or eight when the academic module is in use.
    ui::TRadioGroup* RG_Origem = nullptr;
    ui::TDBEdit* DBEdit20 = nullptr;         // CODIGO_EMPRESA
    ui::TDBEdit* DBEdit15 = nullptr;         // CODIGO_ESPECIE
    ui::TDBDateEdit* DBDateEdit1 = nullptr;  // DATA_EMISSAO
    ui::TDBDateEdit* DBDateEdit4 = nullptr;  // DATA_DESCONTO

    platform::db::TQuery Q_Custo_Titulo_Pagar;
    platform::db::TQuery Q_Total;

    // Builds the origin choice's options for the academic setting (0 or 1).
    void MontaOrigens(int utilizaAcademico);
    // The origin options the list's own origin allows; nothing here yet.
    virtual void desabilita_origem_avulso();
    // The title's cost lines from its invoice or table; nothing here yet.
    virtual void GeraCustoTituloPagar();
};

extern TF_Titulo_Pagar_Detalhe* F_Titulo_Pagar_Detalhe;

}  // namespace payables
