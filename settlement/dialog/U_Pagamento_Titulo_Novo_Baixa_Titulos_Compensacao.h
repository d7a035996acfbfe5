#pragma once
// The receivables picker of a compensation ("Adicionar Títulos a Receber"):
// the supplier's open receivables, in the company and currency of the
// settlement (any when 0), not chosen already; the ones marked go to the
// settlement's receivables (scratch key 7). Marking, counting and adding
// work on the rows the grid shows, so a row the grid's filter hides is
// neither marked nor added.
#include <string>

#include "framework/C_Single_Form.h"
#include "platform/db/TDataSource.h"
#include "platform/db/TQuery.h"
#include "platform/db/TUpdateSQL.h"
#include "platform/ui/Grids.h"

namespace settlement {

namespace ui = platform::ui;
namespace db = platform::db;

// The receivables with the columns both lists show; Condicao is a condition
// on the receivable R (bound parameters only). No ORDER BY.
std::string SqlTitulosReceber(const std::string& Condicao);

class TF_Pagamento_Titulo_Novo_Baixa_Titulos_Compensacao : public framework::TF_Single_Form {
public:
    TF_Pagamento_Titulo_Novo_Baixa_Titulos_Compensacao();

    // The open total of the payables being settled, given by the caller.
    double vValorTotalTituloSelecionados = 0;
    // True when OK added at least one receivable.
    bool InseriuCompensacao = false;

    ui::TSpeedButton* btnAdiciona = nullptr;   // "&OK"
    ui::TSpeedButton* B_Cancela = nullptr;     // "&Cancela"
    ui::TButton* b_MarcarTodos = nullptr;      // "Selecionar Todos"
    ui::TButton* b_DesmarcarTodos = nullptr;   // "Desmarcar Todos"
    ui::TButton* b_InverterSelecao = nullptr;  // "Inverter Seleção"
    ui::TcxGrid* Grid_Titulos = nullptr;
    ui::TcxGridDBTableView* View_Titulos = nullptr;

    db::TQuery Q_Titulo_Compensacao;
    // The marks live in the list's cache only.
    db::TUpdateSQL UpdateTituloCompensacao;
    db::TDataSource DS_Titulo_Compensacao;

    // Opens the list of the customer's receivables; true when it has rows.
    bool Abre(double CodigoCliente, double CodigoEmpresa, double Moeda);

    void FormCreate(ui::TComponent* Sender) override;
    void FormShow(ui::TComponent* Sender) override;
    void btnAdicionaClick(ui::TComponent* Sender);
    void B_SairClick(ui::TComponent* Sender) override;
    void b_MarcarTodosClick(ui::TComponent* Sender);
    void b_DesmarcarTodosClick(ui::TComponent* Sender);
    void b_InverterSelecaoClick(ui::TComponent* Sender);
    void Q_Titulo_CompensacaoAfterOpen(db::TDataSet* DataSet);

    void MarcaTitulosCompensacao(int Marca);
    int ContaTitulosSelecionados();

private:
    // Runs Acao on each row the grid shows, the grid not redrawn, and puts
    // the list back on its row.
    template <class Acao>
    void linhasVisiveis(Acao acao);
};

}  // namespace settlement
