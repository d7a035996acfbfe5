/*
 * Keeps the list of receivables to be set off against the payables being settled, and shows what
 * is still left to pay. The chosen keys sit in the scratch table under key 7, and one query feeds
 * both the grid and TitulosReceber from there. Adding goes through a picker and removing deletes a
 * scratch row; both then call Reabre, whose AfterOpen handler rewrites the "Líquido" caption. For
 * type "CD" that caption decides whether OK is enabled, so the list has to be reopened before
 * habilitaOK runs.
 */
#include "settlement/dialog/U_Pagamento_Titulo_Novo_Baixa_Compensacao.h"

#include <cstdint>

#include "platform/base/NumberFormat.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/FreeOnExit.h"
#include "settlement/U_Pagamento_Titulo_Novo.h"
#include "settlement/dialog/U_Pagamento_Titulo_Novo_Baixa_Titulos_Compensacao.h"
#include "settlement/U_Pagamento_Titulo_Novo_Interno.h"

namespace settlement {

using namespace platform::ui;
using platform::Value;

namespace {
// Used both to write the caption and to recognise a zero in it. The comparison is on text, so two
// different patterns would keep OK disabled.
constexpr const char* kFormatoLiquido = "#,###,###,##0.00";
}

TPainelCompensacao::TPainelCompensacao(Dialogo D, TF_Pagamento_Titulo_Novo& Tela) : d_(std::move(D)), tela_(Tela) {
    Q_Titulo_Compensacao.SetName("Q_Titulo_Compensacao");
    Q_Titulo_Compensacao.SetDatabaseName("Data_Base");
    Q_Titulo_Compensacao.SetCachedUpdates(true);
    // The window sum repeats the grand total on each row: receivables of 100 and 50 both carry
    // TOTAL_COMPENSAR 150, so the total can be read from whichever row is current.
    Q_Titulo_Compensacao.SQL().SetText(
        "SELECT X.*, SUM(X.VALOR_ABERTO) OVER () TOTAL_COMPENSAR FROM (\n" +
        SqlTitulosReceber(
            "R.SEQUENCIAL_TITULO_RECEBER IN (SELECT K.NUMERO FROM TORVO.CLAUSULA_IN K WHERE K.CHAVE = 7)") +
        ") X\n ORDER BY X.DATA_VENCIMENTO, X.SEQUENCIAL_TITULO_RECEBER");
    // The handler captures this, so the panel must stay at the same address for as long as the
    // query can be opened.
    Q_Titulo_Compensacao.AfterOpen = [this](db::TDataSet* ds) { Q_Titulo_CompensacaoAfterOpen(ds); };
    DS_Titulo_Compensacao.SetDataSet(&Q_Titulo_Compensacao);
    Grid_Compensacao = Create<TcxGrid>(d_.Form, "Grid_Compensacao");
    Grid_Compensacao->SetParent(d_.Pai);
    View_Compensacao = Create<TcxGridDBTableView>(d_.Form, "View_Compensacao");
    Grid_Compensacao->AddLevel(View_Compensacao);
    View_Compensacao->DataController().SetDataSource(&DS_Titulo_Compensacao);
    for (const auto& [campo, caption] :
         std::vector<std::pair<std::string, std::string>>{{"CODIGO_ESPECIE", "Espécie"},
                                                          {"SEQUENCIAL_TITULO_RECEBER", "Chave"},
                                                          {"NUMERO_TITULO", "Título"},
                                                          {"FAVORECIDO", "Cliente"},
                                                          {"VALOR_ABERTO", "Valor Aberto"},
                                                          {"DATA_VENCIMENTO", "Vencimento"},
                                                          {"CIFRA", "Moeda"}}) {
        TcxGridColumn* c = View_Compensacao->CreateColumn();
        c->FieldName = campo;
        c->Caption = caption;
    }
    btn_AdicionaCompensacao = Create<TButton>(d_.Form, "btn_AdicionaCompensacao");
    btn_AdicionaCompensacao->SetParent(d_.Pai);
    btn_AdicionaCompensacao->SetCaption("Adicionar");
    btn_AdicionaCompensacao->OnClick = [this](TComponent* s) { btn_AdicionaCompensacaoClick(s); };
    btn_ExcluiCompensacao = Create<TButton>(d_.Form, "btn_ExcluiCompensacao");
    btn_ExcluiCompensacao->SetParent(d_.Pai);
    btn_ExcluiCompensacao->SetCaption("Exclui");
    btn_ExcluiCompensacao->OnClick = [this](TComponent* s) { btn_ExcluiCompensacaoClick(s); };
}

void TPainelCompensacao::Reabre() {
    Q_Titulo_Compensacao.Close();
    Q_Titulo_Compensacao.Open();
}

// Walks the open dataset, not the scratch table, and gives an empty list when the query is closed.
// The cursor ends on the first row, so the user's current row is not kept.
std::vector<double> TPainelCompensacao::TitulosReceber() {
    std::vector<double> chaves;
    if (!Q_Titulo_Compensacao.Active()) return chaves;
    Q_Titulo_Compensacao.DisableControls();
    for (Q_Titulo_Compensacao.First(); !Q_Titulo_Compensacao.Eof(); Q_Titulo_Compensacao.Next())
        chaves.push_back(Q_Titulo_Compensacao.FieldByName("SEQUENCIAL_TITULO_RECEBER")->AsFloat());
    Q_Titulo_Compensacao.First();
    Q_Titulo_Compensacao.EnableControls();
    return chaves;
}

void TPainelCompensacao::btn_AdicionaCompensacaoClick(TComponent*) {
    db::TQuery& titulos = tela_.Q_Pagamento_Titulo;
    if (!titulos.Active() || titulos.IsEmpty()) return;
    // Every title of the settlement must share the first one's supplier,
    // company and currency.
    double total = 0;
    {
        titulos.DisableControls();
        // Its destructor runs on the refusal's return as well as on the normal way out, so the
        // titles' grid is released and back on the first row before the picker opens.
        struct Reabilita {
            db::TQuery& q;
            ~Reabilita() {
                q.First();
                q.EnableControls();
            }
        } reabilita{titulos};
        titulos.First();
        // The first row is the reference for the others; its values are held in variables because
        // the loop moves the cursor.
        const Value fornecedor = titulos.FieldByName("CODIGO")->Value();
        const Value empresa = titulos.FieldByName("CODIGO_EMPRESA")->Value();
        const Value indice = titulos.FieldByName("CODIGO_INDICE")->Value();
        for (; !titulos.Eof(); titulos.Next()) {
            const char* recusa = nullptr;
            if (titulos.FieldByName("CODIGO")->Value() != fornecedor)
                recusa = "Operação não permitida! Os Títulos selecionados não são do mesmo Fornecedor!";
            else if (titulos.FieldByName("CODIGO_EMPRESA")->Value() != empresa)
                recusa = "Operação não permitida! Os Títulos selecionados não são da mesma Empresa!";
            else if (titulos.FieldByName("CODIGO_INDICE")->Value() != indice)
                recusa = "Operação não permitida! Os Títulos selecionados não são da mesma Moeda!";
            if (recusa) {
                MessageDlg(recusa, mtWarning, mbOK);
                return;
            }
            total += titulos.FieldByName("VALOR_ABERTO")->AsFloat();
        }
    }
    auto* picker = Create<TF_Pagamento_Titulo_Novo_Baixa_Titulos_Compensacao>(
        d_.Form, "F_Pagamento_Titulo_Novo_Baixa_Titulos_Compensacao");
    FreeOnExit libera(picker);
    picker->vValorTotalTituloSelecionados = total;
    // The customer whose receivables are offered has the supplier's code.
    db::TQuery& aberto = tela_.Q_Titulo_Aberto;
    if (picker->Abre(aberto.FieldByName("CODIGO_FORNECEDOR")->AsFloat(),
                     aberto.FieldByName("CODIGO_EMPRESA")->AsFloat(), aberto.FieldByName("CODIGO_INDICE")->AsFloat()))
        picker->ShowModal();
    else
        MessageDlg("Não há títulos a receber desse fornecedor para realizar a compensação financeira!", mtInformation,
                   mbOK);
    // Runs even when the picker had nothing to offer. Opening the query refreshes "Líquido", which
    // habilitaOK reads on the next line.
    Reabre();
    habilitaOK();
    if (d_.AtualizaTotais) d_.AtualizaTotais();
}

void TPainelCompensacao::btn_ExcluiCompensacaoClick(TComponent*) {
    if (!Q_Titulo_Compensacao.Active() || Q_Titulo_Compensacao.IsEmpty()) return;
    // Read before the question, so the row deleted is the one that was current at the click.
    const double removido = Q_Titulo_Compensacao.FieldByName("SEQUENCIAL_TITULO_RECEBER")->AsFloat();
    if (MessageDlg("Deseja excluir registro?", mtConfirmation, mbYes | mbNo) == mrYes) {
        // Only the choice is removed; the receivable itself is not touched by this statement.
        interno::Executa("DELETE FROM TORVO.CLAUSULA_IN WHERE CHAVE = 7 AND NUMERO = :NUMERO",
                         {{"NUMERO", Value(removido)}});
        Reabre();
        if (d_.AtualizaTotais) d_.AtualizaTotais();
    }
    habilitaOK();
}

// Sums the net value of the titles, takes off the amount to compensate and never shows less than
// zero: 500 against 300 leaves 200, while 500 against 600 shows 0.
void TPainelCompensacao::Q_Titulo_CompensacaoAfterOpen(db::TDataSet*) {
    for (const char* f : {"VALOR_ABERTO", "TOTAL_COMPENSAR"})
        Q_Titulo_Compensacao.FieldByName(f)->SetDisplayFormat("###,###,##0.00");
    double liquido = 0;
    db::TQuery& titulos = tela_.Q_Pagamento_Titulo;
    if (titulos.Active()) {
        const int atual = titulos.RecNo();
        titulos.DisableControls();
        for (titulos.First(); !titulos.Eof(); titulos.Next())
            liquido += titulos.FieldByName("VALOR_LIQUIDO")->AsFloat();
        // Puts the user back on the row that was current before the sum; with no current row there
        // is nothing to restore.
        if (atual > 0) titulos.SetRecNo(atual);
        titulos.EnableControls();
    }
    // Both callbacks and labels are optional: without TotalACompensar the whole net value is shown
    // as remaining.
    const double compensar = d_.TotalACompensar ? d_.TotalACompensar() : 0;
    const double resto = compensar >= liquido ? 0 : liquido - compensar;
    if (d_.lblLiquidoValor) d_.lblLiquidoValor->SetCaption(platform::FormatFloat(kFormatoLiquido, resto));
}

// Leaves the button as it is for types other than "CD". A remainder of 0.004 shows as zero and
// enables OK, one of 0.01 does not.
void TPainelCompensacao::habilitaOK() {
    if (!d_.B_OK || !d_.Tipo || d_.Tipo() != "CD" || !d_.lblLiquidoValor) return;
    // "Líquido" is shown to the cent: zero shown is zero cents.
    d_.B_OK->SetEnabled(d_.lblLiquidoValor->Caption() == platform::FormatFloat(kFormatoLiquido, 0));
}

}  // namespace settlement
