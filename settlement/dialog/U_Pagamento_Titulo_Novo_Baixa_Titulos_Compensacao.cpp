/*
 * Lets the user mark open receivables and hands the marked ones to the settlement as an offset.
 * Abre binds the customer, company and currency and opens the query behind the grid, whose
 * checkbox column edits SELECIONADO in the query's cached rows. The three mark buttons, the count
 * and the OK handler all reach those rows through linhasVisiveis, which gathers keys from the grid
 * and then positions the query on each one. OK sends each marked key to core::InsereClausulaIn and
 * raises InseriuCompensacao, while the exit button lowers it, so the caller can read the outcome
 * from that flag.
 */
#include "settlement/dialog/U_Pagamento_Titulo_Novo_Baixa_Titulos_Compensacao.h"

#include <cstdint>

#include "core/ScreenControl.h"
#include "core/SharedDatabase.h"
#include "platform/ui/Dialogs.h"

namespace settlement {

using namespace platform::ui;
using platform::Value;

// SELECIONADO is the constant 0, so each row arrives unmarked. The joins are outer, which keeps a
// receivable that lacks a customer, kind or currency; the payee is the customer's name, or the
// EMPENHO description when there is no such name. Condicao is pasted in as it stands, and the
// closing line break lets a caller append an ORDER BY.
std::string SqlTitulosReceber(const std::string& Condicao) {
    return "SELECT /*PRG# 3743*/ 0 SELECIONADO, E.CODIGO_ESPECIE, R.SEQUENCIAL_TITULO_RECEBER, R.NUMERO_TITULO,\n"
           "       R.DATA_EMISSAO, R.DATA_VENCIMENTO,\n"
           "       SUBSTR(NVL(CL.RAZAO_SOCIAL, EM.DESCRICAO), 1, 40) FAVORECIDO,\n"
           "       TORVO_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO(R.SEQUENCIAL_TITULO_RECEBER, SYSDATE) VALOR_ABERTO,\n"
           "       R.CODIGO_EMPRESA, R.CODIGO_EMPRESA_LOCAL, R.CODIGO_INDICE, I.CIFRA\n"
           "  FROM TORVO_FIN.TITULO_RECEBER R\n"
           "  LEFT JOIN TORVO_FIN.ESPECIE_TITULO E ON E.SEQUENCIAL_ESPECIE_TITULO = R.SEQUENCIAL_ESPECIE_TITULO\n"
           "  LEFT JOIN TORVO_FIN.CLIENTE CL ON CL.CODIGO_CLIENTE = R.CODIGO_CLIENTE\n"
           "  LEFT JOIN TORVO_GER.EMPENHO EM ON EM.CODIGO_EMPENHO = R.CODIGO_EMPENHO\n"
           "  LEFT JOIN TORVO_FIN.INDICE I ON I.CODIGO_INDICE = R.CODIGO_INDICE\n"
           " WHERE " +
           Condicao + "\n";
}

TF_Pagamento_Titulo_Novo_Baixa_Titulos_Compensacao::TF_Pagamento_Titulo_Novo_Baixa_Titulos_Compensacao()
    : framework::TF_Single_Form("TF_Pagamento_Titulo_Novo_Baixa_Titulos_Compensacao") {
    RegisterClass("TF_Pagamento_Titulo_Novo_Baixa_Titulos_Compensacao", "TF_Single_Form");
    SetCaption("Adicionar Títulos a Receber");
    btnAdiciona = framework::AddToolButton(*this, *ToolBar1, "btnAdiciona", "&OK", "Adiciona à Compensação");
    btnAdiciona->OnClick = [this](TComponent* s) { btnAdicionaClick(s); };
    // "&Cancela" is the screen's exit button.
    B_Cancela = B_Sair;
    B_Cancela->SetCaption("&Cancela");
    // The toolbar's order: OK, then "&Cancela".
    btnAdiciona->SetTag(0);
    B_Cancela->SetTag(1);
    const auto botao = [this](const std::string& nome, const std::string& caption) {
        auto* b = Create<TButton>(this, nome);
        b->SetParent(this);
        b->SetCaption(caption);
        return b;
    };
    b_MarcarTodos = botao("b_MarcarTodos", "Selecionar Todos");
    b_MarcarTodos->OnClick = [this](TComponent* s) { b_MarcarTodosClick(s); };
    b_DesmarcarTodos = botao("b_DesmarcarTodos", "Desmarcar Todos");
    b_DesmarcarTodos->OnClick = [this](TComponent* s) { b_DesmarcarTodosClick(s); };
    b_InverterSelecao = botao("b_InverterSelecao", "Inverter Seleção");
    b_InverterSelecao->OnClick = [this](TComponent* s) { b_InverterSelecaoClick(s); };

    Q_Titulo_Compensacao.SetName("Q_Titulo_Compensacao");
    Q_Titulo_Compensacao.SetDatabaseName("Data_Base");
    // A company or currency of 0 or null switches its own test off: with MOEDA = 0, NVL(0, 0) = 0
    // holds for every row. The IS NOT NULL inside the subquery matters, because NOT IN against a
    // list holding one null is never true and the grid would come up empty.
    Q_Titulo_Compensacao.SQL().SetText(
        SqlTitulosReceber(
            "R.CODIGO_CLIENTE = :CODIGO_CLIENTE\n"
            "   AND (R.CODIGO_EMPRESA = :CODIGO_EMPRESA OR NVL(:CODIGO_EMPRESA, 0) = 0)\n"
            "   AND (R.CODIGO_INDICE = :MOEDA OR NVL(:MOEDA, 0) = 0)\n"
            "   AND R.DATA_BAIXA IS NULL\n"
            "   AND R.SEQUENCIAL_TITULO_RECEBER NOT IN (SELECT K.NUMERO FROM TORVO.CLAUSULA_IN K\n"
            "        WHERE K.CHAVE = 7 AND K.NUMERO IS NOT NULL)\n"
            "   AND TORVO_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO(R.SEQUENCIAL_TITULO_RECEBER, SYSDATE) > 0") +
        " ORDER BY R.DATA_VENCIMENTO, R.SEQUENCIAL_TITULO_RECEBER");
    // SELECIONADO is computed by the SELECT and has no table column to go to, so a Post must stay
    // in memory. Cached updates with an update object make the joined result editable for that
    // purpose.
    Q_Titulo_Compensacao.SetCachedUpdates(true);
    Q_Titulo_Compensacao.SetUpdateObject(&UpdateTituloCompensacao);
    Q_Titulo_Compensacao.AfterOpen = [this](db::TDataSet* d) { Q_Titulo_CompensacaoAfterOpen(d); };
    DS_Titulo_Compensacao.SetDataSet(&Q_Titulo_Compensacao);
    Grid_Titulos = Create<TcxGrid>(this, "Grid_Titulos");
    Grid_Titulos->SetParent(this);
    View_Titulos = Create<TcxGridDBTableView>(this, "View_Titulos");
    Grid_Titulos->AddLevel(View_Titulos);
    View_Titulos->DataController().SetDataSource(&DS_Titulo_Compensacao);
    // After the loop this points to the last column created, and the footer sums that one, so
    // VALOR_ABERTO has to stay last in the list. SELECIONADO has to stay first, because the
    // checkbox is set up on Columns(0).
    TcxGridColumn* valor = nullptr;
    // clang-format off
    for (const auto& [campo, caption] : std::vector<std::pair<std::string, std::string>>{
             {"SELECIONADO", ""},
             {"DATA_VENCIMENTO", "Vencimento"},
             {"NUMERO_TITULO", "Título"},
             {"CODIGO_ESPECIE", "Espécie"},
             {"SEQUENCIAL_TITULO_RECEBER", "Chave"},
             {"DATA_EMISSAO", "Emissão"},
             {"FAVORECIDO", "Cliente"},
             {"CODIGO_EMPRESA", "Empresa"},
             {"CODIGO_EMPRESA_LOCAL", "Empresa Local"},
             {"CIFRA", "Moeda"},
             {"VALOR_ABERTO", "Valor Aberto"}}) {
        TcxGridColumn* c = View_Titulos->CreateColumn();
        c->FieldName = campo;
        c->Caption = caption;
        valor = c;
    }
    // clang-format on
    View_Titulos->Columns(0)->Properties.kind = TcxGridColumnProperties::CheckBox;
    // The checkbox writes the same 1 and 0 that the handlers below test for and store.
    View_Titulos->Columns(0)->Properties.ValueChecked = Value(1);
    View_Titulos->Columns(0)->Properties.ValueUnchecked = Value(0);
    View_Titulos->Footer = true;
    View_Titulos->DataController().FooterSummaryItems = {{valor, skSum, ",0.00"}};
}

// Both results are reset here, so a caller's total has to be assigned after this has run.
void TF_Pagamento_Titulo_Novo_Baixa_Titulos_Compensacao::FormCreate(TComponent* Sender) {
    framework::TF_Single_Form::FormCreate(Sender);
    vValorTotalTituloSelecionados = 0;
    InseriuCompensacao = false;
}

void TF_Pagamento_Titulo_Novo_Baixa_Titulos_Compensacao::FormShow(TComponent* Sender) {
    framework::TF_Single_Form::FormShow(Sender);
    core::OrganizaBotoesBarra(ToolBar1);
}

// The query is closed first so that the new parameters take effect on a fresh read. Reopening also
// drops earlier marks, since SELECIONADO comes back as 0.
bool TF_Pagamento_Titulo_Novo_Baixa_Titulos_Compensacao::Abre(double CodigoCliente, double CodigoEmpresa,
                                                              double Moeda) {
    Q_Titulo_Compensacao.Close();
    Q_Titulo_Compensacao.ParamByName("CODIGO_CLIENTE").SetAsFloat(CodigoCliente);
    Q_Titulo_Compensacao.ParamByName("CODIGO_EMPRESA").SetAsFloat(CodigoEmpresa);
    Q_Titulo_Compensacao.ParamByName("MOEDA").SetAsFloat(Moeda);
    Q_Titulo_Compensacao.Open();
    return !Q_Titulo_Compensacao.IsEmpty();
}

// The format is set on each opening because the field objects belong to the opened result. It
// covers the cells only; the footer sum carries its own format.
void TF_Pagamento_Titulo_Novo_Baixa_Titulos_Compensacao::Q_Titulo_CompensacaoAfterOpen(db::TDataSet*) {
    Q_Titulo_Compensacao.FieldByName("VALOR_ABERTO")->SetDisplayFormat("###,###,##0.00");
}

// A closed query means no calls at all, and a key that Locate does not find is skipped. Acao runs
// with the query standing on the row, so it can read, edit and post there, but it must leave the
// query open.
template <class Acao>
void TF_Pagamento_Titulo_Novo_Baixa_Titulos_Compensacao::linhasVisiveis(Acao acao) {
    db::TQuery& q = Q_Titulo_Compensacao;
    if (!q.Active()) return;
    // The keys first: the grid's rows are read with the list on its own row.
    std::vector<Value> chaves;
    // These are the grid's own record indexes, not positions in the query, so the key is what
    // links the two.
    for (int indice : View_Titulos->DataController().FilteredRecords())
        chaves.push_back(View_Titulos->DataController().RecordValue(indice, "SEQUENCIAL_TITULO_RECEBER"));
    // A position of 0 or less means there was no current row, and then nothing is restored.
    const int atual = q.RecNo();
    q.DisableControls();
    for (const Value& k : chaves)
        if (q.Locate("SEQUENCIAL_TITULO_RECEBER", k)) acao(q);
    if (atual > 0) q.SetRecNo(atual);
    q.EnableControls();
}

void TF_Pagamento_Titulo_Novo_Baixa_Titulos_Compensacao::MarcaTitulosCompensacao(int Marca) {
    linhasVisiveis([Marca](db::TQuery& q) {
        // A row that already holds the mark is left alone, which avoids a needless edit and post.
        if (q.FieldByName("SELECIONADO")->AsInteger() == Marca) return;
        q.Edit();
        q.FieldByName("SELECIONADO")->SetAsInteger(Marca);
        q.Post();
    });
}

int TF_Pagamento_Titulo_Novo_Baixa_Titulos_Compensacao::ContaTitulosSelecionados() {
    int n = 0;
    linhasVisiveis([&n](db::TQuery& q) {
        if (q.FieldByName("SELECIONADO")->AsInteger() == 1) ++n;
    });
    return n;
}

void TF_Pagamento_Titulo_Novo_Baixa_Titulos_Compensacao::b_MarcarTodosClick(TComponent*) { MarcaTitulosCompensacao(1); }
void TF_Pagamento_Titulo_Novo_Baixa_Titulos_Compensacao::b_DesmarcarTodosClick(TComponent*) {
    MarcaTitulosCompensacao(0);
}

void TF_Pagamento_Titulo_Novo_Baixa_Titulos_Compensacao::b_InverterSelecaoClick(TComponent*) {
    linhasVisiveis([](db::TQuery& q) {
        q.Edit();
        // Whatever is not 1 counts as unmarked, so shown rows of 1, 0, 0 become 0, 1, 1, and a
        // second click brings them back.
        q.FieldByName("SELECIONADO")->SetAsInteger(q.FieldByName("SELECIONADO")->AsInteger() == 1 ? 0 : 1);
        q.Post();
    });
}

void TF_Pagamento_Titulo_Novo_Baixa_Titulos_Compensacao::btnAdicionaClick(TComponent*) {
    // Counting before anything is written keeps the dialog open, with no key inserted, when
    // nothing shown is marked. With two marked rows of which the filter hides one, the count is 1
    // and one key is added.
    if (ContaTitulosSelecionados() == 0) {
        MessageDlg("Não há Títulos selecionados!", mtWarning, mbOK);
        return;
    }
    linhasVisiveis([this](db::TQuery& q) {
        if (q.FieldByName("SELECIONADO")->AsInteger() != 1) return;
        core::InsereClausulaIn(7,
                               Value(static_cast<std::int64_t>(q.FieldByName("SEQUENCIAL_TITULO_RECEBER")->AsFloat())));
        InseriuCompensacao = true;
    });
    SetModalResult(mrOk);
    Close();
}

void TF_Pagamento_Titulo_Novo_Baixa_Titulos_Compensacao::B_SairClick(TComponent* Sender) {
    // Cleared before the base handler closes the screen, so leaving this way reports nothing
    // added.
    InseriuCompensacao = false;
    framework::TF_Single_Form::B_SairClick(Sender);
}

}  // namespace settlement
