#pragma once
// The bank register: the list of banks (its query is the bank record the
// other bank screens edit, reached through F_Banco), the bank's record
// editor with its pages, the cheque-position dialogs and the editor of the
// bank's statement-reconciliation histories.
#include <string>
#include <vector>

#include "framework/C_DetailGrid2.h"
#include "framework/C_EntryGrid2.h"
#include "framework/C_Single_Form.h"
#include "platform/db/TDataSource.h"
#include "platform/db/TQuery.h"
#include "platform/db/TUpdateSQL.h"
#include "platform/ui/CxEditors.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Grids.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"

namespace banks {

namespace ui = platform::ui;
namespace db = platform::db;

class TF_Banco_Detalhe;
class TF_Banco_Detalhe_Extrato_Bancario;
class TF_TipoCodBar;

// Whether a homologated boleto account belongs to an agency of the bank,
// directly or through its correspondent account.
bool BancoPossuiHomologacao(double CodigoBanco);

class TF_Banco : public framework::TF_EntryGrid2 {
public:
    TF_Banco();
    ~TF_Banco() override;

    db::TQuery Q_Banco;
    db::TUpdateSQL UpdateBanco;
    db::TDataSource DS_Banco;
    ui::TDBGrid* DBGrid1 = nullptr;

    void FormCreate(ui::TComponent* Sender) override;
    void FormDestroy(ui::TComponent* Sender) override;
    void B_NovoClick(ui::TComponent* Sender);
    void B_AlteraClick(ui::TComponent* Sender) override;
    void B_ExcluiClick(ui::TComponent* Sender) override;
    void Q_BancoAfterInsert(db::TDataSet* DataSet);
    void Q_BancoBeforePost(db::TDataSet* DataSet);
};

// The one open bank list.
extern TF_Banco* F_Banco;
extern TF_Banco_Detalhe* F_Banco_Detalhe;

class TF_Banco_Detalhe : public framework::TF_DetailGrid2 {
public:
    TF_Banco_Detalhe();
    ~TF_Banco_Detalhe() override;

    // Header.
    ui::TDBEdit* DBEdit_Codigo = nullptr;
    ui::TDBEdit* DBEdit_Nome = nullptr;
    ui::TDBEdit* DBEdit_HomePage = nullptr;
    ui::TDBCheckBox* DBCheckBox_Correspondente = nullptr;
    ui::TPageControl* PageControl1 = nullptr;
    ui::TTabSheet* TS_PagamentoEletronico = nullptr;
    ui::TTabSheet* TS_Cheque = nullptr;
    ui::TTabSheet* TS_TiposCodBar = nullptr;
    ui::TTabSheet* TS_Extrato = nullptr;
    ui::TTabSheet* TS_Produtos = nullptr;
    // "Pagamento Eletrônico".
    ui::TDBEdit* DBEdit_Remessa = nullptr;
    ui::TDBEdit* DBEdit_Retorno = nullptr;
    ui::TDBComboBox* DBComboBox_Leiaute = nullptr;
    ui::TDBEdit* DBEdit_ISPB = nullptr;
    ui::TDBEdit* DBEdit_VersaoLeiaute = nullptr;
    ui::TDBEdit* DBEdit_Densidade = nullptr;
    ui::TDBEdit* DBEdit_NumeroInicial = nullptr;
    // "Cheque".
    ui::TButton* B_ChequeValor = nullptr;
    ui::TButton* B_ChequeExtenso1 = nullptr;
    ui::TButton* B_ChequeExtenso2 = nullptr;
    ui::TButton* B_ChequeNominal = nullptr;
    ui::TButton* B_ChequeData = nullptr;
    ui::TButton* B_ChequeAno = nullptr;
    ui::TButton* B_ChequeVencimento = nullptr;
    ui::TDBEdit* DBEdit_QuantidadeLinhas = nullptr;
    ui::TDBEdit* DBEdit_Largura = nullptr;
    ui::TDBEdit* DBEdit_DigitoImpressora = nullptr;
    ui::TDBEdit* DBEdit_QuantidadeCheques = nullptr;
    // "Tipos de Códigos de Barra".
    db::TQuery Q_TipoCodBar;
    db::TUpdateSQL UpdateTipoCodBar;
    db::TDataSource DS_TipoCodBar;
    ui::TDBGrid* DBGrid_TipoCodBar = nullptr;
    ui::TPanel* Panel_Padrao = nullptr;
    ui::TLabel* Label_Padrao = nullptr;
    ui::TButton* B_AdicionaTipo = nullptr;
    ui::TButton* B_ModificaTipo = nullptr;
    ui::TButton* B_ExcluiTipo = nullptr;
    ui::TButton* B_CopiaTipo = nullptr;
    ui::TPopupMenu* PopupMenu_Tipo = nullptr;
    // "Extrato Bancário".
    db::TQuery Q_Historico;
    db::TUpdateSQL UpdateHistorico;
    db::TDataSource DS_Historico;
    ui::TDBGrid* DBGrid_Historico = nullptr;
    ui::TButton* B_AdicionaHistorico = nullptr;
    ui::TButton* B_ModificaHistorico = nullptr;
    ui::TButton* B_ExcluiHistorico = nullptr;
    ui::TPopupMenu* PopupMenu_Historico = nullptr;
    // "Produtos Financeiros".
    db::TQuery Q_Produto;
    db::TUpdateSQL UpdateProduto;
    db::TDataSource DS_Produto;
    ui::TDBGrid* DBGrid_Produto = nullptr;
    ui::TButton* B_AdicionaProduto = nullptr;
    ui::TButton* B_ExcluiProduto = nullptr;

