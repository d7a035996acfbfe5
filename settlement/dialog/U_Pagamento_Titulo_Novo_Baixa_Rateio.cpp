/*
 * Splits a settlement's total into several cheques of a chosen value and checks that they still
 * add up. Leaving EdtValor leads through ValidaValorCheques to GeraChequesRateio, which fills
 * TEMP_PAG_CHEQUES with the help of CalculaRateio and DocumentosRateio and reopens the grid on it.
 * Edits in the grid are written back row by row, and ConfereCheques then judges the table rather
 * than the screen. Amounts are compared as whole centavos, so equality is exact. Total, due date,
 * document and payee are read afresh through dados_ at each step.
 */
#include "settlement/dialog/U_Pagamento_Titulo_Novo_Baixa_Rateio.h"

#include <limits>

#include "platform/base/NumberFormat.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"
#include "settlement/U_Pagamento_Titulo_Novo_Interno.h"

namespace settlement {

using namespace platform::ui;
namespace db = platform::db;
using platform::Value;

namespace {

const char* const kInformeValor = "Atenção! Informe o valor do cheque!";
const char* const kVencimentoPre = "Atenção! Data de vencimento do Cheque Pré não informada!";
const char* const kFormato = "#,###,###,##0.00";

// Points are taken as thousand separators only: "1.234,56" becomes "1234,56", while "12.50" would
// become "1250".
std::string semPontos(std::string texto) {
    std::string out;
    for (char c : texto)
        if (c != '.') out += c;
    return out;
}

std::string formataCentavos(std::int64_t centavos) {
    return platform::FormatFloat(kFormato, static_cast<double>(centavos) / 100.0);
}

}  // namespace

// Valor must be above zero, since it divides. With 100000 and 30000 centavos there are 3 whole
// cheques and 10000 left over, giving Quantidade 4 and Ultimo 10000. With 90000 and 30000 nothing
// is left over, so Quantidade is 3 and Ultimo is a full 30000.
Rateio CalculaRateio(std::int64_t Total, std::int64_t Valor) {
    const std::int64_t inteiros = Total / Valor;
    const std::int64_t resto = Total - inteiros * Valor;
    Rateio r;
    r.Quantidade = resto != 0 ? inteiros + 1 : inteiros;
    r.Ultimo = Valor == Total || resto == 0 ? Valor : resto;
    return r;
}

// The typed number goes to the last position and the count rises towards the first: "000120" for 3
// cheques gives "122", "121", "120". Leading zeros are lost once the document is counted, but kept
// where it is returned as typed.
std::vector<std::string> DocumentosRateio(const std::string& Documento, std::int64_t Quantidade) {
    std::vector<std::string> out(static_cast<std::size_t>(std::max<std::int64_t>(Quantidade, 0)), Documento);
    // Only an unsigned whole number is counted; a sign, a letter or a number
    // too long for 64 bits leaves the document as typed on every cheque.
    if (Documento.empty() || Documento.find_first_not_of("0123456789") != std::string::npos) return out;
    const std::size_t inicio = Documento.find_first_not_of('0');
    if (inicio == std::string::npos) return out;  // zero: not a number to count
    const std::string digitos = Documento.substr(inicio);
    // Any number of 18 digits fits in 64 bits, so stoll cannot raise here.
    if (digitos.size() > 18) return out;
    std::int64_t d = std::stoll(digitos);
    // The loop increments d once per cheque, so d plus Quantidade must still fit.
    if (std::numeric_limits<std::int64_t>::max() - d < Quantidade) return out;
    for (std::int64_t k = Quantidade; k >= 1; --k) out[static_cast<std::size_t>(k - 1)] = std::to_string(d++);
    return out;
}

// Text that is not a number and an amount beyond the limit of toCents both give nullopt, so
// callers have one case to refuse. Rounding to whole centavos happens here, before any comparison.
std::optional<std::int64_t> CentavosDoTexto(const std::string& Texto) {
    const std::optional<double> v = platform::parseFloat(semPontos(Texto));
    if (!v) return std::nullopt;
    try {
        return platform::toCents(*v, platform::Rounding::HalfAway);
    } catch (const platform::EValorForaDoLimite&) {
        return std::nullopt;
    }
}

TPainelChequesRateio::TPainelChequesRateio(TWinControl& Dono, DadosDoRateio Dados) : dados_(std::move(Dados)) {
    auto no = [](TWinControl* parent, auto* control) {
        control->SetParent(parent);
        return control;
    };
    PanelRateio = no(&Dono, Create<TPanel>(&Dono, "PanelRateio"));
    no(PanelRateio, Create<TLabel>(&Dono, "Label_QtdCheques"))->SetCaption("Qtd Cheques");
    lblQtdCheques = no(PanelRateio, Create<TLabel>(&Dono, "lblQtdCheques"));
    no(PanelRateio, Create<TLabel>(&Dono, "Label_ValorCheque"))->SetCaption("Valor Cheque");
    EdtValor = no(PanelRateio, Create<TEdit>(&Dono, "EdtValor"));
    EdtValor->OnExit = [this](TComponent* s) { EdtValorExit(s); };
    GroupBoxCheques = no(&Dono, Create<TGroupBox>(&Dono, "GroupBoxCheques"));
    GroupBoxCheques->SetCaption("Cheques");
    GroupBoxCheques->SetVisible(false);
    GridCheques = no(GroupBoxCheques, Create<TDBGrid>(&Dono, "GridCheques"));
    GridCheques->SetDataSource(&DS_Cheques);
    DS_Cheques.SetDataSet(&Q_Cheques);
    for (auto [campo, titulo] : {std::pair{"DOCUMENTO", "Documento"}, std::pair{"NOMINAL", "Nominal"},
                                 std::pair{"DATA_VENCIMENTO", "Data Vencto"}, std::pair{"VALOR", "Valor"}}) {
        TColumn* c = GridCheques->AddColumn();
        c->FieldName = campo;
        c->Title.Caption = titulo;
        // The column is kept because ValidaValorCheques shows it for pre-dated cheques and hides
        // it otherwise.
        if (std::string(campo) == "DATA_VENCIMENTO") ColunaVencimento = c;
    }

    Q_Cheques.SetName("Q_Cheques");
    Q_Cheques.SetDatabaseName("Data_Base");
    Q_Cheques.SQL().SetText(
        "SELECT T.ID_TEMP_PAG_CHEQUES, T.DOCUMENTO, T.NOMINAL, T.DATA_VENCIMENTO, T.VALOR\n"
        "  FROM TORVO_FIN.TEMP_PAG_CHEQUES T\n"
        " ORDER BY T.ID_TEMP_PAG_CHEQUES");
    // Only a modify statement is given, as rows are inserted and deleted by GeraChequesRateio
    // itself. The OLD_ parameter finds the row by the key it was read with.
    UpdateCheques.ModifySQL().SetText(
        "UPDATE TORVO_FIN.TEMP_PAG_CHEQUES SET VALOR = :VALOR, DOCUMENTO = :DOCUMENTO, NOMINAL = :NOMINAL,"
        " DATA_VENCIMENTO = :DATA_VENCIMENTO WHERE ID_TEMP_PAG_CHEQUES = :OLD_ID_TEMP_PAG_CHEQUES");
    // With cached updates a Post stays in memory; Q_ChequesAfterPost is what sends it to the
    // table.
    Q_Cheques.SetCachedUpdates(true);
    Q_Cheques.SetUpdateObject(&UpdateCheques);
    Q_Cheques.AfterOpen = [this](db::TDataSet* d) { Q_ChequesAfterOpen(d); };
    Q_Cheques.BeforePost = [this](db::TDataSet* d) { Q_ChequesBeforePost(d); };
    Q_Cheques.AfterPost = [this](db::TDataSet* d) { Q_ChequesAfterPost(d); };
}

// The group box doubles as the state of the split: ValidaValorCheques shows it when the total
// exceeds the cheque value and hides it when the two are equal.
bool TPainelChequesRateio::ListaVisivel() const { return GroupBoxCheques->Visible(); }

bool TPainelChequesRateio::PainelVisivel() const { return PanelRateio->Visible(); }

void TPainelChequesRateio::MostraPainel(const std::string& ValorCheque) {
    PanelRateio->SetVisible(true);
    EdtValor->SetText(ValorCheque);
    lblQtdCheques->SetCaption("1");
    GroupBoxCheques->SetVisible(false);
}

void TPainelChequesRateio::OcultaPainel() {
    PanelRateio->SetVisible(false);
    GroupBoxCheques->SetVisible(false);
}

void TPainelChequesRateio::EdtValorExit(TComponent*) {
    const std::optional<std::int64_t> valor = CentavosDoTexto(EdtValor->Text());
    // A value of nothing or less would split into no cheque, or into a
    // count below zero and a list that never adds up.
    if (!valor || *valor <= 0) {
        MessageDlg(kInformeValor, mtWarning, mbOK);
        if (EdtValor->CanFocus()) EdtValor->SetFocus();
        return;
    }
    // The box is rewritten with the rounded amount because ValidaValorCheques and
    // GeraChequesRateio read its text again. The grouped form is put in afterwards, and semPontos
    // drops its points on the next reading.
    EdtValor->SetText(platform::formatFloat(static_cast<double>(*valor) / 100.0));
    ValidaValorCheques();
    EdtValor->SetText(formataCentavos(*valor));
}

// With a total of 1.000,00, a value of 300,00 shows the list and generates the cheques, 1.000,00
// hides it because one cheque is enough, and 1.200,00 is refused. A pre-dated payment needs its
// due date first, since the generated rows copy it.
void TPainelChequesRateio::ValidaValorCheques() {
    const bool pre = dados_.PreDatado();
    if (pre && dados_.Vencimento().isNull()) {
        MessageDlg("Atenção! Informe a Data de vencimento do Cheque pré!", mtWarning, mbOK);
        return;
    }
    if (ColunaVencimento) ColunaVencimento->Visible = pre;
    const std::optional<std::int64_t> total = CentavosDoTexto(dados_.Total());
    const std::optional<std::int64_t> valor = CentavosDoTexto(EdtValor->Text());
    if (!total || !valor || *valor <= 0) {
        MessageDlg(kInformeValor, mtWarning, mbOK);
        if (EdtValor->CanFocus()) EdtValor->SetFocus();
        return;
    }
    if (*total > *valor) {
        GroupBoxCheques->SetVisible(true);
        GeraChequesRateio();
    } else if (*total < *valor) {
        MessageDlg("O valor do(s) cheque(s) é maior que o total do(s) título(s), favor verificar!", mtWarning, mbOK);
        if (EdtValor->CanFocus()) EdtValor->SetFocus();
    } else {
        GroupBoxCheques->SetVisible(false);
    }
}

void TPainelChequesRateio::GeraChequesRateio() {
    const std::int64_t total = CentavosDoTexto(dados_.Total()).value_or(0);
    const std::int64_t valor = CentavosDoTexto(EdtValor->Text()).value_or(0);
    if (valor <= 0) {
        MessageDlg(kInformeValor, mtWarning, mbOK);
        return;
    }
    const Rateio r = CalculaRateio(total, valor);
    // The query is closed before its rows are deleted and opened again after the inserts, so the
    // grid does not go on showing the former split. The delete, the grid's select and the sum in
    // ConfereCheques have no filter by transaction: the table is taken to hold one split at a
    // time.
    Q_Cheques.Close();
    interno::Executa("DELETE FROM TORVO_FIN.TEMP_PAG_CHEQUES");
    // The limit is tested before the document list is built and the rows inserted: 1.000.000,00
    // split by 0,01 would ask for 100000000 of each.
    if (r.Quantidade > kMaximoChequesRateio) {
        // The list stays shown and empty, so that the confirmation refuses
        // it rather than settle with one cheque.
        lblQtdCheques->SetCaption("0");
        Q_Cheques.Open();
        MessageDlg("O valor do cheque divide o pagamento em " + std::to_string(r.Quantidade) +
                       " cheques, acima do limite de " + std::to_string(kMaximoChequesRateio) +
                       " cheques por baixa. Informe um valor maior!",
                   mtWarning, mbOK);
        if (EdtValor->CanFocus()) EdtValor->SetFocus();
        return;
    }
    lblQtdCheques->SetCaption(std::to_string(r.Quantidade));
    const std::vector<std::string> documentos = DocumentosRateio(dados_.Documento(), r.Quantidade);
    const Value vencimento = dados_.PreDatado() ? dados_.Vencimento() : Value();
    // Row 1 takes the remainder and also the highest document number. For 1.000,00 by 300,00 and
    // document "120", rows 4, 3 and 2 get 300,00 with 120, 121 and 122, and row 1 gets 100,00 with
    // 123.
    for (std::int64_t k = r.Quantidade; k >= 1; --k)
        interno::Executa(
            "INSERT INTO TORVO_FIN.TEMP_PAG_CHEQUES (ID_TEMP_PAG_CHEQUES, ID_TRANSACAO_PAGAMENTO, VALOR, DOCUMENTO,"
            " NOMINAL, DATA_VENCIMENTO) VALUES (:ID, :TRANSACAO, :VALOR, :DOCUMENTO, :NOMINAL, :VENCIMENTO)",
            {{"ID", Value(k)},
             {"TRANSACAO", Value(dados_.Transacao())},
             {"VALOR", Value(static_cast<double>(k == 1 ? r.Ultimo : valor) / 100.0)},
             {"DOCUMENTO", Value(documentos[static_cast<std::size_t>(k - 1)])},
             {"NOMINAL", Value(dados_.Nominal())},
             {"VENCIMENTO", vencimento}});
    Q_Cheques.Open();
}

void TPainelChequesRateio::Q_ChequesAfterOpen(db::TDataSet* DataSet) {
    if (db::TField* f = DataSet->FindField("VALOR")) f->SetDisplayFormat(",0.00");
}

void TPainelChequesRateio::Q_ChequesBeforePost(db::TDataSet* DataSet) {
    if (dados_.PreDatado() && DataSet->FieldByName("DATA_VENCIMENTO")->IsNull()) {
        MessageDlg(kVencimentoPre, mtWarning, mbOK);
        // Abort leaves by exception, so the Post does not happen and the row stays open for the
        // date to be entered.
        Abort();
    }
}

void TPainelChequesRateio::Q_ChequesAfterPost(db::TDataSet* DataSet) {
    // ApplyUpdates writes the row through UpdateCheques, and only then does CommitUpdates clear
    // the cache. Without this the sum in ConfereCheques would miss the edit.
    DataSet->ApplyUpdates();
    DataSet->CommitUpdates();
}

bool TPainelChequesRateio::ConfereCheques() {
    // A row still being edited is posted first so that the sum includes it. That Post runs
    // Q_ChequesBeforePost, whose Abort leaves this method by exception instead of returning false.
    if (Q_Cheques.State() == db::dsEdit || Q_Cheques.State() == db::dsInsert) Q_Cheques.Post();
    auto soma = interno::Abre("SELECT SUM(T.VALOR) VALOR_TOTAL_CHEQUES FROM TORVO_FIN.TEMP_PAG_CHEQUES T");
    const Value s = soma->FieldByName("VALOR_TOTAL_CHEQUES")->Value();
    // SUM over an empty table is null and counts as 0, which is how a split refused for too many
    // cheques fails against its total.
    const std::int64_t somaCentavos = s.isNull() ? 0 : platform::toCents(s.asDouble(), platform::Rounding::HalfAway);
    const std::optional<std::int64_t> total = CentavosDoTexto(dados_.Total());
    if (!total || somaCentavos != *total) {
        MessageDlg("A somatória dos Cheques " + formataCentavos(somaCentavos) +
                       " deve ser igual ao valor total do Pagamento " + dados_.Total() + " . Por Favor verifique!",
                   mtError, mbOK);
        return false;
    }
    // Q_ChequesBeforePost sees only rows the user edits. Rows generated while the payment was not
    // pre-dated have no date, so the whole table is checked again here.
    if (dados_.PreDatado()) {
        auto sem = interno::Abre(
            "SELECT COUNT(*) QUANTIDADE FROM TORVO_FIN.TEMP_PAG_CHEQUES T WHERE T.DATA_VENCIMENTO IS NULL");
        if (sem->FieldByName("QUANTIDADE")->AsFloat() > 0) {
            MessageDlg(kVencimentoPre, mtWarning, mbOK);
            return false;
        }
    }
    return true;
}

}  // namespace settlement
