// The title's cost apportionment as the detail screen keeps it: the lines
// must add up to the title when its species asks so, the lines of an
// entry-invoice title are rebuilt from the invoice, and changing lines is a
// right of the user's, narrower on approved titles.
#include <algorithm>
#include <optional>

#include "core/SharedDatabase.h"
#include "core/TextRoutines.h"
#include "framework/GlobalDialogs.h"
#include "payables/Consultas.h"
#include "payables/ControlesTela.h"
#include "payables/U_GerarParcelasContasPagar.h"
#include "payables/U_Titulo_Pagar_Detalhe.h"
#include "payables/U_Titulo_Pagar_Detalhe_Custo.h"
#include "platform/base/NumberFormat.h"
#include "platform/base/Utf8.h"
#include "platform/ui/Dialogs.h"

namespace payables {

using namespace platform::ui;
using platform::Value;

namespace {

// The funcionario row of the session user: PERMITE_EXCLUIR_DISTRIB_FIN and
// ALTERAR_DISTRIBUICAO, no row when the user is no employee.
platform::db::ResultSet direitosDoUsuario() {
    // NVL turns a missing first right into 0, which the caller reads as refused.
    // ALTERAR_DISTRIBUICAO is left null on purpose of the test below, where null and 0 have
    // different results.
    return Consulta(
        "SELECT /*PRG #4050*/ NVL(F.PERMITE_EXCLUIR_DISTRIB_FIN,0), F.ALTERAR_DISTRIBUICAO "
        "FROM TORVO_RH.FUNCIONARIO F WHERE F.USERNAME = USER");
}

}  // namespace

// Returns true or leaves through Abort; it does not return false, so callers need not test the
// result. The action (0 add, 1 change, 2 delete) selects the word in the message and has no effect
// on the decision.
bool TF_Titulo_Pagar_Detalhe::VerificaPermissaoRateio(int Acao) {
    static const char* const palavras[] = {"adicionar", "alterar", "excluir"};
    // An action outside 0 to 2 falls back to the first word: 5 gives "adicionar".
    const std::string palavra = palavras[Acao < 0 || Acao > 2 ? 0 : Acao];
    const platform::db::ResultSet f = direitosDoUsuario();
    // The test for no row comes first, both to refuse users without an employee record and to let
    // the later lines read f.rows[0].
    if (f.rows.empty() || f.rows[0][0].asDouble() == 0) {
        MessageDlg("Usuário não possui permissão para " + palavra + " a Distribuição Financeira !", mtInformation,
                   mbOK);
        Abort();
    }
    const Value aprovacao = core::LeConfiguracao("APROVACAO_PAGAMENTO");
    // When the approval setting is null or other than 1, the general right just checked is enough.
    if (aprovacao.isNull() || aprovacao.asDouble() != 1) return true;
    const std::string situacao = campo("SITUACAO_APROVACAO")->AsString();
    if (situacao != "A" && situacao != "V") return true;
    const Value alterar = f.rows[0][1];
    // The narrower right refuses only when three things hold: the title's origin is not "P", the
    // right is filled in, and it is 0. A null right lets the user through.
    if (campo("ORIGEM")->AsString() != "P" && !alterar.isNull() && alterar.asDouble() == 0) {
        MessageDlg("Usuário não possui permissão para " + palavra +
                       " a Distribuição Financeira de Títulos Aprovados ou Vistados !",
                   mtInformation, mbOK);
        Abort();
    }
    return true;
}

// True when the title's lines are governed by its entry invoice: title and invoice both have
// origin "M", and the invoice entered on or after the configured start date.
bool TF_Titulo_Pagar_Detalhe::RateioSegueNotaEntrada() {
    const Value nota = campo("SEQUENCIAL_NOTA_ENTRADA")->Value();
    if (nota.isNull() || campo("ORIGEM")->AsString() != "M") return false;
    const platform::db::ResultSet n = Consulta(
        "select /*PRG #1754*/ n.origem, n.data_entrada from torvo_mat.nota_entrada n "
        "where n.sequencial_nota_entrada = :sequencial_nota_entrada",
        {{"sequencial_nota_entrada", nota}});
    if (n.rows.empty() || n.rows[0][0].toString() != "M" || n.rows[0][1].isNull()) return false;
    const Value desde = core::LeConfiguracao("Data_Sistema_Custo_NE");
    // Whole days are compared and the start day itself counts: with a start on the 10th, an
    // invoice entered on the 10th follows the rule and one entered on the 9th does not. Without a
    // configured date no title follows it.
    return !desde.isNull() && desde.asDate().days() <= n.rows[0][1].asDate().days();
}

void TF_Titulo_Pagar_Detalhe::VerificaBloqueioNotaEntrada(bool NovaOuExclusao, bool DestinoMudou) {
    // A change that touches neither the expense item nor the cost object, such as a new note on
    // the line, passes here without any query. New lines, deletions and changed destinations go on
    // to the invoice test.
    if (!NovaOuExclusao && !DestinoMudou) return;
    if (!RateioSegueNotaEntrada()) return;
    MessageDlg(
        "Operação não permitida ! Para ajustar a Distribuição Financeira de Títulos originados de Notas de "
        "Entrada, é necessário ajustar a Distribuição Financeira da Nota!",
        mtError, mbOK);
    Abort();
}

// Stops the caller through Abort when the stored lines do not add up to the title. The sum is read
// from the table, so lines still waiting in the dataset's cache are not part of it.
void TF_Titulo_Pagar_Detalhe::Verifica_Rateio() {
    if (!AtivaOuDesativa) return;
    const double valor = campo("VALOR")->AsFloat();
    // A title of value zero has nothing to distribute and passes.
    if (valor == 0) return;
    const Value obrigatorio = core::BuscaValor("TORVO_FIN.ESPECIE_TITULO", "obrigatorio_rateio_custo_pagar",
                                               "Codigo_especie", campo("CODIGO_ESPECIE")->Value());
    // The check applies only to species whose flag is exactly 1; a null flag means that no
    // apportionment is demanded.
    if (obrigatorio.isNull() || obrigatorio.asDouble() != 1) return;
    const Value soma = PrimeiroValor(
        "SELECT /*PRG #4044*/ SUM(VALOR) FROM TORVO_FIN.CUSTO_TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :K",
        {{"K", campo("SEQUENCIAL_TITULO_PAGAR")->Value()}});
    // Compared as the texts the user reads, rounded to the cent.
    const std::string total = platform::FormatFloat("##,###,###,##0.00", soma.asDouble());
    // Comparing the formatted texts hides binary noise: 0.1 + 0.2 and 0.3 both read 0.30. A real
    // cent still counts: three lines of 33.33 give 99.99 and are refused against a title of
    // 100.00.
    const std::string titulo = platform::FormatFloat("##,###,###,##0.00", valor);
    if (total == titulo) return;
    if (F_GerarParcelasContasPagar) F_GerarParcelasContasPagar->v_new_sequencial = 0;
    // The title is put back into edit before the message, because Abort ends the method and the
    // user then has to be able to correct it.
    if (!emEdicao()) MainTable->Edit();
    MessageDlg("O total do rateio custo ( " + total + " ) não confere com o \r\nvalor do título ( " + titulo + " ) !",
               mtError, mbOK);
    Abort();
}

void TF_Titulo_Pagar_Detalhe::GeraCustoTituloPagar() {
    // The value edit's own exit runs first.
    if (ActiveControl() == DBEdit7 && dbMultaPerc && dbMultaPerc->CanFocus()) dbMultaPerc->SetFocus();
    db::TField* nota = campo("SEQUENCIAL_NOTA_ENTRADA");
    // Only titles that come from an entry invoice have lines to rebuild.
    if (nota->IsNull()) return;
    db::TField* valor = campo("VALOR");
    const Value chave = campo("SEQUENCIAL_TITULO_PAGAR")->Value();
    // The count is taken from the table. A line just posted but not yet applied from the cache is
    // therefore not counted.
    const bool semLinhas =
        PrimeiroValor(
            "SELECT /*PRG #4044*/ COUNT(*) FROM TORVO_FIN.CUSTO_TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :K",
            {{"K", chave}})
            .asInt() == 0;
    // A title being inserted counts as changed; otherwise the value is compared with the one last
    // read.
    const bool valorMudou = titulo().State() == db::dsInsert || valor->Value() != valor->OldValue();
    // When lines exist and the value is the same, they are left alone, so a rebuild does not
    // overwrite them for nothing.
    if (!semLinhas && !valorMudou) return;
    const Value desde = core::LeConfiguracao("Data_Sistema_Custo_NE");
    if (desde.isNull()) return;
    const Value emissao = campo("DATA_EMISSAO")->Value();
    // The date tested here is the title's issue date, whereas RateioSegueNotaEntrada tests the
    // invoice's entry date. An issue on the start day itself is included.
    if (emissao.isNull() || desde.asDate().days() > emissao.asDate().days()) return;
    if (emEdicao()) {
        // The procedure below receives keys and a due date but no value, so the title's value is
        // stored before the call. For a title not yet in the table this UPDATE matches no row, and
        // the title is stored by the save that follows.
        Executa("UPDATE /*PRG #4044*/ TORVO_FIN.TITULO_PAGAR SET VALOR = :VALOR WHERE SEQUENCIAL_TITULO_PAGAR = :K",
                {{"VALOR", valor->Value()}, {"K", chave}});
        Gravar(*MainTable);
    }
    // The date in the edit box is preferred to the field's, since a date just typed may not have
    // reached the field yet. An empty box falls back to the field.
    const Value vencimento =
        DBDateEdit3 && !DBDateEdit3->Text().empty() ? Value(DBDateEdit3->Date()) : campo("DATA_VENCIMENTO")->Value();
    // The block commits by itself. Once it returns, the rebuilt lines, and whatever else was
    // pending in the same database transaction, can no longer be rolled back by the screen.
    Executa(
        "BEGIN\n"
        "  TORVO_MAT.PKG_NOTA_ENTRADA_CUSTO.GERA_CUSTO_TITULO_PAGAR(:SEQUENCIAL_NOTA_ENTRADA, :SEQUENCIAL_TITULO_PAGAR,\n"
        "                                                           :DATA_VENCIMENTO);\n"
        "  COMMIT;\n"
        "END;",
        {{"SEQUENCIAL_NOTA_ENTRADA", nota->Value()},
         {"SEQUENCIAL_TITULO_PAGAR", chave},
         {"DATA_VENCIMENTO", vencimento}});
    // Run from a posted line while the cost-line dialog saves: reading the
    // lines now would drop that line before the save applies it, so they
    // are read once the dialog is done.
    if (Q_Custo_Titulo_Pagar.Active() && Q_Custo_Titulo_Pagar.UpdatesPending()) {
        // DepoisDoDialogoCusto picks this flag up and does the reading that is skipped here.
        reabreLinhasDepois_ = true;
        return;
    }
    reabreChave(Q_Custo_Titulo_Pagar, "sequencial_titulo_pagar");
}

// ---- the tab "Distribuição Financeira" ----

namespace {

// The shortest text of the number, with the decimal comma.
std::string textoSimples(double v) {
    // Gives 12.5 as "12,5": no thousands separator and no padding to two decimals, unlike the
    // totals shown by Verifica_Rateio.
    std::string s = platform::decimalImage(v);
    std::replace(s.begin(), s.end(), '.', ',');
    return s;
}

// Compares with the value held before the current change. Inside GeraCustoTituloPagar a local
// variable of the same name hides this function.
bool valorMudou(db::TField* f) { return f->Value() != f->OldValue(); }

// Does not return to its caller. The line checks below rely on this: the first one that fails
// shows its message and none of the later ones run.
void aviso(const std::string& texto) {
    MessageDlg(texto, mtWarning, mbOK);
    Abort();
}

void erro(const std::string& texto) {
    MessageDlg(texto, mtError, mbOK);
    Abort();
}

// Runs a query that yields a single count. The checks read 0 as "no matching record", which means
// not allowed.
std::int64_t conta(const std::string& sql, std::initializer_list<ParametroConsulta> parametros) {
    return PrimeiroValor(sql, parametros).asInt();
}

// The session user's cost objects with their accounts under the unified
// chart; the expense item must be the CONTA of the object's account.
std::string usuarioUnificado(bool contaObrigatoria) {
    // The text ends inside the WHERE clause with a line break, so a caller can append a further
    // condition, as the checks on :Objeto do. A null :Empenho matches no row, because a comparison
    // with null is not true in SQL.
    return std::string(
               "select /*PRG #4044*/ count(*) qtde\n"
               "  from TORVO_GER.Objeto_Custo O\n"
               "  join TORVO_GER.Objeto_Custo_Funcionario C on C.Codigo_Objeto_Custo = O.Codigo_Objeto_Custo\n"
               "  join TORVO_RH.Funcionario F on F.Id_Funcionario = C.Id_Funcionario\n"
               "  left join TORVO_FIS.Conta_Contabil_Objeto_Custo E on E.Codigo_Objeto_Custo = O.Codigo_Objeto_Custo\n") +
           (contaObrigatoria ? "  join" : "  left join") +
           " torvo_fis.conta_contabil cc on cc.codigo_conta_contabil = E.codigo_conta_contabil\n"
           "  join torvo_ger.empenho EM on EM.codigo_empenho = cc.conta\n"
           " where F.Username = user\n"
           "   and O.Ativo = 1\n"
           "   and nvl(EM.Codigo_Empenho,:Empenho) = :Empenho\n";
}

// The cost object for the session user, with the expense item of the
// company (the plain chart).
const char* const kObjetoDoUsuario =
    "select /*PRG #4044*/ count(*) qtde\n"
    "  from TORVO_GER.Objeto_Custo O, TORVO_GER.Objeto_Custo_Funcionario C, TORVO_RH.Funcionario F,\n"
    "       TORVO_GER.Empenho_Conta E\n"
    " where C.Codigo_Objeto_Custo = O.Codigo_Objeto_Custo\n"
    "   and E.Codigo_Objeto_Custo = O.Codigo_Objeto_Custo\n"
    "   and F.Id_Funcionario = C.Id_Funcionario\n"
    "   and F.Username = user\n"
    "   and C.Codigo_Objeto_Custo = :Objeto\n"
    "   and E.Codigo_Empenho = :Empenho\n"
    "   and E.Codigo_Empresa = :Empresa\n";

}  // namespace

// Builds the footer and the table bar, then the two queries, then the event links. The texts have
// to exist before the totals query is first opened, because its after-open event rebinds them. The
// panels, the buttons b_adiciona, b_modifica and b_exclui, and the pop-up entries must have been
// created earlier.
void TF_Titulo_Pagar_Detalhe::montaRateio() {
    // The footer of the lines.
    poe<TLabel>(this, TabSheet2, "LabelValorTitulo", "Valor Título");
    DBTextValorTitulo = poe<TDBText>(this, TabSheet2, "DBTextValorTitulo");
    DBTextValorTitulo->SetDataField("VALOR");
    poe<TLabel>(this, TabSheet2, "LabelDistribuido", "Distribuído");
    DBTextDistribuido = poe<TDBText>(this, TabSheet2, "DBTextDistribuido");
    poe<TLabel>(this, TabSheet2, "LabelADistribuir", "A Distribuir");
    DBTextADistribuir = poe<TDBText>(this, TabSheet2, "DBTextADistribuir");
    // The apportionment-table bar.
    Edit2 = poe<TEdit>(this, Panel12, "Edit2");
    Edit2->SetTabStop(true);
    SpeedButton4 = poe<TSpeedButton>(this, Panel12, "SpeedButton4");
    Label44 = poe<TLabel>(this, Panel12, "Label44", "");
    SpeedButton5 = poe<TSpeedButton>(this, Panel12, "SpeedButton5");

    // The lines and their totals.
    Q_Custo_Titulo_Pagar.SetName("Q_Custo_Titulo_Pagar");
    Q_Custo_Titulo_Pagar.SetDatabaseName(core::kDatabaseName);
    // The cost object and the history are outer joins, so a line without them still appears.
    // DECODE then leaves the object's description null where plain concatenation would show empty
    // brackets. The expense item is an inner join: a line whose item is not found is not listed.
    for (const char* l :
         {"SELECT /*PRG #4044*/ C.ID_CUSTO_TITULO_PAGAR, C.SEQUENCIAL_TITULO_PAGAR, C.CODIGO_OBJETO_CUSTO, C.VALOR,",
          "       C.CODIGO_EMPENHO, C.ORIGEM, C.OBSERVACAO, C.ID_HISTORICO,",
          "       DECODE(O.CODIGO_OBJETO_CUSTO, NULL, NULL,",
          "              '(' || TRIM(O.CODIGO_OBJETO_CUSTO) || ') ' || TRIM(O.DESCRICAO)) DESCRICAO_OBJETO_CUSTO,",
          "       '(' || TRIM(E.CODIGO_EMPENHO) || ') ' || TRIM(E.DESCRICAO) DESCRICAO_EMPENHO,",
          "       H.CODIGO_HISTORICO, H.DESCRICAO DESCRICAO_HISTORICO", "  FROM TORVO_FIN.CUSTO_TITULO_PAGAR C",
          "  JOIN TORVO_GER.EMPENHO E ON E.CODIGO_EMPENHO = C.CODIGO_EMPENHO",
          "  LEFT JOIN TORVO_GER.OBJETO_CUSTO O ON O.CODIGO_OBJETO_CUSTO = C.CODIGO_OBJETO_CUSTO",
          "  LEFT JOIN TORVO_FIS.HISTORICO H ON H.ID_HISTORICO = C.ID_HISTORICO",
          " WHERE C.SEQUENCIAL_TITULO_PAGAR = :sequencial_titulo_pagar", " ORDER BY C.CODIGO_OBJETO_CUSTO"})
        Q_Custo_Titulo_Pagar.SQL().Add(l);
    // With cached updates a Post changes only memory; the statements below run when the updates
    // are applied. Queries on the table do not see a posted line before that, which matters for
    // the totals and for GeraCustoTituloPagar.
    Q_Custo_Titulo_Pagar.SetCachedUpdates(true);
    // These names are the column list of the INSERT, so their order has to match the VALUES list
    // below, after the leading key.
    const char* const colunas =
        "SEQUENCIAL_TITULO_PAGAR, CODIGO_OBJETO_CUSTO, CODIGO_EMPENHO, VALOR, OBSERVACAO, ID_HISTORICO";
    Upd_Custo_Titulo_Pagar.ModifySQL().Add(
        "UPDATE TORVO_FIN.CUSTO_TITULO_PAGAR SET SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR, "
        "CODIGO_OBJETO_CUSTO = :CODIGO_OBJETO_CUSTO, CODIGO_EMPENHO = :CODIGO_EMPENHO, VALOR = :VALOR, "
        "OBSERVACAO = :OBSERVACAO, ID_HISTORICO = :ID_HISTORICO");
    // The OLD_ prefix takes the key as it was read, so the statement finds the stored row.
    Upd_Custo_Titulo_Pagar.ModifySQL().Add(" WHERE ID_CUSTO_TITULO_PAGAR = :OLD_ID_CUSTO_TITULO_PAGAR");
    Upd_Custo_Titulo_Pagar.InsertSQL().Add(
        std::string("INSERT INTO TORVO_FIN.CUSTO_TITULO_PAGAR (ID_CUSTO_TITULO_PAGAR, ") + colunas + ")");
    // A line posted without a value is inserted with 0 and not null. The UPDATE has no such
    // replacement.
    Upd_Custo_Titulo_Pagar.InsertSQL().Add(
        "VALUES (:ID_CUSTO_TITULO_PAGAR, :SEQUENCIAL_TITULO_PAGAR, :CODIGO_OBJETO_CUSTO, :CODIGO_EMPENHO, "
        "DECODE(:VALOR,NULL,0,:VALOR), :OBSERVACAO, :ID_HISTORICO)");
    Upd_Custo_Titulo_Pagar.DeleteSQL().Add("DELETE FROM TORVO_FIN.CUSTO_TITULO_PAGAR");
    Upd_Custo_Titulo_Pagar.DeleteSQL().Add(" WHERE ID_CUSTO_TITULO_PAGAR = :OLD_ID_CUSTO_TITULO_PAGAR");
    Q_Custo_Titulo_Pagar.SetUpdateObject(&Upd_Custo_Titulo_Pagar);
    DS_Custo_Titulo_Pagar.SetDataSet(&Q_Custo_Titulo_Pagar);
    Q_Total_Custo.SetName("Q_Total_Custo");
    Q_Total_Custo.SetDatabaseName(core::kDatabaseName);
    // For a title of 100 with lines of 30 and 20 this gives 50 distributed and 50 to distribute. A
    // title without lines gives no row at all instead of zeros, and the code below tests IsEmpty
    // for that case. T.VALOR is the stored value, so a change not yet saved is not reflected.
    for (const char* l : {"SELECT /*PRG #4044*/ SUM(C.VALOR) VALOR_DISTRIBUIDO, T.VALOR - SUM(C.VALOR) A_DISTRIBUIR",
                          "  FROM TORVO_FIN.TITULO_PAGAR T, TORVO_FIN.CUSTO_TITULO_PAGAR C",
                          " WHERE T.SEQUENCIAL_TITULO_PAGAR = :sequencial_titulo_pagar",
                          "   AND C.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR", " GROUP BY T.VALOR"})
        Q_Total_Custo.SQL().Add(l);
    DS_Total_Custo.SetDataSet(&Q_Total_Custo);

    Q_Custo_Titulo_Pagar.AfterOpen = [this](db::TDataSet* d) { Q_Custo_Titulo_PagarAfterOpen(d); };
    Q_Custo_Titulo_Pagar.AfterInsert = [this](db::TDataSet* d) { Q_Custo_Titulo_PagarAfterInsert(d); };
    Q_Custo_Titulo_Pagar.AfterScroll = [this](db::TDataSet* d) { Q_Custo_Titulo_PagarAfterScroll(d); };
    // The two post events frame the saving of a line: the checks run before it and can stop it,
    // and the rebuild from the invoice runs after it.
    Q_Custo_Titulo_Pagar.BeforePost = [this](db::TDataSet* d) { Q_Custo_Titulo_PagarBeforePost(d); };
    Q_Custo_Titulo_Pagar.AfterPost = [this](db::TDataSet* d) { Q_Custo_Titulo_PagarAfterPost(d); };
    Q_Custo_Titulo_Pagar.BeforeDelete = [this](db::TDataSet* d) { Q_Custo_Titulo_PagarBeforeDelete(d); };
    Q_Total_Custo.AfterOpen = [this](db::TDataSet* d) { Q_Total_CustoAfterOpen(d); };

    // The buttons, the record editor's pop-up on the grid, the double click.
    b_adiciona->OnClick = [this](TComponent* s) { b_adicionaClick(s); };
    b_modifica->OnClick = [this](TComponent* s) { b_modificaClick(s); };
    b_exclui->OnClick = [this](TComponent* s) { b_excluiClick(s); };
    DBGrid2->SetPopupMenu(PopupMenu2);
    Adiciona1->OnClick = [this](TComponent* s) { b_adicionaClick(s); };
    Modifica1->OnClick = [this](TComponent* s) { b_modificaClick(s); };
    Exclui1->OnClick = [this](TComponent* s) { b_excluiClick(s); };
    DBGrid2->OnDblClick = [this](TComponent* s) { DBGrid2DblClick(s); };
    SpeedButton4->OnClick = [this](TComponent* s) { SpeedButton4Click(s); };
    SpeedButton5->OnClick = [this](TComponent* s) { SpeedButton5Click(s); };
    Edit2->OnExit = [this](TComponent* s) { Edit2Exit(s); };
    F3Pressiona(Edit2, SpeedButton4, false);
}

// ---- the lines ----

void TF_Titulo_Pagar_Detalhe::ReabreTotalCusto() {
    // The lines' scroll event also leads here and may come while the title's table is absent or
    // closed; there is then no key to read totals by.
    if (!MainTable || !MainTable->Active()) return;
    reabreChave(Q_Total_Custo, "sequencial_titulo_pagar");
}

// To be called when the cost-line dialog has finished. It makes up for the reading that
// GeraCustoTituloPagar put off, and refreshes the totals in any case.
void TF_Titulo_Pagar_Detalhe::DepoisDoDialogoCusto() {
    // While updates are pending or a line is in edit, reopening would lose them. The flag then
    // stays set and the reading waits for the next call.
    if (reabreLinhasDepois_ && !Q_Custo_Titulo_Pagar.UpdatesPending() && Q_Custo_Titulo_Pagar.State() == db::dsBrowse) {
        reabreLinhasDepois_ = false;
        reabreChave(Q_Custo_Titulo_Pagar, "sequencial_titulo_pagar");
    }
    ReabreTotalCusto();
}

void TF_Titulo_Pagar_Detalhe::Q_Custo_Titulo_PagarAfterOpen(db::TDataSet* d) {
    if (db::TField* valor = d->FindField("VALOR")) valor->SetDisplayFormat("##,###,##0.00");
}

// Moving between lines runs the totals query again, so the footer follows what is stored at that
// moment.
void TF_Titulo_Pagar_Detalhe::Q_Custo_Titulo_PagarAfterScroll(db::TDataSet*) { ReabreTotalCusto(); }

void TF_Titulo_Pagar_Detalhe::Q_Total_CustoAfterOpen(db::TDataSet* d) {
    // The totals use the title's own mask, not the fixed one given to the lines' value.
    const std::string mascara = campo("MASCARA")->AsString();
    for (const char* f : {"VALOR_DISTRIBUIDO", "A_DISTRIBUIR"}) d->FieldByName(f)->SetDisplayFormat(mascara);
    // Bound again, so that they show the totals in the new format.
    DBTextDistribuido->SetDataSource(nullptr);
    DBTextDistribuido->SetDataField("VALOR_DISTRIBUIDO");
    DBTextDistribuido->SetDataSource(&DS_Total_Custo);
    // "A Distribuir" of the tab and of the dialog: the rest while there are
    // lines, the title's value while there is none.
    db::TDataSource* fonte = d->IsEmpty() ? DBTextValorTitulo->DataSource() : &DS_Total_Custo;
    // The field name and the data source are chosen by the same test and belong together: VALOR is
    // looked up in the title, A_DISTRIBUIR in the totals.
    const char* campoTexto = d->IsEmpty() ? "VALOR" : "A_DISTRIBUIR";
    std::vector<TDBText*> textos{DBTextADistribuir};
    // The dialog may not exist yet when the totals are first read, so its texts join in only when
    // it does.
    if (F_Titulo_Pagar_Detalhe_Custo) textos.push_back(F_Titulo_Pagar_Detalhe_Custo->DBText12);
    if (F_Titulo_Pagar_Detalhe_Custo) {
        F_Titulo_Pagar_Detalhe_Custo->DBText13->SetDataSource(nullptr);
        F_Titulo_Pagar_Detalhe_Custo->DBText13->SetDataSource(&DS_Total_Custo);
    }
    for (TDBText* t : textos) {
        // The source is detached before the field name changes, so that the text does not look for
        // the new field in the old dataset, for instance A_DISTRIBUIR in the title.
        t->SetDataSource(nullptr);
        t->SetDataField(campoTexto);
        t->SetDataSource(fonte);
    }
}

// Prepares a new line with its key, its title and a proposed value. On a title of 100 with stored
// lines of 70 the proposal is 30; on a title without lines it is the full 100.
void TF_Titulo_Pagar_Detalhe::Q_Custo_Titulo_PagarAfterInsert(db::TDataSet* d) {
    d->FieldByName("ID_CUSTO_TITULO_PAGAR")->SetAsFloat(core::ProximoSequencial("TORVO_FIN.SQ_CUSTO_TITULO_PAGAR"));
    d->FieldByName("SEQUENCIAL_TITULO_PAGAR")->SetValue(campo("SEQUENCIAL_TITULO_PAGAR")->Value());
    // The totals must be reread before the next statement, which takes the remaining amount from
    // them.
    ReabreTotalCusto();
    d->FieldByName("VALOR")->SetValue(Q_Total_Custo.IsEmpty() ? campo("VALOR")->Value()
                                                              : Q_Total_Custo.FieldByName("A_DISTRIBUIR")->Value());
}

void TF_Titulo_Pagar_Detalhe::Q_Custo_Titulo_PagarBeforePost(db::TDataSet* d) { verificaLinhaCusto(*d); }

// This runs in the middle of the dialog's save, with the line still in the cache, which is the
// case where the rebuild postpones the reading of the lines.
void TF_Titulo_Pagar_Detalhe::Q_Custo_Titulo_PagarAfterPost(db::TDataSet*) { GeraCustoTituloPagar(); }

// A deletion is reported as such, so an entry invoice that governs the lines blocks it whatever
// the line holds.
void TF_Titulo_Pagar_Detalhe::Q_Custo_Titulo_PagarBeforeDelete(db::TDataSet*) {
    VerificaBloqueioNotaEntrada(true, false);
}

// Called before a line is posted; a failing check leaves through Abort and the line stays
// unposted. The order matters: step 6 may clear the cost object, which step 7 then compares with
// its old value, and step 8 fills ID_HISTORICO only for a line that passed everything else.
void TF_Titulo_Pagar_Detalhe::verificaLinhaCusto(db::TDataSet& l) {
    TF_Titulo_Pagar_Detalhe_Custo* dialogo = F_Titulo_Pagar_Detalhe_Custo;
    const bool unificado = plano_contas_unificado == 1;
    // What the dialog's account query read last.
    const bool variosObjetos = dialogo && dialogo->PossuiObjetoCusto() > 1;
    const Value empenho = l.FieldByName("CODIGO_EMPENHO")->Value();
    db::TField* objetoCampo = l.FieldByName("CODIGO_OBJETO_CUSTO");
    const bool temObjeto = !objetoCampo->IsNull();
    // A null would match nothing in the queries. With 0 in its place, the plain-chart check of
    // step 2 looks for a link between the expense item and object 0 when the line names no object.
    const Value objeto = temObjeto ? objetoCampo->Value() : Value(std::int64_t(0));
    const Value empresa = campo("CODIGO_EMPRESA")->Value();
    // 1. The user's rights, unless billing runs by method C.
    if (core::LeConfiguracao("calculo_faturamento").toString() != "METODO_C") {
        if (!unificado) {
            // The user qualifies through any cost object assigned to them that is linked to this
            // item in the title's company; which object the line names is not considered yet.
            if (conta("select /*PRG #4044*/ count(*) qtde\n"
                      "  from torvo_ger.objeto_custo_funcionario o, torvo_ger.empenho_conta e, torvo_ger.empenho p,\n"
                      "       torvo_rh.funcionario f\n"
                      " where o.codigo_objeto_custo = e.codigo_objeto_custo\n"
                      "   and e.codigo_empresa = :Empresa\n"
                      "   and e.codigo_empenho = p.codigo_empenho\n"
                      "   and o.id_funcionario = f.id_funcionario\n"
                      "   and f.username = user\n"
                      "   and e.codigo_empenho = :Empenho",
                      {{"Empresa", empresa}, {"Empenho", empenho}}) == 0)
                aviso("Empenho Inexistente ou não permitido para o usuário!");
        } else if (conta(usuarioUnificado(false), {{"Empenho", empenho}}) == 0 && variosObjetos) {
            // Under the unified chart a count of zero refuses the line only when
            // PossuiObjetoCusto() is above 1. With 0 or 1, or without the dialog, the line goes
            // on. The same condition guards the other unified checks up to step 3.
            aviso("Conta Contábil Inexistente ou não permitida para o usuário!");
        }
        // A line without a cost object has nothing to check here; whether one is required is
        // settled in steps 2 and 6.
        if (temObjeto) {
            if (!unificado) {
                if (conta(kObjetoDoUsuario, {{"Objeto", objeto}, {"Empenho", empenho}, {"Empresa", empresa}}) == 0)
                    aviso("Objeto Custo Inexistente ou não permitido para o usuário!");
            } else if (conta(usuarioUnificado(true) + "   and O.Codigo_Objeto_Custo = :Objeto",
                             {{"Empenho", empenho}, {"Objeto", objeto}}) == 0 &&
                       variosObjetos) {
                aviso(
                    "Objeto Custo não permitido para o usuário ou Objeto de Custo não configurado para a conta, "
                    "verifique no Plano de Contas Unificado, aba Objeto Custo!");
            }
        }
    }
    // 2. The expense item and the object belong together.
    if (!unificado) {
        // Besides the link between item, object and company, the item itself must be active and
        // have tipo_empenho_financeiro 1.
        if (conta("select /*PRG #4044*/ count(*) qtde\n"
                  "  from TORVO_GER.Empenho_Conta EC, TORVO_GER.Empenho E\n"
                  " where EC.codigo_empenho = E.codigo_empenho\n"
                  "   and E.ativo = 1\n"
                  "   and E.tipo_empenho_financeiro = 1\n"
                  "   and EC.codigo_empenho = :Empenho\n"
                  "   and EC.codigo_empresa = :Empresa\n"
                  "   and EC.codigo_objeto_custo = :Objeto",
                  {{"Empenho", empenho}, {"Empresa", empresa}, {"Objeto", objeto}}) == 0)
            aviso("Empenho não cadastrado ou não permitido para o objeto de custo!");
    } else if (conta(
                   "select /*PRG #4044*/ count(*) qtde\n"
                   "  from TORVO_FIS.Conta_Contabil_Objeto_Custo E, torvo_fis.conta_contabil cc, torvo_ger.empenho em\n"
                   " where E.codigo_objeto_custo = :Objeto\n"
                   "   and cc.codigo_conta_contabil = E.codigo_conta_contabil\n"
                   "   and cc.conta = em.codigo_empenho\n"
                   "   and em.codigo_empenho = :Empenho",
                   {{"Objeto", objeto}, {"Empenho", empenho}}) == 0 &&
               variosObjetos) {
        aviso("Conta Contábil não cadastrada ou não permitida para o objeto de custo!");
    }
    // 3. The object for the user again.
    if (temObjeto) {
        // Step 1 is skipped when billing runs by METODO_C, but this step is not, so the user's
        // right to the object is checked under that method too.
        const bool falta =
            unificado ? conta(usuarioUnificado(false) + "   and O.Codigo_Objeto_Custo = :Objeto",
                              {{"Empenho", empenho}, {"Objeto", objeto}}) == 0 &&
                            variosObjetos
                      : conta(kObjetoDoUsuario, {{"Objeto", objeto}, {"Empenho", empenho}, {"Empresa", empresa}}) == 0;
        if (falta) aviso("Objeto Custo não cadastrado ou não permitido para o usuário!");
    }
    // 4. The expense group.
    if (conta("select /*PRG #4044*/ count(*) qtde\n"
              "  from torvo_ger.empenho e, torvo_ger.grupo_empenho g\n"
              " where g.id_grupo_empenho = e.id_grupo_empenho\n"
              "   and g.tipo in ('D', 'I')\n"
              "   and e.codigo_empenho = :Empenho",
              {{"Empenho", empenho}}) == 0)
        erro("O empenho deve pertencer a um grupo de empenho do tipo 'Despesas' ou 'Não Operacionais' !");
    // 5.
    prazoMinimoLinha(l);
    // 6.
    if (dialogo && dialogo->plano_contas_unificado == 1) contaContabilLinha(l);
    // 7.
    VerificaBloqueioNotaEntrada(l.State() == db::dsInsert,
                                valorMudou(l.FieldByName("CODIGO_EMPENHO")) || valorMudou(objetoCampo));
    // 8.
    l.FieldByName("ID_HISTORICO")
        ->SetValue(core::BuscaValor("TORVO_FIS.HISTORICO", "ID_HISTORICO", "Codigo_Historico",
                                    l.FieldByName("CODIGO_HISTORICO")->Value()));
}

// Refuses a line whose title falls due too soon after its issue. The company's minimum applies
// first, the expense item's minimum replaces it, and a release registered for the title can lift
// the refusal.
void TF_Titulo_Pagar_Detalhe::prazoMinimoLinha(db::TDataSet& l) {
    // TRUNC drops the time of day, so whole calendar days are counted: issued on the 1st and due
    // on the 11th gives 10.
    const platform::db::ResultSet p = Consulta(
        "select /*PRG #4044*/ dias_minimo_vencimento,\n"
        "       (trunc(:data_vencimento) - trunc(:data_emissao)) dias\n"
        "  from torvo_fin.parametros\n"
        " where codigo_empresa = :empresa",
        {{"data_vencimento", campo("DATA_VENCIMENTO")->Value()},
         {"data_emissao", campo("DATA_EMISSAO")->Value()},
         {"empresa", campo("CODIGO_EMPRESA_LOCAL")->Value()}});
    double minimo = 0, dias = 0;
    // Without a parameter row for the company both numbers stay 0, and a null date also counts as
    // 0 days.
    if (!p.rows.empty()) {
        minimo = p.rows[0][0].isNull() ? 0 : p.rows[0][0].asDouble();
        dias = p.rows[0][1].isNull() ? 0 : p.rows[0][1].asDouble();
    }
    // A settled title keeps only the expense item's minimum.
    double limite = campo("DATA_BAIXA")->IsNull() ? minimo : 0;
    // The minimum over no rows is null, which becomes -1 and says that the item has no rule of its
    // own. This keeps it apart from a rule of 0.
    const double porEmpenho =
        PrimeiroValor(
            "select /*PRG #4044*/ nvl(min(e.dias_minimo_vencimento),-1) dias_minimo_vencimento\n"
            "  from torvo_fin.parametros_empenho e, torvo_fin.parametros p, torvo_fin.titulo_pagar t\n"
            " where t.sequencial_titulo_pagar = :sequencial\n"
            "   and p.codigo_empresa = t.codigo_empresa\n"
            "   and p.id_parametro = e.id_parametro\n"
            "   and e.codigo_empenho = :empenho",
            {{"sequencial", campo("SEQUENCIAL_TITULO_PAGAR")->Value()},
             {"empenho", l.FieldByName("CODIGO_EMPENHO")->Value()}})
            .asDouble();
    // With a company minimum of 10, an item rule of 5 makes the limit 5, an item rule of 0 removes
    // the limit, and -1 keeps the 10.
    if (porEmpenho >= 0) limite = porEmpenho;
    // A limit of 0 demands nothing, and reaching the limit is enough: 10 days pass against 10, 9
    // do not.
    if (!(limite > 0 && dias < limite)) return;
    const platform::DateTime vencimento =
        campo("DATA_VENCIMENTO")->IsNull() ? platform::DateTime() : campo("DATA_VENCIMENTO")->AsDateTime();
    // The release is looked up only once the term has proved too short. Any result other than 0
    // lets the line through; it is tied to the title's number, company, supplier and due date, and
    // to the database user in upper case.
    if (core::VerificaLiberacaoVencimento(
            campo("NUMERO_TITULO")->AsString(), platform::utf8::upperLatin(core::Trim(core::UsuarioBancoDados())),
            campo("CODIGO_EMPRESA")->AsFloat(), campo("CODIGO_FORNECEDOR")->AsFloat(), vencimento) != 0)
        return;
    MessageDlg("O prazo de vencimento deve ser maior que " + platform::FormatFloat("0", limite) + " dias!",
               mtInformation, mbOK);
    Abort();
}

// Checks the line against its ledger account under the unified chart. The dialog is used without a
// test here, so the caller has to make sure that it exists.
void TF_Titulo_Pagar_Detalhe::contaContabilLinha(db::TDataSet& l) {
    TF_Titulo_Pagar_Detalhe_Custo& dialogo = *F_Titulo_Pagar_Detalhe_Custo;
    const Value empenho = l.FieldByName("CODIGO_EMPENHO")->Value();
    // Must come first: the dialog's answers about cost objects, cost centre and account code below
    // are those of the account queried last.
    dialogo.verifica_conta_contabil(empenho);
    db::TField* objeto = l.FieldByName("CODIGO_OBJETO_CUSTO");
    // If the account has cost objects, the line must name an active one linked to it. A null
    // object matches no row, so leaving it out is refused as well.
    if (dialogo.PossuiObjetoCusto() >= 1 &&
        conta("select /*PRG #4044*/ count(*) qtde\n"
              "  from torvo_ger.objeto_custo o, torvo_fis.conta_contabil_objeto_custo c\n"
              " where o.codigo_objeto_custo = :objeto\n"
              "   and o.ativo = 1\n"
              "   and c.codigo_objeto_custo = o.codigo_objeto_custo\n"
              "   and c.codigo_conta_contabil = :conta",
              {{"objeto", objeto->Value()}, {"conta", dialogo.CodigoContaContabil()}}) == 0)
        erro("Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! ");
    // An account without a cost centre keeps no object on the line. Clearing it comes after the
    // check above, which still sees what the user entered, and changes the line that is about to
    // be posted.
    if (dialogo.PossuiCentroCusto() == 0) objeto->Clear();
    // Without an expense item there is no account left to validate.
    if (empenho.isNull()) return;
    // The account must have no child accounts and belong to the title's company or to a company
    // that has it as a branch. Its expense item must be active, financial and in a group of type D
    // or I.
    if (conta("select /*PRG #4044*/ count(*) qtde\n"
              "  from torvo_fis.conta_contabil cc, torvo_ger.empenho em, torvo_ger.grupo_empenho g\n"
              " where cc.conta = em.codigo_empenho\n"
              "   and em.codigo_empenho = :empenho\n"
              "   and torvo_fis.pkg_conta_contabil.possui_filhos(cc.codigo_conta_contabil) = 0\n"
              "   and (cc.codigo_empresa = :empresa\n"
              "        or cc.codigo_empresa in (select f.codigo_empresa from torvo_fis.filial f\n"
              "                                  where f.codigo_empresa_filial = :empresa))\n"
              "   and em.ativo = 1\n"
              "   and em.tipo_empenho_financeiro = 1\n"
              "   and g.id_grupo_empenho = em.id_grupo_empenho\n"
              "   and g.tipo in ('D', 'I')",
              {{"empenho", empenho}, {"empresa", campo("CODIGO_EMPRESA")->Value()}}) == 0)
        erro(
            "Conta Contábil inválida ou não visível no Módulo Financeiro! É necessário configurá-la no cadastro de "
            "Plano de Contas! ");
}

// ---- the buttons ----

void TF_Titulo_Pagar_Detalhe::b_adicionaClick(TComponent*) {
    // Only while the button is enabled: its pop-up entry must not get round
    // the lock of a closed invoice, an approved title or a view.
    if (!b_adiciona->Enabled()) return;
    // The right is checked before anything is saved, so a refusal leaves the title as it was.
    VerificaPermissaoRateio(0);
    const db::TDataSetState estado = MainTable->State();
    // The title is stored before the dialog opens, so that the new line refers to an existing
    // title and the proposed remainder is worked out from the current value.
    if (estado == db::dsInsert || estado == db::dsEdit || valorMudou(campo("VALOR"))) {
        usuarioGravou_ = true;
        Gravar(*MainTable);
        // The save may end the edit state, and the title has to be open again before the dialog
        // starts.
        if (!emEdicao()) MainTable->Edit();
        F_Titulo_Pagar_Detalhe_Custo->NovoRegistro(Q_Custo_Titulo_Pagar);
    }
    // A title that was merely browsed skips the dialog and is put into edit here.
    if (!emEdicao()) MainTable->Edit();
    desabilita_origem_avulso();
}

void TF_Titulo_Pagar_Detalhe::b_modificaClick(TComponent*) {
    if (!b_modifica->Enabled()) return;
    VerificaPermissaoRateio(1);
    // Unlike adding, changing a line does not save a title that is in edit with its value
    // untouched; only a new title or a changed value is stored first.
    if (MainTable->State() == db::dsInsert || valorMudou(campo("VALOR"))) {
        usuarioGravou_ = true;
        Gravar(*MainTable);
        Q_Custo_Titulo_Pagar.Edit();
    }
    F_Titulo_Pagar_Detalhe_Custo->AlteraRegistro(Q_Custo_Titulo_Pagar);
}

void TF_Titulo_Pagar_Detalhe::DBGrid2DblClick(TComponent* Sender) { b_modificaClick(Sender); }

void TF_Titulo_Pagar_Detalhe::b_excluiClick(TComponent*) {
    if (!b_exclui->Enabled()) return;
    VerificaPermissaoRateio(2);
    // The lines' before-delete event runs within this call and can still stop the deletion for an
    // invoice title.
    F_Titulo_Pagar_Detalhe_Custo->ExcluiRegistro(Q_Custo_Titulo_Pagar);
    // The totals are read again after the deletion, since the warning below is worked out from
    // them.
    reabreChave(Q_Total_Custo, "sequencial_titulo_pagar");
    const bool semLinhas = Q_Total_Custo.IsEmpty();
    // Without lines the totals query returns no row, so the whole title value is missing. A title
    // of 100 left with lines of 60 reports 40.
    const double falta = semLinhas ? campo("VALOR")->AsFloat() : Q_Total_Custo.FieldByName("A_DISTRIBUIR")->AsFloat();
    // Lines that exceed the title give a negative remainder and no warning here; the comparison of
    // the totals is made in Verifica_Rateio.
    if (semLinhas || falta > 0)
        MessageDlg("Atenção! Faltam " + textoSimples(falta) + " a serem distribuídos na apuração dos custos!!!",
                   mtWarning, mbOK);
}

// ---- the apportionment table ----

void TF_Titulo_Pagar_Detalhe::SpeedButton4Click(TComponent*) {
    const Value escolhido = framework::F_PesquisaGlobal5->Open(
        "select id_tabela_rateio \"Tabela\", descricao \"Descrição\" from torvo_ger.tabela_rateio", 1, "",
        framework::pgWordSearch, 1, 2);
    // A null result means that no table was chosen, and the code already typed stays as it is.
    if (escolhido.isNull()) return;
    Edit2->SetText(escolhido.toString());
    // Called directly because setting the text from code does not make the control lose focus, so
    // its exit event would not fetch the description.
    Edit2Exit(Edit2);
}

namespace {

// The table code typed: a whole number, or none (an empty text, or one that
// is no number, names no table).
std::optional<std::int64_t> codigoTabela(const std::string& texto) {
    // Blanks around the code are dropped before the test: " 007 " names table 7, while "12a" and
    // "-3" name none.
    const std::string codigo = core::Trim(texto);
    // The cap of 15 digits keeps the number well within 64 bits, so the conversion below cannot
    // overflow and throw.
    if (codigo.empty() || codigo.size() > 15 ||
        !std::all_of(codigo.begin(), codigo.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    return std::stoll(codigo);
}

}  // namespace

// Shows the description of the table typed. A text that is no code causes no query, and like a
// code that is not found it leaves the label empty.
void TF_Titulo_Pagar_Detalhe::Edit2Exit(TComponent*) {
    const std::optional<std::int64_t> codigo = codigoTabela(Edit2->Text());
    const Value descricao =
        codigo ? core::BuscaValor("TORVO_GER.TABELA_RATEIO", "DESCRICAO", "ID_TABELA_RATEIO", Value(*codigo)) : Value();
    Label44->SetCaption(descricao.isNull() ? std::string() : descricao.toString());
}

// Adds lines from an apportionment table through a database procedure and then reads them back.
// The title is saved before the code is examined and the question asked, so it stays saved even if
// the user then answers no.
void TF_Titulo_Pagar_Detalhe::SpeedButton5Click(TComponent*) {
    const db::TDataSetState estado = MainTable->State();
    // A settled title, one with DATA_BAIXA filled, that is in edit is saved only if its value
    // changed. The save comes first because the procedure gets just the title's key and works on
    // what is stored.
    if (estado == db::dsInsert || valorMudou(campo("VALOR")) ||
        (estado == db::dsEdit && campo("DATA_BAIXA")->IsNull())) {
        usuarioGravou_ = true;
        Grava();
        if (!emEdicao()) MainTable->Edit();
    }
    const std::optional<std::int64_t> codigo = codigoTabela(Edit2->Text());
    // Without a valid table code the click ends here, with no message.
    if (!codigo) return;
    if (MessageDlg("Deseja incluir a Distribuição Financeira com base na Tabela " + Label44->Caption() + "?",
                   mtConfirmation, mbYesNo) != mrYes)
        return;
    // The block commits on its own, so the lines it creates remain even if the user later cancels
    // the editing of the title.
    Executa(
        "BEGIN\n"
        "  torvo_ger.pkg_tabela_rateio_item.incluir_custo_titulo_pagar(:p_id_tabela_rateio, :p_sequencial_titulo_pagar);\n"
        "  COMMIT;\n"
        "END;",
        {{"p_id_tabela_rateio", Value(*codigo)},
         {"p_sequencial_titulo_pagar", campo("SEQUENCIAL_TITULO_PAGAR")->Value()}});
    // The procedure wrote directly to the table, past the dataset, so the lines have to be read
    // again to appear in the grid.
    reabreChave(Q_Custo_Titulo_Pagar, "sequencial_titulo_pagar");
}

}  // namespace payables
