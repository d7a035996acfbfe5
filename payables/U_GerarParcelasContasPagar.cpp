/*
 * Dialog that creates a number of instalments from one source title, each a copy of the source's
 * row with its own key, number, due date and value. B_OKClick drives the work: for each instalment
 * it takes the date from vencimento and the number from NumeroParcela, then inserts the title and
 * its cost lines in one database block. SequencialOrigem names the source and must be set
 * beforehand. The two radio groups choose how dates are found and whether the instalments are
 * forecasts. Instalments are committed one by one, so those already stored stay when a later one
 * stops the run.
 */
#include "payables/U_GerarParcelasContasPagar.h"

#include <cmath>
#include <stdexcept>

#include "core/SharedDatabase.h"
#include "core/TextRoutines.h"
#include "payables/Consultas.h"
#include "platform/base/ConversionMessages.h"
#include "platform/base/NumberFormat.h"
#include "platform/base/Utf8.h"
#include "platform/ui/Dialogs.h"

namespace payables {

using namespace platform::ui;
using platform::DateTime;
using platform::Value;
namespace utf8 = platform::utf8;

TF_GerarParcelasContasPagar* F_GerarParcelasContasPagar = nullptr;

namespace {

// The copy of the source's cost lines into an instalment, then one
// adjustment of the copied line with the greatest new key, so the
// instalment's lines add up to its value. Set-based, without a commit: the
// caller's block commits it with whatever goes with it.
const char* const kCopiaRateio =
    "  INSERT INTO TORVO_FIN.CUSTO_TITULO_PAGAR (ID_CUSTO_TITULO_PAGAR, SEQUENCIAL_TITULO_PAGAR,\n"
    "    CODIGO_OBJETO_CUSTO, VALOR, CODIGO_EMPENHO, ORIGEM, ID_HISTORICO)\n"
    "  SELECT TORVO_FIN.SQ_CUSTO_TITULO_PAGAR.NEXTVAL, :NOVO_TITULO, C.CODIGO_OBJETO_CUSTO, C.VALOR, C.CODIGO_EMPENHO,\n"
    "    C.ORIGEM, C.ID_HISTORICO\n"
    "  FROM TORVO_FIN.CUSTO_TITULO_PAGAR C\n"
    "  WHERE C.SEQUENCIAL_TITULO_PAGAR = :TITULO_ORIGEM\n"
    "    AND NOT EXISTS (SELECT 1 FROM TORVO_FIN.CUSTO_TITULO_PAGAR X WHERE X.SEQUENCIAL_TITULO_PAGAR = :NOVO_TITULO);\n"
    "  UPDATE TORVO_FIN.CUSTO_TITULO_PAGAR\n"
    "     SET VALOR = NVL(VALOR,0) + (:TOTAL_PARCELA - (SELECT SUM(NVL(S.VALOR,0)) FROM TORVO_FIN.CUSTO_TITULO_PAGAR S\n"
    "                                           WHERE S.SEQUENCIAL_TITULO_PAGAR = :NOVO_TITULO))\n"
    "   WHERE ID_CUSTO_TITULO_PAGAR = (SELECT MAX(M.ID_CUSTO_TITULO_PAGAR) FROM TORVO_FIN.CUSTO_TITULO_PAGAR M\n"
    "                                   WHERE M.SEQUENCIAL_TITULO_PAGAR = :NOVO_TITULO);\n";

// The database's TRIM: spaces only.
std::string semEspacos(const std::string& s) {
    // An empty text and one of spaces alone both end at the next line, so the search from the end
    // further down always finds a character.
    const std::size_t a = s.find_first_not_of(' ');
    if (a == std::string::npos) return {};
    return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

// Accepts an optional sign followed by digits only, so "12a", "1.5" and a lone "-" are refused. v
// is written only on success.
bool inteiro(const std::string& s, long long& v) {
    std::size_t i = (!s.empty() && (s[0] == '-' || s[0] == '+')) ? 1 : 0;
    if (i == s.size()) return false;
    for (std::size_t k = i; k < s.size(); ++k)
        if (s[k] < '0' || s[k] > '9') return false;
    // The digits are already checked, so the only failure left for stoll is a number too large for
    // long long.
    try {
        v = std::stoll(s);
    } catch (const std::out_of_range&) {
        return false;
    }
    return true;
}

// The count typed in a box; a text that is no integer fails as the
// platform's conversion does.
long long quantidade(const std::string& texto) {
    long long v = 0;
    // The test ignores blanks around the number, while the message carries the text as typed.
    if (!inteiro(core::Trim(texto), v)) throw std::runtime_error(platform::notAnIntegerMessage(texto));
    return v;
}

// A null control, or one that cannot take the focus now, is passed over, so handlers can end with
// this call whatever is visible.
void foca(TWinControl* c) {
    if (c && c->CanFocus()) c->SetFocus();
}

}  // namespace

// Both "/" and "-" separate, and only the first two separators count. "123-2/A" gives s1 = 4 and
// s2 = 6, hence prefix "123", instalment "2" and suffix "A". Without a separator the whole text
// goes to parcela.
PartesNumeroTitulo SeparaNumeroTitulo(const std::string& numero) {
    std::string f = numero;
    for (char& c : f)
        if (c == '/') c = '-';
    // Positions counted in characters from 1, 0 when absent.
    const std::vector<char32_t> cps = utf8::decode(f);
    std::size_t s1 = 0, s2 = 0;
    for (std::size_t i = 0; i < cps.size(); ++i)
        if (cps[i] == U'-') {
            if (s1 == 0) {
                s1 = i + 1;
            } else {
                s2 = i + 1;
                break;
            }
        }
    PartesNumeroTitulo p;
    // Prefix and suffix are cut from numero, not from f, so later slashes survive: "123-2/A/B"
    // keeps the suffix "A/B". The positions fit both texts because one character was swapped for
    // one.
    if (s1 > 1) p.prefixo = utf8::substr(numero, 0, s1 - 1);
    if (s2 > 1) p.sufixo = utf8::substr(numero, s2, 100);
    const std::size_t inicio = s1;  // character after the first separator (0-based)
    // True when there is no second separator or it directly follows the first. The casts to a
    // signed type matter: with s2 = 0, an unsigned s2 - 1 would wrap to a huge number and "123-2"
    // would take the wrong branch.
    if (static_cast<long long>(s2) - 1 < static_cast<long long>(s1) + 1)
        p.parcela = semEspacos(utf8::substr(f, inicio, 100));
    else
        p.parcela = semEspacos(utf8::substr(f, inicio, s2 - s1 - 1));
    // An empty instalment part counts as the first, so NumeroParcela continues "123-" with
    // "123-2".
    if (p.parcela.empty()) p.parcela = "1";
    return p;
}

// Counts on from the source's own number: from "123-2/A", i = 1 gives "123-3/A" and i = 2 gives
// "123-4/A". The suffix is joined with "/" even if the source used "-" there.
std::string NumeroParcela(const std::string& numero, int i) {
    const PartesNumeroTitulo p = SeparaNumeroTitulo(numero);
    long long contador = 0;
    // The condition runs first and fills contador, so the parsed number is what gets raised by
    // one. A part that is no integer, such as "AB", starts the count at 1 instead.
    contador = inteiro(p.parcela, contador) ? contador + 1 : 1;
    contador += i - 1;
    std::string r = p.prefixo + "-" + std::to_string(contador);
    if (!p.sufixo.empty()) r += "/" + p.sufixo;
    return r;
}

// Builds the controls in code and ties their events to the methods below. Nothing is read from the
// database here; the source title is looked up only when an option is clicked or OK is pressed.
TF_GerarParcelasContasPagar::TF_GerarParcelasContasPagar(std::string className)
    : framework::TF_Single_Form(std::move(className)) {
    RegisterClass("TF_GerarParcelasContasPagar", "TF_Single_Form");
    SetName("F_GerarParcelasContasPagar");
    SetCaption("Gerar Parcelas Contas Pagar");
    auto edit = [this](const char* nome, TWinControl* pai) {
        TEdit* e = Create<TEdit>(this, nome);
        e->SetParent(pai);
        e->SetTabStop(true);
        return e;
    };
    auto data = [this](const char* nome, TWinControl* pai) {
        TcxDateEdit* e = Create<TcxDateEdit>(this, nome);
        e->SetParent(pai);
        e->SetTabStop(true);
        return e;
    };
    auto rotulo = [this](const char* nome, const char* texto, TWinControl* pai) {
        TLabel* l = Create<TLabel>(this, nome);
        l->SetParent(pai);
        l->SetCaption(texto);
        return l;
    };
    Edit1 = edit("Edit1", this);
    AdrockRadioGroup1 = Create<TRadioGroup>(this, "AdrockRadioGroup1");
    AdrockRadioGroup1->SetParent(this);
    // The order of these items is fixed by the code: AdrockRadioGroup1Click and vencimento test
    // the index 0, 1 or 2, not the text.
    AdrockRadioGroup1->Items().SetText("Data Fixa\nDia Fixo\nProjeção Dias");
    AdrockRadioGroup1->OnClick = [this](TComponent* s) { AdrockRadioGroup1Click(s); };
    cxDateEdit1 = data("cxDateEdit1", this);
    Edit2 = edit("Edit2", this);
    // Default step in days for the third date option. It stays text until vencimento converts it.
    Edit2->SetText("30");
    edtDiaFixo = edit("edtDiaFixo", this);
    Label4 = rotulo("Label4", "Valor Parcela", this);
    Label7 = rotulo("Label7", "", this);
    Label5 = rotulo("Label5", "", this);
    Label6 = rotulo("Label6", "", this);
    Label8 = rotulo("Label8", "", this);
    DBText1 = Create<TDBText>(this, "DBText1");
    DBText1->SetParent(this);
    cxRadioGroup1 = Create<TRadioGroup>(this, "cxRadioGroup1");
    cxRadioGroup1->SetParent(this);
    cxRadioGroup1->SetCaption("Origem");
    cxRadioGroup1->SetColumns(2);
    // Index 1 is the forecast choice that cxRadioGroup1Click and B_OKClick test for.
    cxRadioGroup1->Items().SetText("Manter  Origem\nPrevisão");
    cxRadioGroup1->OnClick = [this](TComponent* s) { cxRadioGroup1Click(s); };
    Panel2 = Create<TPanel>(this, "Panel2");
    Panel2->SetParent(this);
    // The local company and issue date fields sit on Panel2, so showing or hiding that panel
    // switches them together.
    EditEmpresaLocal = edit("EditEmpresaLocal", Panel2);
    EditEmpresaLocal->OnExit = [this](TComponent* s) { EditEmpresaLocalExit(s); };
    B_Local = Create<TSpeedButton>(this, "B_Local");
    B_Local->SetParent(Panel2);
    Label10 = rotulo("Label10", "", Panel2);
    cxDateEdit2 = data("cxDateEdit2", Panel2);
    B_OK = Create<TSpeedButton>(this, "B_OK");
    B_OK->SetParent(this);
    B_OK->SetCaption("&OK");
    B_OK->SetHint("Grava e fecha a tela");
    B_OK->OnClick = [this](TComponent* s) { B_OKClick(s); };
    Edit1->OnExit = [this](TComponent* s) { Edit1Exit(s); };
    OnShow = [this](TComponent* s) { FormShow(s); };
}

TF_GerarParcelasContasPagar::~TF_GerarParcelasContasPagar() {
    // The global is cleared only if it still points at this form, so destroying one instance does
    // not drop the pointer to another.
    if (F_GerarParcelasContasPagar == this) F_GerarParcelasContasPagar = nullptr;
}

// Puts the form back to its starting state each time it is shown: no new key, the source's origin
// kept and the forecast panel hidden. A count that is no integer is left as typed, for B_OKClick
// to reject.
void TF_GerarParcelasContasPagar::FormShow(TComponent*) {
    if (!core::Trim(Edit1->Text()).empty()) {
        long long n = 0;
        if (inteiro(core::Trim(Edit1->Text()), n))
            Edit1->SetText(platform::FormatFloat("####", static_cast<double>(n)));
    }
    v_new_sequencial = 0;
    cxRadioGroup1->SetItemIndex(0);
    Panel2->SetVisible(false);
}

void TF_GerarParcelasContasPagar::Edit1Exit(TComponent*) {
    if (core::Trim(Edit1->Text()).empty()) {
        MessageDlg("Digite a quantidade de parcelas !", mtError, mbOK);
        foca(Edit1);
        return;
    }
    Label4->SetVisible(true);
}

// Shows only the input that belongs to the chosen date option. Choosing the fixed date also
// proposes the source's original due date; if that is null, the date already in the box stays.
void TF_GerarParcelasContasPagar::AdrockRadioGroup1Click(TComponent*) {
    const int modo = AdrockRadioGroup1->ItemIndex();
    cxDateEdit1->SetVisible(modo == 0);
    edtDiaFixo->SetVisible(modo == 1);
    Edit2->SetVisible(modo == 2);
    if (modo == 0 && SequencialOrigem != 0) {
        const Value v = PrimeiroValor(
            "SELECT DATA_VENCIMENTO_ORIGINAL FROM TORVO_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :K",
            {{"K", Value(SequencialOrigem)}});
        if (!v.isNull()) cxDateEdit1->SetDate(v.asDate());
    }
}

// The forecast choice opens the panel and fills it from the source title, as a proposal the user
// may change before pressing OK.
void TF_GerarParcelasContasPagar::cxRadioGroup1Click(TComponent*) {
    const bool previsao = cxRadioGroup1->ItemIndex() == 1;
    Panel2->SetVisible(previsao);
    if (!previsao || SequencialOrigem == 0) return;
    // The left join keeps the title in the result even when it has no local company, so its issue
    // date is still proposed.
    platform::db::ResultSet rs = Consulta(
        "SELECT T.CODIGO_EMPRESA_LOCAL, E.RAZAO_SOCIAL, T.DATA_EMISSAO FROM TORVO_FIN.TITULO_PAGAR T "
        "LEFT JOIN TORVO_FIS.EMPRESA E ON E.CODIGO_EMPRESA = T.CODIGO_EMPRESA_LOCAL WHERE T.SEQUENCIAL_TITULO_PAGAR = :K",
        {{"K", Value(SequencialOrigem)}});
    if (rs.rows.empty()) return;
    EditEmpresaLocal->SetText(rs.rows[0][0].isNull() ? "" : rs.rows[0][0].toString());
    Label10->SetCaption(rs.rows[0][1].isNull() ? "" : rs.rows[0][1].toString());
    cxDateEdit2->SetDate(rs.rows[0][2].isNull() ? DateTime() : rs.rows[0][2].asDate());
}

// An unknown company code empties the name beside it, while a blank code leaves the old name
// standing; B_OKClick refuses the blank later.
void TF_GerarParcelasContasPagar::EditEmpresaLocalExit(TComponent*) {
    const std::string t = core::Trim(EditEmpresaLocal->Text());
    if (t.empty()) return;
    const Value v = core::BuscaValor("TORVO_FIS.EMPRESA", "Razao_social", "Codigo_Empresa", Value(t));
    Label10->SetCaption(v.isNull() ? "" : v.toString());
}

// Due date of instalment i, counted from 1. base is the date in cxDateEdit1 and anterior the date
// of the instalment before, which at i = 1 is base itself. The fixed date option gives every
// instalment the same day.
DateTime TF_GerarParcelasContasPagar::vencimento(int i, DateTime base, DateTime anterior) {
    switch (AdrockRadioGroup1->ItemIndex()) {
    case 0: return base;
    case 1: {
        // Months are added to base, not to the previous date, so a short month does not shift the
        // later ones: 30/01/2024 gives 29/02/2024 and then 30/03/2024, where going on from 29/02
        // would give 31/03.
        const Value v =
            PrimeiroValor("select TO_CHAR(ADD_MONTHS(:data,:parcela),'DD/MM/YYYY') data_vendimento from dual",
                          {{"data", Value(base.toDateString())}, {"parcela", Value(static_cast<std::int64_t>(i))}});
        const auto d = DateTime::parse(v.toString());
        if (!d) throw std::runtime_error(platform::notADateMessage(v.toString()));
        return *d;
    }
    // Also taken when no option is chosen. The days add up from one instalment to the next: base
    // 10/01/2025 with 30 days gives 09/02/2025, then 11/03/2025.
    default: return DateTime(anterior.days() + static_cast<double>(quantidade(Edit2->Text())));
    }
}

// Confirms, checks the count, reads the source once and then creates the instalments in order. The
// order matters, since each due date may build on the one before and the last value depends on the
// titles already stored.
void TF_GerarParcelasContasPagar::B_OKClick(TComponent*) {
    if (MessageDlg("Confirma a criação das parcelas?", mtInformation, mbYesNo) != mrYes) {
        foca(Edit1);
        return;
    }
    // An optional hook, run before the source is read, so that whatever it stores for that title
    // is seen by the query below.
    if (GravaTitulo) GravaTitulo();
    // A count below one would report success for nothing created.
    if (core::Trim(Edit1->Text()).empty() || quantidade(Edit1->Text()) < 1) {
        MessageDlg("Digite a quantidade de parcelas !", mtError, mbOK);
        foca(Edit1);
        return;
    }
    const long long n = quantidade(Edit1->Text());
    platform::db::ResultSet fonte = Consulta(
        "SELECT NUMERO_TITULO, VALOR, ORIGEM, DATA_EMISSAO, CODIGO_EMPRESA_LOCAL, SEQUENCIAL_NOTA_ENTRADA, "
        "CODIGO_EMPRESA, SEQUENCIAL_ESPECIE_TITULO, CODIGO_FORNECEDOR "
        "FROM TORVO_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :K",
        {{"K", Value(SequencialOrigem)}});
    if (fonte.rows.empty()) throw std::runtime_error("Título de origem não encontrado!");
    // Columns are reached by position in the SELECT above, from s[0] NUMERO_TITULO to s[8]
    // CODIGO_FORNECEDOR; changing that list means changing these indexes.
    const std::vector<Value>& s = fonte.rows[0];
    const DateTime base = cxDateEdit1->Date();
    // Every instalment gets the source's full value, not a share of it, unless the last one is
    // given the invoice's remainder below.
    double valor = s[1].isNull() ? 0.0 : s[1].asDouble();
    const bool previsao = cxRadioGroup1->ItemIndex() == 1;
    DateTime anterior = base;
    for (int i = 1; i <= n; ++i) {
        const DateTime venc = vencimento(i, base, anterior);
        anterior = venc;
        const std::string origem = previsao ? "P" : s[2].toString();
        if (Verifica_Rateio) Verifica_Rateio();
        if (previsao) {
            if (core::Trim(EditEmpresaLocal->Text()).empty()) {
                MessageDlg("É necessário informar a Empresa Local!  ", mtError, mbOK);
                Abort();
            }
            if (cxDateEdit2->Date().isZero()) {
                MessageDlg("É necessário informar data de Emissão!  ", mtError, mbOK);
                Abort();
            }
        }
        // The key is drawn before the insert because the title row and its cost lines both need
        // it. A number drawn for an instalment that is then refused is not given back to the
        // sequence.
        v_new_sequencial = PrimeiroValor("select torvo_fin.sq_titulo_pagar.nextval sequencial from dual").asDouble();
        // The last instalment that is no forecast takes what the entry invoice still lacks. With
        // an invoice of 1000, a source of 300 and three instalments, the titles add up to 900 by
        // then, so it gets 100. The earlier instalments count because they carry the same invoice
        // and are already committed.
        if (origem != "P" && i == n) {
            const Value resto = PrimeiroValor(
                "SELECT NVL((N.VALOR_TOTAL - SUM(NVL(T.VALOR,0))),0) Valor_UtilmaParcela "
                "FROM TORVO_MAT.NOTA_ENTRADA N, TORVO_FIN.TITULO_PAGAR T "
                "WHERE N.SEQUENCIAL_NOTA_ENTRADA = T.SEQUENCIAL_NOTA_ENTRADA "
                "AND N.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA GROUP BY N.VALOR_TOTAL",
                {{"SEQUENCIAL_NOTA_ENTRADA", s[5]}});
            // With no invoice, or nothing left of its total, the source's value is kept.
            if (!resto.isNull() && resto.asDouble() > 0) {
                valor = resto.asDouble();
                Label7->SetCaption(platform::FormatNumber(valor));
            }
        }
        v_numero_titulo = NumeroParcela(s[0].toString(), i);
        const Value repetidos = PrimeiroValor(
            "SELECT COUNT(*) FROM TORVO_FIN.TITULO_PAGAR WHERE NUMERO_TITULO = :NUMERO AND CODIGO_EMPRESA = :EMPRESA "
            "AND SEQUENCIAL_ESPECIE_TITULO = :ESPECIE AND CODIGO_FORNECEDOR = :FORNECEDOR",
            {{"NUMERO", Value(v_numero_titulo)}, {"EMPRESA", s[6]}, {"ESPECIE", s[7]}, {"FORNECEDOR", s[8]}});
        // Numbers continue from the source, so a second run on "123-1" meets the "123-2" of the
        // first run and stops here, before anything is inserted for this instalment.
        if (repetidos.asInt() > 0) {
            MessageDlg(
                "Operação não permitida! Já existe um título a pagar com este mesmo número, fornecedor, espécie "
                "e empresa!",
                mtWarning, mbOK);
            return;
        }
        // The panel is tested too because a source may itself have origin "P". When its origin is
        // kept, the panel is hidden and the source's issue date and local company are copied.
        const bool outros = origem == "P" && Panel2->Visible();
        const Value emissao = outros ? Value(cxDateEdit2->Date()) : s[3];
        const Value local = outros ? Value(static_cast<std::int64_t>(quantidade(EditEmpresaLocal->Text()))) : s[4];
        // The columns an instalment takes from its source as they are.
        static const std::string copiadas =
            "CODIGO_EMPENHO, CODIGO_FORNECEDOR, MULTA, MORA_DIARIA, DESCONTO, TIPO_DESCONTO, DATA_DESCONTO, "
            "SEQUENCIAL_ESPECIE_TITULO, ABATIMENTO, DESPESAS, CODIGO_EMPRESA, CODIGO_INDICE, NUMERO_TITULO_BANCO, "
            "CODIGO_OBJETO_CUSTO, CODIGO_BANCO, DESCONTO_DIARIO, SEQUENCIAL_NOTA_ENTRADA, JUROS_MULTA, JUROS_MORA, "
            "ID_CONTRATO, VALOR_JUROS, OBSERVACAO, MODALIDADE_PAGAMENTO, CAMPO_LIVRE, CODIGO_AGENCIA_FORNECEDOR, "
            "DIGITO_AGENCIA_FORNECEDOR, CODIGO_BANCO_FORNECEDOR, CONTA_CORRENTE_FORNECEDOR, DIGITO_CONTA_FORNECEDOR, "
            "TIPO_DOCUMENTO, FINALIDADE_DOC, TIPO_CONTA, INSTRUCAO, CARTEIRA, FATOR_VENCIMENTO, DIGITO_CODIGO_BARRA, "
            "NOSSO_NUMERO";
        // The instalment and its cost lines are one block with one commit:
        // a copy that fails takes its instalment with it.
        try {
            // The same column list stands in the INSERT and in the SELECT, so names and values
            // cannot drift apart; a column set separately here must not be in it too. Both due
            // dates start equal. TOTAL_PARCELA gets the instalment's value, so its cost lines are
            // adjusted to that amount.
            Executa(
                "BEGIN\n"
                "  INSERT INTO TORVO_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, NUMERO_TITULO, DATA_VENCIMENTO_ORIGINAL,\n"
                "    DATA_VENCIMENTO, VALOR, ORIGEM, DATA_EMISSAO, CODIGO_EMPRESA_LOCAL, CODIGO_USUARIO, USUARIO_CRIACAO,\n"
                "    " +
                    copiadas +
                    ")\n"
                    "  SELECT :SEQUENCIAL_TITULO_PAGAR, :PARCELA, TO_DATE(:DATA_VENCIMENTO,'DD/MM/YYYY'),\n"
                    "    TO_DATE(:DATA_VENCIMENTO,'DD/MM/YYYY'), :VALOR, :ORIGEM, :DATA_EMISSAO, :CODIGO_EMPRESA_LOCAL, UID, USER,\n"
                    "    " +
                    copiadas +
                    "\n"
                    "  FROM TORVO_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL;\n" +
                    kCopiaRateio +
                    "  COMMIT;\n"
                    "END;",
                {{"SEQUENCIAL", Value(SequencialOrigem)},
                 {"SEQUENCIAL_TITULO_PAGAR", Value(v_new_sequencial)},
                 {"PARCELA", Value(v_numero_titulo)},
                 {"DATA_VENCIMENTO", Value(venc.toDateString())},
                 {"VALOR", Value(valor)},
                 {"ORIGEM", Value(origem)},
                 {"DATA_EMISSAO", emissao},
                 {"CODIGO_EMPRESA_LOCAL", local},
                 {"TOTAL_PARCELA", Value(valor)},
                 {"NOVO_TITULO", Value(v_new_sequencial)},
                 {"TITULO_ORIGEM", Value(SequencialOrigem)}});
        } catch (...) {
            // The key drawn above belongs to no stored title now, so it is cleared before the
            // error goes on and ends the loop.
            v_new_sequencial = 0;
            throw;
        }
    }
    MessageDlg("Parcelas geradas com sucesso !", mtInformation, mbOK);
    foca(Edit1);
}

// Runs the cost line copy alone, with its own commit, for a title that already has its key. If
// that title already has cost lines none are copied, but the adjustment to Total still runs.
// Source lines of 60 and 40 with a Total of 90 become 60 and 30, the line with the greatest key
// taking the difference. Without any lines nothing is changed.
void TF_GerarParcelasContasPagar::CopiaRateioParcela(double Total, double NovoSequencial, double Origem) {
    Executa(
        std::string("BEGIN\n") + kCopiaRateio + "  COMMIT;\nEND;",
        {{"TOTAL_PARCELA", Value(Total)}, {"NOVO_TITULO", Value(NovoSequencial)}, {"TITULO_ORIGEM", Value(Origem)}});
}

}  // namespace payables
