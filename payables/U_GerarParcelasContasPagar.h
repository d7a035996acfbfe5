#pragma once
// Instalments of a payable title: copies of the source title, each with its
// own key, number, due date and value and with a copy of the source's cost
// lines, every one written and committed by its own server block. The
// source itself is never changed.
#include <cstdint>
#include <functional>
#include <string>

#include "framework/C_Single_Form.h"
#include "platform/base/DateTime.h"
#include "platform/ui/CxEditors.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/StdCtrls.h"

namespace payables {

namespace ui = platform::ui;

// The source number split as the instalment numbering reads it: the part
// before the first separator, the instalment part, the part after the second
// separator ("/" counts as "-").
struct PartesNumeroTitulo {
    std::string prefixo;
    std::string parcela;  // "1" when empty
    std::string sufixo;
};
PartesNumeroTitulo SeparaNumeroTitulo(const std::string& numero);
// The number of instalment I (from 1) of a source numbered NUMERO:
// "123-1" gives "123-2" for the first, "NF-10/2024" "NF-11/2024".
std::string NumeroParcela(const std::string& numero, int i);

class TF_GerarParcelasContasPagar : public framework::TF_Single_Form {
public:
    explicit TF_GerarParcelasContasPagar(std::string className = "TF_GerarParcelasContasPagar");
    ~TF_GerarParcelasContasPagar() override;

    ui::TEdit* Edit1 = nullptr;                    // "Parcelas"
    ui::TRadioGroup* AdrockRadioGroup1 = nullptr;  // "Data Fixa", "Dia Fixo", "Projeção Dias"
    ui::TcxDateEdit* cxDateEdit1 = nullptr;        // base date
    ui::TEdit* Edit2 = nullptr;                    // days between due dates
    ui::TEdit* edtDiaFixo = nullptr;
    ui::TLabel* Label4 = nullptr;
    ui::TLabel* Label7 = nullptr;  // "Valor Parcela"
    // Labels and a text the detail hides when it prepares the dialog.
    ui::TLabel* Label5 = nullptr;
    ui::TLabel* Label6 = nullptr;
    ui::TLabel* Label8 = nullptr;
    ui::TDBText* DBText1 = nullptr;
    ui::TRadioGroup* cxRadioGroup1 = nullptr;  // "Origem"
    ui::TPanel* Panel2 = nullptr;
    ui::TEdit* EditEmpresaLocal = nullptr;
    ui::TSpeedButton* B_Local = nullptr;
    ui::TLabel* Label10 = nullptr;
    ui::TcxDateEdit* cxDateEdit2 = nullptr;  // "Emissão"
    ui::TSpeedButton* B_OK = nullptr;

    std::string v_numero_titulo;
    // Key of the instalment created last; 0 when none or when the last failed.
    double v_new_sequencial = 0;

    // The source title (the current row of the title list).
    std::int64_t SequencialOrigem = 0;
    // What the detail screen lends: whether it edits a title and the title
    // is open and changed (then GravaTitulo saves it), and its check that the
    // source's cost lines add up (ends with the silent abort when not).
    std::function<void()> GravaTitulo;
    std::function<void()> Verifica_Rateio;

    void FormShow(ui::TComponent* Sender) override;
    void B_OKClick(ui::TComponent* Sender);
    void Edit1Exit(ui::TComponent* Sender);
    void AdrockRadioGroup1Click(ui::TComponent* Sender);
    void cxRadioGroup1Click(ui::TComponent* Sender);
    void EditEmpresaLocalExit(ui::TComponent* Sender);

    // Copies the source's cost lines to the new title, the last one adjusted
    // so that they add up to TOTAL; the block commits.
    void CopiaRateioParcela(double Total, double NovoSequencial, double SequencialOrigem);

private:
    // Due date of instalment I after the previous one.
    platform::DateTime vencimento(int i, platform::DateTime base, platform::DateTime anterior);
};

extern TF_GerarParcelasContasPagar* F_GerarParcelasContasPagar;

}  // namespace payables
