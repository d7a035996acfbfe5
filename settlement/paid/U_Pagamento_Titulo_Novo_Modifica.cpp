/*
 * Opens the detail dialog on one settled title so that its accounts and remark can be changed,
 * borrowing the screen's Q_Pagamento_Titulo for it. ModificaTituloPago runs the checks it is
 * given, swaps the query's SQL and update object for one of two pairs, by bank movement or by
 * invoice payment, lets the dialog edit the row, and puts the query back on success and on
 * failure. Both SELECTs come from leitura, which gives them a common set of columns next to those
 * each one adds.
 */
#include "settlement/paid/U_Pagamento_Titulo_Novo_Modifica.h"

#include "core/SharedDatabase.h"
#include "core/TextRoutines.h"
#include "platform/db/TUpdateSQL.h"
#include "platform/ui/Application.h"
#include "platform/ui/FreeOnExit.h"
#include "platform/ui/Dialogs.h"
#include "settlement/U_Pagamento_Titulo_Novo.h"
#include "settlement/dialog/U_Pagamento_Titulo_Novo_Baixa_Detalhe.h"
#include "settlement/U_Pagamento_Titulo_Novo_Interno.h"

namespace settlement {

using namespace platform::ui;
using platform::Value;

namespace {

// What both reads take from the title, its accounts and its currency; the
// open value and the currency columns are the caller's.
std::string leitura(const std::string& colunas, const std::string& tabela, const std::string& juncoes,
                    const std::string& condicao) {
    // TEMP_PAGAMENTO is an alias for either payment table, so the accounts, sums and joins can be
    // written once. The sums treat a null as 0: a null ACRESCIMO1 with ACRESCIMO2 of 5 gives 5.
    // CONFIG_TORVO is joined on 1 = 1 and so must hold one row, or each title would repeat. The
    // EXISTS leaves out titles whose species is not assigned to the user, which makes the result
    // empty rather than an error.
    return "SELECT /*PRG #3739*/ TEMP_PAGAMENTO.*, E.CODIGO_ESPECIE, T.NUMERO_TITULO, T.NUMERO_TITULO_BANCO,\n"
           "       T.CODIGO_EMPRESA, T.DATA_VENCIMENTO, T.CODIGO_INDICE, T.VALOR,\n"
           "       SUBSTR(TORVO_FIN.DESCRICAO_TITULO(T.SEQUENCIAL_TITULO_PAGAR), 1, 40) DESCRICAO_TITULO,\n"
           "       T.VALOR_FECHAMENTO_CAMBIO, T.DATA_FECHAMENTO_CAMBIO,\n"
           "       CA1.CONTA CONTA_CA1, CA2.CONTA CONTA_CA2, CD1.CONTA CONTA_CD1, CD2.CONTA CONTA_CD2,\n"
           "       CA1.DESCRICAO DESCRICAO_CONTA_CA1, CA2.DESCRICAO DESCRICAO_CONTA_CA2,\n"
           "       CD1.DESCRICAO DESCRICAO_CONTA_CD1, CD2.DESCRICAO DESCRICAO_CONTA_CD2, I.MASCARA,\n"
           "       NVL(TEMP_PAGAMENTO.ACRESCIMO1, 0) + NVL(TEMP_PAGAMENTO.ACRESCIMO2, 0) ACRESCIMOS,\n"
           "       NVL(TEMP_PAGAMENTO.DESCONTO1, 0) + NVL(TEMP_PAGAMENTO.DESCONTO2, 0) DESCONTOS,\n"
           "       NVL(T.CODIGO_INDICE, CFG.MOEDA_NACIONAL) INDICE_VLR_ABERTO,\n" +
           colunas + "  FROM " + tabela + " TEMP_PAGAMENTO\n" + juncoes +
           "  JOIN TORVO_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = TEMP_PAGAMENTO.SEQUENCIAL_TITULO_PAGAR\n"
           "  JOIN TORVO.CONFIG_TORVO CFG ON 1 = 1\n"
           "  LEFT JOIN TORVO_FIN.ESPECIE_TITULO E ON E.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO\n"
           "  LEFT JOIN TORVO_FIN.INDICE I ON I.CODIGO_INDICE = T.CODIGO_INDICE\n"
           "  LEFT JOIN TORVO_FIS.CONTA_CONTABIL CA1 ON CA1.CODIGO_CONTA_CONTABIL = TEMP_PAGAMENTO.CONTA_ACRESCIMO1\n"
           "  LEFT JOIN TORVO_FIS.CONTA_CONTABIL CA2 ON CA2.CODIGO_CONTA_CONTABIL = TEMP_PAGAMENTO.CONTA_ACRESCIMO2\n"
           "  LEFT JOIN TORVO_FIS.CONTA_CONTABIL CD1 ON CD1.CODIGO_CONTA_CONTABIL = TEMP_PAGAMENTO.CONTA_DESCONTO1\n"
           "  LEFT JOIN TORVO_FIS.CONTA_CONTABIL CD2 ON CD2.CODIGO_CONTA_CONTABIL = TEMP_PAGAMENTO.CONTA_DESCONTO2\n"
           " WHERE " +
           condicao +
           "\n"
           "   AND EXISTS (SELECT 1 FROM TORVO_FIN.ESPECIE_TITULO_USUARIO EU\n"
           "                WHERE EU.ID_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO AND UPPER(EU.USUARIO) = :USUARIO)";
}

// The title's open value as of today, by the database server's date. The last argument is 1 when
// MOEDA_ESTRANGEIRA1 is null or 0, and 0 otherwise. The text relies on the aliases T and CFG that
// leitura defines.
const char* const kAbertoDoDia =
    "TORVO_FIN.PKG_TITULO_PAGAR.VALOR_ABERTO(T.SEQUENCIAL_TITULO_PAGAR, TRUNC(SYSDATE),\n"
    "            CASE WHEN NVL(CFG.MOEDA_ESTRANGEIRA1, 0) = 0 THEN 1 ELSE 0 END)";

const char* const kContas =
    "CONTA_ACRESCIMO1 = :CONTA_ACRESCIMO1, CONTA_ACRESCIMO2 = :CONTA_ACRESCIMO2, CONTA_DESCONTO1 = :CONTA_DESCONTO1,"
    " CONTA_DESCONTO2 = :CONTA_DESCONTO2";

}  // namespace

// With a rate of 5 on :DATA, an open value of 500 becomes 100 for an account in MOEDA_ESTRANGEIRA1
// and stays 500 for one in MOEDA_NACIONAL; other accounts take the ELSE. The row is found by
// movement and title together, because one movement can settle several titles.
std::string SqlModificaComMovimento() {
    // The open value in the currency of the movement's account.
    return leitura(
        std::string("       CASE WHEN CC.CODIGO_INDICE = CFG.MOEDA_ESTRANGEIRA1 THEN ") + kAbertoDoDia +
            " / TORVO_FIN.VALOR_INDICE(CC.CODIGO_INDICE, :DATA)\n"
            "            WHEN CC.CODIGO_INDICE = CFG.MOEDA_NACIONAL THEN " +
            kAbertoDoDia + "\n            ELSE " + kAbertoDoDia +
            " * TORVO_FIN.VALOR_INDICE(CC.CODIGO_INDICE, :DATA) END VALOR_ABERTO,\n"
            "       NVL(CFG.MOEDA_NACIONAL, 0) MOEDA_NACIONAL, NVL(CFG.MOEDA_ESTRANGEIRA1, 0) MOEDA_ESTRANGEIRA1,\n"
            "       CC.CODIGO_INDICE INDICE_CONTA, T.CODIGO_INDICE INDICE_TITULO,\n"
            "       (SELECT N.CIFRA FROM TORVO_FIN.INDICE N WHERE N.CODIGO_INDICE = CFG.MOEDA_NACIONAL) CIFRA_NACIONAL,\n"
            "       (SELECT X.CIFRA FROM TORVO_FIN.INDICE X WHERE X.CODIGO_INDICE = CFG.MOEDA_ESTRANGEIRA1) CIFRA_ESTRANG1\n",
        "TORVO_FIN.PAGAMENTO_TITULO",
        "  JOIN TORVO_FIN.MOVIMENTO_BANCARIO M\n"
        "    ON M.SEQUENCIAL_MOVIMENTO_BANCARIO = TEMP_PAGAMENTO.SEQUENCIAL_MOVIMENTO_BANCARIO\n"
        "  JOIN TORVO_FIN.CONTA_CORRENTE CC ON CC.SEQUENCIAL_CONTA_CORRENTE = M.SEQUENCIAL_CONTA_CORRENTE\n",
        "TEMP_PAGAMENTO.SEQUENCIAL_MOVIMENTO_BANCARIO = :SEQUENCIAL_MOVIMENTO_BANCARIO\n"
        "   AND TEMP_PAGAMENTO.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR");
}

// No movement means no account to convert for, so this read has neither :DATA nor the currency
// columns, and the caller must not set or read them.
std::string SqlModificaSemMovimento() {
    return leitura(std::string("       ") + kAbertoDoDia + " VALOR_ABERTO, TEMP_PAGAMENTO.VALOR_BRUTO VALOR_BRUTO2\n",
                   "TORVO_FIN.PAGAMENTO_FATURA", "", "TEMP_PAGAMENTO.ID_PAGAMENTO_FATURA = :ID_PAGAMENTO_FATURA");
}

// Both checks are optional callbacks and run before the query is touched, so a refusal leaves it
// as it was. The first refuses by returning a text; the second's result is not read, so it can
// stop the change only by throwing.
void ModificaTituloPago(TF_Pagamento_Titulo_Novo& Tela, const TituloPago& Titulo,
                        const VerificacoesModificacao& Verificacoes) {
    // 1. The title's own conversion check, never the movement row's key.
    if (Verificacoes.VerificaBaixaConversao) {
        const std::string recusa = Verificacoes.VerificaBaixaConversao(Titulo.SequencialTituloPagar);
        if (!recusa.empty()) {
            Application().MessageBox(recusa, Tela.Caption(), MB_ICONERROR);
            return;
        }
    }
    // 2.
    if (Verificacoes.validaCancelamentoPagamentoRetencao)
        Verificacoes.validaCancelamentoPagamentoRetencao(Titulo.SequencialTituloPagar);

    // 3. The accounts and the remark of the settled row; the receipt number
    // only where there is no bank movement.
    db::TUpdateSQL Upd_Pagamento_Titulo2, Upd_Pagamento_Titulo3;
    // The OLD_ parameters carry the key as it was read, while the others take the edited values of
    // the fields with their names. Amounts are in neither update, so an edit here does not write
    // them.
    Upd_Pagamento_Titulo2.ModifySQL().SetText(
        std::string("UPDATE TORVO_FIN.PAGAMENTO_TITULO SET ") + kContas +
        ", OBSERVACAO = :OBSERVACAO"
        " WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = :OLD_SEQUENCIAL_MOVIMENTO_BANCARIO"
        " AND SEQUENCIAL_TITULO_PAGAR = :OLD_SEQUENCIAL_TITULO_PAGAR");
    Upd_Pagamento_Titulo3.ModifySQL().SetText(std::string("UPDATE TORVO_FIN.PAGAMENTO_FATURA SET ") + kContas +
                                              ", NUMERO_RECIBO = :NUMERO_RECIBO, OBSERVACAO = :OBSERVACAO"
                                              " WHERE ID_PAGAMENTO_FATURA = :OLD_ID_PAGAMENTO_FATURA");
    db::TQuery& w = Tela.Q_Pagamento_Titulo;
    // Needed on each way out once the query is changed: the two update objects are locals, and the
    // screen's query would otherwise keep a pointer to one that no longer exists. The query is
    // left closed.
    auto restaura = [&] {
        w.Close();
        w.SQL().SetText(Tela.sql_anterior);
        w.SetUpdateObject(&Tela.UpdatePagamentoTitulo);
    };
    std::string usuario = core::Trim(core::UsuarioBancoDados());
    // Matches UPPER(EU.USUARIO) in the read. The cast to unsigned char is needed because toupper
    // is undefined for a negative char.
    for (char& c : usuario) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    try {
        w.Close();
        if (Titulo.ComMovimento) {
            w.SQL().SetText(SqlModificaComMovimento());
            w.SetUpdateObject(&Upd_Pagamento_Titulo2);
            w.ParamByName("SEQUENCIAL_MOVIMENTO_BANCARIO").SetValue(Titulo.Chave);
            w.ParamByName("SEQUENCIAL_TITULO_PAGAR").SetValue(Titulo.SequencialTituloPagar);
            w.ParamByName("DATA").SetAsDateTime(Tela.DateEdit3->Date());
        } else {
            w.SQL().SetText(SqlModificaSemMovimento());
            w.SetUpdateObject(&Upd_Pagamento_Titulo3);
            w.ParamByName("ID_PAGAMENTO_FATURA").SetValue(Titulo.Chave);
        }
        w.ParamByName("USUARIO").SetAsString(usuario);
        w.Open();
        // 4.
        if (Titulo.ComMovimento && !w.IsEmpty()) {
            // These columns exist only in the read with a movement, hence the test on
            // ComMovimento.
            auto n = [&w](const char* f) { return static_cast<int>(w.FieldByName(f)->AsFloat()); };
            Tela.indice_titulo = n("INDICE_TITULO");
            Tela.indice_conta_default = n("INDICE_CONTA");
            Tela.moeda_nacional = n("MOEDA_NACIONAL");
            Tela.moeda_estrangeira1 = n("MOEDA_ESTRANGEIRA1");
            Tela.cifra_nacional = w.FieldByName("CIFRA_NACIONAL")->AsString();
            Tela.cifra_estrangeira1 = w.FieldByName("CIFRA_ESTRANG1")->AsString();
        }
        // 5.
        auto* detalhe = Create<TF_Pagamento_Titulo_Novo_Baixa_Detalhe>(&Application(),
                                                                       "F_Pagamento_Titulo_Novo_Baixa_Detalhe", Tela);
        // Released at the end of the try block, so the dialog is gone before restaura closes the
        // query it was working on.
        FreeOnExit libera(detalhe);
        detalhe->Pn_Criterio->SetHeight(6);
        // Fields that the updates do not write are locked: the date, the gross value and the four
        // edits of DBEdit_Valores.
        detalhe->DBDateEdit_Data->SetEnabled(false);
        detalhe->DBEdit_Bruto->SetReadOnly(true);
        for (int b = 0; b < 4; ++b) detalhe->DBEdit_Valores[b]->SetReadOnly(true);
        // The read is empty when the row is gone or its species is not assigned to the user; the
        // dialog is then released unused.
        if (!w.IsEmpty()) detalhe->AlteraRegistro(w);
    } catch (...) {
        restaura();
        throw;
    }
    // 6.
    restaura();
}

}  // namespace settlement
