#pragma once
// The received-cheque picker of a settlement of type "T" ("Adicionar
// Cheques"): it finds the customers' cheques the company holds, by key,
// number, customer, due-date period or barcode, and adds the ones ticked to
// the settlement's chosen cheques (scratch key 9). A cheque is offered when
// the user may see its company, something of it is open, it is not settled,
// it is of the company (any when 0) and local chosen on the settlement
// screen, and it is not chosen already.
#include <functional>
#include <memory>
#include <string>

#include "framework/C_Filter.h"
#include "platform/db/TDataSource.h"
#include "platform/db/TQuery.h"
#include "platform/db/TUpdateSQL.h"
#include "platform/ui/ComLed.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Grids.h"
#include "platform/ui/StdCtrls.h"
#include "settlement/dialog/U_Pagamento_Titulo_Novo_Baixa_Leitor.h"

namespace settlement {

namespace ui = platform::ui;
namespace db = platform::db;

// Removes every "!", ":", "<", ">", "?", "Ç" and "ç" from the text and
// keeps the rest in order.
std::string LimpaCodigoBarras(const std::string& Texto);

// The available cheques, chosen (in key 9) or not, with the columns of a
// cheque, its customer's name and its open and updated values; Condicao is
// a condition on the cheque C added to the rules (bound parameters only).
// No ORDER BY: the caller adds it.
std::string SqlCheques(const std::string& Flag, bool Escolhidos, const std::string& Condicao);

class TF_Pagamento_Titulo_Novo_Baixa_ChequePagamentoTerceiro : public framework::TFilter {
public:
    TF_Pagamento_Titulo_Novo_Baixa_ChequePagamentoTerceiro();
    ~TF_Pagamento_Titulo_Novo_Baixa_ChequePagamentoTerceiro() override;

    // The company and local chosen on the settlement screen.
    double codigo_empresa = 0;
    double codigo_empresa_local = 0;
    int utiliza_leitor_cheque = 0;
    // The settlement dialog's list of chosen cheques, reopened by OK.
    std::function<void()> ReabreChequesSelecionados;

    ui::TRadioButton* rbChave = nullptr;         // "Chave"
    ui::TRadioButton* rbNumeroCheque = nullptr;  // "Número Cheque"
    ui::TRadioButton* rbCliente = nullptr;       // "Cliente"
    ui::TRadioButton* rbPeriodo = nullptr;       // "Período"
    ui::TRadioButton* rbCodigoBarras = nullptr;  // "Código de Barras"
    ui::TEdit* Edit1 = nullptr;
    ui::TEdit* Edt_Banco = nullptr;
    ui::TEdit* Edt_Agencia = nullptr;
    ui::TEdit* Edt_Conta = nullptr;
    ui::TEdit* Edt_Cheque = nullptr;
    ui::TEdit* Edt_Cliente = nullptr;
    ui::TSpeedButton* b_cliente = nullptr;
    ui::TLabel* Lbl_Cliente = nullptr;
    ui::TCustomDateEdit* Edt_DataInicio = nullptr;
    ui::TCustomDateEdit* Edt_DataFinal = nullptr;
    ui::TEdit* Edit8 = nullptr;
    ui::TcxGrid* Grid_Cheques = nullptr;
    ui::TcxGridDBTableView* View_Cheques = nullptr;
    ui::TcxGridColumn* View_ChequesFLAG = nullptr;
    ui::TcxGridColumn* View_ChequesVALOR = nullptr;
    ui::TSpeedButton* SB_Leitor = nullptr;  // "&Leitor"
    ui::TComLed* ComLed1 = nullptr;

    db::TQuery Q_ChequesTerceiro;
    // The ticks live in the list's cache only; nothing is ever applied.
    db::TUpdateSQL UpdateChequesTerceiro;
    db::TDataSource DS_ChequesTerceiro;

    void FormShow(ui::TComponent* Sender);
    void FormClose(ui::TComponent* Sender, ui::TCloseAction& Action);
    void rbChaveClick(ui::TComponent* Sender);
    void validarRadiosGroup();
    void LimpaCampos();
    void Edit1Exit(ui::TComponent* Sender);
    void Edt_ChequeExit(ui::TComponent* Sender);
    void Edt_ClienteExit(ui::TComponent* Sender);
    void Edt_ClienteKeyDown(ui::TComponent* Sender, std::uint16_t& Key, ui::TShiftState Shift);
    void b_clienteClick(ui::TComponent* Sender);
    void Edt_DataFinalExit(ui::TComponent* Sender);
    void Edit8Exit(ui::TComponent* Sender);
    void View_ChequesFLAGPropertiesEditValueChanged(ui::TComponent* Sender);
    void Q_ChequesTerceiroAfterOpen(db::TDataSet* DataSet);
    void B_OKClick(ui::TComponent* Sender) override;
    void configuraLeitor();
    void SB_LeitorClick(ui::TComponent* Sender);
    void ComDataPacket1Packet(const std::string& Packet);

    PortaLeitorCheque& Leitor() { return *leitor_; }

private:
    // The list reopened with the chosen company and local.
    void reabre();
    // The keys of the cheques matching Condicao, inside or outside key 9.
    std::vector<double> procura(const std::string& Condicao, bool Escolhidos,
                                const std::function<void(db::TQuery&)>& Parametros);
    std::unique_ptr<PortaLeitorCheque> leitor_;
};

}  // namespace settlement
