#pragma once
// The reversal of one title's payment: the date, bank history and movement
// species of the counter-entry, checked before the server books it. Shown
// by the paid page's "Estorna&r" for the title current in its details.
#include <string>

#include "framework/C_Filter.h"
#include "framework/NumEdit.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/StdCtrls.h"

namespace settlement {

namespace ui = platform::ui;

class TF_Pagamento_Titulo_Novo;

class TF_Pagamento_Titulo_Novo_Estornar : public framework::TFilter {
public:
    explicit TF_Pagamento_Titulo_Novo_Estornar(TF_Pagamento_Titulo_Novo& Tela);

    ui::TLabel* lbNumeroTitulo = nullptr;     // "Número Título"
    ui::TLabel* lbChave = nullptr;            // "Chave"
    ui::TLabel* lbValorLiquido = nullptr;     // "Valor Líquido"
    ui::TCustomDateEdit* dData = nullptr;     // "Data"
    framework::TNumEdit* NumEdit1 = nullptr;  // "Histórico"
    ui::TSpeedButton* b_historico = nullptr;
    ui::TLabel* lbhistorico = nullptr;
    ui::TEdit* EdtEspecie = nullptr;  // "Espécie"
    ui::TSpeedButton* B_Especie = nullptr;

    void B_OKClick(ui::TComponent* Sender) override;
    void B_CancelaClick(ui::TComponent* Sender) override;
    void NumEdit1Exit(ui::TComponent* Sender);
    void NumEdit1KeyDown(ui::TComponent* Sender, std::uint16_t& Key, ui::TShiftState Shift);
    void b_historicoClick(ui::TComponent* Sender);
    void EdtEspecieExit(ui::TComponent* Sender);
    void EdtEspecieClick(ui::TComponent*) {}
    void B_EspecieClick(ui::TComponent* Sender);

    // True when the history may book a reversal; otherwise its error shown.
    bool VerificaHistoricoEstorno(double codigo_historico);
    bool VerificaMovimentoCheque(double movimento);

private:
    std::string especie() const;
    TF_Pagamento_Titulo_Novo& tela_;
    // The movement's settlement as the dialog opened over it.
    double movimento_ = 0;
    std::string lida_, titulo_;
};

}  // namespace settlement
