// The settlement dialog's upper half: the paying account with its currency
// and the conversion of the titles, the exchange rate, the history and the
// species with their rules, the document, the pre-dated cheque, the
// receipt number and the fractional settlement.
#include <cmath>

#include "core/SharedDatabase.h"
#include "core/TextRoutines.h"
#include "framework/C_PesquisaGlobal.h"
#include "platform/base/NumberFormat.h"
#include "platform/base/Utf8.h"
#include "settlement/AcrescimosDescontos.h"
#include "settlement/ParteDoTitulo.h"
#include "settlement/Cambio.h"
#include "settlement/PreparaTrabalho.h"
#include "settlement/dialog/U_Pagamento_Titulo_Novo_Baixa.h"
#include "settlement/U_Pagamento_Titulo_Novo_Interno.h"

namespace settlement {

using namespace platform::ui;
using platform::DateTime;
using platform::Value;

namespace {

double numero(const Value& v) { return interno::Numero(v); }

// Whole-number text without decimals or separators, so that a key can stand inside SQL. The
// account lookup takes nothing but the statement's text, so its company, type and currency cannot
// be bound.
std::string literal(double v) { return platform::FormatFloat("0", v); }

// A refused field keeps, or gets, the focus; a field that cannot take it
// (hidden, disabled, the form not showing) is left as it is.
void foca(TForm& form, TWinControl* campo) {
    if (!campo->CanFocus()) return;
    // An error while moving the focus is swallowed. recusa calls this between its message and
    // Abort, and another exception escaping here would take Abort's place.
    try {
        form.SetActiveControl(campo);
    } catch (const std::exception&) {}
}

}  // namespace

// Reads the configured currencies from the row the titles query stands on. With the query closed
// or empty they come from the main screen, which fills just Nacional and Estrangeira1; the other
// two members keep the struct's defaults.
MoedasConfiguradas TF_Pagamento_Titulo_Novo_Baixa::moedas() const {
    MoedasConfiguradas m;
    db::TQuery& q = titulos();
    if (!q.Active() || q.IsEmpty()) {
        m.Nacional = tela_.moeda_nacional;
        m.Estrangeira1 = tela_.moeda_estrangeira1;
        return m;
    }
    m.Nacional = static_cast<int>(numero(q.FieldByName("MOEDA_NACIONAL")->Value()));
    m.Estrangeira1 = static_cast<int>(numero(q.FieldByName("MOEDA_ESTRANGEIRA1")->Value()));
    m.Estrangeira2 = static_cast<int>(numero(q.FieldByName("MOEDA_ESTRANGEIRA2")->Value()));
    m.ContaMoedaInternacional = static_cast<int>(numero(q.FieldByName("CONTA_MOEDA_INTERNACIONAL")->Value()));
    return m;
}

// ---- the account ----

namespace {

// The company and type conditions every account must meet; Empresa and
// Tipo are bind names or numeric literals.
std::string condicoesConta(const TF_Pagamento_Titulo_Novo& tela, const std::string& empresa, const std::string& tipo) {
    std::string sql;
    // The company condition is added only under the configuration or the screen's flag. The
    // returned text may therefore not mention the company at all, and a caller using bind names
    // must look before binding it. When present, the company appears twice: the account's own
    // company, or one linked to it through FILIAL.
    if (numero(core::LeConfiguracao("UTILIZA_EMPRESA_LOCAL")) == 1 ||
        tela.V_UtilizaEmpresaLocalConformeContaCorrente == 1)
        sql +=
            "   AND (CC.CODIGO_EMPRESA = " + empresa +
            " OR CC.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM TORVO_FIS.FILIAL F WHERE F.CODIGO_EMPRESA_FILIAL = " +
            empresa + "))\n";
    sql += "   AND TORVO_FIN.PKG_TIPO_BAIXA.PERMISSAO_CONTA_CORRENTE(" + tipo + ", CC.SEQUENCIAL_CONTA_CORRENTE) = 1\n";
    return sql;
}

// The company whose accounts may pay.
double empresaDaConta(const TF_Pagamento_Titulo_Novo& tela) {
    // DBLookupComboBox2 wins only with the flag at 1 and a non-zero key. With the flag on, 5 there
    // and 2 in DBLookupComboBox1 give 5; 0 there gives 2, and so does any key there while the flag
    // is off.
    const double empresa = numero(tela.DBLookupComboBox2->KeyValue());
    return tela.V_UtilizaEmpresaLocalConformeContaCorrente == 1 && empresa != 0
               ? empresa
               : numero(tela.DBLookupComboBox1->KeyValue());
}

}  // namespace

// Picks an account by its key and then runs the same exit handler as a typed number, so every
// account rule is applied in one place.
void TF_Pagamento_Titulo_Novo_Baixa::b_contaClick(TComponent*) {
    foca(*this, dbNumeroConta);
    const double tipo = tela_.Q_Tipo_Baixa.FieldByName("CODIGO_TIPO_BAIXA")->AsFloat();
    const MoedasConfiguradas m = moedas();
    std::string sql =
        "SELECT /*PRG# 3740*/ CC.NUMERO_CONTA \"Conta\", CC.NOME \"Nome\", B.NOME \"Banco\", AG.NOME \"Agência\",\n"
        "       I.DESCRICAO \"Moeda\", CC.SEQUENCIAL_CONTA_CORRENTE \"Id\"\n"
        "  FROM TORVO_FIN.CONTA_CORRENTE CC\n"
        "  JOIN TORVO_FIN.AGENCIA AG ON AG.SEQUENCIAL_AGENCIA = CC.SEQUENCIAL_AGENCIA\n"
        "  JOIN TORVO_FIN.BANCO B ON B.CODIGO_BANCO = CC.CODIGO_BANCO\n"
        "  LEFT JOIN TORVO_FIN.INDICE I ON I.CODIGO_INDICE = CC.CODIGO_INDICE\n"
        " WHERE CC.ATIVA = 'S' AND CC.NOME LIKE :wordsearch\n";
    // With titles of more than one currency selected and neither foreign currency configured, just
    // the accounts in the national currency are offered.
    const bool variasCifras =
        titulos().Active() && !titulos().IsEmpty() && titulos().FieldByName("CIFRAS_SELECIONADAS")->AsFloat() > 1;
    if (variasCifras && m.Estrangeira1 == 0 && m.Estrangeira2 == 0)
        sql += "   AND CC.CODIGO_INDICE = " + literal(m.Nacional) + "\n";
    sql += condicoesConta(tela_, literal(empresaDaConta(tela_)), literal(tipo));
    // The second argument names the column whose value comes back: 6 is "Id", the account's key.
    // The statement's column order must not change without it.
    const Value chave = framework::PesquisaSimples(sql, 6, true);
    if (chave.isNull() || chave.toString().empty()) return;
    v_sequencialConta = Value();
    auto conta =
        interno::Abre("SELECT NUMERO_CONTA FROM TORVO_FIN.CONTA_CORRENTE WHERE SEQUENCIAL_CONTA_CORRENTE = :CHAVE",
                      {{"CHAVE", chave}});
    editaTransacao();
    transacao()
        .FieldByName("NUMERO_CONTA")
        ->SetValue(conta->IsEmpty() ? Value() : conta->FieldByName("NUMERO_CONTA")->Value());
    // Key and number are both set before the exit handler runs. It drops the key when the number
    // differs from new_value, and would then search by number alone, which does not tell apart two
    // accounts with the same number.
    v_sequencialConta = chave;
    new_value = transacao().FieldByName("NUMERO_CONTA")->AsString();
    dbNumeroContaExit(b_conta);
}

// Does not return to its caller: Abort raises after the message and the focus change. Callers
// depend on this, since the lines after a refusal go on as if the check had passed. Campo may be
// null, and then the focus is not touched.
void TF_Pagamento_Titulo_Novo_Baixa::recusa(TWinControl* Campo, const std::string& Mensagem, TMsgDlgType Tipo) {
    MessageDlg(Mensagem, Tipo, mbOK);
    if (Campo) foca(*this, Campo);
    Abort();
}

// The button is disabled first because recusa does not come back. dbNumeroContaExit enables it
// again once an account has passed all its checks.
void TF_Pagamento_Titulo_Novo_Baixa::recusaConta(const std::string& Mensagem) {
    B_OK->SetEnabled(false);
    recusa(dbNumeroConta, Mensagem);
}

// Looks the typed account up, checks it, and only then writes it to the transaction and converts
// the titles. A refusal leaves through Abort, so the later steps can take a found, active account
// in an accepted currency for granted. The order matters: the previous account's currency is still
// needed when the conversion is decided, and is replaced after it.
void TF_Pagamento_Titulo_Novo_Baixa::dbNumeroContaExit(TComponent* Sender) {
    db::TQuery& t = transacao();
    const std::string texto = t.FieldByName("NUMERO_CONTA")->AsString();
    // 1.
    if (core::Trim(texto).empty()) {
        editaTransacao();
        t.FieldByName("NOME_CONTA_CORRENTE")->Clear();
        for (TLabel* l : {lbCodigoBanco, lbNomeBanco, lbCodigoAgencia, lbNomeAgencia}) l->SetCaption("");
        new_value = texto;
        return;
    }
    // 2. A key chosen in the lookup holds while the number stays.
    if (texto != new_value) v_sequencialConta = Value();
    // 3.
    std::string sql =
        "SELECT CC.SEQUENCIAL_CONTA_CORRENTE, CC.NUMERO_CONTA, CC.NOME NOME_CONTA, B.CODIGO_BANCO, B.NOME NOME_BANCO,\n"
        "       AG.CODIGO_AGENCIA, AG.NOME NOME_AGENCIA, CC.CODIGO_INDICE, CC.ATIVA\n"
        "  FROM TORVO_FIN.CONTA_CORRENTE CC\n"
        "  JOIN TORVO_FIN.AGENCIA AG ON AG.SEQUENCIAL_AGENCIA = CC.SEQUENCIAL_AGENCIA\n"
        "  JOIN TORVO_FIN.BANCO B ON B.CODIGO_BANCO = CC.CODIGO_BANCO\n"
        " WHERE CC.NUMERO_CONTA = :NUMERO_CONTA\n";
    interno::Parametros parametros{{"NUMERO_CONTA", Value(texto)},
                                   {"TIPO", tela_.Q_Tipo_Baixa.FieldByName("CODIGO_TIPO_BAIXA")->Value()}};
    // A key from the lookup narrows the search to that one account; otherwise the number and the
    // conditions must find it.
    if (!v_sequencialConta.isNull()) {
        sql += "   AND CC.SEQUENCIAL_CONTA_CORRENTE = :SEQUENCIAL\n";
        parametros.emplace_back("SEQUENCIAL", v_sequencialConta);
    }
    const std::string condicoes = condicoesConta(tela_, ":EMPRESA", ":TIPO");
    sql += condicoes;
    // The company is bound only when the conditions name it, because they leave it out when
    // neither the configuration nor the flag asks for it. :TIPO is part of them in both cases and
    // is bound above.
    if (condicoes.find(":EMPRESA") != std::string::npos)
        parametros.emplace_back("EMPRESA", Value(empresaDaConta(tela_)));
    auto conta = interno::Abre(sql, parametros);
    // 4.
    if (conta->IsEmpty()) {
        // Without a sender the handler was run by code and not by the user, so an account that is
        // not found ends it quietly, with the transaction and the button left as they were.
        if (!Sender) return;
        // The stored key is cleared before the refusal, so the transaction does not keep the key
        // of an earlier account beside a number that was not found.
        editaTransacao();
        t.FieldByName("SEQUENCIAL_CONTA_CORRENTE")->Clear();
        recusaConta("Número de Conta Corrente Inválido !");
    }
    // 5.
    if (conta->FieldByName("ATIVA")->AsString() == "N") recusaConta("Esta conta não está ativa !");
    // 6.
    const int A = static_cast<int>(numero(conta->FieldByName("CODIGO_INDICE")->Value()));
    const MoedasConfiguradas m = moedas();
    // The title currency is that of the current row, or the main screen's when no titles are
    // loaded. It is tested before step 7 so that a refused account writes none of its data.
    const int T = titulos().Active() && !titulos().IsEmpty()
                      ? static_cast<int>(numero(titulos().FieldByName("CODIGO_INDICE")->Value()))
                      : tela_.indice_titulo;
    if (!AceitaMoedaConta(A, T, m))
        recusaConta("A moeda cadastrada nesta conta não pode ser utilizada para pagamento !");
    // 7.
    editaTransacao();
    t.FieldByName("SEQUENCIAL_CONTA_CORRENTE")->SetValue(conta->FieldByName("SEQUENCIAL_CONTA_CORRENTE")->Value());
    t.FieldByName("NOME_CONTA_CORRENTE")->SetValue(conta->FieldByName("NOME_CONTA")->Value());
    lbCodigoBanco->SetCaption(conta->FieldByName("CODIGO_BANCO")->AsString());
    lbCodigoAgencia->SetCaption(conta->FieldByName("CODIGO_AGENCIA")->AsString());
    lbNomeBanco->SetCaption(conta->FieldByName("NOME_BANCO")->AsString());
    lbNomeAgencia->SetCaption(conta->FieldByName("NOME_AGENCIA")->AsString());
    // 8.
    if (core::Trim(t.FieldByName("CODIGO_ESPECIE_MOVIMENTO")->AsString()).empty() &&
        core::Trim(t.FieldByName("CODIGO_HISTORICO_BANCARIO")->AsString()).empty()) {
        // "CHE" is the default when neither species nor history is filled in. A history, when
        // there is one, sets the species through its own exit; a species without a history is left
        // alone.
        t.FieldByName("CODIGO_ESPECIE_MOVIMENTO")->SetAsString("CHE");
        dbEspMovExit(Sender);
    } else if (!core::Trim(t.FieldByName("CODIGO_HISTORICO_BANCARIO")->AsString()).empty()) {
        dbHistBancExit(Sender);
    }
    // 9.
    v_codigo_indice = A;
    // indice_conta_default still holds the currency of the account before this one, so the test
    // can compare old and new. Assigning it earlier would make the two always equal here.
    if (PrecisaConversao(A, tela_.indice_conta_default, T, m)) {
        // 10.
        const double fechamento = tela_.Q_Titulo_Aberto.Active() && !tela_.Q_Titulo_Aberto.IsEmpty()
                                      ? tela_.Q_Titulo_Aberto.FieldByName("VALOR_FECHAMENTO_CAMBIO")->AsFloat()
                                      : 0;
        // The pair's factor on the base date, the one the titles are
        // converted with below.
        const int moedaCambio = moedaDoCambio(A);
        // Kept as a function so that the conversion is asked for just in the two cases that show a
        // factor; the case with a rate of 1 does without it.
        auto fatorDoPar = [&] { return tela_.ConversaoMoedas(moedaCambio, A, tela_.DateEdit3->Date()); };
        switch (DecideExibicaoCambio(A, T, m, fechamento)) {
        case ExibicaoCambio::Unitario:
            mostraCambio(1, moedaCambio);
            dbTcValor->SetVisible(false);
            lbTcValor->SetVisible(false);
            break;
        // The rate was fixed by an exchange closing: the field shows the pair's factor but cannot
        // be typed in, and the label carries the closing date.
        case ExibicaoCambio::Fechamento:
            mostraCambio(fatorDoPar(), moedaCambio);
            dbTcValor->SetVisible(true);
            dbTcValor->SetEnabled(false);
            lbTcValor->SetVisible(true);
            lbTcValor->SetCaption(
                "Fechamento Câmbio(" +
                tela_.Q_Titulo_Aberto.FieldByName("DATA_FECHAMENTO_CAMBIO")->AsDateTime().toDateString() + ")");
            break;
        // The rate of the base date is a proposal here: the field is open, and a different value
        // typed into it goes through dbTcValorExit.
        case ExibicaoCambio::Indice:
            mostraCambio(fatorDoPar(), moedaCambio);
            dbTcValor->SetVisible(true);
            dbTcValor->SetEnabled(true);
            lbTcValor->SetVisible(true);
            lbTcValor->SetCaption("Valor Câmbio(" + tela_.DateEdit3->Text() + ")");
            break;
        // The rate fields stay as they are, yet the titles are still converted below.
        case ExibicaoCambio::Inalterado: break;
        }
        // 11.
        converteTitulos(true, A);
    }
    // 12.
    tela_.indice_conta_default = A;
    B_OK->SetEnabled(true);
    habilitaOKCompensacao();
    // Remembers the number that was accepted. Leaving the field again with the same text then
    // keeps a key chosen in the lookup.
    new_value = texto;
}

// ---- conversion of the titles ----

int TF_Pagamento_Titulo_Novo_Baixa::moedaDoCambio(int Conta) const {
    // Finds the currency whose rate is shown: that of the first title that is not in the account's
    // currency. For an account in 1 and titles in 1, 1 and 2 the result is 2. If all the titles
    // are in the account's currency, the current row's is returned, and with no titles the main
    // screen's.
    db::TQuery& q = titulos();
    if (!q.Active() || q.IsEmpty()) return tela_.indice_titulo;
    // A title without an index is in the national currency.
    auto moedaDe = [&q] {
        return static_cast<int>(numero(
            q.FieldByName(q.FieldByName("CODIGO_INDICE")->IsNull() ? "MOEDA_NACIONAL" : "CODIGO_INDICE")->Value()));
    };
    int moeda = moedaDe();
    // The scan moves the cursor of the query the grid shows, so the controls are detached and the
    // position is put back afterwards. Other methods read the current row and would otherwise see
    // the last one visited.
    const db::TDataSet::TBookmark atual = q.GetBookmark();
    q.DisableControls();
    for (q.First(); !q.Eof(); q.Next()) {
        const int T = moedaDe();
        if (T != Conta) {
            moeda = T;
            break;
        }
    }
    if (atual && q.BookmarkValid(atual)) q.GotoBookmark(atual);
    q.EnableControls();
    return moeda;
}

// Shows a rate that was computed, not typed. The value is read back from the field so that
// dbTcValorExit compares with what the field really holds, and the typed rate is dropped because
// it belonged to the rate shown before.
void TF_Pagamento_Titulo_Novo_Baixa::mostraCambio(double Valor, int Moeda) {
    editaTransacao();
    transacao().FieldByName("TC_VALOR")->SetAsFloat(Valor);
    cambioMostrado_ = transacao().FieldByName("TC_VALOR")->AsFloat();
    moedaCambio_ = Moeda;
    taxaDigitada_.reset();
}

// Recalculates the selected titles in one of two ways. For an account, each row is converted to
// Conta with the base date's factors. For a typed rate, Conta is ignored and just the rows in the
// currency of the rate shown are recalculated. Either way the rows are written, reopened and
// totalled again.
void TF_Pagamento_Titulo_Novo_Baixa::converteTitulos(bool PelaConta, int Conta) {
    // Converted for an account, the rows take the day's factors again.
    if (PelaConta) taxaDigitada_.reset();
    db::TQuery& q = titulos();
    db::TQuery& t = transacao();
    db::TQuery& abertos = tela_.Q_Titulo_Aberto;
    // Read once before the loop, as moedas() looks at the current row and the loop moves it.
    const MoedasConfiguradas m = moedas();
    const double base = tela_.DateEdit3->Date().days();
    // The reference date for the additions is the settlement date when an account is applied, and
    // the base date when a rate was typed.
    const double referencia = PelaConta ? t.FieldByName("DATA_BAIXA")->AsDateTime().days() : base;
    const double cambio = t.FieldByName("TC_VALOR")->AsFloat();
    const DistribuicaoAcrescimos flags = tela_.Distribuicao();
    ContasParametro contas;
    LeParametrosBaixa(tela_, numero(tela_.DBLookupComboBox1->KeyValue()), contas);
    q.DisableControls();
    // Locate below moves the open-title list, which the main screen also uses, so its position is
    // saved here and restored before the updates are applied.
    const db::TDataSet::TBookmark lista = abertos.Active() ? abertos.GetBookmark() : nullptr;
    try {
        for (q.First(); !q.Eof(); q.Next()) {
            const int T = static_cast<int>(numero(q.FieldByName("CODIGO_INDICE")->Value()));
            // A typed rate is the factor of its pair alone: a title of
            // another currency keeps its own. The open value read in the
            // national currency is converted from it, never from the title's
            // currency again.
            const int aberto = moedaLida();
            const int moedaTitulo = q.FieldByName("CODIGO_INDICE")->IsNull() ? m.Nacional : T;
            // With a rate typed for currency 2 and an account in 1, a title in 2 is recalculated,
            // while titles in 3 or already in 1 are passed over.
            if (!PelaConta && (moedaTitulo != moedaCambio_ || moedaTitulo == tela_.indice_conta_default)) continue;
            const int para = PelaConta ? Conta : static_cast<int>(numero(q.FieldByName("MOEDA_PAGAMENTO")->Value()));
            const DateTime dataBase(base);
            // Two factors are kept apart: cotacao goes from the title's currency to the paying one
            // and is stored in the row, while fator starts from the currency the open value was
            // read in and is what multiplies it.
            const double cotacao = PelaConta ? tela_.ConversaoMoedas(T, Conta, dataBase) : cambio;
            const double fator =
                PelaConta ? tela_.ConversaoMoedas(aberto, Conta, dataBase)
                          : FatorDaLeitura(aberto, moedaTitulo, cambio, dataBase, m.Nacional, FechamentoDoTitulo(q));
            q.Edit();
            // The factor is applied to F_VALOR_ABERTO and the result goes to VALOR_ABERTO. An open
            // value of 100 thus becomes 500 at a rate of 5 and 520 at a later 5.2, not 2600. This
            // holds as long as the first field keeps the value as read.
            const double bruto = q.FieldByName("F_VALOR_ABERTO")->AsFloat() * fator;
            // The components as the open-title list gives them; a title the
            // detail added is not in the list, and is read as it would be.
            ComponentesTitulo c;
            const Value chave = q.FieldByName("SEQUENCIAL_TITULO_PAGAR")->Value();
            // A successful Locate also places the list on the title, which is the row
            // ComponentesAbertos then reads.
            if (abertos.Active() && abertos.Locate("SEQUENCIAL_TITULO_PAGAR", chave)) {
                c = tela_.ComponentesAbertos();
            } else {
                db::TQuery titulo;
                AbreTituloAberto(tela_, titulo, chave, dataBase);
                if (!titulo.IsEmpty()) c = ComponentesDoTitulo(titulo);
            }
            // To the cent as the row will be written: the totals shown are
            // the sums of these same amounts.
            const LinhaDoTitulo l =
                PreparaLinha(VarianteAcrescimos::B, c, bruto, {T, para, cotacao}, referencia, base, flags);
            GravaLinha(q, l);
            ContasDosBaldes(q, contas);
            q.FieldByName("VALOR_ABERTO")->SetAsFloat(l.Bruto.Valor());
            // A typed rate changes amounts, not the currency paid in, so MOEDA_PAGAMENTO is
            // written just when an account is applied.
            if (PelaConta) q.FieldByName("MOEDA_PAGAMENTO")->SetAsFloat(Conta);
            q.FieldByName("VALOR_COTACAO")->SetAsFloat(cotacao);
            q.Post();
        }
        if (lista && abertos.BookmarkValid(lista)) abertos.GotoBookmark(lista);
        // ApplyUpdates sends the cached rows to the database and CommitUpdates then empties the
        // cache. In the other order the changes would be gone before they were sent.
        q.ApplyUpdates();
        q.CommitUpdates();
    } catch (...) {
        // A row caught halfway is cancelled so that the query does not stay in edit state, and the
        // controls are attached again before the error goes on to the caller.
        if (q.State() == db::dsEdit) q.Cancel();
        q.EnableControls();
        throw;
    }
    q.EnableControls();
    registraMoedas(0, true);
    // The rows are reopened before the totals are taken, so the sums come from what was written.
    reabreTitulos();
    AtualizaTotais();
    if (PelaConta) AbreDescIndice(Conta);
}

void TF_Pagamento_Titulo_Novo_Baixa::dbTcValorExit(TComponent*) {
    // No title is converted by a rate that is none, or that its column
    // cannot keep.
    const double taxa = transacao().FieldByName("TC_VALOR")->AsFloat();
    // Passing through the field, or typing again the rate it shows (to its
    // four decimals), converts nothing: the rows were prepared with it.
    if (std::fabs(taxa - cambioMostrado_) < 0.00005) return;
    // The refusal comes before any state changes. cambioMostrado_ keeps the last accepted rate, so
    // leaving the field again with the same bad rate is refused again.
    if (const std::optional<std::string> recusada = RecusaTaxaCambio(taxa)) recusa(dbTcValor, *recusada);
    cambioMostrado_ = taxa;
    // The rate is stored together with its pair of currencies, because it says nothing about
    // titles in a third one. With 5.1234 shown, typing 5.1235 gets this far; 5.12343 is within the
    // tolerance and does not.
    taxaDigitada_ = TaxaDigitada{moedaCambio_, tela_.indice_conta_default, taxa};
    converteTitulos(false, 0);
}

// Gives later steps the factor between two currencies on the base date, with the typed rate taken
// into account. taxaDigitada_ is empty until a rate is typed, and is emptied again when a computed
// rate is shown or an account converts the titles.
double TF_Pagamento_Titulo_Novo_Baixa::FatorDaBaixa(int De, int Para, const FechamentoCambio& Fechamento) {
    return FatorComTaxaDigitada(De, Para, tela_.DateEdit3->Date(), tela_.moeda_nacional, taxaDigitada_, Fechamento);
}

// ---- history and species ----

void TF_Pagamento_Titulo_Novo_Baixa::b_historicoClick(TComponent*) {
    foca(*this, dbHistBanc);
    // The advances box decides what is offered: while it shows, histories with no species or with
    // one of type 'M'; otherwise those of type 'D'. The same switch runs through the species
    // lookup and its check.
    const std::string especie =
        AdiantamentosVisivel() ? "(EM.CODIGO_ESPECIE_MOVIMENTO IS NULL OR EM.TIPO = 'M')" : "EM.TIPO = 'D'";
    const Value codigo = framework::PesquisaSimples(
        "SELECT /*PRG# 3740*/ HB.DESCRICAO \"Descrição\", HB.CODIGO_HISTORICO_BANCARIO \"Código\"\n"
        "  FROM TORVO_FIN.HISTORICO_BANCARIO HB\n"
        "  LEFT JOIN TORVO_FIN.ESPECIE_MOVIMENTO EM ON EM.CODIGO_ESPECIE_MOVIMENTO = HB.CODIGO_ESPECIE_MOVIMENTO\n"
        " WHERE " +
            especie + " AND NVL(HB.GERA_CREDITO_INDEFINIDO, 0) = 0 AND HB.DESCRICAO LIKE :wordsearch",
        2, true);
    if (codigo.isNull() || codigo.toString().empty()) return;
    editaTransacao();
    transacao().FieldByName("CODIGO_HISTORICO_BANCARIO")->SetValue(codigo);
    dbHistBancExit(b_historico);
}

// An empty code passes, since whether a history is required is not decided here. A failed check
// does not return false: recusa shows the message and aborts, so a caller needs no branch for it.
bool TF_Pagamento_Titulo_Novo_Baixa::ValidaHistorico() {
    const Value codigo = transacao().FieldByName("CODIGO_HISTORICO_BANCARIO")->Value();
    if (codigo.isNull() || core::Trim(codigo.toString()).empty()) return true;
    auto h = interno::Abre(
        "SELECT NVL(HB.GERA_CREDITO_INDEFINIDO, 0) GERA_CREDITO_INDEFINIDO, EM.TIPO\n"
        "  FROM TORVO_FIN.HISTORICO_BANCARIO HB\n"
        "  LEFT JOIN TORVO_FIN.ESPECIE_MOVIMENTO EM ON EM.CODIGO_ESPECIE_MOVIMENTO = HB.CODIGO_ESPECIE_MOVIMENTO\n"
        " WHERE HB.CODIGO_HISTORICO_BANCARIO = :CODIGO",
        {{"CODIGO", codigo}});
    if (h->IsEmpty()) recusa(dbHistBanc, "Histórico não cadastrado !");
    const std::string tipo = h->FieldByName("TIPO")->AsString();
    if (tipo != "D" && tipo != "M")
        recusa(dbHistBanc,
               "ATENÇÃO: Apenas é permitido informar histórico bancário que possua espécie de tipo 'Débito' ou "
               "\"Demonstrativo\". Por favor verifique!");
    if (numero(h->FieldByName("GERA_CREDITO_INDEFINIDO")->Value()) == 1)
        recusa(
            dbHistBanc,
            "ATENÇÃO: Não é permitido informar histórico bancário que gera crédito indefinido. Por favor verifique!");
    return true;
}

// Takes the description and the species from the history, then lets the species run its own rules.
void TF_Pagamento_Titulo_Novo_Baixa::dbHistBancExit(TComponent* Sender) {
    db::TQuery& t = transacao();
    editaTransacao();
    const Value codigo = t.FieldByName("CODIGO_HISTORICO_BANCARIO")->Value();
    if (codigo.isNull() || core::Trim(codigo.toString()).empty()) {
        t.FieldByName("DESCRICAO_HISTORICO")->Clear();
        // When run by code, without a sender, an empty history clears the description and ends
        // quietly. In both cases the species is not touched.
        if (Sender) recusa(dbHistBanc, "Histórico Inexistente !");
        return;
    }
    ValidaHistorico();
    auto h = interno::Abre(
        AdiantamentosVisivel()
            ? "SELECT HB.DESCRICAO, EM.CODIGO_ESPECIE, NVL(HB.PERMITE_ALTERAR_ESPECIE, 0) PERMITE_ALTERAR_ESPECIE\n"
              "  FROM TORVO_FIN.HISTORICO_BANCARIO HB\n"
              "  LEFT JOIN TORVO_FIN.ESPECIE_MOVIMENTO EM ON EM.CODIGO_ESPECIE_MOVIMENTO = HB.CODIGO_ESPECIE_MOVIMENTO\n"
              " WHERE HB.CODIGO_HISTORICO_BANCARIO = :CODIGO\n"
              "   AND (EM.CODIGO_ESPECIE_MOVIMENTO IS NULL OR EM.TIPO = 'M')"
            : "SELECT HB.DESCRICAO, EM.CODIGO_ESPECIE, NVL(HB.PERMITE_ALTERAR_ESPECIE, 0) PERMITE_ALTERAR_ESPECIE\n"
              "  FROM TORVO_FIN.HISTORICO_BANCARIO HB\n"
              "  JOIN TORVO_FIN.ESPECIE_MOVIMENTO EM ON EM.CODIGO_ESPECIE_MOVIMENTO = HB.CODIGO_ESPECIE_MOVIMENTO\n"
              " WHERE HB.CODIGO_HISTORICO_BANCARIO = :CODIGO",
        {{"CODIGO", codigo}});
    // When the query finds no row, description and species are cleared, so neither stays behind
    // from the history entered before.
    t.FieldByName("DESCRICAO_HISTORICO")->SetValue(h->IsEmpty() ? Value() : h->FieldByName("DESCRICAO")->Value());
    t.FieldByName("CODIGO_ESPECIE_MOVIMENTO")
        ->SetValue(h->IsEmpty() ? Value() : h->FieldByName("CODIGO_ESPECIE")->Value());
    // Runs after the species is written, because it checks the value in the transaction. If it
    // refuses, Abort also skips the lines below, and the species field keeps its previous editing
    // state.
    dbEspMovExit(Sender);
    const bool alteraEspecie = !h->IsEmpty() && numero(h->FieldByName("PERMITE_ALTERAR_ESPECIE")->Value()) != 0;
    // The history decides whether its species may be changed; field, colour and lookup button
    // follow the same flag.
    dbEspMov->SetReadOnly(!alteraEspecie);
    dbEspMov->SetColor(alteraEspecie ? clWindow : clBtnFace);
    b_especie->SetEnabled(alteraEspecie);
}

void TF_Pagamento_Titulo_Novo_Baixa::b_especieClick(TComponent*) {
    foca(*this, dbEspMov);
    const Value codigo =
        framework::PesquisaSimples(std::string("SELECT /*PRG# 3740*/ CODIGO_ESPECIE \"Espécie\", TIPO \"Tipo\"\n"
                                               "  FROM TORVO_FIN.ESPECIE_MOVIMENTO WHERE TIPO = ") +
                                       (AdiantamentosVisivel() ? "'M'" : "'D'"),
                                   1, false);
    if (codigo.isNull() || codigo.toString().empty()) return;
    editaTransacao();
    transacao().FieldByName("CODIGO_ESPECIE_MOVIMENTO")->SetValue(codigo);
    dbEspMovExit(b_especie);
}

// Like ValidaHistorico, it returns true or does not return at all. A species that is not
// registered has an empty type here and meets the same message as one of the wrong type.
bool TF_Pagamento_Titulo_Novo_Baixa::ValidaEspecie() {
    const std::string especie = core::Trim(transacao().FieldByName("CODIGO_ESPECIE_MOVIMENTO")->AsString());
    if (especie.empty()) return true;
    auto e = interno::Abre("SELECT TIPO FROM TORVO_FIN.ESPECIE_MOVIMENTO WHERE CODIGO_ESPECIE = :ESPECIE",
                           {{"ESPECIE", Value(especie)}});
    const std::string tipo = e->IsEmpty() ? std::string() : e->FieldByName("TIPO")->AsString();
    if (AdiantamentosVisivel() && tipo != "M")
        recusa(dbEspMov, "ATENÇÃO: Apenas é permitido informar Espécie de tipo 'Demonstrativo'. Por favor verifique!");
    if (!AdiantamentosVisivel() && tipo != "D")
        recusa(dbEspMov, "ATENÇÃO: Apenas é permitido informar Espécie de tipo 'Débito'. Por favor verifique!");
    return true;
}

// Checks the species and then fits the panels that depend on it: due date, fractional settlement
// and cheque split.
void TF_Pagamento_Titulo_Novo_Baixa::dbEspMovExit(TComponent*) {
    ValidaEspecie();
    db::TQuery& t = transacao();
    auto e = interno::Abre(
        "SELECT NVL(SOLICITA_VENCIMENTO, 0) SOLICITA_VENCIMENTO FROM TORVO_FIN.ESPECIE_MOVIMENTO\n"
        " WHERE CODIGO_ESPECIE = :ESPECIE AND TIPO = :TIPO",
        {{"ESPECIE", Value(core::Trim(t.FieldByName("CODIGO_ESPECIE_MOVIMENTO")->AsString()))},
         {"TIPO", Value(std::string(AdiantamentosVisivel() ? "M" : "D"))}});
    const bool vencimento = !e->IsEmpty() && numero(e->FieldByName("SOLICITA_VENCIMENTO")->Value()) == 1;
    // A species that asks for no due date also loses any date already entered; hidden but still
    // filled in, it would remain in the transaction.
    if (!vencimento) {
        CbDtVencimento->SetChecked(false);
        pnlDtVencimento->SetVisible(false);
        editaTransacao();
        t.FieldByName("DATA_VENCIMENTO")->Clear();
    } else {
        pnlDtVencimento->SetVisible(true);
    }
    if (!AdiantamentosVisivel()) {
        // Called directly so that the date field follows the check box even when the box did not
        // change. The advances box uses neither this nor the fractional settlement.
        CbDtVencimentoClick(CbDtVencimento);
        AtualizaLiquidacaoFracionada();
    }
    atualizaRateio();
}

// Shows the cheque split with the amount in Label9 when three things hold: the type is not "A",
// liquida_varios_cheques is 1 and the species is exactly "CHE". In every other case the panel is
// hidden, and with no split object there is nothing to do.
void TF_Pagamento_Titulo_Novo_Baixa::atualizaRateio() {
    if (!rateio_) return;
    // The species is compared as typed, as the cheque printing offer does.
    if (TipoBaixa() != "A" && liquida_varios_cheques == 1 &&
        transacao().FieldByName("CODIGO_ESPECIE_MOVIMENTO")->AsString() == "CHE")
        rateio_->MostraPainel(Label9->Caption());
    else
        rateio_->OcultaPainel();
}

// ---- document, dates, receipt number, fractional settlement ----

void TF_Pagamento_Titulo_Novo_Baixa::dbDocumentoExit(TComponent*) {
    db::TQuery& t = transacao();
    if (!core::Trim(t.FieldByName("DOCUMENTO")->AsString()).empty()) return;
    // The dash is written before the refusal because recusa aborts. The user gets the message
    // once; leaving the field again finds "-" and passes.
    editaTransacao();
    t.FieldByName("DOCUMENTO")->SetAsString("-");
    recusa(dbDocumento, "Documento não pode ficar em branco!");
}

void TF_Pagamento_Titulo_Novo_Baixa::CbDtVencimentoClick(TComponent*) {
    dbDataVencimento->SetVisible(CbDtVencimento->Checked());
    if (!CbDtVencimento->Checked()) {
        editaTransacao();
        transacao().FieldByName("DATA_VENCIMENTO")->Clear();
    }
    // The cheques are checked after the date has been cleared, so the check sees the new state.
    if (ListaChequesVisivel()) rateio_->ValidaValorCheques();
}

void TF_Pagamento_Titulo_Novo_Baixa::dbDataVencimentoChange(TComponent*) {
    // While a date is typed its text is no date yet: the check waits for
    // one rather than asking for the date at every key.
    const std::string texto = core::Trim(dbDataVencimento->Text());
    // An empty text goes on to the check, since clearing the date is a finished change; a partly
    // typed one such as "12/0" does not.
    if (!texto.empty() && !platform::DateTime::parse(texto)) return;
    if (ListaChequesVisivel()) rateio_->ValidaValorCheques();
}

void TF_Pagamento_Titulo_Novo_Baixa::CheckNumReciboClick(TComponent*) {
    dbNumeroRecibo->SetVisible(CheckNumRecibo->Checked());
    // Unticking also clears the number, so a hidden field leaves nothing in the transaction.
    if (!CheckNumRecibo->Checked()) {
        editaTransacao();
        transacao().FieldByName("NUMERO_RECIBO")->Clear();
    }
}

void TF_Pagamento_Titulo_Novo_Baixa::cbLiqChequeFracionadaClick(TComponent*) { AtualizaLiquidacaoFracionada(); }

void TF_Pagamento_Titulo_Novo_Baixa::AtualizaLiquidacaoFracionada() {
    db::TQuery& t = transacao();
    // Can be called before the transaction is open, and then has nothing to edit.
    if (!t.Active()) return;
    editaTransacao();
    // The species is compared here without regard to case, so "che" shows the box, unlike the
    // exact comparison in atualizaRateio.
    const bool visivel = liquidacao_cheque_fracionada &&
                         platform::utf8::upperAscii(t.FieldByName("CODIGO_ESPECIE_MOVIMENTO")->AsString()) == "CHE";
    cbLiqChequeFracionada->SetVisible(visivel);
    if (visivel) {
        const bool marcada = cbLiqChequeFracionada->Checked();
        lbValorLimite->SetEnabled(marcada);
        dbValorLimite->SetEnabled(marcada);
        // Unticked, the limit is 0. Ticked, a limit of 0 becomes the default
        // valor_limite_cobranca, while one already entered, say 300, is kept.
        if (!marcada)
            t.FieldByName("VALOR_LIMITE_COBRANCA")->SetAsFloat(0);
        else if (t.FieldByName("VALOR_LIMITE_COBRANCA")->AsFloat() == 0)
            t.FieldByName("VALOR_LIMITE_COBRANCA")->SetAsFloat(valor_limite_cobranca);
    } else {
        // When the box does not apply it is also unticked and its limit set to 0, so that a choice
        // made under a "CHE" species does not outlive it.
        cbLiqChequeFracionada->SetChecked(false);
        t.FieldByName("VALOR_LIMITE_COBRANCA")->SetAsFloat(0);
    }
}

}  // namespace settlement
