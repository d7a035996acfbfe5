/*
 * Builds the modal picker of supplier advance titles and the SQL that decides which advances still
 * have money to settle with. One form serves two modes, each with its own query, grid and button;
 * FormShow shows the set that CompensacaoDeAdiantamentos selects and closes the other mode's
 * query. In compensation mode the caller sets the flag, calls AbreCompensacao, runs the form and,
 * on mrOk, reads the chosen advance from the current row of Q_TitulosAdiantamento. In alert mode
 * AbreAlerta tells beforehand whether there is something to show.
 */
#include "settlement/dialog/U_Pagamento_Titulo_Novo_Baixa_Adiantamento.h"

#include "payables/ControlesTela.h"
#include "platform/ui/Application.h"
#include "settlement/TituloSomenteLeitura.h"

namespace settlement {

using namespace platform::ui;
namespace db = platform::db;
using payables::poe;
using platform::Value;

// Works in two levels: the inner select X gives each advance its paid instalments, compensation
// and reimbursement, and the outer one filters on those columns, which the inner WHERE could not
// name. Both arguments are pasted in as SQL text, so FonteCgc must yield a column CGC, a non-empty
// Condicao must start with AND, and values belong in bind parameters that the caller fills. The
// NOT IN over the session's advances skips null keys because a single null there would keep the
// test from ever being true.
std::string SqlAdiantamentosQualificados(const std::string& FonteCgc, const std::string& Condicao) {
    // Used in both the select list and the WHERE, so the value shown and the value filtered cannot
    // drift apart. With VALOR 1000, PAGO_NOTA 300, COMPENSADO 200 and RESSARCIDO 100 it gives 400
    // and passes the test on the open value; a remainder of 0.004 rounds to 0 and the title drops
    // out.
    const char* aberto = "X.VALOR - X.PAGO_NOTA - X.COMPENSADO - X.RESSARCIDO";
    return std::string("SELECT X.*, ") + aberto +
           " VALOR_ABERTO\n  FROM (\n"
           "SELECT A.CODIGO_EMPRESA, A.SEQUENCIAL_TITULO_PAGAR, A.DATA_EMISSAO, A.NUMERO_TITULO, A.DATA_VENCIMENTO,\n"
           "       A.VALOR, A.DATA_BAIXA, A.ORIGEM, A.ID_ADIANTAMENTO_FORNECEDOR, A.SEQUENCIAL_NOTA_ENTRADA,\n"
           "       A.CODIGO_INDICE,\n"
           "       FA.CODIGO_FORNECEDOR, FA.RAZAO_SOCIAL, FA.CGC,\n"
           "       (SELECT COUNT(*) FROM TORVO_MAT.VENCIMENTOS_NOTA VN\n"
           "         WHERE VN.SEQUENCIAL_TITULO_PAGAR = A.SEQUENCIAL_TITULO_PAGAR) PARCELAS_NOTA,\n"
           "       NVL((SELECT SUM(VN.VALOR_PAGO) FROM TORVO_MAT.VENCIMENTOS_NOTA VN\n"
           "             WHERE VN.SEQUENCIAL_TITULO_PAGAR = A.SEQUENCIAL_TITULO_PAGAR), 0) PAGO_NOTA,\n"
           "       NVL(TORVO_FIN.PKG_TITULO_PAGAR.VALORCOMPENSACAOADIANTAMENTO(A.SEQUENCIAL_TITULO_PAGAR), 0) COMPENSADO,\n"
           "       NVL(TORVO_FIN.PKG_ADIANTAMENTO_FORNECEDOR.VALOR_RESSARCIMENTO(A.ID_ADIANTAMENTO_FORNECEDOR), 0)\n"
           "           RESSARCIDO\n"
           "  FROM TORVO_FIN.TITULO_PAGAR A\n"
           "  JOIN TORVO_MAT.FORNECEDOR FA ON FA.CODIGO_FORNECEDOR = A.CODIGO_FORNECEDOR\n"
           " WHERE A.ORIGEM = 'A'\n"
           "   AND EXISTS (SELECT 1 FROM (" +
           FonteCgc +
           ") K\n"
           "                WHERE FA.CGC = K.CGC\n"
           "                   OR FA.CGC_MATRIZ IN (SELECT FM.CGC_MATRIZ FROM TORVO_MAT.FORNECEDOR FM WHERE FM.CGC = K.CGC)\n"
           "                   OR FA.CGC IN (SELECT FM.CGC_MATRIZ FROM TORVO_MAT.FORNECEDOR FM WHERE FM.CGC = K.CGC)\n"
           "                   OR FA.CGC_MATRIZ = K.CGC)\n"
           "   AND A.SEQUENCIAL_TITULO_PAGAR NOT IN (SELECT TA.SEQUENCIAL_TITULO_ADIANTAMENTO\n"
           "         FROM TORVO_FIN.TEMP_PAG_ADIANTAMENTOS TA WHERE TA.SEQUENCIAL_TITULO_ADIANTAMENTO IS NOT NULL)\n" +
           Condicao + ") X\n WHERE ROUND(" + aberto +
           ", 2) > 0\n"
           "   AND ((X.PARCELAS_NOTA = 0 AND X.SEQUENCIAL_NOTA_ENTRADA IS NULL)\n"
           "        OR X.VALOR > X.PAGO_NOTA + X.RESSARCIDO)\n";
}

// Only wires things up: both queries stay closed until AbreCompensacao, AbreAlerta or FormShow
// opens them.
TF_Pagamento_Titulo_Novo_Baixa_Adiantamento::TF_Pagamento_Titulo_Novo_Baixa_Adiantamento()
    : TForm("TF_Pagamento_Titulo_Novo_Baixa_Adiantamento") {
    RegisterClass("TF_Pagamento_Titulo_Novo_Baixa_Adiantamento", "TForm");
    SetCaption("Titulos de Adiantamento");
    GridCompensacao = poe<TDBGrid>(this, this, "GridCompensacao");
    GridAlerta = poe<TDBGrid>(this, this, "GridAlerta");
    b_adicionar = poe<TSpeedButton>(this, this, "b_adicionar", "&Adicionar");
    b_detalhes = poe<TSpeedButton>(this, this, "b_detalhes", "&Detalhes");
    B_Sair = poe<TSpeedButton>(this, this, "B_Sair", "&Sair");
    GridCompensacao->SetDataSource(&DS_TitulosAdiantamento);
    GridAlerta->SetDataSource(&DS_Titulo);
    DS_TitulosAdiantamento.SetDataSet(&Q_TitulosAdiantamento);
    DS_Titulo.SetDataSet(&Q_Titulo);
    // Columns are tied to the queries by field name alone, so renaming an alias in the SQL below,
    // such as VALOR_ABERTO, means renaming it here too.
    auto colunas = [](TDBGrid* g, std::initializer_list<std::pair<const char*, const char*>> cs) {
        for (const auto& [campo, titulo] : cs) {
            TColumn* c = g->AddColumn();
            c->FieldName = campo;
            c->Title.Caption = titulo;
        }
    };
    // clang-format off
    colunas(GridCompensacao, {{"CODIGO_EMPRESA", "Empresa"}, {"DATA_EMISSAO", "Data Emissão"},
                              {"NUMERO_TITULO", "Número Título"}, {"DATA_VENCIMENTO", "Vencimento"},
                              {"VALOR", "Valor Título"}, {"VALOR_ABERTO", "Valor Aberto"},
                              {"RESSARCIMENTO_ABERTO", "Ressarcimento em Aberto"}, {"DATA_BAIXA", "Data Liquidação"},
                              {"DESCRICAO_ORIGEM", "Origem"}, {"CODIGO_FORNECEDOR", "Fornecedor"},
                              {"RAZAO_SOCIAL_FORNECEDOR", "Razão Social"}});
    // clang-format on
    colunas(GridAlerta, {{"CODIGO_EMPRESA", "Empresa"},
                         {"SEQUENCIAL_TITULO_PAGAR", "Chave"},
                         {"NUMERO_TITULO", "Número"},
                         {"DATA_EMISSAO", "Emissão"},
                         {"DATA_VENCIMENTO", "Vencimento"},
                         {"VALOR", "Valor"},
                         {"DATA_BAIXA", "Liquidação"}});

    Q_TitulosAdiantamento.SetName("Q_TitulosAdiantamento");
    Q_TitulosAdiantamento.SetDatabaseName("Data_Base");
    // The company condition takes in the whole group: the company itself, the companies it is a
    // branch of, its own branches, and the other branches of those parents. If company 1 has
    // branches 2 and 3, opening for 2 lists advances of 1, 2 and 3. CODIGO_EMPRESA appears several
    // times in the text but is one named parameter, set once in AbreCompensacao.
    Q_TitulosAdiantamento.SQL().SetText(
        "SELECT /*PRG 1766*/ Q.CODIGO_EMPRESA, Q.SEQUENCIAL_TITULO_PAGAR, Q.DATA_EMISSAO, Q.NUMERO_TITULO,\n"
        "       Q.DATA_VENCIMENTO, Q.VALOR, Q.VALOR_ABERTO,\n"
        "       (SELECT NVL(SUM(TORVO_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO(AR.SEQUENCIAL_TITULO_RECEBER)), 0)\n"
        "          FROM TORVO_FIN.ADIANTAMENTO_RESARCIMENTO AR\n"
        "         WHERE AR.ID_ADIANTAMENTO_FORNECEDOR = Q.ID_ADIANTAMENTO_FORNECEDOR) RESSARCIMENTO_ABERTO,\n"
        "       Q.DATA_BAIXA,\n"
        "       DECODE(Q.ORIGEM, 'M', 'Materiais', 'T', 'Contratos', 'A', 'Adiantamento', 'D', 'Diversos',\n"
        "              'P', 'Previsões', '') DESCRICAO_ORIGEM,\n"
        "       Q.CODIGO_FORNECEDOR, Q.RAZAO_SOCIAL RAZAO_SOCIAL_FORNECEDOR\n"
        "  FROM (" +
        SqlAdiantamentosQualificados(
            "SELECT :CGC_FORNECEDOR CGC FROM DUAL",
            "   AND (A.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
            "        OR A.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM TORVO_FIS.FILIAL F\n"
            "              WHERE F.CODIGO_EMPRESA_FILIAL = :CODIGO_EMPRESA)\n"
            "        OR A.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA_FILIAL FROM TORVO_FIS.FILIAL F\n"
            "              WHERE F.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
            "                 OR F.CODIGO_EMPRESA IN (SELECT F2.CODIGO_EMPRESA FROM TORVO_FIS.FILIAL F2\n"
            "                                          WHERE F2.CODIGO_EMPRESA_FILIAL = :CODIGO_EMPRESA)))\n") +
        ") Q\n ORDER BY Q.DATA_VENCIMENTO, Q.SEQUENCIAL_TITULO_PAGAR");
    // Set on every open because the field is looked up in the opened result; a format set once
    // here in the constructor would come before any result exists.
    Q_TitulosAdiantamento.AfterOpen = [](db::TDataSet* d) {
        for (const char* f : {"VALOR", "VALOR_ABERTO"}) d->FieldByName(f)->SetDisplayFormat(",0.00");
    };

    Q_Titulo.SetName("Q_Titulo");
    Q_Titulo.SetDatabaseName("Data_Base");
    // Takes no parameters: the suppliers come from TEMP_PAGAMENTO, which must be filled before the
    // query opens. The occurrence is looked up per title through its own company's PARAMETROS row,
    // so a company without that row, or with a null occurrence there, matches nothing in the NOT
    // EXISTS and its titles are listed.
    Q_Titulo.SQL().SetText(
        "SELECT A.CODIGO_EMPRESA, A.SEQUENCIAL_TITULO_PAGAR, A.NUMERO_TITULO, A.DATA_EMISSAO, A.DATA_VENCIMENTO,\n"
        "       A.VALOR, A.DATA_BAIXA, A.CODIGO_FORNECEDOR\n"
        "  FROM TORVO_FIN.TITULO_PAGAR A\n"
        " WHERE A.ORIGEM = 'A'\n"
        "   AND A.SEQUENCIAL_NOTA_ENTRADA IS NULL\n"
        "   AND A.DATA_BAIXA IS NOT NULL\n"
        "   AND A.CODIGO_FORNECEDOR IN (SELECT TP.CODIGO_FORNECEDOR FROM TORVO_FIN.TEMP_PAGAMENTO TP)\n"
        "   AND NOT EXISTS (SELECT 1 FROM TORVO_FIN.HISTORICO_OCORRENCIA H\n"
        "                    JOIN TORVO_FIN.PARAMETROS P ON P.CODIGO_EMPRESA = A.CODIGO_EMPRESA\n"
        "                   WHERE H.SEQUENCIAL_TITULO_PAGAR = A.SEQUENCIAL_TITULO_PAGAR\n"
        "                     AND H.ID_OCORRENCIA_PAGAR = P.OCORRENCIA_ADIANTAMENTO)\n"
        " ORDER BY A.CODIGO_FORNECEDOR, A.DATA_BAIXA");
    Q_Titulo.AfterOpen = [](db::TDataSet* d) { d->FieldByName("VALOR")->SetDisplayFormat(",0.00"); };

    OnShow = [this](TComponent* s) { FormShow(s); };
    // The form hands back only the modal result; the choice itself is the row the query stands on,
    // so the caller must read it before closing or reopening Q_TitulosAdiantamento.
    b_adicionar->OnClick = [this](TComponent*) { SetModalResult(mrOk); };
    B_Sair->OnClick = [this](TComponent*) { SetModalResult(mrCancel); };
    b_detalhes->OnClick = [this](TComponent* s) { b_detalhesClick(s); };
    // A double click follows the button's state, so it opens nothing while the button is hidden or
    // disabled.
    GridAlerta->OnDblClick = [this](TComponent* s) {
        if (b_detalhes->Visible() && b_detalhes->Enabled()) b_detalhesClick(s);
    };
}

// Must run before the form is shown in compensation mode, since FormShow does not open this query.
// It closes first so that the new supplier and company take effect on the reopened result.
void TF_Pagamento_Titulo_Novo_Baixa_Adiantamento::AbreCompensacao(const std::string& CgcFornecedor,
                                                                  double CodigoEmpresa) {
    Q_TitulosAdiantamento.Close();
    Q_TitulosAdiantamento.ParamByName("CGC_FORNECEDOR").SetValue(Value(CgcFornecedor));
    Q_TitulosAdiantamento.ParamByName("CODIGO_EMPRESA").SetValue(Value(CodigoEmpresa));
    Q_TitulosAdiantamento.Open();
}

// Closes before opening so that the answer reflects the current TEMP_PAGAMENTO and occurrences,
// not an earlier result. The query stays open, ready for FormShow.
bool TF_Pagamento_Titulo_Novo_Baixa_Adiantamento::AbreAlerta() {
    Q_Titulo.Close();
    Q_Titulo.Open();
    return !Q_Titulo.IsEmpty();
}

void TF_Pagamento_Titulo_Novo_Baixa_Adiantamento::FormShow(TComponent*) {
    // Read at each showing, so the flag has to be set before ShowModal; changing it while the form
    // is open does not switch the mode.
    const bool compensacao = CompensacaoDeAdiantamentos;
    GridCompensacao->SetVisible(compensacao);
    GridAlerta->SetVisible(!compensacao);
    b_adicionar->SetVisible(compensacao);
    b_detalhes->SetVisible(!compensacao);
    if (compensacao) {
        Q_Titulo.Close();
    } else {
        Q_TitulosAdiantamento.Close();
        // Keeps the result that AbreAlerta may already have opened, and opens one only when the
        // form is shown without that call.
        if (!Q_Titulo.Active()) Q_Titulo.Open();
    }
}

void TF_Pagamento_Titulo_Novo_Baixa_Adiantamento::b_detalhesClick(TComponent*) {
    // An empty alert list has no row to take the title's keys from, so the click does nothing.
    if (!Q_Titulo.Active() || Q_Titulo.IsEmpty()) return;
    MostraTituloSomenteLeitura(Q_Titulo.FieldByName("CODIGO_EMPRESA")->AsFloat(),
                               Q_Titulo.FieldByName("SEQUENCIAL_TITULO_PAGAR")->AsFloat());
}

}  // namespace settlement
