#pragma once
// The occurrence dialog of a title ("Detalhes Ocorrências"): the record
// editor of the detail's occurrence rows. The date is the server's; the
// type is looked up among those the user may use, and its exit decides what
// the complement edit takes (see RegraComplemento); the complement edit is
// not data-bound, each change of its text goes to COMPLEMENTO.
#include <string>

#include "framework/C_DetailGrid2.h"
#include "platform/db/TDataSource.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/StdCtrls.h"

namespace payables {

class TF_Titulo_Pagar_Detalhe_Ocorrencia : public framework::TF_DetailGrid2 {
public:
    explicit TF_Titulo_Pagar_Detalhe_Ocorrencia(std::string className = "TF_Titulo_Pagar_Detalhe_Ocorrencia");
    ~TF_Titulo_Pagar_Detalhe_Ocorrencia() override;

    platform::ui::TLabel* Label1 = nullptr;            // "Data"
    platform::ui::TDBDateEdit* DBDateEdit1 = nullptr;  // DATA
    platform::ui::TLabel* Label2 = nullptr;            // "Ocorrência"
    platform::ui::TDBEdit* DBEdit1 = nullptr;          // ID_OCORRENCIA_PAGAR
    platform::ui::TSpeedButton* b_ocorrencia = nullptr;
    platform::ui::TDBText* DBText1 = nullptr;  // DESCRICAO_OCORRENCIA
    platform::ui::TLabel* Label3 = nullptr;    // "Complemento"
    platform::ui::TMaskEdit* AdrockMaskEdit1 = nullptr;
    platform::ui::TLabel* Label4 = nullptr;    // "Observação"
    platform::ui::TDBMemo* DBMemo1 = nullptr;  // OBSERVACAO

    // Binds the data controls to the detail's occurrence rows.
    void LigaAsOcorrencias(platform::db::TDataSource& Fonte);

    void FormShow(platform::ui::TComponent* Sender) override;
    void b_ocorrenciaClick(platform::ui::TComponent* Sender);
    void DBEdit1Exit(platform::ui::TComponent* Sender);
    void DBEdit1KeyDown(platform::ui::TComponent* Sender, std::uint16_t& Key, platform::ui::TShiftState Shift);
    void AdrockMaskEdit1Change(platform::ui::TComponent* Sender);
    void AdrockMaskEdit1Exit(platform::ui::TComponent* Sender);
    void B_NovoClick(platform::ui::TComponent* Sender) override;

    // Focus on the type edit when it can take it (after a refusal).
    void FocaOcorrencia();

private:
    bool emEdicao() const;
};

extern TF_Titulo_Pagar_Detalhe_Ocorrencia* F_Titulo_Pagar_Detalhe_Ocorrencia;

}  // namespace payables
