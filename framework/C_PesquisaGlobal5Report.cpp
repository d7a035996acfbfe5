/*
 * Runs a lookup that can return several keys, with an optional filter on an active flag. Open
 * reads parametrosPesquisa, opens the wrapped SQL to learn its fields, assigns them to the grid
 * columns and shows the dialog; showing it runs localiza, which may press OK by itself. Ticks live
 * in the field SEL of the query, and Open collects the keys from the ticked rows. The parameters
 * serve one call: they are reset after the keys are read, on Cancel, or on a failure.
 */
#include "framework/C_PesquisaGlobal5Report.h"

#include "platform/base/Strings.h"
#include "platform/base/Utf8.h"
#include "platform/db/TField.h"

namespace framework {

using namespace platform::ui;

namespace {
constexpr int kColunasDeDados = 10;  // the selection column and nine data columns
}

TF_PesquisaGlobal5Report::TF_PesquisaGlobal5Report()
    : TPesquisaPorColuna("TF_PesquisaGlobal5Report",
                         {"Iniciado", "Finalizado", "Contendo", "=", "<", "<=", ">", ">=", "<>"}) {
    // Ticking rows changes only the cached copy: nothing is ever written.
    Query.SetCachedUpdates(true);
    Query.SetUpdateObject(&UPD_Query);

    B_Localiza = CriaBotaoLocaliza();
    ToolButton2 = &Find<TToolButton>("ToolButton2");
    B_Localiza->OnClick = [this](TComponent*) { localiza(); };

    pnlAtivo = Create<TPanel>(this, "pnlAtivo");
    pnlAtivo->SetParent(Panel1);
    chkAtivos = Create<TCheckBox>(this, "chkAtivos");
    chkAtivos->SetParent(pnlAtivo);
    chkAtivos->SetCaption("Ativos");
    chkAtivos->SetChecked(true);
    chkInativos = Create<TCheckBox>(this, "chkInativos");
    chkInativos->SetParent(pnlAtivo);
    chkInativos->SetCaption("Inativos");
    chkAtivos->OnClick = chkInativos->OnClick = [this](TComponent*) { localiza(); };

    pnlMultiplasSelecao = Create<TPanel>(this, "pnlMultiplasSelecao");
    pnlMultiplasSelecao->SetParent(this);
    auto botao = [this](const char* nome, const char* caption, std::function<int(int)> marca) {
        auto* b = Create<TButton>(this, nome);
        b->SetParent(pnlMultiplasSelecao);
        b->SetCaption(caption);
        b->OnClick = [this, marca](TComponent*) { marcaTodos(marca); };
        return b;
    };
    b_SelecionarTodos = botao("b_SelecionarTodos", "Selecionar Todos", [](int) { return 1; });
    b_DesmarcarTodos = botao("b_DesmarcarTodos", "Desmarcar Todos", [](int) { return 0; });
    // A value other than 1 counts as not ticked, so inverting turns it into 1.
    b_InverterSelecao = botao("b_InverterSelecao", "Inverter Seleção", [](int v) { return v == 1 ? 0 : 1; });

    cxGrid1 = Create<TcxGrid>(this, "cxGrid1");
    cxGrid1->SetParent(this);
    cxGrid1DBTableView1 = Create<TcxGridDBTableView>(this, "cxGrid1DBTableView1");
    cxGrid1->AddLevel(cxGrid1DBTableView1);
    cxGrid1DBTableView1->DataController().SetDataSource(&DataSource1);
    // Eleven columns are made: 0 for the tick, 1 to 9 for data, and 10, hidden, which only carries
    // the name of the flag's field for the drawing code.
    for (int i = 0; i <= kColunasDeDados; ++i) {
        TcxGridColumn* c = cxGrid1DBTableView1->CreateColumn();
        if (i == 0) {
            c->SetName("grdColunSelecionado");
            c->Properties.kind = TcxGridColumnProperties::CheckBox;
            c->Properties.ValueChecked = platform::Value("1");
            c->Properties.ValueUnchecked = platform::Value("0");
            grdColunSelecionado = c;
        } else if (i == kColunasDeDados) {
            c->SetName("grdAtivo");
            c->Visible = false;
            c->Editing = false;
            grdAtivo = c;
        } else {
            c->SetName("cxGrid1DBTableView1Column" + std::to_string(i + 1));
            c->Editing = false;
        }
    }
    cxGrid1DBTableView1->OnDblClick = [this](TComponent*) {
        if (!Query.Active() || Query.IsEmpty()) return;
        // The row is ticked before OK because, when there are several rows, Open returns only
        // those whose SEL is 1.
        if (parametrosPesquisa.utilizaMultiplasSelecao) {
            // A select text without the column SEL is the caller's error, told as such.
            platform::db::TField* sel = Query.FieldByName("SEL");
            Query.Edit();
            sel->SetAsInteger(1);
            Query.Post();
        }
        B_OK->Click();
    };
    cxGrid1DBTableView1->OnCustomDrawCell = [this](TcxCustomGridTableView*, TcxCustomDrawCell& cell) {
        if (cell.Selected) {
            cell.Color = RGB(10, 36, 106);
            cell.FontColor = clWhite;
            return;
        }
        std::string ativo;
        if (pnlAtivo->Visible() && Query.Active()) {
            // Read the flag of the drawn row without moving the user's row.
            const int atual = Query.RecNo();
            Query.DisableControls();
            // RecordIndex counts from 0 and RecNo from 1, so index 0 is record 1. Controls are
            // disabled meanwhile so that the grid does not follow the moves.
            Query.SetRecNo(cell.RecordIndex + 1);
            if (platform::db::TField* f = Query.FindField(grdAtivo->FieldName)) ativo = f->AsString();
            Query.SetRecNo(atual);
            Query.EnableControls();
        }
        // While the filter is shown, a flag other than "1", or one whose field is not found, draws
        // the row in red.
        cell.FontColor = pnlAtivo->Visible() && ativo != "1" ? clRed : clBlack;
    };

    OnShow = [this](TComponent*) {
        FocoInicial();
        auto aoMarcar = chkAtivos->OnClick;
        // The handlers are taken off while the boxes are reset; otherwise each change could start
        // a search of its own before the one below.
        chkAtivos->OnClick = chkInativos->OnClick = nullptr;
        chkInativos->SetChecked(false);
        chkAtivos->SetChecked(true);
        chkAtivos->OnClick = chkInativos->OnClick = aoMarcar;
        try {
            localiza();
        } catch (const EAbort&) {
            // Several rows: the list stays on the first one.
        }
    };
    OnCloseQuery = [this](TComponent*, bool&) {
        // After an OK the parameters must survive the closing, because Open still needs
        // ResultField to read the keys; it resets them itself.
        if (ModalResult() != mrOk) reiniciaParametros();
    };
}

void TF_PesquisaGlobal5Report::montaConsulta() {
    Query.Close();
    // The text is rebuilt from the caller's SQL each time, so conditions of an earlier search do
    // not pile up.
    Query.SQL().Clear();
    Query.SQL().Add("SELECT T.*  FROM (");
    Query.SQL().Add(parametrosPesquisa.Sql);
    Query.SQL().Add(") T ");
    Query.SQL().Add(kMarcaWhere);
    Query.SQL().Add(kMarcaOrderBy);
}

void TF_PesquisaGlobal5Report::localiza() {
    const bool ativos = chkAtivos->Checked(), inativos = chkInativos->Checked();
    if (pnlAtivo->Visible() && !ativos && !inativos) {
        MessageDlg("Informe uma das situações, \"Ativo\" ou \"Inativo\" !", mtInformation, mbOK);
        return;
    }
    ComAmpulheta([&] {
        montaConsulta();
        InsereClausulaWhere(Query.SQL(),
                            CondicaoBusca(ComboBox1->Text(), Caixa(), ComboBox2->Text(), Word_Search->Text()));
        if (pnlAtivo->Visible()) {
            const std::string& campo = parametrosPesquisa.nomeCampoAtivo;
            // Both boxes ticked add no condition; both empty have already returned above. Only
            // "Ativos" gives " AND ATIVO = 1 " for a field ATIVO, only "Inativos" gives " = 0 ".
            // The text begins with AND, so it has to follow the inserted where clause.
            Query.SQL().Add(ativos == inativos ? "" : " AND " + campo + (ativos ? " = 1 " : " = 0 "));
        }
        Query.Open();
    });
    // A single row is accepted at once and an empty result leaves the dialog open. Several rows
    // end in Abort, which OnShow catches so that the dialog still appears.
    if (Query.RecordCount() == 1) {
        B_OK->Click();
    } else if (Query.RecordCount() > 1) {
        Query.First();
        Abort();
    }
}

void TF_PesquisaGlobal5Report::marcaTodos(const std::function<int(int)>& marca) {
    if (!Query.Active()) Query.Open();
    if (Query.IsEmpty() || !campoSel()) return;
    // The walk below moves the current record, so its position is kept and restored at the end.
    const int atual = Query.RecNo();
    Query.First();
    while (!Query.Eof()) {
        Query.Edit();
        campoSel()->SetAsInteger(marca(static_cast<int>(campoSel()->AsInteger())));
        Query.Post();
        Query.Next();
    }
    Query.SetRecNo(atual);
}

// Returns a null pointer on Cancel and a list on OK; that list is empty when there are several
// rows and none is ticked.
std::unique_ptr<platform::TStrings> TF_PesquisaGlobal5Report::Open() {
    try {
        TParametrosPesquisa& p = parametrosPesquisa;
        const bool multipla = p.utilizaMultiplasSelecao;
        pnlMultiplasSelecao->SetVisible(multipla);
        grdColunSelecionado->Visible = multipla;
        // The word anywhere in the text, as in a column INATIVO, switches the filter on.
        if (p.nomeCampoAtivo.empty() && platform::utf8::upperAscii(p.Sql).find("ATIVO") != std::string::npos)
            p.nomeCampoAtivo = "ATIVO";
        pnlAtivo->SetVisible(!p.nomeCampoAtivo.empty());
        if (!p.nomeCampoAtivo.empty()) grdAtivo->FieldName = p.nomeCampoAtivo;

        montaConsulta();
        Query.Open();
        BotaoBusca->SetVisible(true);
        BotaoBusca->SetEnabled(true);
        Panel1->SetVisible(true);
        Pesquisar1->SetEnabled(true);

        ComboBox1->Items().Clear();
        // With multiple selection field 0 is expected to be SEL and goes to the tick column 0.
        // Otherwise that column is hidden and field 0 goes to column 1. Fields beyond column 9 get
        // no grid column but are still listed for the search.
        const int primeira = multipla ? 0 : 1;
        for (int i = 0; i < Query.FieldCount(); ++i) {
            const std::string nome = Query.Fields()[i]->FieldName();
            ComboBox1->Items().Add(nome);
            if (i + primeira < kColunasDeDados) cxGrid1DBTableView1->Columns(i + primeira)->FieldName = nome;
        }
        // The field name is upper-cased but nomeCampoAtivo is not, so it has to be given in
        // capitals to match.
        for (int i = ComboBox1->Items().Count() - 1; i >= 0; --i)
            if (platform::utf8::upperAscii(ComboBox1->Items()[i]) == p.nomeCampoAtivo) ComboBox1->Items().Delete(i);
        // For CODIGO, NOME, ATIVO in single selection two names remain, plus 1 gives 3, so columns
        // 1 and 2 show and ATIVO in column 3 is hidden. This needs the flag to be the last field.
        // SEL must still be in the list here, as it stands for column 0; it is removed further
        // down.
        const int ocultasDesde = ComboBox1->Items().Count() + primeira;
        for (int i = 1; i < kColunasDeDados; ++i) cxGrid1DBTableView1->Columns(i)->Visible = i < ocultasDesde;
        if (multipla) grdColunSelecionado->Caption = "";
        if (ComboBox1->Items().Count() > 3) {
            cxGrid1DBTableView1->ColumnAutoWidth = false;
            cxGrid1DBTableView1->ApplyBestFit();
        } else {
            cxGrid1DBTableView1->ColumnAutoWidth = true;
        }
        for (int i = ComboBox1->Items().Count() - 1; i >= 0; --i)
            if (ComboBox1->Items()[i] == "SEL") ComboBox1->Items().Delete(i);
        // DefaultField counts the names left once the flag and SEL are gone, starting at 1.
        ComboBox1->SetItemIndex(p.DefaultField - 1);
        ComboBox2->SetItemIndex(p.DefaultOperator - 1);
        SetTag(1);

        std::unique_ptr<platform::TStrings> chaves;
        if (ShowModal() == mrOk) {
            chaves = std::make_unique<platform::TStrings>();
            if (multipla) {
                Query.First();
                // A single row is taken without looking at its tick, since localiza presses OK for
                // it without setting SEL.
                if (Query.RecordCount() == 1) {
                    chaves->Add(Query.Fields()[p.ResultField]->AsString());
                } else {
                    for (; !Query.Eof(); Query.Next())
                        if (campoSel() && campoSel()->AsInteger() == 1)
                            chaves->Add(Query.Fields()[p.ResultField]->AsString());
                }
            } else {
                // ResultField counts from 1 without SEL: 1 reads Fields()[0] here, but Fields()[1]
                // in the multiple branch, where SEL comes first.
                chaves->Add(Query.Fields()[p.ResultField - 1]->AsString());
            }
            reiniciaParametros();
        }
        Query.Close();
        return chaves;
    } catch (...) {
        // A failure is not a choice: the caller hears of it, with the
        // parameters back to their defaults for the next call.
        reiniciaParametros();
        Query.CancelUpdates();
        Query.Close();
        throw;
    }
}

}  // namespace framework
