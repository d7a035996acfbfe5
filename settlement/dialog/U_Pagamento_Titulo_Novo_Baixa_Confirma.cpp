// The settlement dialog's OK and Cancel: the checks of what the user
// entered, the three ways a settlement is carried out (compensation only,
// received cheques passed on, and the bank settlement with its cheques),
// the receipts offered after closing, and the undoing of a preparation.
#include "core/SharedDatabase.h"
#include "core/TextRoutines.h"
#include "platform/base/NumberFormat.h"
#include "platform/db/TDatabase.h"
#include "platform/ui/Application.h"
#include "settlement/Cambio.h"
#include "settlement/ParteDoTitulo.h"
#include "settlement/PreparaTrabalho.h"
#include "settlement/RegrasLiquidacao.h"
#include "settlement/dialog/U_Pagamento_Titulo_Novo_Baixa.h"
#include "settlement/dialog/U_Pagamento_Titulo_Novo_Impressao_Cheque.h"
#include "settlement/U_Pagamento_Titulo_Novo_Interno.h"

namespace settlement {

using namespace platform::ui;
using platform::DateTime;
using platform::Value;

namespace {

double numero(const Value& v) { return interno::Numero(v); }

std::string formata(const char* padrao, double v) { return platform::FormatFloat(padrao, v); }

const char* const kFormatoValor = "#,###,###,##0.00";
const char* const kAdvertencia = ".:: Advertência ::.";

// Turns a database that was not found into an exception, so callers can use the reference without
// testing it.
platform::db::TDatabase& base(platform::db::TQuery& q) {
    platform::db::TDatabase* d = q.Database();
    if (!d) throw platform::db::EDatabaseError("Banco de dados " + q.DatabaseName() + " não encontrado.");
    return *d;
}

// The accounts a title's additions and discounts are booked to.
struct ContaBalde {
    // Column holding the account; an empty text or "0" there counts as not informed.
    const char* conta;
    // Column holding the amount; the account is required only when this is not zero.
    const char* valor;
    // Opening words of the refusal, completed with the company's code by confirmaPrincipal.
    const char* falta;
};
// The order is the order of checking: a title lacking two accounts is refused for the one listed
// first.
const ContaBalde kContas[] = {
    {"CONTA_ACRESCIMO1", "ACRESCIMO1", "Falta digitar Conta Acréscimo 1 !"},
    {"CONTA_ACRESCIMO2", "ACRESCIMO2", "Falta digitar Conta Acréscimo 2 !"},
    {"CONTA_DESCONTO1", "DESCONTO1", "Falta digitar Conta Desconto 1 !"},
    {"CONTA_DESCONTO2", "DESCONTO2", "Falta digitar Conta Desconto 2 !"},
};

// The columns a settlement row takes from the title's work row.
// clang-format off
const char* const kColunasLinha[] = {"ID_TRANSACAO_TITULO_PAGAR", "ID_TRANSACAO_PAGAMENTO", "SEQUENCIAL_TITULO_PAGAR",
                                     "CONTA_ACRESCIMO1", "CODIGO_TIPO_BAIXA", "ACRESCIMO1", "ACRESCIMO2", "DESCONTO1",
                                     "DESCONTO2", "CONTA_ACRESCIMO2", "CONTA_DESCONTO1", "CONTA_DESCONTO2",
                                     "MOEDA_PAGAMENTO", "VALOR_COTACAO", "VALOR_ABERTO", "VALOR_BRUTO2",
                                     "NUMERO_RECIBO", "OBSERVACAO"};
// clang-format on

}  // namespace

// ---- server blocks ----

void TF_Pagamento_Titulo_Novo_Baixa::blocoTransacao(const std::string& Procedimentos) {
    // Runs the calls as one anonymous block, so an error in one call stops those after it. Only
    // the settlement's id is bound, so a procedure that needs more parameters has to be called
    // directly.
    interno::Executa("BEGIN\n" + Procedimentos + "END;",
                     {{"id_transacao_pagamento", transacao().FieldByName("ID_TRANSACAO_PAGAMENTO")->Value()}});
}

namespace {

// Gives one indented statement with its line end, so that several results can be joined:
// "LIQUIDACAO_TITULOS" becomes a call to that procedure of the package with
// :id_transacao_pagamento as its argument.
std::string chamada(const char* procedimento) {
    return std::string("  TORVO_FIN.PKG_TRANSACAO_PAGAMENTO.") + procedimento + "(:id_transacao_pagamento);\n";
}

}  // namespace

// Chooses the cancelling procedures by the panels that are visible. After a No to the question one
// procedure runs, and the advances take precedence over the cheque list; on Cancel the cheque list
// is tested first and needs three.
void TF_Pagamento_Titulo_Novo_Baixa::cancelaNoServidor(bool NaConfirmacao) {
    if (NaConfirmacao) {
        // The answer No to the question.
        blocoTransacao(chamada(AdiantamentosVisivel()  ? "CANCELA_TRANSACAO_PAGTO_ADTO"
                               : ListaChequesVisivel() ? "CANCELA_TRANSACAO_PAGAMENTO_CH"
                                                       : "CANCELA_TRANSACAO_PAGAMENTO"));
        return;
    }
    // The three calls share one block and run in this order: the cheques, then the compensation
    // part, then the settlement itself.
    if (ListaChequesVisivel())
        blocoTransacao(chamada("CANCELA_TRANSACAO_PAGAMENTO_CH") + chamada("CANCELA_TRANSACAO_PAG_COMP") +
                       chamada("CANCELA_TRANSACAO_PAGAMENTO"));
    else
        blocoTransacao(
            chamada(AdiantamentosVisivel() ? "CANCELA_TRANSACAO_PAGTO_ADTO" : "CANCELA_TRANSACAO_PAGAMENTO"));
}

// Shows the error, puts the transaction row back in edit and leaves through Abort. It does not
// return, so callers go no further: passosFinais is not reached and the dialog is not closed by
// it.
void TF_Pagamento_Titulo_Novo_Baixa::mostraFalha(const std::exception& Erro) {
    Application().MessageBox(Erro.what(), kAdvertencia, MB_OK | MB_ICONERROR);
    editaTransacao();
    Abort();
}

// ---- OK ----

int TF_Pagamento_Titulo_Novo_Baixa::moedaLida() { return MoedaLidaDoTitulo(tela_, titulos()); }

double TF_Pagamento_Titulo_Novo_Baixa::fatorDaLeitura(DateTime DataBase) {
    return FatorDaLeituraDaLinha(tela_, titulos(), tela_.indice_conta_default, DataBase);
}

// An empty text means the title may be paid; otherwise the text is the message to show. It serves
// the check in B_OKClick and its repetition inside the transaction.
std::string TF_Pagamento_Titulo_Novo_Baixa::ultrapassaAberto(DateTime DataBase) {
    return RecusaAlemDoAberto(tela_, titulos(), tela_.indice_conta_default, DataBase);
}

// Runs the numbered checks in order, then hands over to one of three branches by settlement type,
// and ends in passosFinais. A failed check leaves by exception, so a later step can rely on the
// earlier ones having passed.
void TF_Pagamento_Titulo_Novo_Baixa::B_OKClick(TComponent*) {
    const std::string tipo = TipoBaixa();
    db::TQuery& t = transacao();
    db::TQuery& q = titulos();
    // 1.
    TotalCompensacao = 0;
    ValidaHistorico();
    ValidaEspecie();
    // 2.
    if (RetencaoVisivel() && retencao_->NumeroVazio()) {
        MessageDlg(
            "ATENÇÃO! Este título possui retenção e o valor atingiu o piso estipulado, portanto é obrigatório "
            "informar o comprovante de retenção!",
            mtWarning, mbOK);
        retencao_->FocaNumero();
        Abort();
    }
    // 3. Both in cents, halves to even.
    if (AdiantamentosVisivel()) {
        // Saved first, so that the total compared below includes what was just typed. Both sides
        // use the same rounding: 0.125 becomes 12 cents and 0.375 becomes 38.
        adiantamentos_->GravaAdiantamentos();
        if (platform::toCents(adiantamentos_->TotalAdiantamento(), platform::Rounding::HalfEven) !=
            platform::toCents(TotalLiquidoTitulos(), platform::Rounding::HalfEven))
            recusa(
                nullptr,
                "ATENÇÃO! O Valor Total dos Adiantamentos é diferente do Valor Total dos Títulos. Por favor verifique.",
                mtWarning);
    }
    // 4. The cheques against "Total", in cents.
    if (tipo == "T") {
        if (chequesTerceiros_->ChequesSelecionados().empty())
            recusa(nullptr, "ATENÇÃO! Nenhum Cheque foi informado. Por favor verifique.", mtWarning);
        // Received cheques are in the national currency: they pay what
        // they are worth in the titles' paying currency, never their face
        // in another.
        const double cheques = chequesTerceiros_->TotalValor();
        // Brings the cheques to the titles' paying currency before comparing. With a factor of
        // 0.2, cheques of 500.00 are worth 100.00 and match a Total of 10000 cents.
        const double naMoedaDosTitulos =
            cheques * FatorDaBaixa(tela_.moeda_nacional, tela_.indice_conta_default, FechamentoDoTitulo(q));
        if (platform::toCents(naMoedaDosTitulos, platform::Rounding::HalfAway) != Total.Centavos())
            recusa(nullptr, "Operação não permitida! O valor líquido total do(s) título(s) " +
                                CifraMoeda(tela_.indice_conta_default) + formata(kFormatoValor, Total.Valor()) +
                                " não confere com o valor total R$ " + formata(kFormatoValor, cheques) +
                                " do(s) cheque(s).");
    }
    // 5. Each title against its open value, in the account's currency and
    // in cents. The retention restarts, so a second OK counts it once.
    valor_retencao = 0;
    const DateTime dataBase = tela_.DateEdit3->Date();
    // The grid is frozen during the walk, and the handler below releases it before passing a
    // refusal on; without that it would stay frozen after the message.
    q.DisableControls();
    try {
        for (q.First(); !q.Eof(); q.Next()) {
            // Done for each title before its check, because the check works on the row as it
            // stands after this call.
            tela_.AtualizaMoeda(q.FieldByName("SEQUENCIAL_TITULO_PAGAR")->AsFloat(), tela_.indice_conta_default);
            if (RetencaoVisivel()) valor_retencao += q.FieldByName("DESCONTOS")->AsFloat();
            const std::string excede = ultrapassaAberto(dataBase);
            if (!excede.empty()) recusa(nullptr, excede);
        }
    } catch (...) {
        q.EnableControls();
        throw;
    }
    q.EnableControls();
    // 6.
    if (valor_retencao > 0) retencao_->DefineValores(valor_retencao, tela_.codigo_fornecedor);
    // 7.
    if (core::Trim(t.FieldByName("DOCUMENTO")->AsString()).empty())
        recusa(dbDocumento, "É necessário informar o Documento !");
    // 8.
    if (CbDtVencimento->Checked() && t.FieldByName("DATA_VENCIMENTO")->IsNull())
        recusa(dbDataVencimento, "É necessário informar a data vencimento !");
    // 9.
    if (CheckNumRecibo->Checked()) {
        // A receipt number of "0" is treated like an empty one.
        const std::string recibo = core::Trim(t.FieldByName("NUMERO_RECIBO")->AsString());
        if (recibo.empty() || recibo == "0") recusa(dbNumeroRecibo, "É necessário informar o número do recibo !");
    }
    // 10.
    TotalCompensacao = TotalACompensar();

    // Becomes true only when a branch carried the settlement out; passosFinais offers the payment
    // receipt on that condition.
    bool efetuada = false;
    // A "CD" settlement with nothing to compensate does not come in here but goes to
    // confirmaPrincipal, where no settlement rows are written for that type.
    if (tipo == "CD" && TotalCompensacao > 0) {
        if (MessageDlg("Confirma baixa do título!", mtInformation, mbYesNo) == mrYes) {
            platform::db::TDatabase& d = base(t);
            try {
                // GravaCompensacao does not commit, so the commit here comes after both the
                // posting and the reload of the titles.
                GravaCompensacao();
                reabreTitulos();
                if (d.InTransaction()) d.Commit();
                efetuada = true;
            } catch (const EAbort&) {
                throw;
            } catch (const std::exception& e) {
                VerificaExcecao = false;
                ArmazenaPropriedades();
                // Rolled back before the message, so that no transaction stays open while the user
                // reads it.
                if (d.InTransaction()) d.Rollback();
                Application().MessageBox(e.what(), kAdvertencia, MB_OK | MB_ICONERROR);
                Abort();
            }
        }
    } else if (tipo == "T") {
        // Returns only on success: its failures end in Abort, so the next line is not reached
        // after one.
        confirmaChequesTerceiros();
        efetuada = true;
    } else {
        efetuada = confirmaPrincipal();
    }
    // Also runs after a No to the question, so the dialog closes in that case too.
    passosFinais(efetuada);
}

// Settles through the bank account: checks, question, then one transaction that posts the
// compensation first and pays with the account only what it left open. Returns true only when
// settlement rows were to be written, so a compensation that covers the whole debt gives false.
bool TF_Pagamento_Titulo_Novo_Baixa::confirmaPrincipal() {
    const std::string tipo = TipoBaixa();
    db::TQuery& t = transacao();
    db::TQuery& q = titulos();
    double N = Liquido.Valor();
    // 1.
    if (tipo != "CD" && Liquido.Centavos() > 0) {
        for (const char* c :
             {"SEQUENCIAL_CONTA_CORRENTE", "CODIGO_ESPECIE_MOVIMENTO", "DATA_BAIXA", "CODIGO_HISTORICO_BANCARIO"})
            if (core::Trim(t.FieldByName(c)->AsString()).empty())
                recusa(nullptr,
                       "Verifique se foram informados os dados da conta, do histórico, da espécie ou da data !");
    }
    // 2. Its own message was shown.
    if (ListaChequesVisivel() && !rateio_->ConfereCheques()) Abort();
    // 3. Every title, in list order; the title refused stays the current
    // row, so the message speaks of it.
    for (q.First(); !q.Eof(); q.Next())
        for (const ContaBalde& b : kContas) {
            // An addition of 5.00 without an account is refused, while a zero addition without one
            // passes.
            const std::string conta = core::Trim(q.FieldByName(b.conta)->AsString());
            if ((conta.empty() || conta == "0") && q.FieldByName(b.valor)->AsFloat() != 0)
                recusa(nullptr, std::string(b.falta) + "\rVerifique os Parâmetros Financeiro da Empresa (" +
                                    formata("0", numero(tela_.DBLookupComboBox1->KeyValue())) + ")" +
                                    ", na aba \"Liquidação Título\", ou clique em Modifica e informe a Conta.");
        }
    q.First();
    // 4. and 5.
    if (MessageDlg("Confirma baixa do título!", mtInformation, mbYesNo) != mrYes) {
        // The No undoes what was prepared on the server for this settlement; false then keeps the
        // payment receipt from being offered.
        cancelaNoServidor(true);
        return false;
    }
    // 6a. Written before the database transaction.
    if (t.State() == db::dsEdit || t.State() == db::dsInsert) t.Post();
    // ApplyUpdates sends the cached row and CommitUpdates empties the cache. The server procedures
    // called later through blocoTransacao receive only the id, so the row has to be in the
    // database before they run.
    t.ApplyUpdates();
    t.CommitUpdates();
    if (RetencaoVisivel()) retencao_->GravaComprovante();
    // 6b.
    platform::db::TDatabase& d = base(t);
    // A transaction already open is joined, not nested.
    if (!d.InTransaction()) d.StartTransaction();
    bool segue = false;
    db::TQuery& linhas = tela_.Q_Transacao;
    try {
        // Check 5 again, inside the transaction, against the titles as the
        // database holds them now: another session may have paid one while
        // the question was open.
        const DateTime dataBase = tela_.DateEdit3->Date();
        for (q.First(); !q.Eof(); q.Next()) {
            const std::string excede = ultrapassaAberto(dataBase);
            // Thrown as an ordinary error, not refused through recusa, so that the handler below
            // rolls back and shows the same text.
            if (!excede.empty()) throw std::runtime_error(excede);
        }
        q.First();
        // 6c.
        CompensouTitulosReceber = false;
        if (TotalCompensacao > 0) {
            // Comes before the payment rows because it changes what is open. The titles are then
            // reloaded and N is read again, as the value taken at the start no longer holds.
            GravaCompensacao();
            reabreTitulos();
            N = Liquido.Valor();
            CompensouTitulosReceber = true;
            // Goes on only if at least one cent is left: a remainder of 0.004 rounds to 0 and the
            // bank part is skipped, while the compensation is still committed.
            segue = tipo != "CD" && platform::toCents(N, platform::Rounding::HalfAway) > 0;
        } else {
            segue = tipo != "CD";
        }
        if (segue) {
            // 6d.
            if (!linhas.Active()) linhas.Open();
            const DateTime dataBaixa = t.FieldByName("DATA_BAIXA")->AsDateTime();
            const double empresaConta = numero(tela_.DBLookupComboBox2->KeyValue());
            // The company of the chosen account, or that of the titles' combo box when the first
            // one is empty or zero.
            const double empresaLocal = empresaConta != 0 ? empresaConta : numero(tela_.DBLookupComboBox1->KeyValue());
            for (q.First(); !q.Eof(); q.Next()) {
                // What a compensation left open is read in the title's
                // currency; the row pays it in the paying one.
                const double deixado =
                    CompensouTitulosReceber
                        ? EmCentavos(q.FieldByName("F_VALOR_ABERTO")->AsFloat() * fatorDaLeitura(dataBase))
                        : 0;
                // After a compensation gross and net are both the remainder. An open value of
                // 10.00 at a factor of 5.1234 gives 51.23 for the two; without compensation the
                // row's own figures are used.
                ValorBrutoBaixa = CompensouTitulosReceber ? deixado : q.FieldByName("VALOR_BRUTO")->AsFloat();
                ValorLiquidoBaixa = CompensouTitulosReceber ? deixado : q.FieldByName("VALOR_LIQUIDO")->AsFloat();
                // A title the compensation has paid in full has nothing left here and gets no
                // settlement row.
                if (ValorLiquidoBaixa > 0) {
                    linhas.Insert();
                    // The list includes the ids of the settlement and of the title's work row,
                    // which is how the new row stays tied to both. The additions and discounts
                    // copied here are replaced by rounded ones below.
                    for (const char* c : kColunasLinha) linhas.FieldByName(c)->SetValue(q.FieldByName(c)->Value());
                    // To the cent, each title: the movement is the sum of
                    // what the titles record as paid.
                    auto parte = [&q](const char* c) { return q.FieldByName(c)->AsFloat(); };
                    // The gross, the four parts and the net are rounded together in one call, so
                    // the row is written from a single set of figures.
                    const ValoresLinha l = LinhaEmCentavos({ValorBrutoBaixa, parte("ACRESCIMO1"), parte("ACRESCIMO2"),
                                                            parte("DESCONTO1"), parte("DESCONTO2"), ValorLiquidoBaixa});
                    const std::pair<const char*, double> partes[] = {{"ACRESCIMO1", l.Acrescimo1},
                                                                     {"ACRESCIMO2", l.Acrescimo2},
                                                                     {"DESCONTO1", l.Desconto1},
                                                                     {"DESCONTO2", l.Desconto2}};
                    // A part that is null in the title stays null in the row and does not become
                    // 0.
                    for (const auto& [c, v] : partes)
                        if (!q.FieldByName(c)->IsNull()) linhas.FieldByName(c)->SetAsFloat(v);
                    linhas.FieldByName("VALOR_BRUTO")->SetAsFloat(l.Bruto);
                    linhas.FieldByName("VALOR_LIQUIDO")->SetAsFloat(l.Liquido);
                    linhas.FieldByName("DATA")->SetValue(Value(dataBaixa));
                    linhas.Post();
                    // Sent at once for each title, because the procedures called after the loop
                    // work on the server and cannot see the client's cache. The rows are still
                    // inside the transaction.
                    linhas.ApplyUpdates();
                    linhas.CommitUpdates();
                }
                // Tested for each title, including one that got no settlement row, and only when
                // the parameter asks for the local company to follow the account.
                if (tela_.V_UtilizaEmpresaLocalConformeContaCorrente == 1 &&
                    numero(q.FieldByName("CODIGO_EMPRESA_LOCAL")->Value()) !=
                        numero(q.FieldByName("CODIGO_EMPRESA")->Value()))
                    interno::Executa(
                        "UPDATE TORVO_FIN.TITULO_PAGAR SET CODIGO_EMPRESA_LOCAL = :CODIGO_EMPRESA_LOCAL\n"
                        " WHERE SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR",
                        {{"CODIGO_EMPRESA_LOCAL", Value(empresaLocal)},
                         {"SEQUENCIAL_TITULO_PAGAR", q.FieldByName("SEQUENCIAL_TITULO_PAGAR")->Value()}});
            }
            q.First();
            // 6e.
            const Value id = t.FieldByName("ID_TRANSACAO_PAGAMENTO")->Value();
            if (ListaChequesVisivel()) {
                // With a retention this procedure takes two more parameters, which blocoTransacao
                // cannot bind, so the block is written out here.
                if (RetencaoVisivel())
                    interno::Executa(
                        "BEGIN\n  TORVO_FIN.PKG_TRANSACAO_PAGAMENTO.LIQUIDACAO_TITULOS_CHEQUES(:id_transacao_pagamento,"
                        " :p_comprovante_retencao, :p_manter_valor_cheques);\nEND;",
                        {{"id_transacao_pagamento", id},
                         {"p_comprovante_retencao", Value(retencao_->IdRelacionamento())},
                         {"p_manter_valor_cheques", Value(1)}});
                else
                    blocoTransacao(chamada("LIQUIDACAO_TITULOS_CHEQUES"));
            } else {
                // Without the cheque list, the advances panel alone decides which procedure
                // settles the titles.
                blocoTransacao(
                    chamada(AdiantamentosVisivel() ? "LIQUIDACAO_TITULO_ADIANTAMENTO" : "LIQUIDACAO_TITULOS"));
            }
            // 6f.
            if (RetencaoVisivel()) retencao_->VinculaComprovante(!ListaChequesVisivel());
            // 6h.
            if (ListaChequesVisivel()) blocoTransacao(chamada("CANCELA_TRANSACAO_PAGAMENTO"));
        }
        // 6i.
        if (d.InTransaction()) d.Commit();
    } catch (const std::exception& e) {
        VerificaExcecao = false;
        ArmazenaPropriedades();
        // The rollback comes first, then the caches are emptied to agree with the database. The
        // settlement rows are also closed, so the next OK opens them afresh.
        if (d.InTransaction()) d.Rollback();
        // Nothing of the settlement stays in the caches after the rollback;
        // a failure before the rows were opened has none there.
        if (q.State() == db::dsEdit || q.State() == db::dsInsert) q.Cancel();
        if (q.Active()) q.CancelUpdates();
        if (linhas.Active()) {
            if (linhas.State() == db::dsEdit || linhas.State() == db::dsInsert) linhas.Cancel();
            linhas.CancelUpdates();
            linhas.Close();
        }
        if (tela_.Q_MovimentoBancario.Active()) tela_.Q_MovimentoBancario.CancelUpdates();
        // Does not return, so the printing below is reached only after a commit.
        mostraFalha(e);
    }
    // 6g. After the commit: a cheque the printer took is never undone by a
    // failure that comes later, and no transaction waits on the user.
    if (segue) imprimeCheques();
    return segue;
}

void TF_Pagamento_Titulo_Novo_Baixa::imprimeCheques() {
    db::TQuery& t = transacao();
    // Asks nothing unless loose cheque printing is switched on and the movement's kind is "CHE".
    if (tela_.imprime_cheque_avulso == 0 || t.FieldByName("CODIGO_ESPECIE_MOVIMENTO")->AsString() != "CHE") return;
    if (MessageDlg("Deseja imprimir o Cheque?", mtConfirmation, mbYesNo) != mrYes) return;
    if (!impressao_) {
        MessageDlg("A impressão de cheques ainda não está disponível nesta versão da biblioteca Torvo.", mtError, mbOK);
        return;
    }
    // Finds the bank movements of this settlement. The first half takes title rows that were not
    // replaced by others, the second takes the rows derived from them: if row 10 was split into 11
    // and 12, row 10 is left out and the movements of 11 and 12 come in. A movement paying several
    // titles appears once. The padding makes document 9 sort before 10.
    auto movimentos = interno::Abre(
        "SELECT MB.SEQUENCIAL_MOVIMENTO_BANCARIO, MB.DOCUMENTO\n"
        "  FROM TORVO_FIN.MOVIMENTO_BANCARIO MB\n"
        " WHERE MB.SEQUENCIAL_MOVIMENTO_BANCARIO IN (\n"
        "       SELECT E.SEQUENCIAL_MOVIMENTO_BANCARIO FROM TORVO_FIN.TRANSACAO_PAGAR_EFETUADA E\n"
        "        WHERE E.ID_TRANSACAO_PAGAMENTO = :ID\n"
        "          AND NOT EXISTS (SELECT 1 FROM TORVO_FIN.TRANSACAO_TITULO_PAGAR R\n"
        "                           WHERE R.ID_TRANSACAO_TITULO_PAGAR_ORIG = E.ID_TRANSACAO_TITULO_PAGAR)\n"
        "       UNION\n"
        "       SELECT E.SEQUENCIAL_MOVIMENTO_BANCARIO FROM TORVO_FIN.TRANSACAO_PAGAR_EFETUADA E\n"
        "         JOIN TORVO_FIN.TRANSACAO_TITULO_PAGAR R ON R.ID_TRANSACAO_TITULO_PAGAR = E.ID_TRANSACAO_TITULO_PAGAR\n"
        "        WHERE R.ID_TRANSACAO_TITULO_PAGAR_ORIG IN (SELECT O.ID_TRANSACAO_TITULO_PAGAR\n"
        "                FROM TORVO_FIN.TRANSACAO_TITULO_PAGAR O WHERE O.ID_TRANSACAO_PAGAMENTO = :ID))\n"
        " ORDER BY LPAD(MB.DOCUMENTO, 12, '0')",
        {{"ID", t.FieldByName("ID_TRANSACAO_PAGAMENTO")->Value()}});
    // The list is complete before printing starts, so the query is not walked while the printer
    // works.
    std::vector<ChequeAImprimir> cheques;
    for (movimentos->First(); !movimentos->Eof(); movimentos->Next())
        cheques.push_back({movimentos->FieldByName("SEQUENCIAL_MOVIMENTO_BANCARIO")->AsFloat(),
                           movimentos->FieldByName("DOCUMENTO")->AsString()});
    // The settlement is committed: a printer's failure is only told.
    ImprimeCheques(cheques, [this](double movimento) { return impressao_->Impressao_Cheque(movimento); });
}

// ---- received cheques passed on ----

void TF_Pagamento_Titulo_Novo_Baixa::confirmaChequesTerceiros() {
    // Passes received cheques on to the supplier. Each title is recorded and committed by itself,
    // then the cheques are liquidated through scratch keys 10 and 2. Since a rollback cannot reach
    // committed rows, a failure is undone by deleting them and cancelling the liquidation.
    db::TQuery& q = titulos();
    db::TQuery& linhas = tela_.Q_Transacao;
    // 1.
    const std::vector<double> cheques = chequesTerceiros_->ChequesSelecionados();
    if (cheques.empty()) recusa(nullptr, "Nenhum cheque foi selecionado! Por favor Verifique", mtInformation);
    const Value id(tela_.seqTransacaoPag);
    platform::db::TDatabase& d = base(transacao());
    try {
        // 2. Each title in a transaction of its own.
        if (!linhas.Active()) linhas.Open();
        for (q.First(); !q.Eof(); q.Next()) {
            if (!d.InTransaction()) d.StartTransaction();
            linhas.Insert();
            for (const char* c : kColunasLinha) linhas.FieldByName(c)->SetValue(q.FieldByName(c)->Value());
            // Taken from the work row as they stand: this path has no compensation that would
            // leave a smaller remainder.
            for (const char* c : {"VALOR_BRUTO", "VALOR_LIQUIDO", "DATA"})
                linhas.FieldByName(c)->SetValue(q.FieldByName(c)->Value());
            linhas.Post();
            // Has to precede the block below, which copies this row from the table. If the row
            // were not there, the INSERT with SELECT would copy nothing and raise no error.
            linhas.ApplyUpdates();
            linhas.CommitUpdates();
            // Draws a new payment id, copies the settlement row into the payment table and links
            // the two. The bank movement is NULL because cheques pay the title, not the account.
            // The block ends with its own COMMIT.
            interno::Executa(
                "DECLARE\n"
                "  v_id_pagamento_fatura NUMBER;\n"
                "BEGIN\n"
                "  SELECT TORVO_FIN.SQ_PAGAMENTO_TITULO.NEXTVAL INTO v_id_pagamento_fatura FROM DUAL;\n"
                "  INSERT INTO TORVO_FIN.PAGAMENTO_FATURA (ID_PAGAMENTO_FATURA, SEQUENCIAL_TITULO_PAGAR, CONTA_ACRESCIMO1,\n"
                "         CODIGO_TIPO_BAIXA, VALOR_BRUTO, VALOR_LIQUIDO, ACRESCIMO1, ACRESCIMO2, DESCONTO1, DESCONTO2, DATA,\n"
                "         CONTA_ACRESCIMO2, CONTA_DESCONTO1, CONTA_DESCONTO2, NUMERO_RECIBO, OBSERVACAO, MOEDA_PAGAMENTO,\n"
                "         VALOR_COTACAO)\n"
                "  SELECT v_id_pagamento_fatura, SEQUENCIAL_TITULO_PAGAR, CONTA_ACRESCIMO1, CODIGO_TIPO_BAIXA, VALOR_BRUTO,\n"
                "         VALOR_LIQUIDO, ACRESCIMO1, ACRESCIMO2, DESCONTO1, DESCONTO2, DATA, CONTA_ACRESCIMO2, CONTA_DESCONTO1,\n"
                "         CONTA_DESCONTO2, NUMERO_RECIBO, OBSERVACAO, MOEDA_PAGAMENTO, VALOR_COTACAO\n"
                "    FROM TORVO_FIN.TRANSACAO_TITULO_PAGAR WHERE ID_TRANSACAO_TITULO_PAGAR = :id_transacao_titulo_pagar;\n"
                "  INSERT INTO TORVO_FIN.TRANSACAO_PAGAR_EFETUADA (ID_TRANSACAO_PAGAR_EFETUADA, ID_TRANSACAO_PAGAMENTO,\n"
                "         SEQUENCIAL_MOVIMENTO_BANCARIO, SEQUENCIAL_TITULO_PAGAR, ID_TRANSACAO_TITULO_PAGAR, ID_PAGAMENTO_FATURA)\n"
                "  VALUES (TORVO_FIN.SQ_TRANSACAO_PAGAR_EFETUADA.NEXTVAL, :id_transacao_pagamento, NULL,\n"
                "          :sequencial_titulo_pagar, :id_transacao_titulo_pagar, v_id_pagamento_fatura);\n"
                "  COMMIT;\n"
                "END;",
                {{"id_transacao_titulo_pagar", q.FieldByName("ID_TRANSACAO_TITULO_PAGAR")->Value()},
                 {"id_transacao_pagamento", id},
                 {"sequencial_titulo_pagar", q.FieldByName("SEQUENCIAL_TITULO_PAGAR")->Value()}});
            // The block has committed on the server; this closes the client's transaction too, so
            // the next title can start its own.
            if (d.InTransaction()) d.Commit();
        }
        q.First();
        // 3.
        core::LimpaClausulaIn(10);
        // Key 10 holds the settlement's id here, whereas GravaCompensacao fills it with title
        // keys, hence the clearing before the insert.
        core::InsereClausulaIn(10, id);
        core::LimpaClausulaIn(2);
        for (double c : cheques) core::InsereClausulaIn(2, Value(c));
        // 4. A liquidation that was never made has nothing to cancel.
        v_id_transacao_liquidacao = core::ProximoSequencial("TORVO_FIN.sq_transacao_liquidacao_cheque");
        try {
            chequesTerceiros_->gera_transacao_liquidacao_chq(v_id_transacao_liquidacao);
        } catch (...) {
            v_id_transacao_liquidacao = 0;
            throw;
        }
        chequesTerceiros_->gera_transacao_tipo_baixa_chq(v_id_transacao_liquidacao);
        chequesTerceiros_->liquidacao_Cheques(v_id_transacao_liquidacao);
    } catch (const std::exception& e) {
        // Undoes only the title in progress; those already committed are removed by the block
        // further down. That block deletes the payments first, because their ids are found through
        // the link rows, which would be gone if deleted earlier.
        if (d.InTransaction()) d.Rollback();
        if (linhas.State() == db::dsEdit || linhas.State() == db::dsInsert) linhas.Cancel();
        linhas.CancelUpdates();
        linhas.Close();
        if (retencao_) retencao_->CancelaComprovante();
        // The rows this attempt committed go, the settlement rows too: a
        // new attempt inserts them again under the same keys.
        interno::Executa(
            "BEGIN\n"
            "  DELETE FROM TORVO_FIN.PAGAMENTO_FATURA WHERE ID_PAGAMENTO_FATURA IN (SELECT E.ID_PAGAMENTO_FATURA\n"
            "         FROM TORVO_FIN.TRANSACAO_PAGAR_EFETUADA E WHERE E.ID_TRANSACAO_PAGAMENTO = :id_transacao_pagamento);\n"
            "  DELETE FROM TORVO_FIN.TRANSACAO_PAGAR_EFETUADA WHERE ID_TRANSACAO_PAGAMENTO = :id_transacao_pagamento;\n"
            "  DELETE FROM TORVO_FIN.TRANSACAO_TITULO_PAGAR WHERE ID_TRANSACAO_PAGAMENTO = :id_transacao_pagamento;\n"
            "  COMMIT;\n"
            "END;",
            {{"id_transacao_pagamento", id}});
        // Receives 0 when the liquidation could not be created, which tells it there is nothing to
        // cancel.
        chequesTerceiros_->cancel_transacaoliquidacao_chq(v_id_transacao_liquidacao);
        core::LimpaClausulaIn(2);
        core::LimpaClausulaIn(10);
        // Shown after the cleaning up, so the database does not wait on the user. It leaves
        // through Abort, and the caller does not count the settlement as done.
        mostraFalha(e);
    }
}

// ---- compensation ----

void TF_Pagamento_Titulo_Novo_Baixa::GravaCompensacao() {
    // Does nothing when the panel is hidden or absent. Otherwise it hands both lists to the server
    // through the scratch table, receivables under key 7 and payables under key 10, and leaves the
    // commit to the caller.
    if (!pnlCompensacao->Visible() || !compensacao_) return;
    // Calculated again, because the list may have changed since the value was last stored.
    TotalCompensacao = TotalACompensar();
    if (TotalCompensacao <= 0) return;
    core::LimpaClausulaIn(7);
    // Key 7 is cleared and refilled, so it holds just the receivables in the panel's open list.
    for (double r : compensacao_->TitulosReceber()) core::InsereClausulaIn(7, Value(r));
    core::LimpaClausulaIn(10);
    db::TQuery& q = titulos();
    for (q.First(); !q.Eof(); q.Next()) core::InsereClausulaIn(10, q.FieldByName("SEQUENCIAL_TITULO_PAGAR")->Value());
    q.First();
    // Only the company goes as a bound value; the lists have to be in the scratch table before
    // this call.
    interno::Executa("BEGIN\n  TORVO_fin.pkg_titulo_pagar.TituloPagarEncontroContas('I', :codigo_empresa_local);\nEND;",
                     {{"codigo_empresa_local", Value(numero(tela_.DBLookupComboBox1->KeyValue()))}});
}

// ---- after the branches ----

void TF_Pagamento_Titulo_Novo_Baixa::passosFinais(bool Efetuada) {
    existe_retencao = 0;
    // Read while the dialog is still open, since the question that depends on it comes after
    // Close.
    const bool retencao = RetencaoVisivel();
    Close();
    // The question stands last in the condition, so the user is asked only when a receipt can be
    // printed, the setting is on and the settlement was carried out.
    if (recibo_ && numero(core::LeConfiguracao("IMPRIME_RECIBO_LIQ_PAGAR")) == 1 && Efetuada &&
        MessageDlg("Deseja Imprimir recibo?", mtConfirmation, mbYesNo) == mrYes)
        recibo_->ImprimeReciboPagamento();
    // The same order applies here: the country, the retention and the panel are tested before the
    // user is asked.
    if (numero(core::LeConfiguracao("CODIGO_PAIS_EMPRESA")) == 5860 && retencao && retencao_ &&
        MessageDlg("Deseja Imprimir o Comprovante de Retenção?", mtConfirmation, mbYesNo) == mrYes)
        retencao_->ImprimeComprovanteRetencao();
}

// ---- Cancel ----

void TF_Pagamento_Titulo_Novo_Baixa::B_CancelaClick(TComponent*) {
    Close();
    db::TQuery& q = titulos();
    // A row still being edited is cancelled first, then the changes waiting in the cache are
    // dropped, so nothing typed in the titles is sent later.
    if (q.State() == db::dsEdit || q.State() == db::dsInsert) q.Cancel();
    q.CancelUpdates();
    if (retencao_) retencao_->CancelaComprovante();
    if (numero(core::LeConfiguracao("CODIGO_PAIS_EMPRESA")) == 5860 && retencao_)
        retencao_->ExcluiComprovantes(transacao().FieldByName("ID_TRANSACAO_PAGAMENTO")->AsFloat());
    // Takes the Cancel path, which with the cheque list runs all three cancelling procedures. It
    // reads the settlement's id from the transaction row, which must still be available after
    // Close.
    cancelaNoServidor(false);
    existe_retencao = 0;
}

}  // namespace settlement