    // The data controls of the bank row, bound by the list that owns the screen.
    std::vector<ui::TControl*> ControlesDoBanco;
    TF_TipoCodBar* F_TipoCodBar = nullptr;
    TF_Banco_Detalhe_Extrato_Bancario* F_Extrato = nullptr;

    // Code and name read-only, the correspondent box disabled, when Bloqueia.
    void HabilitaDadosBanco(bool Bloqueia);
    // The bank saved when it is being edited or inserted, then in edit.
    void GravaBancoParaFilho();
    // The bank's code as the list row holds it.
    double CodigoBanco() const;

    void FormCreate(ui::TComponent* Sender) override;
    void FormShow(ui::TComponent* Sender) override;
    void DBEdit_CodigoExit(ui::TComponent* Sender);
    void B_ChequeClick(ui::TComponent* Sender);
    void B_TipoClick(ui::TComponent* Sender);
    void B_ExcluiTipoClick(ui::TComponent* Sender);
    void B_CopiaTipoClick(ui::TComponent* Sender);
    void DBGrid_TipoCodBarDrawColumnCell(ui::TCustomDBGrid* Sender, ui::TGridCellCanvas& Canvas, int DataCol,
                                         ui::TColumn* Column, ui::TGridDrawState State);
    void B_HistoricoClick(ui::TComponent* Sender);
    void B_AdicionaProdutoClick(ui::TComponent* Sender);
    void B_ExcluiProdutoClick(ui::TComponent* Sender);
    void Q_TipoCodBarAfterInsert(db::TDataSet* DataSet);
    void Q_TipoCodBarBeforePost(db::TDataSet* DataSet);
    void Q_HistoricoAfterInsert(db::TDataSet* DataSet);
    void Q_HistoricoBeforePost(db::TDataSet* DataSet);

private:
    void montaCabecalho();
    void montaPagamentoEletronico();
    void montaCheque();
    void montaTipos();
    void montaHistoricos();
    void montaProdutos();
    void reabreFilhos();
    // Apply and commit of a child query's cached updates at once.
    void gravaJa(db::TQuery& q);
};

// The cheque-position dialogs: spin edits bound to the bank row.
class TF_Detalhe_Banco_Cheque : public framework::TF_Single_Form {
public:
    ui::TcxDBSpinEdit* SpinEdit_Linha = nullptr;
    ui::TcxDBSpinEdit* SpinEdit_Coluna = nullptr;

    void FormShow(ui::TComponent* Sender) override;
    void B_SairClick(ui::TComponent* Sender) override;

protected:
    TF_Detalhe_Banco_Cheque(std::string className, const std::string& caption, const std::string& linha,
                            const std::string& coluna);
    ui::TcxDBSpinEdit* spin(const std::string& name, const std::string& field);
    // The due-date dialog leaves the focus where it is.
    bool focaLinha_ = true;
};

#define BANKS_CHEQUE_DIALOG(Nome)                 \
    class Nome : public TF_Detalhe_Banco_Cheque { \
    public:                                       \
        Nome();                                   \
    };
BANKS_CHEQUE_DIALOG(TF_Detalhe_Banco_Cheque_Valores)
BANKS_CHEQUE_DIALOG(TF_Detalhe_Banco_Cheque_Extenso)
BANKS_CHEQUE_DIALOG(TF_Detalhe_Banco_Cheque_Extenso2)
BANKS_CHEQUE_DIALOG(TF_Detalhe_Banco_Cheque_Nominal)
BANKS_CHEQUE_DIALOG(TF_Detalhe_Banco_Cheque_Data)
#undef BANKS_CHEQUE_DIALOG

class TF_Detalhe_Banco_Cheque_Ano : public TF_Detalhe_Banco_Cheque {
public:
    TF_Detalhe_Banco_Cheque_Ano();
    db::TQuery Q_Casas;
    db::TDataSource DS_Casas;
    ui::TDBLookupComboBox* DBLookupComboBox_Casas = nullptr;
    void FormShow(ui::TComponent* Sender) override;
};

class TF_Detalhe_Banco_Cheque_Vencimento : public TF_Detalhe_Banco_Cheque {
public:
    TF_Detalhe_Banco_Cheque_Vencimento();
    ui::TDBEdit* DBEdit_Descricao = nullptr;
};

class TF_Banco_Detalhe_Extrato_Bancario : public framework::TF_DetailGrid2 {
public:
    TF_Banco_Detalhe_Extrato_Bancario();

    ui::TDBRadioGroup* DBRadioGroup_FormaBusca = nullptr;
    ui::TDBEdit* DBEdit_Descricao = nullptr;
    ui::TDBEdit* DBEdit_Credito = nullptr;
    ui::TSpeedButton* SB_Credito = nullptr;
    ui::TDBEdit* DBEdit_DescCredito = nullptr;
    ui::TDBEdit* DBEdit_Debito = nullptr;
    ui::TSpeedButton* SB_Debito = nullptr;
    ui::TDBEdit* DBEdit_DescDebito = nullptr;
    ui::TDBCheckBox* DBCheckBox_Atualiza = nullptr;

    // Its data controls edit the rows of Historicos.
    void LigaAosHistoricos(db::TDataSource& Historicos);
    void B_NovoClick(ui::TComponent* Sender) override;
    // Tipo 'C' credit, 'D' debit.
    void HistoricoExit(char Tipo);
    void HistoricoPesquisa(char Tipo);
};

}  // namespace banks
