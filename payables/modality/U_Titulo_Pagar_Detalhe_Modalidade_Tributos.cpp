/*
 * Runs the tax barcode pages and the payment-code look-ups of the modality screen. A constant
 * table ties a bank to the names of its controls; ligaEventosTributos hangs handlers on them, and
 * the handlers find the table entry again from a control name or bank number. Typed line and
 * barcode meet in one place: the blocks are joined into a barcode, stored in CODIGO_BARRA_BOLETO,
 * and CodBarraTributoExit decodes that field into blocks, due date and amount. The look-up buttons
 * share one global search dialog and put the row in edit mode before writing a chosen result.
 */
#include "payables/modality/U_Titulo_Pagar_Detalhe_Modalidade.h"

#include "banks/CodBarFEBRABAN.h"
#include "core/TextRoutines.h"
#include "framework/C_PesquisaGlobal.h"
#include "framework/GlobalDialogs.h"
#include "platform/ui/Dialogs.h"

namespace payables {

using namespace platform::ui;
using platform::Value;

namespace {

// Goes right after SELECT in both payment-code queries; being an SQL comment, it does not change
// their result.
constexpr const char* kPrg = "/*PRG #6018 */";

// A tax barcode page ("Contas e Tributos com Código de Barras").
struct PaginaTributo {
    // Must be unique in the table, as paginaDoBanco returns the first match.
    int banco;
    // Item 1 of this radio means the typed line, item 0 the barcode.
    const char* radio;
    const char* codBarra;
    // The order counts: blocos[0] is the block the others are checked against, and the barcode is
    // built from the four in this sequence.
    const char* blocos[4];
    const char* vencimento;
    const char* valor;
    // Banrisul and Sofisa bring the user back to the barcode or to block 1,
    // the others to the block just left.
    bool focaInicio;
};

// Built on the first call and constant from then on, so the pointers that paginaDe and
// paginaDoBanco hand out stay valid. The mixed edt/Edt spelling matters to paginaDe, which
// compares names case-sensitively.
const std::vector<PaginaTributo>& paginasTributo() {
    static const std::vector<PaginaTributo> p = {
        {33,
         "rgTipoLayoutSantanderCtaTriComCodigoBarra",
         "edtCodBarraSantanderCtaTriComCodigoBarra",
         {"edtLinDig1SantanderCtaTriComCodigoBarra", "edtLinDig2SantanderCtaTriComCodigoBarra",
          "edtLinDig3SantanderCtaTriComCodigoBarra", "edtLinDig4SantanderCtaTriComCodigoBarra"},
         "edtDataVencimentoSantanderCtaTriComCodigoBarra",
         "edtValorSantanderCtaTriComCodigoBarra",
         false},
        {41,
         "RdGTipoLayoutTributosBanrisul",
         "EdtCodBarraBanrisulCtaTriComCodigoBarra",
         {"EdtLinDig1BanrisulCtaTriComCodigoBarra", "edtLinDig2BanrisulCtaTriComCodigoBarra",
          "edtLinDig3BanrisulCtaTriComCodigoBarra", "edtLinDig4BanrisulCtaTriComCodigoBarra"},
         "edtDataVencimentoBanrisulCtaTriComCodigoBarra",
         "edtValorBanrisulCtaTriComCodigoBarra",
         true},
        {237,
         "rgTipoLayoutBradescoCtaTriComCodigoBarra",
         "edtCodBarraBradescoCtaTriComCodigoBarra",
         {"edtLinDig1BradescoCtaTriComCodigoBarra", "edtLinDig2BradescoCtaTriComCodigoBarra",
          "edtLinDig3BradescoCtaTriComCodigoBarra", "edtLinDig4BradescoCtaTriComCodigoBarra"},
         "edtDataVencimentoCtaTriComCodigoBarra",
         "edtValorCtaTriComCodigoBarra",
         false},
        {637,
         "RdGTipoLayoutTributosSofisa",
         "EdtCodBarraSofisaCtaTriComCodigoBarra",
         {"EdtLinDig1SofisaCtaTriComCodigoBarra", "EdtLinDig2SofisaCtaTriComCodigoBarra",
          "EdtLinDig3SofisaCtaTriComCodigoBarra", "EdtLinDig4SofisaCtaTriComCodigoBarra"},
         "EdtDataVencimentoSofisaCtaTriComCodigoBarra",
         "edtValorSofisaCtaTriComCodigoBarra",
         true},
        {756,
         "RdGTipoLayoutTributosSicoob",
         "EdtCodBarraSicoobCtaTriComCodigoBarra",
         {"EdtLinDig1SicoobCtaTriComCodigoBarra", "EdtLinDig2SicoobCtaTriComCodigoBarra",
          "EdtLinDig3SicoobCtaTriComCodigoBarra", "EdtLinDig4SicoobCtaTriComCodigoBarra"},
         "EdtDataVencimentoSicoobCtaTriComCodigoBarra",
         "edtValorSicoobCtaTriComCodigoBarra",
         false},
    };
    return p;
}

// The page a control of it belongs to (barcode, block or radio).
const PaginaTributo* paginaDe(const std::string& controle) {
    for (const PaginaTributo& p : paginasTributo()) {
        if (controle == p.codBarra || controle == p.radio) return &p;
        for (const char* b : p.blocos)
            if (controle == b) return &p;
    }
    return nullptr;
}

// Null for a bank without a tax barcode page, such as 341; ConfiguraLayoutTributo then leaves the
// controls as they are.
const PaginaTributo* paginaDoBanco(int banco) {
    for (const PaginaTributo& p : paginasTributo())
        if (p.banco == banco) return &p;
    return nullptr;
}

// The payment-code pages: code edit and its look-up button.
const std::vector<std::pair<const char*, const char*>>& paginasCodigoPagamento() {
    // Whichever page is used, the code lands in the same row field, CODIGO_PARAMETRO_PAG_INSS; the
    // edit name serves to wire the handlers and to place the focus.
    static const std::vector<std::pair<const char*, const char*>> p = {
        {"dbtCodigoPagamentoItau", "psqCodigoPagamentoItau"},
        {"dbtCodigoPagamentoBradesco", "psqCodigoPagamentoBradesco"},
        {"edtBanrisulTributoCodPagamento", "btnBanrisulTributoCodPagamento"},
        {"edtSofisaTributoCodPagamento", "btnSofisaTributoCodPagamento"},
        {"Edt_CodigoPagamentoSicoob", "SpBCodigoPagamentoSicoob"},
    };
    return p;
}

void foca(TWinControl& c) {
    if (c.CanFocus()) c.SetFocus();
}

// LinhaDigitavelTributoExit compares this text and the next with the refusal returned by
// banks::RecusaBlocoLinhaDigitavel. They must match it character for character, or the refusal
// falls into the general error branch with another icon and focus.
const char* const kBlocoIncompleto =
    "Atenção! O Bloco da Linha digitável deverá conter 12 dígitos. Por favor verifique.";
const char* const kBloco1Antes =
    "Atenção! O Bloco 1 deve ser preenchido antes de preencher os demais blocos. Por favor verifique.";

}  // namespace

// The handlers keep copies of the control names but references to the radios and buttons, so those
// controls must live as long as the handlers can be called.
void TF_Titulo_Pagar_Detalhe_Modalidade::ligaEventosTributos() {
    for (const PaginaTributo& p : paginasTributo()) {
        const std::string codBarra = p.codBarra;
        C<TDBEdit>(p.codBarra).OnExit = [this, codBarra](TComponent*) { CodBarraTributoExit(codBarra); };
        for (const char* b : p.blocos) {
            TDBEdit& bloco = C<TDBEdit>(b);
            // Twelve digits is the length the block check asks for, so four full blocks make a
            // line of 48.
            bloco.SetMaxLength(12);
            bloco.OnExit = [this, nome = std::string(b)](TComponent*) { LinhaDigitavelTributoExit(nome); };
        }
        TRadioGroup& radio = C<TRadioGroup>(p.radio);
        // A radio with no choice (-1) starts on the barcode. This is done before OnClick is
        // assigned, so this default does not run ConfiguraLayoutTributo through the handler set
        // below.
        if (radio.ItemIndex() < 0) radio.SetItemIndex(0);
        radio.OnClick = [this, &radio](TComponent*) { ConfiguraLayoutTributo(radio.ItemIndex() == 1 ? "L" : "B"); };
    }
    for (const char* botao : {"btnBanrisulCodBrrasLimpaLinhaDigitavel", "btnSofisaCodBrrasLimpaLinhaDigitavel"})
        C<TSpeedButton>(botao).OnClick = [this, b = std::string(botao)](TComponent*) {
            LimpaLinhaDigitavelTributoClick(b);
        };
    for (const auto& [codigo, botao] : paginasCodigoPagamento()) {
        const std::string campo = codigo;
        TSpeedButton& b = C<TSpeedButton>(botao);
        b.OnClick = [this, campo](TComponent*) { PesquisaCodigoPagamentoClick(campo); };
        C<TDBEdit>(codigo).OnExit = [this, campo](TComponent*) { CodigoPagamentoExit(campo); };
        C<TDBEdit>(codigo).OnKeyDown = [&b](TComponent*, std::uint16_t& key, TShiftState) {
            // Key 114 acts as the button, but not while the button is disabled or hidden, so the
            // keyboard opens no look-up that the mouse could not.
            if (key == 114 && b.Enabled() && b.Visible()) b.Click();
        };
    }
    for (const auto& [campo, botao] :
         {std::pair{"dbeCodReceitaUnb", "psqCodPagGPSUnb"}, std::pair{"dbeTipoDocUnb", "psqTipoDocUnb"}}) {
        TSpeedButton& b = C<TSpeedButton>(botao);
        b.SetHint("Pesquisa Banco");
        C<TDBEdit>(campo).OnKeyDown = [&b](TComponent*, std::uint16_t& key, TShiftState) {
            if (key == 114 && b.Visible()) b.Click();
        };
    }
    C<TSpeedButton>("psqCodPagGPSUnb").OnClick = [this](TComponent* s) { psqCodPagGPSUnbClick(s); };
    C<TSpeedButton>("psqTipoDocUnb").OnClick = [this](TComponent* s) { psqTipoDocUnbClick(s); };
}

// ---- barcode and typed line ----

void TF_Titulo_Pagar_Detalhe_Modalidade::ConfiguraLayoutTributo(const std::string& modo) {
    // The page comes from the bank of the current row, not from the radio that was clicked, so an
    // open table is needed first.
    if (!MainTable || !MainTable->Active()) return;
    const PaginaTributo* p = paginaDoBanco(static_cast<int>(valor("CODIGO_BANCO_MODALIDADE").asDouble()));
    if (!p) return;
    const bool barra = modo == "B";
    // Barcode and blocks are locked in opposition: with "B" the barcode is open and the blocks are
    // read-only, with another mode the reverse. This keeps one source for the code.
    C<TDBEdit>(p->codBarra).SetReadOnly(!barra);
    for (const char* b : p->blocos) C<TDBEdit>(b).SetReadOnly(barra);
    // The due date can be typed only when the stored code carries none; CodBarraTributoExit
    // applies the same rule after decoding.
    C<TDBEdit>(p->vencimento)
        .SetReadOnly(banks::CodBarTemVencimento(texto("CODIGO_BARRA_BOLETO"), tituloAtual("DATA_EMISSAO").asDate()));
    // Locked in both modes, because the amount is taken from the decoded barcode.
    C<TDBEdit>(p->valor).SetReadOnly(true);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::CodBarraTributoExit(const std::string& campoCodBarra) {
    const PaginaTributo* p = paginaDe(campoCodBarra);
    if (!p) return;
    // The code is read from the row, not from the edit; the parameter merely finds the page.
    // LinhaDigitavelTributoExit relies on this when it stores a code and calls here.
    const std::string codigo = texto("CODIGO_BARRA_BOLETO");
    // An empty code leaves the fields of an earlier decoding untouched.
    if (codigo.empty()) return;
    const banks::ResultadoCodBarFEBRABAN r =
        banks::DecodificaCodBarFEBRABAN(codigo, tituloAtual("DATA_EMISSAO").asDate());
    if (!r.Codigo) {
        // A refused code is not kept: the row cannot be saved with it.
        if (emEdicao()) limpa({"CODIGO_BARRA_BOLETO"});
        MessageDlg(r.Recusa, mtError, mbOK);
        // Abort must not return: the code below dereferences r.Codigo, which is empty here.
        Abort();
    }
    const banks::TCodBarFEBRABAN& c = *r.Codigo;
    // A default DateTime stands for a code without a due date. The date in the row is then kept
    // and its edit stays open for typing.
    const bool temVencimento = c.DataVencimento > platform::DateTime();
    if (temVencimento) poe("DATA_VENCIMENTO_BOLETO", Value(c.DataVencimento));
    poe("LINHA_DIGITAVEL_BLOCO1", Value(c.linhaDigitavelBloco1));
    poe("LINHA_DIGITAVEL_BLOCO2", Value(c.linhaDigitavelBloco2));
    poe("LINHA_DIGITAVEL_BLOCO3", Value(c.linhaDigitavelBloco3));
    poe("LINHA_DIGITAVEL_BLOCO4", Value(c.linhaDigitavelBloco4));
    poe("LINHA_DIGITAVEL_BOLETO",
        Value(c.linhaDigitavelBloco1 + c.linhaDigitavelBloco2 + c.linhaDigitavelBloco3 + c.linhaDigitavelBloco4));
    poe("VALOR", Value(c.Valor));
    // For bank 33 the decoded amount is also the document value.
    if (p->banco == 33) poe("VALOR_DOCUMENTO", Value(c.Valor));
    C<TDBEdit>(p->vencimento).SetReadOnly(temVencimento);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::LinhaDigitavelTributoExit(const std::string& campoBloco) {
    const PaginaTributo* p = paginaDe(campoBloco);
    // Outside typed-line mode the blocks are just the display of a decoded barcode, so leaving one
    // checks nothing.
    if (!p || C<TRadioGroup>(p->radio).ItemIndex() != 1) return;
    TDBEdit& bloco = C<TDBEdit>(campoBloco);
    // This local hides the texto() field reader for the rest of the method.
    const std::string texto = bloco.Text();
    if (texto.empty()) return;
    TDBEdit& bloco1 = C<TDBEdit>(p->blocos[0]);
    const std::string recusa = banks::RecusaBlocoLinhaDigitavel(texto, bloco1.Text());
    if (!recusa.empty()) {
        // The barcode of the blocks as they were goes with a refused block.
        if (emEdicao()) limpa({"CODIGO_BARRA_BOLETO"});
        if (recusa == kBlocoIncompleto) {
            MessageDlg(recusa, mtWarning, mbOK);
            foca(bloco);
        } else if (recusa == kBloco1Antes) {
            MessageDlg(recusa, mtWarning, mbOK);
            // With block 1 empty and block 3 just left, bank 41 goes to the barcode edit and bank
            // 33 back to block 3.
            foca(p->focaInicio ? C<TDBEdit>(p->codBarra) : bloco);
        } else {
            MessageDlg(recusa, mtError, mbOK);
            // For other refusals, banks 41 and 637 return to block 1, the rest to the block just
            // left.
            foca(p->focaInicio ? bloco1 : bloco);
        }
        Abort();
    }
    const std::string codigo = banks::CodBarDosBlocos(bloco1.Text(), C<TDBEdit>(p->blocos[1]).Text(),
                                                      C<TDBEdit>(p->blocos[2]).Text(), C<TDBEdit>(p->blocos[3]).Text());
    if (codigo.empty()) return;
    // Must be stored before the call below, which reads the code from the row, decodes it and
    // rewrites the four blocks.
    poe("CODIGO_BARRA_BOLETO", Value(codigo));
    CodBarraTributoExit(p->codBarra);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::LimpaLinhaDigitavelTributoClick(const std::string&) {
    // Both clear buttons act on the same row fields, so the button name is not needed. Barcode,
    // due date and amount stay as they are.
    if (!emEdicao()) MainTable->Edit();
    limpa({"LINHA_DIGITAVEL_BLOCO1", "LINHA_DIGITAVEL_BLOCO2", "LINHA_DIGITAVEL_BLOCO3", "LINHA_DIGITAVEL_BLOCO4",
           "LINHA_DIGITAVEL_BOLETO"});
}

// ---- payment codes ----

void TF_Titulo_Pagar_Detalhe_Modalidade::PesquisaCodigoPagamentoClick(const std::string& campoCodigo) {
    foca(C<TDBEdit>(campoCodigo));
    // The dialog is shared, so the SQL, ResultField and WordSearch are set anew before each Open;
    // otherwise the settings of the previous look-up would remain.
    framework::TF_PesquisaGlobal& p = *framework::F_PesquisaGlobal;
    p.Query.Close();
    p.Query.SQL().Clear();
    p.Query.SQL().Add("SELECT " + std::string(kPrg) +
                      " CODIGO \"Código\", SUBSTR(DESCRICAO, 1, 250) \"Descrição\""
                      " FROM TORVO_RH.PARAMETRO_PAGAMENTO_INSS WHERE DESCRICAO LIKE :WordSearch");
    // Column 1 of the query, CODIGO, is what Open returns. WordSearch goes with the :WordSearch
    // parameter in the SQL.
    p.ResultField = 1;
    p.WordSearch = true;
    const Value codigo = p.Open();
    if (codigo.isNull()) return;
    if (!emEdicao()) MainTable->Edit();
    poe("CODIGO_PARAMETRO_PAG_INSS", Value(codigo.asDouble()));
    // Runs the same step as leaving the edit, which fills in the ID and description of the chosen
    // code.
    CodigoPagamentoExit(campoCodigo);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::CodigoPagamentoExit(const std::string&) {
    bool naoLocalizado = false;
    try {
        const Value codigo = valor("CODIGO_PARAMETRO_PAG_INSS");
        // Null, blank and 0 all count as no code: no query, no message, and the ID and description
        // are left alone.
        if (codigo.isNull() || codigo.toString().empty() || codigo.asDouble() == 0) return;
        db::TQuery q;
        q.SetDatabaseName("Data_Base");
        q.SQL().Add("SELECT " + std::string(kPrg) +
                    " ID_PARAMETRO_PAGAMENTO_INSS, DESCRICAO FROM TORVO_RH.PARAMETRO_PAGAMENTO_INSS"
                    " WHERE CODIGO = :codigo");
        q.ParamByName("codigo").SetAsInteger(static_cast<std::int64_t>(codigo.asDouble()));
        q.Open();
        // Eof right after Open means no row has this code. If several do, the first one is used.
        naoLocalizado = q.Eof();
        if (!naoLocalizado) {
            poe("ID_PARAMETRO_PAGAMENTO_INSS", q.FieldByName("ID_PARAMETRO_PAGAMENTO_INSS")->Value());
            poe("DESCRICAO_PARAMETRO_PAG_INSS", q.FieldByName("DESCRICAO")->Value());
        }
    } catch (const std::exception&) {
        // A failed conversion or query ends the check without a message; "not found" is reported
        // only after a query that really ran.
        return;
    }
    if (!naoLocalizado) return;
    MessageDlg("Atenção! \rCódigo de Pagamento não localizado!", mtError, mbOK);
    // The typed code stays for the user to correct; what belonged to an earlier code goes.
    limpa({"ID_PARAMETRO_PAGAMENTO_INSS", "DESCRICAO_PARAMETRO_PAG_INSS"});
}

// ---- Unibanco's GPS list ----

void TF_Titulo_Pagar_Detalhe_Modalidade::psqCodPagGPSUnbClick(TComponent*) {
    foca(C<TDBEdit>("dbeCodReceitaUnb"));
    framework::TF_PesquisaGlobal& p = *framework::F_PesquisaGlobal;
    p.Query.Close();
    p.Query.SQL().Clear();
    p.Query.SQL().Add(SQL_TipoDocUnb);
    // Both Unibanco look-ups run the same SQL and differ in the column they take: 1 for the
    // revenue code here, 3 for the document type below.
    p.ResultField = 1;
    p.WordSearch = false;
    const Value codigo = p.Open();
    if (codigo.isNull()) return;
    if (!emEdicao()) MainTable->Edit();
    poe("CODIGO_RECEITA_TRIBUTO", Value(codigo.toString()));
}

void TF_Titulo_Pagar_Detalhe_Modalidade::psqTipoDocUnbClick(TComponent*) {
    foca(C<TDBEdit>("dbeTipoDocUnb"));
    framework::TF_PesquisaGlobal& p = *framework::F_PesquisaGlobal;
    p.Query.Close();
    p.Query.SQL().Clear();
    p.Query.SQL().Add(SQL_TipoDocUnb);
    p.ResultField = 3;
    p.WordSearch = false;
    const Value tipo = p.Open();
    if (tipo.isNull()) return;
    if (!emEdicao()) MainTable->Edit();
    poe("TIPO_DOCUMENTO", Value(tipo.toString()));
}

}  // namespace payables
