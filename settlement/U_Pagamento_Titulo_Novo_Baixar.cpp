// The settlement start ("&Baixar"): the type and the chosen titles are
// checked, the payment transaction is created on the server, one work row
// per title is prepared and the settlement dialog (or, for a write-off
// without bank movement, the write-off) takes over.
//
// A start that stops after creating the transaction cancels it on the
// server and deletes its work rows, so no half-prepared settlement is left
// for the paid lists or a later start to find.
#include <cmath>
#include <set>

#include "core/SharedDatabase.h"
#include "core/TextRoutines.h"
#include "platform/base/NumberFormat.h"
#include "platform/db/DbCommon.h"
#include "platform/ui/Dialogs.h"
#include "settlement/PreparaTrabalho.h"
#include "settlement/U_Pagamento_Titulo_Novo.h"
#include "settlement/U_Pagamento_Titulo_Novo_Interno.h"

namespace settlement {

using namespace platform::ui;
using platform::DateTime;
using platform::Value;

namespace {

// Shared by the check of the focused title in step 1, made before a transaction exists, and by the
// check of each marked title in step 9, where the abort also has to undo the transaction.
const char* const kBaixaPendente =
    "Atenção! Operação não permitida! Este título possui uma baixa por cancelamento pendente de aprovação.";

// A request counts as pending while its SITUACAO is 'P', the value the write-off without movement
// inserts when it files one. COUNT(*) returns a row even when nothing matches, so the field is
// read without an empty test. A null key equals nothing in SQL and therefore gives false.
bool baixaPendente(const Value& chave) {
    auto q = interno::Abre(
        "SELECT COUNT(*) QUANTIDADE FROM TORVO_GER.PAGAMENTO_FATURA_WF\n"
        " WHERE SITUACAO = 'P' AND SEQUENCIAL_TITULO_PAGAR = :CHAVE",
        {{"CHAVE", chave}});
    return q->FieldByName("QUANTIDADE")->AsFloat() > 0;
}

// A screen that a later part of the settlement brings is not in this build.
[[noreturn]] void telaIndisponivel(const std::string& tela) {
    // Both callers reach this after the transaction is created but before they set entregue, so
    // the abort passes through the start's clean-up and the transaction is cancelled.
    MessageDlg("A " + tela + " ainda não está disponível nesta versão da biblioteca Torvo.", mtError, mbOK);
    Abort();
}

}  // namespace

// Undoes step 6 and whatever work rows step 11 already applied. It does nothing unless
// transacaoCriada_ is set, and it clears the flag before calling the server, so a clean-up that
// fails halfway is not run a second time. Rows still held in the cache are dropped first; the rows
// already on the server go with the DELETE, found by the transaction's number.
void TF_Pagamento_Titulo_Novo::abandonaTransacao() {
    if (!transacaoCriada_) return;
    transacaoCriada_ = false;
    if (Q_Pagamento_Titulo.Active()) Q_Pagamento_Titulo.CancelUpdates();
    interno::Executa(
        "BEGIN TORVO_FIN.PKG_TRANSACAO_PAGAMENTO.CANCELA_TRANSACAO_PAGAMENTO(:id_transacao_pagamento); END;",
        {{"id_transacao_pagamento", Value(seqTransacaoPag)}});
    interno::Executa(
        "BEGIN DELETE FROM TORVO_FIN.TEMP_TRANSACAO_TITULO_PAGAR WHERE ID_TRANSACAO_PAGAMENTO = :ID; COMMIT; END;",
        {{"ID", Value(seqTransacaoPag)}});
}

// Steps 1 to 5 only read and check, so a refusal there has nothing to undo on the server. Step 6
// commits the transaction, and from then on a failure must go through the catch at the end, which
// cancels it unless another screen has taken it over. A closed or empty list returns without a
// message, which is why executarBaixa asks the database afterwards whether the title was settled.
void TF_Pagamento_Titulo_Novo::SpeedButton3Click(TComponent*) {
    db::TQuery& lista = Q_Titulo_Aberto;
    if (!lista.Active() || lista.IsEmpty()) return;
    TDBGrid& grade = *cxGridTitulosAbertosDBTV;
    // Reads the row the list stands on at the moment of the call, so the same expression gives
    // another title's value once a loop below has moved the cursor.
    auto valor = [&lista](const char* f) { return lista.FieldByName(f)->Value(); };

    // 1. A write-off awaiting approval.
    if (baixaPendente(valor("SEQUENCIAL_TITULO_PAGAR"))) {
        MessageDlg(kBaixaPendente, mtWarning, mbOK);
        Abort();
    }
    // 2. Reset.
    core::LimpaClausulaIn(1);
    // Step 11 fills list 9 with the CGC_FORNECEDOR of each selected title; without this reset the
    // values of an earlier start would be mixed with the new ones.
    core::LimpaClausulaIn(9);
    // Zero means that no currency has been decided. A type "N" skips step 4 and leaves it so; step
    // 13 has a fallback for zero.
    indice_conta_default = 0;
    indice_titulo = static_cast<int>(lista.FieldByName("CODIGO_INDICE")->AsFloat());
    // Step 9 rebuilds the selection from the SELECIONADO column, so rows highlighted in the grid
    // beforehand must not be carried into it.
    grade.SelectedRows().Clear();

    // 3. Settlement type.
    std::int64_t codigoTipo = -1;
    // The result is not tested here: the query below decides whether the code is acceptable, by
    // finding a settlement type for it or not.
    interno::NumeroInteiro(Edit2->Text(), codigoTipo);
    Q_Tipo_Baixa.Close();
    Q_Tipo_Baixa.ParamByName("tipo_baixa").SetAsFloat(static_cast<double>(codigoTipo));
    Q_Tipo_Baixa.Open();
    if (Q_Tipo_Baixa.IsEmpty()) {
        MessageDlg("Tipo baixa inválido !", mtError, mbOK);
        if (Edit2->CanFocus()) Edit2->SetFocus();
        Abort();
    }
    tipoBaixaDigitado();
    // Trimmed because the later tests compare whole texts: a padded "N " would not equal "N" and
    // would take the path of the dialog.
    const std::string tipo = core::Trim(Q_Tipo_Baixa.FieldByName("TIPO")->AsString());
    const bool semMovimento = tipo == "N";
    const double localEmpresa = local();

    // 4. Currency of the type's default account.
    if (!semMovimento) {
        // Only the first row is read, so the ORDER BY settles which default wins: a row for the
        // local company comes before the general one, whose company is null. With a general
        // default and one for company 3, company 3 gets its own and company 4 the general one. The
        // outer joins keep the account in the result when its agency, bank or currency names are
        // not found; those names only serve the refusal message.
        auto conta = interno::Abre(
            "SELECT CC.CODIGO_INDICE, CC.NUMERO_CONTA || '-' || CC.DESCRICAO CONTA,\n"
            "       B.CODIGO_BANCO || '-' || B.NOME BANCO, AG.CODIGO_AGENCIA || '-' || AG.NOME AGENCIA,\n"
            "       INA.CODIGO_INDICE || '-' || INA.DESCRICAO NACIONAL, IE.CODIGO_INDICE || '-' || IE.DESCRICAO ESTRANGEIRA,\n"
            "       NVL(CFG.MOEDA_NACIONAL, 0) MOEDA_NACIONAL, NVL(CFG.MOEDA_ESTRANGEIRA1, 0) MOEDA_ESTRANGEIRA1\n"
            "  FROM TORVO_FIN.TIPO_BAIXA_CONTA_DEFAULT D\n"
            "  JOIN TORVO_FIN.CONTA_CORRENTE CC ON CC.SEQUENCIAL_CONTA_CORRENTE = D.SEQUENCIAL_CONTA_CORRENTE\n"
            "  JOIN TORVO.CONFIG_TORVO CFG ON 1 = 1\n"
            "  LEFT JOIN TORVO_FIN.AGENCIA AG ON AG.CODIGO_BANCO = CC.CODIGO_BANCO AND AG.CODIGO_AGENCIA = CC.CODIGO_AGENCIA\n"
            "  LEFT JOIN TORVO_FIN.BANCO B ON B.CODIGO_BANCO = CC.CODIGO_BANCO\n"
            "  LEFT JOIN TORVO_FIN.INDICE INA ON INA.CODIGO_INDICE = CFG.MOEDA_NACIONAL\n"
            "  LEFT JOIN TORVO_FIN.INDICE IE ON IE.CODIGO_INDICE = CFG.MOEDA_ESTRANGEIRA1\n"
            " WHERE D.CODIGO_TIPO_BAIXA = :TIPO AND (D.CODIGO_EMPRESA IS NULL OR D.CODIGO_EMPRESA = :LOCAL)\n"
            " ORDER BY CASE WHEN D.CODIGO_EMPRESA IS NULL THEN 1 ELSE 0 END",
            {{"TIPO", Value(codigoTipo)}, {"LOCAL", Value(localEmpresa)}});
        // With no default account there is no account currency to check, and the focused title's
        // own currency is taken.
        if (conta->IsEmpty()) {
            indice_conta_default = indice_titulo;
        } else {
            const int moedaConta = static_cast<int>(conta->FieldByName("CODIGO_INDICE")->AsFloat());
            const int nacional = static_cast<int>(conta->FieldByName("MOEDA_NACIONAL")->AsFloat());
            const int estrangeira = static_cast<int>(conta->FieldByName("MOEDA_ESTRANGEIRA1")->AsFloat());
            // Say the national currency is 1 and the foreign one 2. An account in 1 or 2 is used
            // in its own currency. An account in 5 falls back to 1 when INDICES_SELECIONADOS is
            // above 1 and a foreign currency is configured; otherwise the start is refused.
            if (moedaConta == nacional || moedaConta == estrangeira) {
                indice_conta_default = moedaConta;
            } else if (lista.FieldByName("INDICES_SELECIONADOS")->AsFloat() > 1 && estrangeira != 0) {
                indice_conta_default = nacional;
            } else {
                auto t = [&conta](const char* f) { return conta->FieldByName(f)->AsString(); };
                MessageDlg("Não pode ser utilizada para pagamento a moeda cadastrada na \r    Conta: " + t("CONTA") +
                               "\r    Banco: " + t("BANCO") + "\r  Agência: " + t("AGENCIA") +
                               "\rUtilizar a(s) moeda(s) \r" + t("NACIONAL") + "\r" + t("ESTRANGEIRA") + "\r",
                           mtError, mbOK);
                if (Edit2->CanFocus()) Edit2->SetFocus();
                Abort();
            }
        }
    }

    // 5. Financial parameters of the local company.
    ContasParametro contas;
    // Done before the transaction is created, so a failure here leaves nothing to cancel. The
    // accounts are read once and passed on for every work row of step 11.
    LeParametrosBaixa(*this, localEmpresa, contas);

    // 6. The payment transaction.
    seqTransacaoPag = core::ProximoSequencial("torvo_fin.sq_transacao_pagamento");
    // A company combo at 0 means none was chosen. With local company 7, a combo at 0 gives 7 and a
    // combo at 4 gives 4; the local company is sent separately in both cases.
    const double empresaTransacao = empresaCombo() == 0 ? localEmpresa : empresaCombo();
    // Read once, so that the transaction, the early payment check and the work rows all carry the
    // same date.
    const DateTime dataBaixa = DateEdit3->Date();
    std::string falha;
    try {
        // The block commits, so the transaction outlives any later rollback and only an explicit
        // cancellation removes it.
        interno::Executa(
            "BEGIN\n"
            "  TORVO_FIN.PKG_TRANSACAO_PAGAMENTO.GERA_TRANSACAO_PAGAMENTO(:id_transacao_pagamento, :codigo_empresa,\n"
            "    :codigo_empresa_local, :data_base, :codigo_tipo_baixa);\n"
            "  COMMIT;\n"
            "END;",
            {{"id_transacao_pagamento", Value(seqTransacaoPag)},
             {"codigo_empresa", Value(empresaTransacao)},
             {"codigo_empresa_local", Value(localEmpresa)},
             {"data_base", Value(dataBaixa)},
             {"codigo_tipo_baixa", Value(core::Trim(Edit2->Text()))}});
        // Set only after the block has returned, so the clean-up does not cancel a transaction
        // whose creation failed.
        transacaoCriada_ = true;
    } catch (const std::exception& e) {
        // The failure is kept instead of thrown at once, so that Q_TransacaoPag is first reopened
        // on the new number and no longer shows the transaction of an earlier start.
        falha = e.what();
    }
    Q_TransacaoPag.Close();
    Q_TransacaoPag.ParamByName("ID_TRANSACAO_PAGAMENTO").SetAsFloat(seqTransacaoPag);
    Q_TransacaoPag.Open();
    if (!falha.empty())
        throw std::runtime_error(
            falha +
            "\r\rProblemas ao gerar a transação de Pagamento.\rPesquise o título e informe os dados "
            "da Baixa para tentar novamente!");

    // Tells who must cancel the transaction on failure: this method while false, the receiving
    // write-off or dialog once true. It is set just before each hand-over, so the two sides do not
    // both cancel.
    bool entregue = false;
    try {
        // 7. Under "Chave" every listed title is settled.
        if (ComboBox1->ItemIndex() == crChave && !semMovimento) MarcaTitulos(0);

        // 8. Early payment.
        if (Q_ParametrosFinanceiro.Active() && !Q_ParametrosFinanceiro.IsEmpty() &&
            Q_ParametrosFinanceiro.FieldByName("PERMITE_PAGAMENTO_ANTECIPADO")->AsFloat() == 0) {
            // Tests the row the list stands on. Days are compared without the time: a settlement
            // date of 100.6 becomes 100, which passes a due date of 100 but is early for 101 and
            // then needs PAGAMENTO_ANTECIPADO_LIBERADO other than 0. A title without a due date
            // passes.
            auto examina = [&] {
                const Value vencimento = valor("DATA_VENCIMENTO");
                if (!vencimento.isNull() && std::floor(dataBaixa.days()) < vencimento.asDouble() &&
                    lista.FieldByName("PAGAMENTO_ANTECIPADO_LIBERADO")->AsFloat() == 0) {
                    MessageDlg("Operação não permitida! O Título " + lista.FieldByName("NUMERO_TITULO")->AsString() +
                                   " não está liberado para pagamento antecipado ou a ocorrência de liberação não está "
                                   "aprovada!",
                               mtError, mbOK);
                    Abort();
                }
            };
            if (semMovimento) {
                examina();
            } else {
                // The focused row is restored only when all marked titles pass; an abort leaves
                // the list on the title that was refused. Any SELECIONADO other than "0", an empty
                // one included, counts as marked, here and in step 9.
                const auto onde = lista.GetBookmark();
                for (lista.First(); !lista.Eof(); lista.Next())
                    if (lista.FieldByName("SELECIONADO")->AsString() != "0") examina();
                lista.GotoBookmark(onde);
            }
        }

        // 9. The marked titles become the grid's selection; each is checked
        // for a write-off awaiting approval, as the focused one was.
        if (!semMovimento) {
            // Switched on before rows are added, since the selection has to hold several titles.
            // It is switched off again after the work rows are prepared, or in the catch.
            grade.MultiSelect = true;
            int marcados = 0;
            Value empresaPrimeiro, indicePrimeiro;
            // Only a type "CD" with the parameter at 1 demands one company and one currency for
            // all marked titles; for other types this loop lets them differ.
            const bool compensacao =
                tipo == "CD" && Q_ParametrosFinanceiro.Active() && !Q_ParametrosFinanceiro.IsEmpty() &&
                Q_ParametrosFinanceiro.FieldByName("UTILIZA_COMPENSACAO_FINANCEIRA")->AsFloat() == 1;
            for (lista.First(); !lista.Eof(); lista.Next()) {
                if (lista.FieldByName("SELECIONADO")->AsString() == "0") continue;
                if (baixaPendente(valor("SEQUENCIAL_TITULO_PAGAR"))) {
                    MessageDlg(kBaixaPendente, mtWarning, mbOK);
                    Abort();
                }
                grade.SelectedRows().SetCurrentRowSelected(true);
                // The first marked title sets the reference and comparison starts with the second,
                // so a single title is never refused here. With companies 3, 3 and 5, the third
                // title stops the start.
                if (++marcados == 1) {
                    empresaPrimeiro = valor("CODIGO_EMPRESA");
                    indicePrimeiro = valor("CODIGO_INDICE");
                } else if (compensacao) {
                    if (interno::Numero(valor("CODIGO_EMPRESA")) != interno::Numero(empresaPrimeiro)) {
                        MessageDlg("Operação não permitida! Os Títulos selecionados não são da mesma Empresa!",
                                   mtWarning, mbOK);
                        Abort();
                    }
                    if (interno::Numero(valor("CODIGO_INDICE")) != interno::Numero(indicePrimeiro)) {
                        MessageDlg("Operação não permitida! Os Títulos selecionados não são da mesma Moeda!", mtWarning,
                                   mbOK);
                        Abort();
                    }
                }
            }
            // The transaction already exists at this point, so this refusal also relies on the
            // catch to cancel it.
            if (marcados == 0) {
                MessageDlg("Não foi selecionado Títulos para realizar a baixa.", mtWarning, mbOK);
                grade.MultiSelect = false;
                Abort();
            }
        }

        // 10. The write-off without bank movement takes the focused title.
        if (semMovimento) {
            if (!TelasDefinidas().BaixaSemMovimento) telaIndisponivel("baixa sem movimento bancário");
            // Set before the call because BaixaSemMovimento cancels its own transaction and
            // deletes its work row when it stops. Left false, a failure there would be cleaned up
            // twice.
            entregue = true;
            TelasDefinidas().BaixaSemMovimento(*this);
        } else {
            // 11. Work rows.
            Q_Pagamento_Titulo.Close();
            // sql_anterior is the query's base text. Step 12 appends the keys of the chosen titles
            // to it, and it is put back once the dialog has closed.
            Q_Pagamento_Titulo.SQL().SetText(sql_anterior);
            Q_Pagamento_Titulo.SetUpdateObject(&UpdatePagamentoTitulo);
            Q_Pagamento_Titulo.Open();
            // Under this setting the selected titles must share one supplier, compared by the text
            // of CGC_FORNECEDOR, and one currency, both measured against the first title.
            const bool pais5860 = interno::Numero(core::LeConfiguracao("CODIGO_PAIS_EMPRESA")) == 5860;
            const bool bancoObrigatorio = interno::Numero(core::LeConfiguracao("obrigatorio_banco_pagar")) == 1;
            // The positions are collected before any work is done, because the selection test
            // looks at the current row and the next loop moves it. They hold only while the list
            // is neither reopened nor reordered.
            std::vector<int> selecionados;
            for (lista.First(); !lista.Eof(); lista.Next())
                if (grade.SelectedRows().CurrentRowSelected()) selecionados.push_back(lista.RecNo());
            double totalLiquido = 0;
            std::vector<std::int64_t> chaves;
            std::string cnpjPrimeiro;
            Value fornecedorPrimeiro, indicePrimeiro;
            for (std::size_t i = 0; i < selecionados.size(); ++i) {
                // Everything below that reads the list depends on this position, the checks and
                // the preparation of the work row alike.
                lista.SetRecNo(selecionados[i]);
                const bool primeiro = i == 0;
                const std::string cnpj = lista.FieldByName("CGC_FORNECEDOR")->AsString();
                core::InsereClausulaIn(9, Value(cnpj));
                if (primeiro) {
                    cnpjPrimeiro = cnpj;
                    fornecedorPrimeiro = valor("CODIGO_FORNECEDOR");
                    indicePrimeiro = valor("CODIGO_INDICE");
                }
                if (pais5860 && cnpj != cnpjPrimeiro) {
                    MessageDlg(kAvisoOutroFornecedor5860, mtWarning, mbOK);
                    Abort();
                }
                codigo_fornecedor = lista.FieldByName("CODIGO_FORNECEDOR")->AsFloat();
                if (pais5860 && interno::Numero(valor("CODIGO_INDICE")) != interno::Numero(indicePrimeiro)) {
                    MessageDlg(kAvisoOutroIndice5860, mtWarning, mbOK);
                    Abort();
                }
                // For a type starting with 'A', a title whose ORIGEM also starts with 'A' is
                // refused, and so is a supplier other than the first title's.
                if (!tipo.empty() && tipo[0] == 'A') {
                    if (grade.CanFocus()) grade.SetFocus();
                    const std::string origem = lista.FieldByName("ORIGEM")->AsString();
                    if (!origem.empty() && origem[0] == 'A') {
                        MessageDlg(kAvisoTituloAdiantamento, mtWarning, mbOK);
                        Abort();
                    }
                    if (interno::Numero(valor("CODIGO_FORNECEDOR")) != interno::Numero(fornecedorPrimeiro)) {
                        MessageDlg(kAvisoOutroFornecedorAdiantamento, mtWarning, mbOK);
                        Abort();
                    }
                    // The balance is asked for once, at the last title, when the supplier of every
                    // selected title has already been compared. With a single title, i is 0 and
                    // the size 1, so it is asked for at once.
                    if (i + 1 == selecionados.size()) {
                        if (!TemSaldoAdiantamento(cnpj, valor("CODIGO_EMPRESA"))) {
                            MessageDlg(kAvisoSemSaldoAdiantamento, mtWarning, mbOK);
                            Abort();
                        }
                    }
                }
                // Checked title by title, so work rows of earlier titles may already be on the
                // server when a later one is refused; abandonaTransacao deletes them.
                if (bancoObrigatorio) {
                    if (!TemBancoPortador(valor("SEQUENCIAL_TITULO_PAGAR"))) {
                        if (grade.CanFocus()) grade.SetFocus();
                        MessageDlg("Título " + lista.FieldByName("NUMERO_TITULO")->AsString() + kSemBancoPortador,
                                   mtInformation, mbOK);
                        Abort();
                    }
                }
                // The row.
                empresa = localEmpresa;
                // Set for each title before its row is prepared. After the loop it holds the last
                // title's currency, which the fallback of step 13 tests.
                indice_titulo = static_cast<int>(lista.FieldByName("CODIGO_INDICE")->AsFloat());
                Q_Pagamento_Titulo.Insert();
                try {
                    PreparaTrabalhoNaMoedaDaConta(*this, lista, contas, static_cast<double>(codigoTipo), dataBaixa);
                    Q_Pagamento_Titulo.Post();
                } catch (...) {
                    // Takes the query out of insert state before the exception goes on to the
                    // clean-up, which discards the pending updates of this same query.
                    Q_Pagamento_Titulo.Cancel();
                    throw;
                }
                // Applied title by title, and the cache is then emptied so the next pass does not
                // send the same row again. The rows must be on the server before step 12 reopens
                // the query to read them all back.
                Q_Pagamento_Titulo.ApplyUpdates();
                Q_Pagamento_Titulo.CommitUpdates();
                // Taken from the row just posted: two titles of 1200.00 and 34.50 give the dialog
                // a total of 1234.50.
                totalLiquido += Q_Pagamento_Titulo.FieldByName("VALOR_LIQUIDO")->AsFloat();
                chaves.push_back(lista.FieldByName("SEQUENCIAL_TITULO_PAGAR")->AsInteger());
            }

            // 12. After the last title.
            if (tipo != "A" &&
                interno::Numero(core::BuscaValor("TORVO_FIN.PARAMETROS", "EMITE_AVISO_SALDO_ADIANTAMENTO",
                                                 "CODIGO_EMPRESA", Value(localEmpresa))) == 1 &&
                TelasDefinidas().AvisoAdiantamento) {
                // The notice is shown only when AbreSaldo answers true, and any answer but mrOk
                // stops the start. The transaction is still this method's, so the catch cancels
                // it.
                std::unique_ptr<IAvisoAdiantamento> aviso = TelasDefinidas().AvisoAdiantamento(*this);
                if (aviso->AbreSaldo() && aviso->ShowModal() != mrOk) Abort();
            }
            // The selection has served its purpose: from here the chosen titles are known by the
            // keys in chaves.
            grade.SelectedRows().Clear();
            grade.MultiSelect = false;
            std::string lista_chaves;
            // Keys 15 and 22 become "15,22". Step 9 refuses a start with nothing marked, since an
            // empty list would produce "IN ()", which is not valid SQL.
            for (std::int64_t k : chaves) lista_chaves += (lista_chaves.empty() ? "" : ",") + std::to_string(k);
            Q_Pagamento_Titulo.Close();
            Q_Pagamento_Titulo.SQL().SetText(sql_anterior + " AND TTP.SEQUENCIAL_TITULO_PAGAR IN (" + lista_chaves +
                                             ")");
            Q_Pagamento_Titulo.Open();

            // 13. The settlement dialog.
            if (!TelasDefinidas().Dialogo) telaIndisponivel("tela de baixa dos títulos");
            std::unique_ptr<IDialogoBaixa> dialogo = TelasDefinidas().Dialogo(*this);
            dialogo->DefineTotalLiquido(platform::FormatFloat("#,###,###,##0.00", totalLiquido));
            // A field can be written only in edit or insert state, so Edit is called unless the
            // query is already in one of them. NOMINAL takes DESCRICAO from the row where the list
            // stands, which the loop of step 11 left at the last selected title.
            if (Q_TransacaoPag.State() != db::dsEdit && Q_TransacaoPag.State() != db::dsInsert) Q_TransacaoPag.Edit();
            Q_TransacaoPag.FieldByName("NOMINAL")->SetValue(valor("DESCRICAO"));
            // The currency of step 4 is used unless it is 0. Then, with national 1 and foreign 2,
            // a title in 2 gives 2 and a title in any other currency gives 1.
            int indiceDescricao = indice_conta_default;
            if (indiceDescricao == 0)
                indiceDescricao = indice_titulo == moeda_estrangeira1 && indice_titulo != moeda_nacional
                                      ? moeda_estrangeira1
                                      : moeda_nacional;
            dialogo->AbreDescIndice(indiceDescricao);
            dialogo->DefineOperacao("N");
            // From here the dialog settles the transaction or cancels it.
            entregue = true;
            // Cleared before the dialog opens, so that abandonaTransacao cannot cancel a
            // transaction the dialog may already have settled.
            transacaoCriada_ = false;
            try {
                dialogo->ShowModal();
            } catch (...) {
                // The condition on these titles' keys is removed after a failure just as after a
                // normal close, so the query does not stay limited to them.
                Q_Pagamento_Titulo.Close();
                Q_Pagamento_Titulo.SQL().SetText(sql_anterior);
                throw;
            }
            dialogo.reset();
            Q_Pagamento_Titulo.Close();
            Q_Pagamento_Titulo.SQL().SetText(sql_anterior);
        }
    } catch (...) {
        // Skipped after a hand-over, when the receiver answers for the transaction. A failure
        // before it returns the grid to single selection and cancels what step 6 created.
        if (!entregue) {
            grade.SelectedRows().Clear();
            grade.MultiSelect = false;
            // The refusal is what the user must see; a clean-up that fails
            // as well leaves a transaction the next start does not reuse.
            try {
                abandonaTransacao();
            } catch (const std::exception&) {}
        }
        // After a hand-over to the write-off without movement the flag is still set; it is cleared
        // here so no later call cancels a transaction that is no longer this method's.
        transacaoCriada_ = false;
        throw;
    }
    // Reached only when nothing was thrown, which includes a dialog or detail that was closed
    // without settling; the list is reloaded in those cases too.
    transacaoCriada_ = false;
    // 14. The list follows what was settled.
    Reativa_Sql();
}

// Copies the screen's members as they stand at the call: fine, interest and other amounts for each
// of the two additions, then the three parts of each of the two discounts. A later change to the
// members does not reach a copy already taken, so it must be asked for again after they are
// recalculated.
DistribuicaoAcrescimos TF_Pagamento_Titulo_Novo::Distribuicao() const {
    DistribuicaoAcrescimos d;
    d.Acrescimo1Multa = multa1;
    d.Acrescimo1Mora = mora1;
    d.Acrescimo1Outros = outros1;
    d.Acrescimo2Multa = multa2;
    d.Acrescimo2Mora = mora2;
    d.Acrescimo2Outros = outros2;
    d.Desconto1DescontoAte = desconto_ate1;
    d.Desconto1Abatimento = abatimento1;
    d.Desconto1DescontoDiario = desconto_diario1;
    d.Desconto2DescontoAte = desconto_ate2;
    d.Desconto2Abatimento = abatimento2;
    d.Desconto2DescontoDiario = desconto_diario2;
    return d;
}

// Works on the open list itself, so the answer belongs to the title the list stands on; a caller
// must position the list first.
ComponentesTitulo TF_Pagamento_Titulo_Novo::ComponentesAbertos() const { return ComponentesDoTitulo(Q_Titulo_Aberto); }

}  // namespace settlement
