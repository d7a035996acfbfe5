#pragma once
// The record editor of one cost line of a payable title. It edits the title
// detail's line query through the detail's data sources and owns only the
// account query of the line's expense item. It helps the user pick an
// expense item, a cost object and an accounting history the user may use,
// shows the account the line posts to and, under the unified chart of
// accounts, fixes or clears the cost object as the account asks.
#include <string>

#include "framework/C_DetailGrid2.h"
#include "platform/db/TDataSource.h"
#include "platform/db/TQuery.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/StdCtrls.h"

namespace payables {

namespace ui = platform::ui;
namespace db = platform::db;

class TF_Titulo_Pagar_Detalhe_Custo : public framework::TF_DetailGrid2 {
public:
    explicit TF_Titulo_Pagar_Detalhe_Custo(std::string className = "TF_Titulo_Pagar_Detalhe_Custo");
    ~TF_Titulo_Pagar_Detalhe_Custo() override;

    // 1 = unified chart of accounts; read at each showing.
    int plano_contas_unificado = 0;

    ui::TLabel* Label1 = nullptr;        // "Valor"
    ui::TDBEdit* DBEdit1 = nullptr;      // VALOR
    ui::TGroupBox* GroupBox1 = nullptr;  // "Destino"
    ui::TLabel* Label2 = nullptr;        // "Objeto Custo"
    ui::TDBEdit* DBEdit2 = nullptr;      // CODIGO_OBJETO_CUSTO
    ui::TSpeedButton* b_objeto = nullptr;
    ui::TDBText* DBText1 = nullptr;  // DESCRICAO_OBJETO_CUSTO
    ui::TLabel* Label3 = nullptr;    // "Empenho" or "Conta Contábil"
    ui::TDBEdit* DBEdit3 = nullptr;  // CODIGO_EMPENHO
    ui::TSpeedButton* b_empenho = nullptr;
    ui::TDBText* DBText2 = nullptr;  // DESCRICAO_EMPENHO
    // The account of the line: its CONTA and description.
    ui::TLabel* L_Conta_Contabil = nullptr;
    ui::TLabel* Label4 = nullptr;          // "Observaçâo"
    ui::TDBMemo* DBMemo1 = nullptr;        // OBSERVACAO
    ui::TPanel* Panelhistorico = nullptr;  // "Histórico Contábil"
    ui::TDBEdit* DBEdit4 = nullptr;        // CODIGO_HISTORICO
    ui::TSpeedButton* btn_historico = nullptr;
    ui::TDBText* DBText4 = nullptr;   // DESCRICAO_HISTORICO
    ui::TLabel* Label5 = nullptr;     // "Distribuído"
    ui::TDBText* DBText13 = nullptr;  // VALOR_DISTRIBUIDO of the detail's totals
    ui::TLabel* Label6 = nullptr;     // "A Distribuir"
    ui::TDBText* DBText12 = nullptr;  // A_DISTRIBUIR, or the title's value

    // The account whose CONTA is the expense item, in the title's company or
    // in a company that has it as branch: its cost centre flag, how many cost
    // objects it has and the one object when it has exactly one.
    db::TQuery Q_ContaContabil;

    // Reads the account of the expense item and fixes, frees or clears the
    // line's cost object.
    void verifica_conta_contabil(const platform::Value& codigo_empenho);

    void FormShow(ui::TComponent* Sender) override;
    void FormClose(ui::TComponent* Sender, ui::TCloseAction& Action) override;
    void B_GravaClick(ui::TComponent* Sender) override;
    void b_objetoClick(ui::TComponent* Sender);
    void b_empenhoClick(ui::TComponent* Sender);
    void btn_historicoClick(ui::TComponent* Sender);
    void DBEdit2Exit(ui::TComponent* Sender);
    void DBEdit3Exit(ui::TComponent* Sender);
    void DBEdit4Exit(ui::TComponent* Sender);

    // The account query's counts as last read (0 before any reading).
    double PossuiObjetoCusto() const;
    double PossuiCentroCusto() const;
    platform::Value CodigoContaContabil() const;

private:
    // The line being edited: the detail's line query, also when the detail's
    // checks ask for the account before this dialog was ever shown.
    db::TDataSet& linha() const;
    // The title whose lines these are (the list's current row).
    db::TField* titulo(const char* campo) const;
    void ligaAoDetalhe();
    void contaDaLinha(bool objetoDigitado);
    // The lookup of the word-search dialog; a value chosen goes into the
    // line's field (false: cancelled).
    bool escolhe(const std::string& sql, int coluna, int operador, int campoPadrao, const char* campo);
};

extern TF_Titulo_Pagar_Detalhe_Custo* F_Titulo_Pagar_Detalhe_Custo;

}  // namespace payables
