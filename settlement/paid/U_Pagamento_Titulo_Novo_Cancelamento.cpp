// The cancellation of a settlement from the paid page: the whole row of the
// movement list, or one title of its details. Everything a cancellation
// deletes goes in one transaction; any failure inside it takes all back and
// is shown with "Operação cancelada!" after its own text.
#include <stdexcept>
#include <vector>

#include "core/SharedDatabase.h"
#include "platform/base/NumberFormat.h"
#include "platform/ui/Application.h"
#include "platform/ui/FreeOnExit.h"
#include "settlement/credit/U_IdentificacaoCreditoPagarDetalhe.h"
#include "settlement/U_Pagamento_Titulo_Novo.h"
#include "settlement/paid/U_Pagamento_Titulo_Novo_Cancelar_Cheque.h"
#include "settlement/U_Pagamento_Titulo_Novo_Interno.h"
#include "settlement/paid/U_Pagamento_Titulo_Novo_Operacao.h"

namespace settlement {

using namespace platform::ui;
using platform::Value;

namespace {

const char* const kPagamentoEletronico =
    "ATENÇÃO: Este pagamento está vinculado à um pagamento eletrônico e não poderá ser cancelado !";

// A title with an electronic-payment item the bank has not returned, whose
// portfolio value does not let it go; CONDICAO names the titles.
bool eletronicoPendente(const std::string& condicao, const interno::Parametros& p, bool carteira) {
    auto q = interno::Abre(
        "SELECT COUNT(*) N FROM TORVO_FIN.ITEM_PAGAMENTO_ELETRONICO I\n"
        "  JOIN TORVO_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = I.SEQUENCIAL_TITULO_PAGAR\n"
        " WHERE I.RETORNO <> 'R' AND I.SEQUENCIAL_TITULO_PAGAR IN (" +
            condicao + ")" + (carteira ? " AND NVL(T.VALOR_CARTEIRA, 0) <= 0" : ""),
        p);
    return q->FieldByName("N")->AsFloat() > 0;
}

void recusaEletronico(const std::string& condicao, const interno::Parametros& p, bool carteira) {
    if (eletronicoPendente(condicao, p, carteira)) interno::Recusa(kPagamentoEletronico);
}

void recusaConciliado(TF_Pagamento_Titulo_Novo& tela, double movimento) {
    if (!tela.MovimentoConciliado(movimento)) return;
    MessageDlg(
        "ATENÇÃO: Este pagamento está vinculado à um movimento bancário que esta conciliado! Para cancelar o "
        "pagamento é necessário desfazer a conciliação.",
        mtError, mbOK);
    Abort();
}

double campo(db::TQuery& q, const char* nome) {
    return q.Active() && !q.IsEmpty() ? q.FieldByName(nome)->AsFloat() : 0;
}

// The payment transactions that made the settlement rows a cancellation
// is about to delete, read before they go.
std::vector<Value> transacoes(const std::string& sql, const interno::Parametros& p) {
    std::vector<Value> out;
    auto q = interno::Abre("SELECT DISTINCT X.ID FROM (" + sql + ") X WHERE X.ID IS NOT NULL", p);
    for (q->First(); !q->Eof(); q->Next()) out.push_back(q->FieldByName("ID")->Value());
    return out;
}
std::vector<Value> transacoesDoMovimento(double movimento, double titulo = 0) {
    return transacoes(
        "SELECT ID_TRANSACAO_PAGAMENTO ID FROM TORVO_FIN.PAGAMENTO_TITULO "
        "WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = :M AND (:T = 0 OR SEQUENCIAL_TITULO_PAGAR = :T) "
        "UNION SELECT ID_TRANSACAO_PAGAMENTO FROM TORVO_FIN.TRANSACAO_PAGAR_EFETUADA "
        "WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = :M AND (:T = 0 OR SEQUENCIAL_TITULO_PAGAR = :T)",
        {{"M", Value(movimento)}, {"T", Value(titulo)}});
}
std::vector<Value> transacoesDaFatura(const Value& fatura) {
    return transacoes(
        "SELECT ID_TRANSACAO_PAGAMENTO ID FROM TORVO_FIN.TRANSACAO_PAGAR_EFETUADA WHERE ID_PAGAMENTO_FATURA = :F",
        {{"F", fatura}});
}

// Each transaction is given back to the server once its settlements are
// gone: a settled one that nothing names any more goes, as before it was made.
void devolveTransacoes(const std::vector<Value>& ids) {
    for (const Value& id : ids)
        interno::Executa(
            "BEGIN TORVO_FIN.PKG_TRANSACAO_PAGAMENTO.CANCELA_TRANSACAO_PAGAMENTO(:id_transacao_pagamento); END;",
            {{"id_transacao_pagamento", id}});
}

// An invoice settlement without movement, and what went with it: its
// link to the transaction and the credit identification it was part of.
void apagaFatura(const Value& fatura) {
    DesfazIdentificacaoCredito(fatura);
    interno::Executa("DELETE FROM TORVO_FIN.TRANSACAO_PAGAR_EFETUADA WHERE ID_PAGAMENTO_FATURA = :F", {{"F", fatura}});
    interno::Executa("DELETE FROM TORVO_FIN.PAGAMENTO_FATURA WHERE ID_PAGAMENTO_FATURA = :F", {{"F", fatura}});
}

// The links of the movement's settlement rows about to be deleted (of the
// title, when one is given): a settlement of the movement reversed earlier
// keeps its own, for its undo.
void apagaLigacoesDoMovimento(double movimento, double titulo = 0) {
    auto q = interno::Abre(
        "SELECT DISTINCT SEQUENCIAL_TITULO_PAGAR, ID_TRANSACAO_PAGAMENTO FROM TORVO_FIN.PAGAMENTO_TITULO\n"
        " WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = :M AND (:T = 0 OR SEQUENCIAL_TITULO_PAGAR = :T)",
        {{"M", Value(movimento)}, {"T", Value(titulo)}});
    for (q->First(); !q->Eof(); q->Next())
        interno::Executa(
            "DELETE FROM TORVO_FIN.TRANSACAO_PAGAR_EFETUADA\n"
            " WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = :M AND SEQUENCIAL_TITULO_PAGAR = :T\n"
            "   AND (:I IS NULL OR ID_TRANSACAO_PAGAMENTO = :I)",
            {{"M", Value(movimento)},
             {"T", q->FieldByName("SEQUENCIAL_TITULO_PAGAR")->Value()},
             {"I", q->FieldByName("ID_TRANSACAO_PAGAMENTO")->Value()}});
}

// The title rows the cancelled settlement's transactions kept for the title
// without anything of that transaction left for it: no settlement row, no
// link, no reversal that can still be undone. Those of other settlements
// of the title stay.
void limpaTransacaoTitulo(double titulo, const std::vector<Value>& transacoes) {
    for (const Value& id : transacoes)
        interno::Executa(
            "DELETE FROM TORVO_FIN.TRANSACAO_TITULO_PAGAR\n"
            " WHERE SEQUENCIAL_TITULO_PAGAR = :T AND ID_TRANSACAO_PAGAMENTO = :I\n"
            "   AND NOT EXISTS (SELECT 1 FROM TORVO_FIN.PAGAMENTO_TITULO P\n"
            "                    WHERE P.SEQUENCIAL_TITULO_PAGAR = :T AND P.ID_TRANSACAO_PAGAMENTO = :I)\n"
            "   AND NOT EXISTS (SELECT 1 FROM TORVO_FIN.TRANSACAO_PAGAR_EFETUADA E\n"
            "                    WHERE E.SEQUENCIAL_TITULO_PAGAR = :T AND E.ID_TRANSACAO_PAGAMENTO = :I)\n"
            "   AND NOT EXISTS (SELECT 1 FROM TORVO_FIN.ESTORNO_PAGAMENTO_TITULO R\n"
            "                    WHERE R.SEQUENCIAL_TITULO_PAGAR = :T AND R.ID_TRANSACAO_PAGAMENTO = :I)",
            {{"T", Value(titulo)}, {"I", id}});
}

// The withholding receipts of the titles whose settlement went, asked after
// the rows are deleted: a receipt goes only once nothing of its own
// settlement stands. The call runs as a block: a bare procedure call is no
// statement.
void cancelaComprovantes(const std::vector<double>& titulos) {
    for (double t : titulos)
        interno::Executa(
            "BEGIN torvo_fis.pkg_comprovante_retencao_iva.cancela_comprovante_retencao("
            ":p_sequencial_titulo_pagar); END;",
            {{"p_sequencial_titulo_pagar", Value(t)}});
}

// The titles of a details list: its current one, or all.
std::vector<double> titulosDaLista(db::TQuery& q, bool soAtual) {
    std::vector<double> out;
    if (!q.Active() || q.IsEmpty()) return out;
    if (soAtual) return {q.FieldByName("SEQUENCIAL_TITULO_PAGAR")->AsFloat()};
    const auto onde = q.GetBookmark();
    for (q.First(); !q.Eof(); q.Next()) out.push_back(q.FieldByName("SEQUENCIAL_TITULO_PAGAR")->AsFloat());
    if (onde && q.BookmarkValid(onde)) q.GotoBookmark(onde);
    return out;
}
[[noreturn]] void chequeNaoJustificado() {
    throw std::runtime_error("Cancelamento do cheque não justificado.\r\rOperação cancelada!");
}

}  // namespace

// ---- shared pieces ----

void interno::Recusa(const std::string& Mensagem) {
    MessageDlg(Mensagem, mtError, mbOK);
    throw std::runtime_error(Mensagem);
}

void interno::EmTransacaoCancelavel(const std::function<void()>& Passos, const std::function<void()>& NaFalha) {
    db::TDatabase& banco = BancoDaTela();
    if (!banco.InTransaction()) banco.StartTransaction();
    try {
        Passos();
    } catch (const std::exception& e) {
        const std::string texto = e.what();
        if (banco.InTransaction()) banco.Rollback();
        if (NaFalha) NaFalha();
        throw std::runtime_error(texto + "\r\rOperação cancelada!");
    }
    if (banco.InTransaction()) banco.Commit();
}

db::TDatabase& interno::BancoDaTela() {
    db::TQuery q;
    q.SetDatabaseName("Data_Base");
    db::TDatabase* banco = q.Database();
    if (!banco) throw db::EDatabaseError("Banco de dados Data_Base não encontrado.");
    return *banco;
}

void TF_Pagamento_Titulo_Novo::verificaConversaoDetalhes(bool soAtual) {
    db::TQuery& detalhes =
        Q_Cheque.FieldByName("SEQUENCIAL_MOVIMENTO_BANCARIO")->AsFloat() != 0 ? Q_Titulo : Q_Pagamento_Fatura;
    try {
        if (!detalhes.Active() || detalhes.IsEmpty()) return;
        if (soAtual) {
            VerificaBaixaConversao(detalhes.FieldByName("SEQUENCIAL_TITULO_PAGAR")->AsFloat());
            return;
        }
        const auto onde = detalhes.GetBookmark();
        for (detalhes.First(); !detalhes.Eof(); detalhes.Next())
            VerificaBaixaConversao(detalhes.FieldByName("SEQUENCIAL_TITULO_PAGAR")->AsFloat());
        if (onde && detalhes.BookmarkValid(onde)) detalhes.GotoBookmark(onde);
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception& e) {
        Application().MessageBox(e.what(), Caption(), MB_ICONERROR);
        Abort();
    }
}

// The buttons carry the right and the row rules; a handler reached another
// way asks them again.
void TF_Pagamento_Titulo_Novo::verificaDireitoCancelar(TSpeedButton* botao) {
    if (permite_cancelar != 1 || !Q_Cheque.Active() || Q_Cheque.IsEmpty() || !botao->Enabled()) Abort();
}

bool TF_Pagamento_Titulo_Novo::chequeAJustificar() {
    return Q_Cheque.FieldByName("CODIGO_ESPECIE")->AsString() == "CHE" &&
           Q_Cheque.FieldByName("DOCUMENTO")->AsString() != "-";
}

bool TF_Pagamento_Titulo_Novo::justificaCheque(std::string& justificativa) {
    auto* d = Create<TF_Pagamento_Titulo_Novo_Cancelar_Cheque>(&Application(),
                                                               "F_Pagamento_Titulo_Novo_Cancelar_Cheque", *this);
    FreeOnExit libera(d);
    if (d->ShowModal() != mrOk) return false;
    justificativa = d->Justificativa();
    return true;
}

// The cheque recorded as cancelled with the justification typed, inside the
// cancellation's transaction.
void TF_Pagamento_Titulo_Novo::gravaChequeCancelado(const std::string& justificativa) {
    GravaChequeCancelado(Q_Cheque.FieldByName("SEQUENCIAL_CONTA_CORRENTE")->AsFloat(),
                         Q_Cheque.FieldByName("DOCUMENTO")->AsString(), Q_Cheque.FieldByName("VALOR")->AsFloat(),
                         justificativa);
}

// What is left of the movement after its settlements went: the net of the
// titles it still pays or had reversed, or nothing at all.
void TF_Pagamento_Titulo_Novo::valorDoMovimento(double movimento, bool apagaSemTitulos, bool situacaoConciliada) {
    Q_Soma_Liquido.Close();
    Q_Soma_Liquido.ParamByName("movimento").SetAsFloat(movimento);
    Q_Soma_Liquido.Open();
    const interno::Parametros m{{"M", Value(movimento)}};
    if (Q_Soma_Liquido.FieldByName("CONTADOR")->AsFloat() > 0) {
        // The links of the settlements cancelled went with their rows; those
        // of the reversed ones stay for their undo.
        interno::Executa("UPDATE TORVO_FIN.MOVIMENTO_BANCARIO SET VALOR = :V WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = :M",
                         {{"V", Value(Q_Soma_Liquido.FieldByName("VALOR")->AsFloat())}, {"M", Value(movimento)}});
        return;
    }
    if (situacaoConciliada)
        interno::Executa("DELETE FROM TORVO_FIN.CONCILIACAO WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = :M", m);
    if (!apagaSemTitulos) return;
    // The links of the settlement to the movement go with it.
    interno::Executa("DELETE FROM TORVO_FIN.TRANSACAO_PAGAR_EFETUADA WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = :M", m);
    interno::Executa("DELETE FROM TORVO_FIN.MOVIMENTO_BANCARIO WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = :M", m);
}

// ---- the whole row ----

void TF_Pagamento_Titulo_Novo::SpeedButton2Click(TComponent*) {
    verificaDireitoCancelar(SpeedButton2);
    verificaConversaoDetalhes(false);
    const double movimento = Q_Cheque.FieldByName("SEQUENCIAL_MOVIMENTO_BANCARIO")->AsFloat();
    const std::string tipo = Q_Cheque.FieldByName("TIPO")->AsString();
    // Rows of received cheques and of compensations carry their payment
    // transaction as ID_PAGAMENTO_FATURA; the other rows without movement,
    // their own invoice settlement. Each deletes only what its key names.
    const bool porTransacao = tipo == "T" || tipo == "CD";
    const Value idFatura(Q_Cheque.FieldByName("ID_PAGAMENTO_FATURA")->AsFloat());
    interno::BaixaLida alvo;
    if (movimento != 0)
        alvo.Movimento = movimento;
    else if (porTransacao)
        alvo.Transacao = idFatura;
    else
        alvo.Fatura = idFatura;
    // What the user is asked about, read before the question.
    const std::string lida = interno::LeBaixa(alvo);
    db::TQuery& detalhes = movimento != 0 ? Q_Titulo : Q_Pagamento_Fatura;
    const std::string nomes = interno::NumerosDaLista(detalhes, false);
    if (MessageDlg("Você deseja realmente cancelar a baixa ?", mtConfirmation, mbYes | mbNo) != mrYes) {
        if (grdMovimento->CanFocus()) grdMovimento->SetFocus();
        return;
    }
    recusaConciliado(*this, movimento);
    if (movimento != 0) {
        // Every settlement of the movement counts, also those of titles the
        // user does not see: the cancellation deletes them all.
        auto n =
            interno::Abre("SELECT COUNT(*) N FROM TORVO_FIN.PAGAMENTO_TITULO WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = :M",
                          {{"M", Value(movimento)}});
        if (n->FieldByName("N")->AsFloat() > 1) {
            MessageDlg(
                "ATENÇÃO: Para o cancelamento deste movimento é necessário cancelar todos os títulos que estão "
                "nos detalhes abaixo!",
                mtError, mbOK);
            Abort();
        }
        // Titles all hidden from the user by their species: nothing here
        // is the user's to cancel.
        if (!Q_Titulo.Active() || Q_Titulo.IsEmpty()) Abort();
    }
    auto atualiza = [this] {
        b_ExecutaTitClick(b_ExecutaTit);
        Reativa_Sql();
    };
    // The justification is typed before the transaction starts: nothing is
    // held while the user writes it.
    const bool comCheque = movimento != 0 && chequeAJustificar();
    std::string justificativa;
    if (comCheque && !justificaCheque(justificativa)) {
        atualiza();
        chequeNaoJustificado();
    }
    const std::vector<double> titulos = titulosDaLista(detalhes, false);
    const bool comTitulos = Q_Titulo.Active() && !Q_Titulo.IsEmpty();
    const double auditado =
        comTitulos ? campo(Q_Titulo, "SEQUENCIAL_TITULO_PAGAR") : campo(Q_Pagamento_Fatura, "SEQUENCIAL_TITULO_PAGAR");
    const bool conciliada = Q_Cheque.FieldByName("SITUACAO")->AsString() == "C";
    const bool compensacao = Q_Cheque.FieldByName("ORIGEM_LANCAMENTO")->AsString() == "LTP";
    const double tituloDaLinha = Q_Cheque.FieldByName("SEQUENCIAL_TITULO_PAGAR")->AsFloat();
    interno::EmTransacaoCancelavel(
        [&] {
            interno::ConfereBaixa(alvo, lida, nomes);
            const std::vector<Value> dadas = movimento != 0 ? transacoesDoMovimento(movimento)
                                             : porTransacao ? std::vector<Value>{idFatura}
                                                            : transacoesDaFatura(idFatura);
            if (movimento != 0)
                recusaEletronico(
                    "SELECT P.SEQUENCIAL_TITULO_PAGAR FROM TORVO_FIN.PAGAMENTO_TITULO P "
                    "WHERE P.SEQUENCIAL_MOVIMENTO_BANCARIO = :M",
                    {{"M", Value(movimento)}}, false);
            else if (porTransacao)
                recusaEletronico(
                    "SELECT TPE.SEQUENCIAL_TITULO_PAGAR FROM TORVO_FIN.TRANSACAO_PAGAR_EFETUADA TPE "
                    "WHERE TPE.ID_TRANSACAO_PAGAMENTO = :F",
                    {{"F", idFatura}}, true);
            else
                recusaEletronico(":T", {{"T", Value(tituloDaLinha)}}, true);
            if (tipo == "T") {
                // The received cheques go back to the portfolio first, in
                // their own committed block: if the rest is lost the
                // settlement is still listed and its cancellation runs again,
                // finding no cheques left to give back.
                auto q = interno::Abre(
                    "SELECT MIN(TTB.ID_TRANSACAO_LIQUIDACAO_CHEQUE) L\n"
                    "  FROM TORVO_FIN.TRANSACAO_TIPO_BAIXA_CHEQUE TTB\n"
                    "  JOIN TORVO_FIN.TRANSACAO_BAIXAEFETUADA_CHEQUE TBE\n"
                    "    ON TBE.ID_TRANSACAO_LIQUIDACAO_CHEQUE = TTB.ID_TRANSACAO_LIQUIDACAO_CHEQUE\n"
                    "  JOIN TORVO_FIN.TRANSACAO_PAGAR_CHEQUES TPC ON TPC.SEQUENCIAL_CHEQUE_PRE = TBE.SEQUENCIAL_CHEQUE_PRE\n"
                    " WHERE TPC.ID_TRANSACAO_PAGAMENTO = :F",
                    {{"F", movimento != 0 ? Value(0.0) : idFatura}});
                interno::Executa(
                    "BEGIN\n"
                    "torvo_fin.pkg_transacao_liquidacao_chq.cancel_transacaoliquidacao_chq("
                    ":id_transacao_liquidacao);\n"
                    "COMMIT;\n"
                    "END;",
                    {{"id_transacao_liquidacao", Value(interno::Numero(q->FieldByName("L")->Value()))}});
                db::TDatabase& banco = interno::BancoDaTela();
                if (!banco.InTransaction()) banco.StartTransaction();
            }
            if (movimento != 0) {
                if (comCheque) gravaChequeCancelado(justificativa);
                if (comTitulos) {
                    apagaLigacoesDoMovimento(movimento);
                    interno::Executa("DELETE FROM TORVO_FIN.PAGAMENTO_TITULO WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = :M",
                                     {{"M", Value(movimento)}});
                }
                const double doTitulo = comTitulos ? campo(Q_Titulo, "SEQUENCIAL_MOVIMENTO_BANCARIO") : movimento;
                valorDoMovimento(doTitulo, comTitulos, conciliada);
            } else if (compensacao) {
                // A compensation's groups, by the payment transaction that made it.
                for (const Value& transacao : dadas)
                    interno::Executa(
                        "DECLARE\n"
                        "  CURSOR c_grupos IS\n"
                        "    SELECT DISTINCT TRP.ID_TRANSACAO_LIQUIDACAO, TRP.ID_TRANSACAO_PAGAMENTO, TPE.ID_PAGAMENTO_FATURA,\n"
                        "           TRP.SEQUENCIAL_RECEBIMENTO_FATURA\n"
                        "      FROM TORVO_FIN.TRANSACAO_RECEBER_PAGAR TRP\n"
                        "      JOIN TORVO_FIN.TRANSACAO_PAGAR_EFETUADA TPE ON TPE.ID_TRANSACAO_PAGAMENTO = TRP.ID_TRANSACAO_PAGAMENTO\n"
                        "     WHERE TRP.ID_TRANSACAO_PAGAMENTO = :id_transacao_pagamento;\n"
                        "BEGIN\n"
                        "  FOR r IN c_grupos LOOP\n"
                        "    DELETE FROM TORVO_FIN.TRANSACAO_RECEBER_PAGAR WHERE ID_TRANSACAO_LIQUIDACAO = r.ID_TRANSACAO_LIQUIDACAO;\n"
                        "    TORVO_FIN.PKG_TRANSACAO_LIQUIDACAO.CANCELA_TRANSACAO_LIQUIDACAO(r.ID_TRANSACAO_LIQUIDACAO, 'LTP');\n"
                        "    TORVO_FIN.PKG_TRANSACAO_PAGAMENTO.CANCELA_TRANSACAO_PAGAMENTO(r.ID_TRANSACAO_PAGAMENTO);\n"
                        "    DELETE FROM TORVO_FIN.TRANSACAO_PAGAR_EFETUADA WHERE ID_PAGAMENTO_FATURA = r.ID_PAGAMENTO_FATURA;\n"
                        "    DELETE FROM TORVO_FIN.PAGAMENTO_FATURA WHERE ID_PAGAMENTO_FATURA = r.ID_PAGAMENTO_FATURA;\n"
                        "    DELETE FROM TORVO_FIN.RECEBIMENTO_FATURA WHERE ID_RECEBIMENTO_FATURA = r.SEQUENCIAL_RECEBIMENTO_FATURA;\n"
                        "  END LOOP;\n"
                        "END;",
                        {{"id_transacao_pagamento", transacao}});
            }
            if (movimento == 0 && !porTransacao) {
                apagaFatura(idFatura);
            } else if (movimento == 0) {
                interno::Executa(
                    "DELETE FROM TORVO_FIN.PAGAMENTO_FATURA WHERE ID_PAGAMENTO_FATURA IN\n"
                    "  (SELECT TPE.ID_PAGAMENTO_FATURA FROM TORVO_FIN.TRANSACAO_PAGAR_EFETUADA TPE\n"
                    "    WHERE TPE.ID_TRANSACAO_PAGAMENTO = :F)",
                    {{"F", idFatura}});
                interno::Executa(
                    "DELETE FROM TORVO_FIN.TRANSACAO_PAGAR_EFETUADA WHERE ID_TRANSACAO_PAGAMENTO = :F "
                    "AND ID_PAGAMENTO_FATURA IS NOT NULL",
                    {{"F", idFatura}});
            }
            cancelaComprovantes(titulos);
            devolveTransacoes(dadas);
            for (double t : titulos) limpaTransacaoTitulo(t, dadas);
            // The audit row's block commits the whole cancellation with it.
            core::AuditoriaAtiva = true;
            core::GravaLogAuditoria(
                "Usuário efetuou cancelamento da baixa do título de chave: " + platform::FormatFloat("0", auditado),
                "update", "F_Pagamento_Titulo_Novo");
        },
        atualiza);
    atualiza();
}

// ---- one title ----

void TF_Pagamento_Titulo_Novo::SpeedButton4Click(TComponent*) {
    verificaDireitoCancelar(SpeedButton4);
    verificaConversaoDetalhes(true);
    const double movimento = Q_Cheque.FieldByName("SEQUENCIAL_MOVIMENTO_BANCARIO")->AsFloat();
    recusaConciliado(*this, movimento);
    db::TQuery& detalhes = movimento != 0 ? Q_Titulo : Q_Pagamento_Fatura;
    if (!detalhes.Active() || detalhes.IsEmpty()) Abort();
    const double titulo = detalhes.FieldByName("SEQUENCIAL_TITULO_PAGAR")->AsFloat();
    // The details row's own settlement: the movement, or its own invoice
    // settlement (the movement row's key is a transaction for some kinds).
    interno::BaixaLida alvo;
    const double doTitulo = movimento != 0 ? Q_Titulo.FieldByName("SEQUENCIAL_MOVIMENTO_BANCARIO")->AsFloat() : 0;
    const Value fatura = movimento != 0 ? Value() : detalhes.FieldByName("CHAVE")->Value();
    if (movimento != 0)
        alvo.Movimento = doTitulo;
    else
        alvo.Fatura = fatura;
    const std::string lida = interno::LeBaixa(alvo);
    const std::string nome = interno::NumerosDaLista(detalhes, true);
    const bool comCheque = movimento != 0 && chequeAJustificar();
    std::string justificativa;
    if (comCheque && !justificaCheque(justificativa)) chequeNaoJustificado();
    interno::EmTransacaoCancelavel([&] {
        interno::ConfereBaixa(alvo, lida, nome);
        recusaEletronico(":T", {{"T", Value(titulo)}}, true);
        std::vector<Value> dadas;
        if (movimento != 0) {
            if (comCheque) gravaChequeCancelado(justificativa);
            const interno::Parametros mt{{"M", Value(doTitulo)}, {"T", Value(titulo)}};
            dadas = transacoesDoMovimento(doTitulo, titulo);
            // The cancelled title's link to the movement goes, whether the
            // movement stays for the other titles or goes too.
            apagaLigacoesDoMovimento(doTitulo, titulo);
            interno::Executa(
                "DELETE FROM TORVO_FIN.PAGAMENTO_TITULO WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = :M "
                "AND SEQUENCIAL_TITULO_PAGAR = :T",
                mt);
            valorDoMovimento(doTitulo, true, false);
        } else {
            dadas = transacoesDaFatura(fatura);
            apagaFatura(fatura);
        }
        // The title's part of its transaction's receipt goes with the last
        // title of the transaction cancelled.
        cancelaComprovantes({titulo});
        devolveTransacoes(dadas);
        limpaTransacaoTitulo(titulo, dadas);
    });
    b_ExecutaTitClick(b_ExecutaTit);
    if (!Q_Cheque.Locate("SEQUENCIAL_MOVIMENTO_BANCARIO", Value(movimento))) Q_Cheque.First();
    Reativa_Sql();
}

}  // namespace settlement
