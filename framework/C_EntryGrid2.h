#pragma once
// The browse list every list screen stands on: the rows of a query in a
// grid, with New, Change, Delete, Filter, Print and Exit on a tool bar and a
// pop-up menu. The session's read-only flags act on those buttons; the user
// filters and sorts through the filter builder or by a title click; the
// print button shows an automatic listing of the grid; a row can be read
// again in place after a record editor saved it.
//
// The descendant sets MainTable and one of Grid, cxGridTV and cxGridBandTV
// in its creation, and binds B_Novo, B_Altera and B_Exclui to its editors.
#include <functional>
#include <string>

#include "framework/C_Global_Form.h"
#include "platform/base/Strings.h"
#include "platform/db/TQuery.h"
#include "platform/report/Report.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Grids.h"

namespace framework {

class TF_EntryGrid2 : public ui::TForm, public ToolBarFrame {
public:
    explicit TF_EntryGrid2(std::string className = "TF_EntryGrid2");
    ~TF_EntryGrid2() override;

    ui::TPopupMenu* PopupMenu1 = nullptr;
    ui::TMenuItem* Novo1 = nullptr;
    ui::TMenuItem* Altera1 = nullptr;
    ui::TMenuItem* Exclui1 = nullptr;
    ui::TMenuItem* N1 = nullptr;
    ui::TMenuItem* Filtro1 = nullptr;
    ui::TMenuItem* Imprime1 = nullptr;
    ui::TMenuItem* N2 = nullptr;
    ui::TMenuItem* Sair1 = nullptr;
    ui::TMenuItem* N3 = nullptr;
    ui::TMenuItem* Permisses1 = nullptr;
    ui::TSpeedButton* B_Novo = nullptr;
    ui::TSpeedButton* B_Altera = nullptr;
    ui::TSpeedButton* B_Exclui = nullptr;
    ui::TToolButton* ToolButton5 = nullptr;
    ui::TSpeedButton* B_Filtro = nullptr;
    ui::TSpeedButton* B_Print = nullptr;
    ui::TToolButton* ToolButton6 = nullptr;
    ui::TSpeedButton* B_Sair = nullptr;

    // The SQL of MainTableFiltro when the screen was shown: what every
    // filter wraps.
    std::string SQL_INICIAL_Filtro;
    std::string ULTIMO_CRITERIO_Filtro;
    // The sort of the last filter or title sort, as comma text.
    std::string ULTIMO_ORDER_BY_Filtro;
    std::string ULTIMA_CONDICAO_EXTRA;
    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;
    platform::db::TQuery* MainTableFiltro = nullptr;
    // Declared for descendants, as are ReportFields and Log_Torvo; the base
    // uses none of them.
    platform::report::TReport* Report = nullptr;
    ui::TDBGrid* Grid = nullptr;
    ui::TcxGridDBTableView* cxGridTV = nullptr;
    ui::TcxGridDBBandedTableView* cxGridBandTV = nullptr;
    platform::db::TQuery* MainTable = nullptr;
    platform::TStrings ReportFields;
    std::string Log_Torvo;

    void SetMaintableFiltro(platform::db::TQuery* Query) { MainTableFiltro = Query; }
    std::string GetCriterioFiltro() const { return ULTIMO_CRITERIO_Filtro; }
    std::string GetSQLPrincipal() const { return SQL_INICIAL_Filtro; }
    // The last criterion and sort again, with an extra condition of the
    // descendant's, built without showing the filter builder.
    void AplicaFiltro(const std::string& Condicao);
    // Reads the current row of MainTable again from the database, by the
    // key column named; the other rows and their pending changes stay.
    void AtualizaValueFields(const std::string& pChaveUnica);
    // Title click: ascending, then descending on the same column.
    void OnCliqueTitulo(ui::TColumn* Column);

    virtual void FormCreate(ui::TComponent* Sender);
    virtual void FormShow(ui::TComponent* Sender);
    virtual void FormDestroy(ui::TComponent* Sender);
    virtual void FormKeyPress(ui::TComponent* Sender, char32_t& Key);
    virtual void B_FiltroClick(ui::TComponent* Sender);
    virtual void B_PrintClick(ui::TComponent* Sender);
    // Empty in the base.
    virtual void B_AlteraClick(ui::TComponent* Sender);
    virtual void B_ExcluiClick(ui::TComponent* Sender);
    virtual void B_SairClick(ui::TComponent* Sender);
    virtual void Novo1Click(ui::TComponent* Sender);
    virtual void Altera1Click(ui::TComponent* Sender);
    virtual void Exclui1Click(ui::TComponent* Sender);
    virtual void Filtro1Click(ui::TComponent* Sender);
    virtual void Imprime1Click(ui::TComponent* Sender);
    virtual void Sair1Click(ui::TComponent* Sender);

private:
    void filtra(bool oculto, const std::string& condicaoExtra);
};

// Title click on any grid over a query: always ascending. The grid itself
// is not looked at; the query comes from the column.
void OrdenaPorColuna(ui::TDBGrid*& Grid, ui::TColumn* Column);

// What the print button hands to the listing: the grid or view it is built
// from (exactly one set) and its title.
struct PedidoListagem {
    ui::TDBGrid* Grid = nullptr;
    ui::TcxGridDBTableView* TableView = nullptr;
    ui::TcxGridDBBandedTableView* BandedView = nullptr;
    std::string Titulo;
};
using TMostraListagem = std::function<void(const PedidoListagem& Pedido)>;
// Replaces how the browse lists show their listing; empty puts the
// library's own listing back. Gives back the one replaced.
TMostraListagem DefineMostraListagem(TMostraListagem mostra);

}  // namespace framework
