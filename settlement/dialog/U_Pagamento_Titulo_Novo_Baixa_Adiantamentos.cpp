/*
 * Manages the advances that a settlement uses to pay its titles, held as rows of
 * TEMP_PAG_ADIANTAMENTOS and edited in a grid. Adding goes through the shared picker and inserts a
 * row capped at what is still uncovered; edits are checked before posting and written straight
 * after. Amounts are compared in whole cents, and UsoAdiantamento converts between the advance's
 * currency and the payment's. The totals come from the opened query, so changes count only after
 * Reabre; ConfereAdiantamentos saves and reopens before it compares the advances with the titles.
 */
#include "settlement/dialog/U_Pagamento_Titulo_Novo_Baixa_Adiantamentos.h"

#include "payables/ControlesTela.h"
#include "platform/base/NumberFormat.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"
#include "settlement/dialog/U_Pagamento_Titulo_Novo_Baixa_Adiantamento.h"
#include "settlement/U_Pagamento_Titulo_Novo_Interno.h"

namespace settlement {

using namespace platform::ui;
namespace db = platform::db;
using payables::poe;
using platform::Value;

// Depends on the callbacks in Dados for the titles' total, the current title, the settlement type
// and the transaction, and asks them at the time of each action, so it keeps no copy that could go
// stale.
TCaixaAdiantamentos::TCaixaAdiantamentos(TWinControl& Dono, DadosAdiantamentos Dados) : dados_(std::move(Dados)) {
    GroupBoxAdiantamentos = poe<TGroupBox>(&Dono, &Dono, "GroupBoxAdiantamentos", "Adiantamentos");
    GroupBoxAdiantamentos->SetVisible(false);
    GridAdiantamentos = poe<TDBGrid>(&Dono, GroupBoxAdiantamentos, "GridAdiantamentos");
    b_add_receber = poe<TSpeedButton>(&Dono, GroupBoxAdiantamentos, "b_add_receber", "Adicionar");
    b_exclui_receber = poe<TSpeedButton>(&Dono, GroupBoxAdiantamentos, "b_exclui_receber", "Excluir");
    GridAdiantamentos->SetDataSource(&DS_Adiantamentos);
    DS_Adiantamentos.SetDataSet(&Q_Adiantamentos);
    // Only VALOR can be edited; the other columns belong to the advance title and its supplier.
    for (auto [campo, titulo, leitura] :
         {std::tuple{"NUMERO_TITULO", "Título", true}, std::tuple{"RAZAO_SOCIAL", "Razão Social", true},
          std::tuple{"VALOR", "Valor", false}}) {
        TColumn* c = GridAdiantamentos->AddColumn();
        c->FieldName = campo;
        c->Title.Caption = titulo;
        c->ReadOnly = leitura;
    }
    Q_Adiantamentos.SetName("Q_Adiantamentos");
    Q_Adiantamentos.SetDatabaseName("Data_Base");
    // TOTAL_ADIANTAMENTO repeats the sum of the whole table on every row, so any current row can
    // supply it. CONFIG_TORVO is joined without a key to provide the default currency for advances
    // with a null index, which relies on it holding one row: a second would list each advance
    // twice.
    Q_Adiantamentos.SQL().SetText(
        "SELECT TA.ID_TEMP_PAG_ADIANTAMENTOS, TA.VALOR, TA.SEQUENCIAL_TITULO_PAGAR, TA.SEQUENCIAL_TITULO_ADIANTAMENTO,\n"
        "       TA.VALOR_ABERTO_ADIANTAMENTO, A.NUMERO_TITULO, F.RAZAO_SOCIAL,\n"
        "       NVL(A.CODIGO_INDICE, CFG.MOEDA_NACIONAL) INDICE_ADIANTAMENTO, I.CIFRA CIFRA_ADIANTAMENTO,\n"
        "       (SELECT SUM(T2.VALOR) FROM TORVO_FIN.TEMP_PAG_ADIANTAMENTOS T2) TOTAL_ADIANTAMENTO\n"
        "  FROM TORVO_FIN.TEMP_PAG_ADIANTAMENTOS TA\n"
        "  JOIN TORVO.CONFIG_TORVO CFG ON 1 = 1\n"
        "  JOIN TORVO_FIN.TITULO_PAGAR A ON A.SEQUENCIAL_TITULO_PAGAR = TA.SEQUENCIAL_TITULO_ADIANTAMENTO\n"
        "  LEFT JOIN TORVO_FIN.INDICE I ON I.CODIGO_INDICE = NVL(A.CODIGO_INDICE, CFG.MOEDA_NACIONAL)\n"
        "  LEFT JOIN TORVO_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = A.CODIGO_FORNECEDOR\n"
        " ORDER BY TA.ID_TEMP_PAG_ADIANTAMENTOS");
    // Writes VALOR alone, found by the key as it was before the edit; the joined columns never
    // reach the database.
    UpdateAdiantamentos.ModifySQL().SetText(
        "UPDATE TORVO_FIN.TEMP_PAG_ADIANTAMENTOS SET VALOR = :VALOR"
        " WHERE ID_TEMP_PAG_ADIANTAMENTOS = :OLD_ID_TEMP_PAG_ADIANTAMENTOS");
    // The select joins several tables, so edits are held in the cache and written through the
    // update object instead of directly to the result.
    Q_Adiantamentos.SetCachedUpdates(true);
    Q_Adiantamentos.SetUpdateObject(&UpdateAdiantamentos);
    Q_Adiantamentos.AfterOpen = [](db::TDataSet* d) { d->FieldByName("VALOR")->SetDisplayFormat(",0.00"); };
    Q_Adiantamentos.BeforePost = [this](db::TDataSet* d) { Q_AdiantamentosBeforePost(d); };
    Q_Adiantamentos.AfterPost = [this](db::TDataSet* d) { Q_AdiantamentosAfterPost(d); };
    b_add_receber->OnClick = [this](TComponent* s) { b_add_receberClick(s); };
    b_exclui_receber->OnClick = [this](TComponent* s) { b_exclui_receberClick(s); };
    // One picker serves both modes: b_add_receberClick and MostraSeletor each set its flag before
    // showing it.
    Picker = Create<TF_Pagamento_Titulo_Novo_Baixa_Adiantamento>(&Dono, "F_Pagamento_Titulo_Novo_Baixa_Adiantamento");
}

TCaixaAdiantamentos::~TCaixaAdiantamentos() = default;

std::int64_t UsoAdiantamento::PodePagar(double Aberto) const {
    const double fator = MoedaAdiantamento == MoedaPagamento ? 1.0 : Fator(MoedaAdiantamento, MoedaPagamento);
    return platform::toCents(Aberto * fator, platform::Rounding::HalfAway);
}

std::int64_t UsoAdiantamento::Usado(double Valor) const {
    const double fator = MoedaAdiantamento == MoedaPagamento ? 1.0 : Fator(MoedaPagamento, MoedaAdiantamento);
    return platform::toCents(Valor * fator, platform::Rounding::HalfAway);
}

// Without a MoedaPagamento callback the payment is taken to be in the advance's own currency,
// which makes the factor 1 and leaves Fator uncalled.
UsoAdiantamento TCaixaAdiantamentos::uso(int MoedaAdiantamento) const {
    return {MoedaAdiantamento, dados_.MoedaPagamento ? dados_.MoedaPagamento() : MoedaAdiantamento, dados_.Fator};
}

// The next advance gets key 1 again. Rows of an earlier run must be gone by then, because updates
// and deletes find a row by this key alone.
void TCaixaAdiantamentos::Reinicia() { idPagamentoAdiantamento = 0; }

void TCaixaAdiantamentos::Reabre() {
    Q_Adiantamentos.Close();
    Q_Adiantamentos.Open();
}

// Reads the sum fetched at the last open, so an amount posted since then is not in it until
// Reabre. A closed or empty query counts as 0.
double TCaixaAdiantamentos::TotalAdiantamento() const {
    return Q_Adiantamentos.Active() && !Q_Adiantamentos.IsEmpty()
               ? Q_Adiantamentos.FieldByName("TOTAL_ADIANTAMENTO")->AsFloat()
               : 0;
}

int TCaixaAdiantamentos::QuantidadeTitulos() const {
    return Q_Adiantamentos.Active() ? Q_Adiantamentos.RecordCount() : 0;
}

// Reopens first so that the remainder is worked out from the rows as stored, then lets the user
// pick one advance and inserts it with the largest amount it can cover. Cancelling, an empty list
// or a settlement type that does not start with "A" leaves the table untouched.
void TCaixaAdiantamentos::b_add_receberClick(TComponent*) {
    Reabre();
    // What is still to cover, in cents: nothing left means nothing to add.
    const std::int64_t resto =
        platform::toCents(dados_.TotalLiquidoTitulos(), platform::Rounding::HalfAway) -
        (Q_Adiantamentos.IsEmpty() ? 0 : platform::toCents(TotalAdiantamento(), platform::Rounding::HalfAway));
    if (resto <= 0) {
        MessageDlg("ATENÇÃO! Os adiantamentos lançados já cobrem o total dos títulos.", mtWarning, mbOK);
        return;
    }
    const std::string tipo = dados_.TipoBaixa();
    if (tipo.empty() || tipo[0] != 'A') return;
    const TituloSelecionado titulo = dados_.TituloAtual();
    Picker->CompensacaoDeAdiantamentos = true;
    Picker->AbreCompensacao(titulo.CgcFornecedor, interno::Numero(titulo.CodigoEmpresa));
    if (Picker->ShowModal() != mrOk || Picker->Q_TitulosAdiantamento.IsEmpty()) return;
    db::TQuery& escolhido = Picker->Q_TitulosAdiantamento;
    // Its open value is in its own currency; it pays the titles what that
    // is worth in theirs.
    const double aberto = escolhido.FieldByName("VALOR_ABERTO")->AsFloat();
    // The picker's query does not return the currency, so it is read here by the advance's key,
    // with the configured default when the title has none.
    auto moeda = interno::Abre(
        "SELECT NVL(A.CODIGO_INDICE, CFG.MOEDA_NACIONAL) INDICE FROM TORVO_FIN.TITULO_PAGAR A\n"
        "  JOIN TORVO.CONFIG_TORVO CFG ON 1 = 1 WHERE A.SEQUENCIAL_TITULO_PAGAR = :ADIANTAMENTO",
        {{"ADIANTAMENTO", escolhido.FieldByName("SEQUENCIAL_TITULO_PAGAR")->Value()}});
    const int indice = moeda->IsEmpty() ? 0 : static_cast<int>(interno::Numero(moeda->FieldByName("INDICE")->Value()));
    // Neither the advance nor the titles may be overdrawn. With 300.00 left to cover and an
    // advance worth 500.00, 30000 cents are taken; with one worth 120.00, 12000 are, and another
    // advance can cover the rest.
    const std::int64_t valor = std::min(uso(indice).PodePagar(aberto), resto);
    ++idPagamentoAdiantamento;
    // VALOR is stored in the payment's currency but VALOR_ABERTO_ADIANTAMENTO in the advance's,
    // which is why Q_AdiantamentosBeforePost converts before comparing them. Once inserted, the
    // advance no longer appears in the picker, whose query leaves out the titles in this table.
    interno::Executa(
        "INSERT INTO TORVO_FIN.TEMP_PAG_ADIANTAMENTOS (ID_TEMP_PAG_ADIANTAMENTOS, ID_TRANSACAO_PAGAMENTO, VALOR,"
        " SEQUENCIAL_TITULO_PAGAR, SEQUENCIAL_TITULO_ADIANTAMENTO, VALOR_ABERTO_ADIANTAMENTO)"
        " VALUES (:ID, :TRANSACAO, :VALOR, :TITULO, :ADIANTAMENTO, :ABERTO)",
        {{"ID", Value(idPagamentoAdiantamento)},
         {"TRANSACAO", Value(dados_.Transacao())},
         {"VALOR", Value(static_cast<double>(valor) / 100.0)},
         {"TITULO", titulo.Sequencial},
         {"ADIANTAMENTO", escolhido.FieldByName("SEQUENCIAL_TITULO_PAGAR")->Value()},
         {"ABERTO", Value(aberto)}});
    Reabre();
}

void TCaixaAdiantamentos::b_exclui_receberClick(TComponent*) {
    if (!Q_Adiantamentos.Active() || Q_Adiantamentos.IsEmpty()) {
        MessageDlg("ATENÇÃO! Não existem adiantamentos lançados!", mtError, mbOK);
        return;
    }
    // By the row's own key only: a key that cannot be read deletes nothing.
    interno::Executa("DELETE FROM TORVO_FIN.TEMP_PAG_ADIANTAMENTOS WHERE ID_TEMP_PAG_ADIANTAMENTOS = :ID",
                     {{"ID", Q_Adiantamentos.FieldByName("ID_TEMP_PAG_ADIANTAMENTOS")->Value()}});
    Reabre();
}

// Does not stop the post: a refused amount is replaced by the old one after the warning, and the
// post goes on with that.
void TCaixaAdiantamentos::Q_AdiantamentosBeforePost(db::TDataSet* DataSet) {
    db::TField* valor = DataSet->FieldByName("VALOR");
    const double aberto = DataSet->FieldByName("VALOR_ABERTO_ADIANTAMENTO")->AsFloat();
    // An amount of nothing or less would give back to the titles what the
    // other rows use.
    if (platform::toCents(valor->AsFloat(), platform::Rounding::HalfAway) <= 0) {
        MessageDlg(
            "ATENÇÃO! O Valor do pagamento com o Título de Adiantamento deve ser maior que zero. Por favor "
            "verifique.",
            mtWarning, mbOK);
        valor->SetValue(valor->OldValue());
        return;
    }
    // What the amount uses of the advance, in the advance's currency.
    const UsoAdiantamento u =
        uso(static_cast<int>(interno::Numero(DataSet->FieldByName("INDICE_ADIANTAMENTO")->Value())));
    // Using the advance up exactly is allowed; only more is refused. With 100.00 open and a factor
    // of 0.2, a payment of 500.00 uses 10000 cents and passes, while 525.00 uses 10500 and is put
    // back.
    if (u.Usado(valor->AsFloat()) > platform::toCents(aberto, platform::Rounding::HalfAway)) {
        const std::string cifra = DataSet->FieldByName("CIFRA_ADIANTAMENTO")->AsString();
        MessageDlg("ATENÇÃO! O Valor em aberto do Título de Adiantamento é de " + (cifra.empty() ? "R$" : cifra) + " " +
                       platform::FormatFloat("#,###,###,##0.00", aberto) +
                       "\nO Valor do pagamento não poderá exeder este valor. Por favor verifique.",
                   mtWarning, mbOK);
        valor->SetValue(valor->OldValue());
    }
}

// Sends each posted row to the database at once. ApplyUpdates has to come first, since
// CommitUpdates clears the cached changes.
void TCaixaAdiantamentos::Q_AdiantamentosAfterPost(db::TDataSet* DataSet) {
    DataSet->ApplyUpdates();
    DataSet->CommitUpdates();
}

void TCaixaAdiantamentos::GravaAdiantamentos() {
    // Posting a row still being edited runs the check and the write of the two post handlers, so
    // the step below is left with only what is still pending.
    if (Q_Adiantamentos.State() == db::dsEdit) Q_Adiantamentos.Post();
    if (Q_Adiantamentos.UpdatesPending()) {
        Q_Adiantamentos.ApplyUpdates();
        Q_Adiantamentos.CommitUpdates();
    }
    Reabre();
}

bool TCaixaAdiantamentos::AbreAlerta() { return Picker->AbreAlerta(); }

// The modal result is ignored because alert mode hides the button that adds an advance.
void TCaixaAdiantamentos::MostraSeletor() {
    Picker->CompensacaoDeAdiantamentos = false;
    Picker->ShowModal();
}

// Saves and reopens first; otherwise an amount still in edit would be missing from the total. The
// totals must match to the cent: 299.99 in advances against 300.00 in titles gives a warning and
// false. With no advances the total is 0, which matches only titles that also total 0.
bool TCaixaAdiantamentos::ConfereAdiantamentos() {
    GravaAdiantamentos();
    if (platform::toCents(TotalAdiantamento(), platform::Rounding::HalfEven) !=
        platform::toCents(dados_.TotalLiquidoTitulos(), platform::Rounding::HalfEven)) {
        MessageDlg(
            "ATENÇÃO! O Valor Total dos Adiantamentos é diferente do Valor Total dos Títulos. Por favor verifique.",
            mtWarning, mbOK);
        return false;
    }
    return true;
}

// Acts only on types that start with "A" and undoes nothing for the others, so the caller has to
// restore the usual layout itself. Null controls and unset callbacks are skipped, and the
// callbacks run last, once the controls are in place.
void AjustaTelaAdiantamento(const std::string& TipoBaixa, const TelaAdiantamento& Tela) {
    if (TipoBaixa.empty() || TipoBaixa[0] != 'A') return;
    for (TControl* c : Tela.Ocultos)
        if (c) c->SetVisible(false);
    if (TControl* caixa = Tela.CaixaAdiantamentos) {
        caixa->SetTop(112);
        caixa->SetLeft(0);
        caixa->SetWidth(892);
        caixa->SetHeight(140);
        caixa->SetVisible(true);
    }
    if (Tela.SaidaHistorico) Tela.SaidaHistorico();
    if (Tela.SaidaEspecie) Tela.SaidaEspecie();
}

}  // namespace settlement
