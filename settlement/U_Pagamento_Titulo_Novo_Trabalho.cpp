// The datasets of the settlement under preparation: the work rows of the
// titles, the payment transaction, the final title rows and the bank
// movement, with their update statements and the rules the screen applies
// when a work row is opened, inserted and posted; and the liquidation
// report over the work rows.
#include <cmath>

#include "core/SharedDatabase.h"
#include "core/TextRoutines.h"
#include "platform/base/NumberFormat.h"
#include "platform/ui/Dialogs.h"
#include "settlement/U_Pagamento_Titulo_Novo.h"
#include "settlement/U_Pagamento_Titulo_Novo_Interno.h"

namespace settlement {

using namespace platform::ui;
using platform::Value;

namespace {

// The columns the work rows and the final title rows write. A bucket's
// account is stored only with an amount; a missing currency or rate as 1.
const char* const kColunasTrabalho =
    "ID_TRANSACAO_TITULO_PAGAR, ID_TRANSACAO_PAGAMENTO, SEQUENCIAL_TITULO_PAGAR, CONTA_ACRESCIMO1, CODIGO_TIPO_BAIXA,"
    " VALOR_BRUTO, VALOR_LIQUIDO, ACRESCIMO1, ACRESCIMO2, DESCONTO1, DESCONTO2, DATA, CONTA_ACRESCIMO2,"
    " CONTA_DESCONTO1, CONTA_DESCONTO2, MOEDA_PAGAMENTO, VALOR_COTACAO, VALOR_ABERTO, VALOR_BRUTO2, NUMERO_RECIBO,"
    " OBSERVACAO";
// Values pair with kColunasTrabalho by position, so a column added there needs its value at the
// same place here. The CASE expressions have no ELSE and yield null: with ACRESCIMO1 at 0 and
// CONTA_ACRESCIMO1 at 57, the account column is written as null even though the dataset row still
// holds 57.
const char* const kValoresTrabalho =
    ":ID_TRANSACAO_TITULO_PAGAR, :ID_TRANSACAO_PAGAMENTO, :SEQUENCIAL_TITULO_PAGAR,"
    " CASE WHEN NVL(:ACRESCIMO1, 0) <> 0 THEN :CONTA_ACRESCIMO1 END, :CODIGO_TIPO_BAIXA,"
    " :VALOR_BRUTO, :VALOR_LIQUIDO, :ACRESCIMO1, :ACRESCIMO2, :DESCONTO1, :DESCONTO2, :DATA,"
    " CASE WHEN NVL(:ACRESCIMO2, 0) <> 0 THEN :CONTA_ACRESCIMO2 END,"
    " CASE WHEN NVL(:DESCONTO1, 0) <> 0 THEN :CONTA_DESCONTO1 END,"
    " CASE WHEN NVL(:DESCONTO2, 0) <> 0 THEN :CONTA_DESCONTO2 END,"
    " NVL(:MOEDA_PAGAMENTO, 1), NVL(:VALOR_COTACAO, 1), :VALOR_ABERTO, :VALOR_BRUTO2, :NUMERO_RECIBO, :OBSERVACAO";

// Builds the UPDATE with the same account and default rules as the INSERT values, so a rule
// changed in one must be changed in the other. The row is located by the OLD_ parameter, the key
// as it was before the edit, and the SET list leaves the key out.
std::string modificacao(const std::string& tabela) {
    return "UPDATE " + tabela +
           " SET ID_TRANSACAO_PAGAMENTO = :ID_TRANSACAO_PAGAMENTO,"
           " SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR,"
           " CONTA_ACRESCIMO1 = CASE WHEN NVL(:ACRESCIMO1, 0) <> 0 THEN :CONTA_ACRESCIMO1 END,"
           " CODIGO_TIPO_BAIXA = :CODIGO_TIPO_BAIXA, VALOR_BRUTO = :VALOR_BRUTO, VALOR_LIQUIDO = :VALOR_LIQUIDO,"
           " ACRESCIMO1 = :ACRESCIMO1, ACRESCIMO2 = :ACRESCIMO2, DESCONTO1 = :DESCONTO1, DESCONTO2 = :DESCONTO2,"
           " DATA = :DATA,"
           " CONTA_ACRESCIMO2 = CASE WHEN NVL(:ACRESCIMO2, 0) <> 0 THEN :CONTA_ACRESCIMO2 END,"
           " CONTA_DESCONTO1 = CASE WHEN NVL(:DESCONTO1, 0) <> 0 THEN :CONTA_DESCONTO1 END,"
           " CONTA_DESCONTO2 = CASE WHEN NVL(:DESCONTO2, 0) <> 0 THEN :CONTA_DESCONTO2 END,"
           " MOEDA_PAGAMENTO = NVL(:MOEDA_PAGAMENTO, 1), VALOR_COTACAO = NVL(:VALOR_COTACAO, 1),"
           " VALOR_ABERTO = :VALOR_ABERTO, VALOR_BRUTO2 = :VALOR_BRUTO2, NUMERO_RECIBO = :NUMERO_RECIBO,"
           " OBSERVACAO = :OBSERVACAO"
           " WHERE ID_TRANSACAO_TITULO_PAGAR = :OLD_ID_TRANSACAO_TITULO_PAGAR";
}

// Gives one update object its insert, modify and delete statements for the named table. The work
// table and the final title table share these texts, so both must have all the columns of
// kColunasTrabalho.
void atualizacoes(db::TUpdateSQL& u, const std::string& tabela) {
    u.InsertSQL().SetText("INSERT INTO " + tabela + " (" + kColunasTrabalho + ") VALUES (" + kValoresTrabalho + ")");
    u.ModifySQL().SetText(modificacao(tabela));
    u.DeleteSQL().SetText("DELETE FROM " + tabela +
                          " WHERE ID_TRANSACAO_TITULO_PAGAR = :OLD_ID_TRANSACAO_TITULO_PAGAR");
}

// Ties together what the posting rule needs for one addition or discount account: numero is the
// field with the account number as entered, chave the field that receives the account's key, nivel
// the message for an account that has children, and ativa the message for one that fails the
// active check.
struct Balde {
    const char* numero;
    const char* chave;
    const char* nivel;
    const char* ativa;
};
// Q_Pagamento_TituloBeforePost walks this table in order and stops at the first bad account, so
// the order decides which message the user sees when several are wrong.
const Balde kBaldes[] = {
    {"CONTA_CA1", "CONTA_ACRESCIMO1", "A conta acréscimo 1 não é do último nível !",
     "ATENÇÃO: Conta Acréscimo 1 não está ativa. Por Favor, selecione outra."},
    {"CONTA_CA2", "CONTA_ACRESCIMO2", "A conta acréscimo 2 não é do último nível !",
     "ATENÇÃO: Conta Acréscimo 2 não está ativa. Por Favor, selecione outra."},
    {"CONTA_CD1", "CONTA_DESCONTO1", "A conta desconto 1 não é do último nível !",
     "ATENÇÃO: Conta Desconto 1 não está ativa. Por Favor, selecione outra."},
    {"CONTA_CD2", "CONTA_DESCONTO2", "A conta desconto 2 não é do último nível !",
     "ATENÇÃO: Conta Desconto 2 não está ativa. Por Favor, selecione outra."},
};

}  // namespace

// Wires SQL, update statements and event handlers without opening anything. It has to run before
// the datasets are opened, because the BeforeOpen handlers attached here are what fill the
// parameters.
void TF_Pagamento_Titulo_Novo::montaTrabalho() {
    for (db::TQuery* q : {&Q_Pagamento_Titulo, &Q_TransacaoPag, &Q_Transacao, &Q_MovimentoBancario})
        q->SetDatabaseName("Data_Base");
    Q_Pagamento_Titulo.SetName("Q_Pagamento_Titulo");
    Q_Pagamento_Titulo.SQL().SetText(interno::Texto(SqlPagamentoTitulo()));
    // Edits to the work rows go to the temporary table; the final table is written through
    // UpdateTransacao below with the same statements.
    atualizacoes(UpdatePagamentoTitulo, "TORVO_FIN.TEMP_TRANSACAO_TITULO_PAGAR");
    // With cached updates a post stays in memory until ApplyUpdates, which then writes through the
    // update object rather than through the SELECT.
    Q_Pagamento_Titulo.SetCachedUpdates(true);
    Q_Pagamento_Titulo.SetUpdateObject(&UpdatePagamentoTitulo);
    DS_Pagamento_Titulo.SetDataSet(&Q_Pagamento_Titulo);
    Q_Pagamento_Titulo.BeforeOpen = [this](db::TDataSet* d) { Q_Pagamento_TituloBeforeOpen(d); };
    Q_Pagamento_Titulo.AfterOpen = [this](db::TDataSet* d) { Q_Pagamento_TituloAfterOpen(d); };
    // Scrolling reuses the AfterOpen handler because the VALOR mask is taken from the current row
    // and has to be set again when that row changes.
    Q_Pagamento_Titulo.AfterScroll = [this](db::TDataSet* d) { Q_Pagamento_TituloAfterOpen(d); };
    Q_Pagamento_Titulo.OnNewRecord = [this](db::TDataSet* d) { Q_Pagamento_TituloNewRecord(d); };
    // This handler can refuse the row: it calls Abort before the post takes place.
    Q_Pagamento_Titulo.BeforePost = [this](db::TDataSet* d) { Q_Pagamento_TituloBeforePost(d); };

    Q_TransacaoPag.SetName("Q_TransacaoPag");
    // The left joins keep the payment row when its bank account or history code is empty or
    // unknown. The joined number, name and description are for display: the update statements
    // below do not write them.
    Q_TransacaoPag.SQL().SetText(
        "SELECT TP.*, CC.NUMERO_CONTA, CC.NOME_CONTA_CORRENTE, HB.DESCRICAO DESCRICAO_HISTORICO\n"
        "  FROM TORVO_FIN.TRANSACAO_PAGAMENTO TP\n"
        "  LEFT JOIN TORVO_FIN.CONTA_CORRENTE CC ON CC.SEQUENCIAL_CONTA_CORRENTE = TP.SEQUENCIAL_CONTA_CORRENTE\n"
        "  LEFT JOIN TORVO_FIN.HISTORICO_BANCARIO HB ON HB.CODIGO_HISTORICO_BANCARIO = TP.CODIGO_HISTORICO_BANCARIO\n"
        " WHERE TP.ID_TRANSACAO_PAGAMENTO = :ID_TRANSACAO_PAGAMENTO");
    // Unlike the title statements, this one also sets the key, so the WHERE clause must use the
    // OLD_ value to find the row under its earlier key.
    UpdateTransacaoPag.ModifySQL().SetText(
        "UPDATE TORVO_FIN.TRANSACAO_PAGAMENTO SET ID_TRANSACAO_PAGAMENTO = :ID_TRANSACAO_PAGAMENTO,\n"
        "       CODIGO_EMPRESA = :CODIGO_EMPRESA, CODIGO_EMPRESA_LOCAL = :CODIGO_EMPRESA_LOCAL, USUARIO = :USUARIO,\n"
        "       DATA = :DATA, SEQUENCIAL_CONTA_CORRENTE = :SEQUENCIAL_CONTA_CORRENTE, DATA_BAIXA = :DATA_BAIXA,\n"
        "       CODIGO_HISTORICO_BANCARIO = :CODIGO_HISTORICO_BANCARIO, CODIGO_ESPECIE_MOVIMENTO = :CODIGO_ESPECIE_MOVIMENTO,\n"
        "       DOCUMENTO = :DOCUMENTO, NOMINAL = :NOMINAL, VALOR_LIMITE_COBRANCA = :VALOR_LIMITE_COBRANCA,\n"
        "       DATA_VENCIMENTO = :DATA_VENCIMENTO, NUMERO_RECIBO = :NUMERO_RECIBO, TC_VALOR = :TC_VALOR\n"
        " WHERE ID_TRANSACAO_PAGAMENTO = :OLD_ID_TRANSACAO_PAGAMENTO");
    UpdateTransacaoPag.InsertSQL().SetText(
        "INSERT INTO TORVO_FIN.TRANSACAO_PAGAMENTO (ID_TRANSACAO_PAGAMENTO, CODIGO_EMPRESA, CODIGO_EMPRESA_LOCAL,\n"
        "       USUARIO, DATA, SEQUENCIAL_CONTA_CORRENTE, DATA_BAIXA, CODIGO_HISTORICO_BANCARIO, CODIGO_ESPECIE_MOVIMENTO,\n"
        "       DOCUMENTO, NOMINAL, VALOR_LIMITE_COBRANCA, DATA_VENCIMENTO, NUMERO_RECIBO, TC_VALOR)\n"
        "VALUES (:ID_TRANSACAO_PAGAMENTO, :CODIGO_EMPRESA, :CODIGO_EMPRESA_LOCAL, :USUARIO, :DATA,\n"
        "       :SEQUENCIAL_CONTA_CORRENTE, :DATA_BAIXA, :CODIGO_HISTORICO_BANCARIO, :CODIGO_ESPECIE_MOVIMENTO,\n"
        "       :DOCUMENTO, :NOMINAL, :VALOR_LIMITE_COBRANCA, :DATA_VENCIMENTO, :NUMERO_RECIBO, :TC_VALOR)");
    UpdateTransacaoPag.DeleteSQL().SetText(
        "DELETE FROM TORVO_FIN.TRANSACAO_PAGAMENTO WHERE ID_TRANSACAO_PAGAMENTO = :OLD_ID_TRANSACAO_PAGAMENTO");
    // No AfterPost handler is attached to this dataset here, so a posted payment remains in the
    // cache until ApplyUpdates is called on it.
    Q_TransacaoPag.SetCachedUpdates(true);
    Q_TransacaoPag.SetUpdateObject(&UpdateTransacaoPag);
    // The rate shows four decimals and the limit two, so a TC_VALOR of 5.4321 is not shown rounded
    // to 5.43. This affects display and not the stored value.
    Q_TransacaoPag.AfterOpen = [](db::TDataSet* d) {
        d->FieldByName("TC_VALOR")->SetDisplayFormat("##,###,##0.0000");
        d->FieldByName("VALOR_LIMITE_COBRANCA")->SetDisplayFormat("##,###,##0.00");
    };

    Q_Transacao.SetName("Q_Transacao");
    Q_Transacao.SQL().SetText(interno::Texto(SqlTransacao()));
    // Same statements as for the work rows, aimed at the final table. No BeforePost is attached to
    // Q_Transacao here, so the account lookup and the net value calculation of the work rows do
    // not run when a row is posted in this dataset.
    atualizacoes(UpdateTransacao, "TORVO_FIN.TRANSACAO_TITULO_PAGAR");
    Q_Transacao.SetCachedUpdates(true);
    Q_Transacao.SetUpdateObject(&UpdateTransacao);
    Q_Transacao.BeforeOpen = [this](db::TDataSet* d) { Q_TransacaoBeforeOpen(d); };
    Q_Transacao.AfterOpen = [this](db::TDataSet* d) { Q_TransacaoAfterOpen(d); };

    Q_MovimentoBancario.SetName("Q_MovimentoBancario");
    Q_MovimentoBancario.SQL().SetText(
        "SELECT SEQUENCIAL_MOVIMENTO_BANCARIO, SEQUENCIAL_CONTA_CORRENTE, DATA, CODIGO_HISTORICO,\n"
        "       CODIGO_ESPECIE_MOVIMENTO, COMPLEMENTO, NOMINAL, VALOR, ORIGEM, DOCUMENTO, CODIGO_EMPRESA, DATA_VENCIMENTO\n"
        "  FROM TORVO_FIN.MOVIMENTO_BANCARIO\n"
        " WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = :SEQUENCIAL_MOVIMENTO_BANCARIO");
    // The VALUES list below follows this column order by position; the two must be changed
    // together.
    const char* colunasMovimento =
        "SEQUENCIAL_MOVIMENTO_BANCARIO, SEQUENCIAL_CONTA_CORRENTE, DATA, CODIGO_HISTORICO, CODIGO_ESPECIE_MOVIMENTO,"
        " COMPLEMENTO, NOMINAL, VALOR, ORIGEM, DOCUMENTO, CODIGO_EMPRESA, DATA_VENCIMENTO";
    UpdateMovimentoBancario.InsertSQL().SetText(
        std::string("INSERT INTO TORVO_FIN.MOVIMENTO_BANCARIO (") + colunasMovimento +
        ") VALUES (:SEQUENCIAL_MOVIMENTO_BANCARIO, :SEQUENCIAL_CONTA_CORRENTE, :DATA, :CODIGO_HISTORICO,"
        " :CODIGO_ESPECIE_MOVIMENTO, :COMPLEMENTO, :NOMINAL, :VALOR, :ORIGEM, :DOCUMENTO, :CODIGO_EMPRESA,"
        " :DATA_VENCIMENTO)");
    // The movement's key is absent from the SET list, so an edit can change the other columns but
    // never renumber a movement.
    UpdateMovimentoBancario.ModifySQL().SetText(
        "UPDATE TORVO_FIN.MOVIMENTO_BANCARIO SET SEQUENCIAL_CONTA_CORRENTE = :SEQUENCIAL_CONTA_CORRENTE, DATA = :DATA,"
        " CODIGO_HISTORICO = :CODIGO_HISTORICO, CODIGO_ESPECIE_MOVIMENTO = :CODIGO_ESPECIE_MOVIMENTO,"
        " COMPLEMENTO = :COMPLEMENTO, NOMINAL = :NOMINAL, VALOR = :VALOR, ORIGEM = :ORIGEM, DOCUMENTO = :DOCUMENTO,"
        " CODIGO_EMPRESA = :CODIGO_EMPRESA, DATA_VENCIMENTO = :DATA_VENCIMENTO"
        " WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = :OLD_SEQUENCIAL_MOVIMENTO_BANCARIO");
    UpdateMovimentoBancario.DeleteSQL().SetText(
        "DELETE FROM TORVO_FIN.MOVIMENTO_BANCARIO WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = :OLD_SEQUENCIAL_MOVIMENTO_BANCARIO");
    Q_MovimentoBancario.SetCachedUpdates(true);
    Q_MovimentoBancario.SetUpdateObject(&UpdateMovimentoBancario);
    Q_MovimentoBancario.OnNewRecord = [this](db::TDataSet* d) { Q_MovimentoBancarioNewRecord(d); };
    // A posted movement is written at once, as the work rows are.
    Q_MovimentoBancario.AfterPost = [](db::TDataSet* d) {
        // The order matters: ApplyUpdates sends the cached change to the database, and
        // CommitUpdates then clears the cache. Without the second call the same change would still
        // be pending at the next post.
        d->ApplyUpdates();
        d->CommitUpdates();
    };

    Q_ContaContabil.SetName("Q_ContaContabil");
    // Finds an account by its number, either in the given company or in a company that lists the
    // given one as its branch in FILIAL. FILHOS tells the posting rule whether the account has
    // accounts below it; ATIVA is not tested here but in ContaContabilAtiva.
    Q_ContaContabil.SQL().SetText(
        "SELECT CC.CODIGO_CONTA_CONTABIL, TORVO_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(CC.CODIGO_CONTA_CONTABIL) FILHOS\n"
        "  FROM TORVO_FIS.CONTA_CONTABIL CC\n"
        " WHERE CC.CONTA = :CONTA\n"
        "   AND (CC.CODIGO_EMPRESA = :EMPRESA OR CC.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM TORVO_FIS.FILIAL F\n"
        "         WHERE F.CODIGO_EMPRESA_FILIAL = :EMPRESA))");
}

// Fills the parameters just before the query runs, so seqTransacaoPag and DateEdit3 must hold
// their final values by then. A later change to either shows only after the dataset is closed and
// opened again.
void TF_Pagamento_Titulo_Novo::Q_Pagamento_TituloBeforeOpen(db::TDataSet* DataSet) {
    auto& q = static_cast<db::TQuery&>(*DataSet);
    // The SQL text comes from SqlPagamentoTitulo, so each parameter is looked for first and a text
    // that lacks one can still be opened.
    if (ExisteParametro(q, "ID_TRANSACAO_PAGAMENTO"))
        q.ParamByName("ID_TRANSACAO_PAGAMENTO").SetAsFloat(seqTransacaoPag);
    // The base date travels as text, so the SQL has to read it in the format that toDateString
    // produces.
    if (ExisteParametro(q, "DATA_BASE")) q.ParamByName("DATA_BASE").SetAsString(DateEdit3->Date().toDateString());
    if (ExisteParametro(q, "USUARIO")) q.ParamByName("USUARIO").SetAsString(parametroUsuario());
}

// Serves the opening of both title datasets and the scrolling of the work rows. Fields are looked
// up with FindField and skipped when absent, since the two queries need not return the same
// columns.
void TF_Pagamento_Titulo_Novo::Q_Pagamento_TituloAfterOpen(db::TDataSet* DataSet) {
    for (const char* f : {"VALOR_BRUTO", "VALOR_LIQUIDO", "ACRESCIMO1", "ACRESCIMO2", "DESCONTO1", "DESCONTO2",
                          "VALOR_ABERTO", "ACRESCIMOS", "DESCONTOS"})
        if (db::TField* c = DataSet->FindField(f)) c->SetDisplayFormat("##,###,##0.00");
    // Every row's VALOR shows in the current work row's mask.
    const std::string mascara = Q_Pagamento_Titulo.Active() && !Q_Pagamento_Titulo.IsEmpty()
                                    ? Q_Pagamento_Titulo.FieldByName("MASCARA")->AsString()
                                    : std::string();
    // The mask is set on both datasets whichever one raised the event. When the work rows are
    // closed or empty the mask is an empty string, which removes the format set earlier.
    for (db::TQuery* q : {&Q_Pagamento_Titulo, &Q_Transacao})
        if (q->Active())
            if (db::TField* v = q->FindField("VALOR")) v->SetDisplayFormat(mascara);
}

// Formats a value with the current work row's mask, whichever dataset the field belongs to. A null
// field gives an empty string, and with no mask the field's own text is returned. With the mask
// 0.00, a value of 12.5 is shown with two decimals as 12.50.
std::string TF_Pagamento_Titulo_Novo::FormataValorMascara(const db::TField& Sender) {
    const std::string mascara = Q_Pagamento_Titulo.Active() && !Q_Pagamento_Titulo.IsEmpty()
                                    ? Q_Pagamento_Titulo.FieldByName("MASCARA")->AsString()
                                    : std::string();
    if (Sender.IsNull()) return {};
    return mascara.empty() ? Sender.AsString() : platform::FormatFloat(mascara, Sender.AsFloat());
}

// Selects the final rows by the same payment and user as the work rows, but without a base date.
// seqTransacaoPag must be set before opening.
void TF_Pagamento_Titulo_Novo::Q_TransacaoBeforeOpen(db::TDataSet* DataSet) {
    auto& q = static_cast<db::TQuery&>(*DataSet);
    if (ExisteParametro(q, "ID_TRANSACAO_PAGAMENTO"))
        q.ParamByName("ID_TRANSACAO_PAGAMENTO").SetAsFloat(seqTransacaoPag);
    if (ExisteParametro(q, "USUARIO")) q.ParamByName("USUARIO").SetAsString(parametroUsuario());
}

// Q_Transacao has no mask of its own; the shared handler gives its VALOR the mask of the current
// work row, so the work rows should be open first if the mask is to appear.
void TF_Pagamento_Titulo_Novo::Q_TransacaoAfterOpen(db::TDataSet* DataSet) { Q_Pagamento_TituloAfterOpen(DataSet); }

// The key is drawn when the insert begins, not when it is posted, so a cancelled insert has
// already used up a number. Having the key this early lets other code refer to the row before it
// is saved. The payment id ties the row to the settlement under preparation.
void TF_Pagamento_Titulo_Novo::Q_Pagamento_TituloNewRecord(db::TDataSet* DataSet) {
    DataSet->FieldByName("ID_TRANSACAO_TITULO_PAGAR")
        ->SetAsFloat(core::ProximoSequencial("TORVO_FIN.sq_transacao_titulo_pagar"));
    DataSet->FieldByName("ID_TRANSACAO_PAGAMENTO")->SetAsFloat(seqTransacaoPag);
}

// A new movement takes its company from the work row that is current at that moment. With no work
// rows the field is left unset, and whoever inserts the movement has to fill it.
void TF_Pagamento_Titulo_Novo::Q_MovimentoBancarioNewRecord(db::TDataSet* DataSet) {
    if (Q_Pagamento_Titulo.Active() && !Q_Pagamento_Titulo.IsEmpty())
        DataSet->FieldByName("CODIGO_EMPRESA")->SetValue(Q_Pagamento_Titulo.FieldByName("CODIGO_EMPRESA")->Value());
}

// True when at least one account with this number is active, has no children and belongs to the
// company or to one that lists it as a branch. A number that does not exist counts 0 and gives the
// same answer as an inactive account.
bool TF_Pagamento_Titulo_Novo::ContaContabilAtiva(const std::string& Conta) {
    auto q = interno::Abre(
        "SELECT COUNT(*) QUANTIDADE FROM TORVO_FIS.CONTA_CONTABIL CC\n"
        " WHERE CC.CONTA = :CONTA AND CC.ATIVA = 1\n"
        "   AND TORVO_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(CC.CODIGO_CONTA_CONTABIL) = 0\n"
        "   AND (CC.CODIGO_EMPRESA = :EMPRESA OR CC.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM TORVO_FIS.FILIAL F\n"
        "         WHERE F.CODIGO_EMPRESA_FILIAL = :EMPRESA))",
        {{"CONTA", Value(Conta)}, {"EMPRESA", Value(empresa)}});
    return q->FieldByName("QUANTIDADE")->AsFloat() > 0;
}

// Turns the four entered account numbers into account keys, recalculates the net value and then
// applies the optional ceiling. A failed check shows its message and aborts, so the row is not
// posted, though keys already resolved for earlier buckets stay in the row being edited.
void TF_Pagamento_Titulo_Novo::Q_Pagamento_TituloBeforePost(db::TDataSet* DataSet) {
    Q_ContaContabil.Close();
    Q_ContaContabil.ParamByName("EMPRESA").SetAsFloat(local());
    for (const Balde& b : kBaldes) {
        const std::string numero = core::Trim(DataSet->FieldByName(b.numero)->AsString());
        // Blank or zero means no account, so 0, 000 and 0,00 all clear the key and skip the
        // lookup. The character test requires the text to hold nothing but zeros, dots and commas;
        // a code such as 1.01 therefore goes on to the lookup whatever Numero makes of it.
        if (numero.empty() ||
            (interno::Numero(Value(numero)) == 0 && numero.find_first_not_of("0.,") == std::string::npos)) {
            DataSet->FieldByName(b.chave)->Clear();
            continue;
        }
        // The query is closed so that the next Open runs again with the new number; otherwise the
        // previous bucket's account could still be in it.
        Q_ContaContabil.Close();
        Q_ContaContabil.ParamByName("CONTA").SetAsString(numero);
        Q_ContaContabil.Open();
        // This test comes before ContaContabilAtiva, which also rejects accounts with children. In
        // the other order a parent account would be reported as inactive instead of as not being
        // of the last level.
        if (!Q_ContaContabil.IsEmpty() && Q_ContaContabil.FieldByName("FILHOS")->AsFloat() > 0) {
            MessageDlg(b.nivel, mtError, mbOK);
            Abort();
        }
        // An account that the lookup did not find passes the level test above and is refused here
        // if this count is zero too, so an unknown number gets the inactive message.
        if (!ContaContabilAtiva(numero)) {
            MessageDlg(b.ativa, mtError, mbOK);
            Abort();
        }
        // The row stores the account's key and not the number as entered. The bucket's amount is
        // not looked at here: an account with a zero amount is still checked, and the update
        // statements drop it when writing.
        DataSet->FieldByName(b.chave)->SetValue(Q_ContaContabil.FieldByName("CODIGO_CONTA_CONTABIL")->Value());
    }
    auto n = [DataSet](const char* f) { return DataSet->FieldByName(f)->AsFloat(); };
    // Net value is gross plus both additions minus both discounts: 1000 gross, additions of 10 and
    // 5 and a discount of 20 give 995.
    const double liquido = n("VALOR_BRUTO") + n("ACRESCIMO1") + n("ACRESCIMO2") - (n("DESCONTO1") + n("DESCONTO2"));
    // Overwrites whatever VALOR_LIQUIDO held, so a net value typed or assigned before the post
    // does not survive it.
    DataSet->FieldByName("VALOR_LIQUIDO")->SetAsFloat(liquido);
    // The ceiling applies only when the financial parameters are open, have a row and carry the
    // flag as 1; in any other case it is off.
    const bool bloqueia = Q_ParametrosFinanceiro.Active() && !Q_ParametrosFinanceiro.IsEmpty() &&
                          Q_ParametrosFinanceiro.FieldByName("BLOQUEA_PAGAMENTO_VALOR_MAIOR")->AsFloat() == 1;
    // A settled row corrected in the per-title detail has no net value as
    // read: its amounts cannot change there.
    const db::TField* lido = DataSet->FindField("VALOR_LIQUIDO_OLD");
    // Limits edits and not inserts, and is skipped when the query has no VALOR_LIQUIDO_OLD column.
    // With 500 as read, a gross of 490 plus an addition of 20 gives 510 and is refused, while
    // exactly 500 passes.
    if (bloqueia && lido && DataSet->State() == db::dsEdit && liquido > lido->AsFloat()) {
        MessageDlg("Operação não permitida! O valor líquido do título não pode ser maior que o valor calculado R$ " +
                       platform::FormatFloat("#,###,###,##0.00", n("VALOR_LIQUIDO_OLD")) + "!",
                   mtError, mbOK);
        Abort();
    }
}

// ---- the liquidation report ----

platform::report::TReport& TF_Pagamento_Titulo_Novo::ppRelatorio() {
    namespace rp = platform::report;
    // The report is built on the first call and kept by the form; later calls return the same
    // object. Layout and logo are therefore fixed at that first call, while the rows come from
    // Q_Pagamento_Titulo through the pointer set below.
    if (relatorio_) return *relatorio_;
    relatorio_ = std::make_unique<rp::TReport>();
    rp::TReport& r = *relatorio_;
    r.Name = "ppRelatorio";
    r.ReportTitle = "Liquidação por Cancelamento - Pagar";
    r.DataSet = &Q_Pagamento_Titulo;
    r.DeviceType = "PDF";
    // The vertical position is shared by reference with both helpers, so a label and its value
    // land on the same line. Callers must move or reset it themselves between lines and bands.
    double topo = 0;
    auto rotulo = [&topo](rp::TReportBand& b, const std::string& nome, const std::string& texto, double left) {
        auto& l = b.Add<rp::TReportLabel>(nome);
        l.Caption = texto;
        l.Left = left;
        l.Top = topo;
        return &l;
    };
    // Binds the text to the work rows whichever band it sits in; an empty format leaves the value
    // without a display format of its own.
    auto campo = [&topo, this](rp::TReportBand& b, const std::string& nome, const std::string& f, double left,
                               const std::string& formato = "") {
        auto& t = b.Add<rp::TReportDBText>(nome);
        t.DataSet = &Q_Pagamento_Titulo;
        t.DataField = f;
        t.DisplayFormat = formato;
        t.Left = left;
        t.Top = topo;
        return &t;
    };
    rp::TReportBand& cabecalho = r.AddBand(rp::rbPageHeader, "ppHeaderBand1");
    auto& logo = cabecalho.Add<rp::TReportImage>("ppImage1");
    logo.Picture = core::LogotipoEmpresa();
    rotulo(cabecalho, "ppLabelTitulo", "Liquidação por Cancelamento - Pagar", 150);
    // One printed line: the caption, the dataset column beside it and its display format. The
    // title block and the settlement block both use it, so adding a line to either means adding
    // one entry to its table.
    struct Linha {
        const char* rotulo;
        const char* campo;
        const char* formato;
    };
    // clang-format off
    const Linha titulo[] = {{"Empresa:", "DESCRICAO_EMPRESA", ""},      {"Local::", "DESCRICAO_EMPRESA_LOCAL", ""},
                            {"Fornecedor:", "DESCRICAO_FORNECEDOR", ""}, {"Emissão:", "DATA_EMISSAO", "dd/mm/yyyy"},
                            {"Vencimento:", "DATA_VENCIMENTO", "dd/mm/yyyy"}, {"Moeda:", "DESCRICAO_INDICE", ""},
                            {"Chave::", "SEQUENCIAL_TITULO_PAGAR", ""},  {"Número:", "NUMERO_TITULO", ""},
                            {"Valor Original:", "VALOR", ",0.00"},       {"Atualizado:", "F_VALOR_ATUALIZADO", ",0.00"},
                            {"Liquidado:", "F_VALOR_LIQUIDADO", ",0.00"}, {"Em Aberto:", "F_VALOR_ABERTO", ",0.00"}};
    // clang-format on
    rp::TReportBand& grupo = r.AddBand(rp::rbGroupHeader, "ppGroupHeaderBand1");
    // A new header starts when the title key changes from one row to the next, so the rows of a
    // title must come together from the dataset; otherwise its header would be printed again.
    grupo.GroupField = "SEQUENCIAL_TITULO_PAGAR";
    topo = 0;
    int i = 0;
    for (const Linha& l : titulo) {
        // The counter is raised here and reused for the value below, so a caption and its value
        // share a number, starting at 1. It must stay in this statement, before the campo call.
        rotulo(grupo, "ppLabelTitulo" + std::to_string(++i), l.rotulo, 0);
        campo(grupo, "ppDBTextTitulo" + std::to_string(i), l.campo, 100, l.formato);
        topo += 17;
    }
    // After twelve lines of 17 the position is 204, so this caption falls just under the title
    // data without a fixed coordinate.
    rotulo(grupo, "ppLabelDadosBaixa", " Dados da Baixa ", 0);
    rp::TReportBand& detalhe = r.AddBand(rp::rbDetail, "ppDetailBand1");
    // clang-format off
    const Linha baixa[] = {{"Data:", "DATA", "dd/mm/yyyy"},         {"Tipo de Baixa:", "DESCRICAO_TIPO_BAIXA", ""},
                           {"Moeda:", "DESCRICAO_INDICE", ""},       {"Documento:", "NUMERO_RECIBO", ""},
                           {"Usuário:", "USUARIO", ""},              {"Valor Bruto:", "VALOR_BRUTO", ",0.00"},
                           {"Acréscimos:", "ACRESCIMOS", ",0.00"},   {"Descontos:", "DESCONTOS", ",0.00"},
                           {"Valor Líquido:", "VALOR_LIQUIDO", ",0.00"}, {"Observações:", "OBSERVACAO", ""}};
    // clang-format on
    topo = 0;
    // Numbering starts again at 1; the names stay distinct from those of the title block through
    // their different prefix.
    i = 0;
    for (const Linha& l : baixa) {
        rotulo(detalhe, "ppLabelBaixa" + std::to_string(++i), l.rotulo, 0);
        campo(detalhe, "ppDBTextBaixa" + std::to_string(i), l.campo, 100, l.formato);
        // The date line carries a second value, DATA_BAIXA, to the right of DATA. It is added
        // before the position moves on, so both stand on the same line.
        if (std::string(l.campo) == "DATA") campo(detalhe, "ppDBTextDataBaixa", "DATA_BAIXA", 200);
        topo += 17;
    }
    // The height follows from the table: ten lines of 17 give 170, and a new entry in baixa
    // enlarges the band by itself.
    detalhe.Height = topo;
    // The position goes back to 0 for this band; without that the footer labels would start at
    // 170, where the detail lines ended.
    rp::TReportBand& rodape = r.AddBand(rp::rbPageFooter, "ppFooterBand1");
    topo = 0;
    rotulo(rodape, "ppLabelProduto", "Corvanta Software", 0);
    rotulo(rodape, "ppLabelEmissao", "Emissão", 200);
    auto& data = rodape.Add<rp::TReportSysData>("ppSystemVariable1");
    data.Data = rp::TSysData::DateTime;
    data.Left = 250;
    auto& pagina = rodape.Add<rp::TReportSysData>("ppSystemVariable2");
    pagina.Data = rp::TSysData::PageDescription;
    pagina.Left = 400;
    rotulo(rodape, "ppLabelUsuario", "Usuário", 500);
    // The user printed here is read from the USUARIO column of the work rows, not from the
    // session.
    campo(rodape, "ppDBTextUsuario", "USUARIO", 550);
    return r;
}

}  // namespace settlement
