#pragma once
// The list of payable titles. Its query Q_TituloPagar is the title record of
// every payables screen: the detail screen edits its current row, the other
// screens read that row through F_Titulo_Pagar. The query's criteria are
// optional blocks of its SQL, switched on before every open by the list's
// opening rule; the record rules (new-title defaults, the refresh on edit,
// the save checks in their order, the follow-up and the delete rules) are
// attached to the query, so they guard every screen's save.
//
// The payables settlement creates the list without showing it, opens the
// query on one key and shows that title's detail; the commands of the list
// are offered when it is shown.
#include "framework/GlobaisDaTela.h"
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/C_EntryGrid2.h"
#include "payables/U_Titulo_Pagar_DataPagamento.h"
#include "payables/U_Titulo_Pagar_Detalhe.h"
#include "platform/db/TDataSource.h"
#include "platform/db/TQuery.h"
#include "platform/db/TUpdateSQL.h"
#include "platform/report/Report.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Grids.h"
#include "platform/ui/StdCtrls.h"

namespace payables {

namespace ui = platform::ui;
namespace db = platform::db;

// The designed SQL of the list query, one statement line per entry.
const std::vector<std::string>& SqlTituloPagar();
// The fields of the word search, by index: the caption offered, the block
// switched on and the parameter the value goes into.
struct CampoPesquisa {
    const char* Caption;
    const char* Parametro;
    enum Conversao { Texto, Numero, Data } Tipo;
};
const std::vector<CampoPesquisa>& CamposPesquisa();
// The operators offered for a field index.
const std::vector<std::string>& OperadoresDoCampo(int indice);
// The 23 criteria blocks, in the order the opening rule switches them off.
const std::vector<std::string>& BlocosCriterio();

class TF_Titulo_Pagar : public framework::TF_EntryGrid2 {
public:
    TF_Titulo_Pagar();
    ~TF_Titulo_Pagar() override;

    db::TQuery Q_TituloPagar;
    db::TUpdateSQL UpdateTituloPagar;
    db::TDataSource DS_TituloPagar;
    db::TQuery Q_BloqueiaAlteracaoTitulo;
    db::TQuery Q_Empresa;
    db::TDataSource DS_Empresa;

    ui::TDBLookupComboBox* Combo_Empresa = nullptr;
    ui::TCheckBox* CheckBox1 = nullptr;  // "Abertos"
    ui::TCheckBox* CheckBox2 = nullptr;  // "Liquidados"
    ui::TCheckBox* CheckBox3 = nullptr;  // "Vencidos"
    ui::TCheckBox* CheckBox4 = nullptr;  // "PagFor"
    ui::TComboBox* ComboBox1 = nullptr;  // field
    ui::TComboBox* ComboBox2 = nullptr;  // operator
    ui::TEdit* Word_Search = nullptr;
    ui::TRadioButton* RB_Maiusculas = nullptr;
    ui::TRadioButton* RB_Minusculas = nullptr;
    ui::TRadioButton* RB_Identico = nullptr;
    ui::TSpeedButton* B_Pesquisa = nullptr;
    ui::TSpeedButton* B_Recibo = nullptr;
    ui::TSpeedButton* B_SolicitacaoCheque = nullptr;
    ui::TDBGrid* DBGrid1 = nullptr;
    // The two pictures of the "PagFor" column: awaiting the bank's return, or not.
    static constexpr int IconeComRetorno = 1, IconeSemRetorno = 0;

    std::string sql_titulo_pagar;
    std::string v_origem;
    bool titulo = false;
    bool v_CadastroContrato = false;
    bool vCapitalGiro = false;
    int utiliza_devolucao = 0;
    bool v_atualiza_modalidade = false;
    // The settlement's read-only showing of one key: the title is read
    // whoever created it, whatever its species, and with or without its
    // local company and currency, so the detail never opens blank.
    bool ConsultaDaBaixa = false;
    double v_EmpresaDevolucao = 0, v_ClienteDevolucao = 0, v_ValorDevolucao = 0, v_ValorContrato = 0;

    // The date part of the emission rule: a new other-expenses title while
    // "p$dias_emissao_titulo_avulso" is above 0.
    bool habilitarDataEmissao(db::TDataSet* dataSet);
    // The audit row of the text, when auditing is on (ativa_log_auditoria 0).
    void Registra_Log_Torvo(std::string& log, const std::string& action, const std::string& form);

    void FormCreate(ui::TComponent* Sender) override;
    void FormShow(ui::TComponent* Sender) override;
    void FormDestroy(ui::TComponent* Sender) override;
    void FormKeyPress(ui::TComponent* Sender, char32_t& Key) override;
    void B_PesquisaClick(ui::TComponent* Sender);
    void Combo_EmpresaCloseUp(ui::TComponent* Sender);
    void ComboBox1Change(ui::TComponent* Sender);
    void CheckBox4Click(ui::TComponent* Sender);
    void CheckBox2Click(ui::TComponent* Sender);
    void B_NovoClick(ui::TComponent* Sender);
    void B_AlteraClick(ui::TComponent* Sender) override;
    void B_ExcluiClick(ui::TComponent* Sender) override;
    void B_PrintClick(ui::TComponent* Sender) override;
    void B_SolicitacaoChequeClick(ui::TComponent* Sender);
    // Receipts of the selected titles, in the layout the installation prints.
    void B_ReciboClick(ui::TComponent* Sender);
    void DBGrid1DrawColumnCell(ui::TCustomDBGrid* Sender, ui::TGridCellCanvas& Canvas, int DataCol, ui::TColumn* Column,
                               ui::TGridDrawState State);
    void DBGrid1MouseUp(ui::TComponent* Sender);

    // The record rules of Q_TituloPagar.
    void Q_TituloPagarBeforeOpen(db::TDataSet* DataSet);
    void Q_TituloPagarAfterOpen(db::TDataSet* DataSet);
    void Q_TituloPagarAfterInsert(db::TDataSet* DataSet);
    void Q_TituloPagarAfterEdit(db::TDataSet* DataSet);
    void Q_TituloPagarBeforePost(db::TDataSet* DataSet);
    void Q_TituloPagarAfterPost(db::TDataSet* DataSet);
    void Q_TituloPagarBeforeDelete(db::TDataSet* DataSet);

private:
    // The screens this one makes, reached through their globals.
    framework::GlobaisDaTela globais_;
    void montaConsulta();
    void montaTela();
    void montaGrade();
    // The status and company parameters from the boxes, as the search and
    // the company choice set them.
    void parametrosDasCaixas();
    // The opening rule's word search: the field's block on, its line with
    // the chosen operator, the value in the field's parameter.
    void aplicaPesquisa();
    void opcoesDeOrigem();
    // The listing of the rows shown, as "&Imprime" prints it.
    std::unique_ptr<platform::report::TReport> montaListagem();
    void verificacoesAntesDeGravar(db::TDataSet& t);
    bool verificaDataEmissao(db::TDataSet& t);

    bool cliqueDoUsuarioEmLiquidados_ = true;
    std::unique_ptr<platform::report::TRgbImage> logotipo_;
    bool logotipoLido_ = false;
};

// The audit text of a title row: key, dates, value, settlement, paid value
// and billing location (dates and numbers as plain text, empty when null).
std::string TextoAuditoriaTitulo(const db::TDataSet& Titulo);

extern TF_Titulo_Pagar* F_Titulo_Pagar;

}  // namespace payables
