#pragma once
// The lookup dialog on a table view of the grid pack that answers a list of
// keys: one picked row, or every ticked row under multiple selection; it can
// also keep to the active or the inactive rows of a flag column.
#include <memory>
#include <string>

#include "framework/C_PesquisaGlobalBase.h"
#include "platform/db/TUpdateSQL.h"
#include "platform/ui/Grids.h"

namespace framework {

// The parameters of one call; back to these values after every use.
struct TParametrosPesquisa {
    std::string Sql;
    // Counted after the selection column under multiple selection.
    int ResultField = 1;
    int DefaultField = 2;
    int DefaultOperator = 3;
    // Upper-case name of the active-flag column; empty: none.
    std::string nomeCampoAtivo;
    pgStyle Style = pgWordSearch;
    bool utilizaMultiplasSelecao = false;
};

class TF_PesquisaGlobal5Report : public TPesquisaPorColuna {
public:
    TF_PesquisaGlobal5Report();

    TParametrosPesquisa parametrosPesquisa;

    platform::db::TUpdateSQL UPD_Query;

    platform::ui::TToolButton* ToolButton2;
    platform::ui::TSpeedButton* B_Localiza;
    platform::ui::TPanel* pnlAtivo;
    platform::ui::TCheckBox* chkAtivos;
    platform::ui::TCheckBox* chkInativos;
    platform::ui::TPanel* pnlMultiplasSelecao;
    platform::ui::TButton* b_SelecionarTodos;
    platform::ui::TButton* b_DesmarcarTodos;
    platform::ui::TButton* b_InverterSelecao;
    platform::ui::TcxGrid* cxGrid1;
    platform::ui::TcxGridDBTableView* cxGrid1DBTableView1;
    // Column 0 is the selection, 1 to 9 the data, 10 the hidden active flag.
    platform::ui::TcxGridColumn* grdColunSelecionado;
    platform::ui::TcxGridColumn* grdAtivo;

    // The chosen keys as text, or nothing on Cancel.
    std::unique_ptr<platform::TStrings> Open();

protected:
    platform::ui::TWinControl* Grade() const override { return cxGrid1; }

private:
    void reiniciaParametros() { parametrosPesquisa = TParametrosPesquisa(); }
    void montaConsulta();
    void localiza();
    // Sets SEL on every row by Marca, which gets the current value.
    void marcaTodos(const std::function<int(int)>& marca);
    platform::db::TField* campoSel() const { return Query.FindField("SEL"); }
};

}  // namespace framework
