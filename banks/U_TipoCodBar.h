/*
 * Declares the forms that edit a barcode type and its layout rows and that copy a type to a bank.
 * The type editor holds its own query, update SQL and data source for the layout rows, beside the
 * record it edits through its base class, and keeps a pointer to the row editor. The copy dialog
 * takes the source bank and type in plain fields and reports back through a flag.
 */
#pragma once
// The barcode-type editor of a bank, with its layout grid grouped by code
// kind, the layout-row editor and the dialog that copies a type with its
// layout to a bank.
#include <string>

#include "framework/C_DetailGrid2.h"
#include "framework/C_Filter.h"
#include "platform/db/TDataSource.h"
#include "platform/db/TQuery.h"
#include "platform/db/TUpdateSQL.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Grids.h"
#include "platform/ui/StdCtrls.h"

namespace banks {

namespace ui = platform::ui;
namespace db = platform::db;

// Declared ahead because the type editor stores just a pointer to it; the full class follows
// below.
class TF_Config_Boleto;

class TF_TipoCodBar : public framework::TF_DetailGrid2 {
public:
    TF_TipoCodBar();

    ui::TDBEdit* DBEdit_Codigo = nullptr;
    ui::TDBEdit* DBEdit_Descricao = nullptr;
    ui::TDBCheckBox* DBCheckBox_Padrao = nullptr;
    db::TQuery Q_ConfigBoleto;
    db::TUpdateSQL UpdateConfigBoleto;
    db::TDataSource DS_ConfigBoleto;
    ui::TcxGrid* cxGrid1 = nullptr;
    ui::TcxGridDBTableView* cxGrid1DBTableView1 = nullptr;
    ui::TButton* B_Adiciona = nullptr;
    ui::TButton* B_Modifica = nullptr;
    ui::TButton* B_Exclui = nullptr;

    TF_Config_Boleto* F_Config_Boleto = nullptr;

    void FormCreate(ui::TComponent* Sender) override;
    void FormShow(ui::TComponent* Sender) override;
    void B_CampoClick(ui::TComponent* Sender);
    void Q_ConfigBoletoAfterInsert(db::TDataSet* DataSet);
    void Q_ConfigBoletoBeforePost(db::TDataSet* DataSet);
    void reabreLeiaute();
};

class TF_Config_Boleto : public framework::TF_DetailGrid2 {
public:
    TF_Config_Boleto();

    ui::TDBEdit* DBEdit_Ordem = nullptr;
    ui::TDBEdit* DBEdit_Campo = nullptr;
    ui::TSpeedButton* SB_Campo = nullptr;
    ui::TDBEdit* DBEdit_Descricao = nullptr;
    ui::TDBEdit* DBEdit_Posicao = nullptr;
    ui::TDBEdit* DBEdit_Tamanho = nullptr;
    ui::TDBRadioGroup* DBRadioGroup_Tipo = nullptr;

    void FormCreate(ui::TComponent* Sender) override;
    // Runs when the focus leaves the column name. A refused name brings an error and no proposed
    // description, yet the focus moves on, so saving has to check the name again.
    void DBEdit_CampoExit(ui::TComponent* Sender);
    void SB_CampoClick(ui::TComponent* Sender);
};

class TF_Copia_Config_Boleto : public framework::TFilter {
public:
    TF_Copia_Config_Boleto();

    double codigoBancoOrigem = 0;
    // 0 until the source type is set, e.g. 1 while type 1 is being copied.
    double idTipoCodBarOrigem = 0;
    ui::TLabel* Label_BancoOrigem = nullptr;
    ui::TLabel* Label_TipoCodBar = nullptr;
    ui::TEdit* Edit_BancoDestino = nullptr;
    ui::TSpeedButton* SB_BancoDestino = nullptr;
    ui::TLabel* Label_NomeDestino = nullptr;
    // Whether the last OK copied.
    bool Copiou = false;

    void B_OKClick(ui::TComponent* Sender) override;
    void Edit_BancoDestinoExit(ui::TComponent* Sender);
    void SB_BancoDestinoClick(ui::TComponent* Sender);
};

}  // namespace banks
