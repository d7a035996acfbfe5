// The pages of Banrisul, Safra, Sofisa and Sicoob: each shows the sub-page of
// the row's payment kind (set-up), then, on a new row, presets the codes of
// that kind and clears what it does not use (adjustment).
#include "core/ScreenControl.h"
#include "core/SharedDatabase.h"
#include "core/TextRoutines.h"
#include "payables/modality/U_Titulo_Pagar_Detalhe_Modalidade.h"

namespace payables {

using namespace platform::ui;
using platform::Value;

namespace {

// Whether a code is one of a list written as text ("01, 03, 05"): the
// code's text occurs in it; an empty code is in no list.
bool na(const std::string& codigo, const char* lista) {
    // The list pointer must not be null, because a std::string is built from it. A bank without
    // kinds of some sort therefore carries "" in its table, in which no code is ever found.
    return !codigo.empty() && std::string(lista).find(codigo) != std::string::npos;
}

// Emptied on a new row by the credit, boleto and tax adjustments alike, so no due date or typed
// block of an earlier choice is left behind.
const char* const kBarras[] = {"CODIGO_BARRA_BOLETO",    "LINHA_DIGITAVEL_BLOCO1", "LINHA_DIGITAVEL_BLOCO2",
                               "LINHA_DIGITAVEL_BLOCO3", "LINHA_DIGITAVEL_BLOCO4", "DATA_VENCIMENTO_BOLETO",
                               "DATA_PAGAMENTO_BOLETO"};
// Emptied for credit and boleto kinds; the tax branch leaves these columns as they are.
const char* const kFgts[] = {"ID_FGTS", "NUMERO_LACRE_CONECT_SOCIAL", "DIGITO_LACRE_CONECT_SOCIAL"};
// TIPO_CONTRIBUINTE is among these, so emptying the group also undoes the 2 that the common start
// of the adjustment has just written.
const char* const kTributo[] = {"CODIGO_RECEITA_TRIBUTO", "NUMERO_REFERENCIA_TRIBUTO", "TIPO_CONTRIBUINTE",
                                "ID_CONTRIBUINTE",        "NOME_CONTRIBUINTE",         "EXERCICIO",
                                "VALOR_OUTRAS_ENTIDADES"};
// Emptied for credit and boleto kinds, and for tax kinds other than 16, the one whose sub-page
// shows the payment code.
const char* const kInss[] = {"CODIGO_PARAMETRO_PAG_INSS", "DESCRICAO_PARAMETRO_PAG_INSS",
                             "ID_PARAMETRO_PAGAMENTO_INSS"};
// Emptied for boleto and tax kinds. Safra's boleto branch spares INDICATIVO_FORMA_PAGAMENTO, which
// its common start has set to 01.
const char* const kTransferencia[] = {"CODIGO_COMPENSACAO", "COMP_TIPO_SERVICO", "FINALIDADE_TED",
                                      "INDICATIVO_FORMA_PAGAMENTO"};
// The supplier's account. The PIX kinds empty it: Sofisa's 45 and 47, and Banrisul's 45 unless its
// key choice reads 05.
const char* const kConta[] = {"CODIGO_BANCO_FORNECEDOR",   "BANCO_CREDITO",
                              "CODIGO_AGENCIA_FORNECEDOR", "DIGITO_AGENCIA_FORNECEDOR",
                              "CONTA_CORRENTE_FORNECEDOR", "DIGITO_CONTA_FORNECEDOR"};
const char* const kPix[] = {"TIPO_CHAVE", "CHAVE_PIX", "PIX_QRCODE"};
// The columns of kBarras without CODIGO_BARRA_BOLETO, so the Sofisa PIX branch leaves the barcode
// itself untouched.
const char* const kLinhaDigitavel[] = {"LINHA_DIGITAVEL_BLOCO1", "LINHA_DIGITAVEL_BLOCO2", "LINHA_DIGITAVEL_BLOCO3",
                                       "LINHA_DIGITAVEL_BLOCO4", "DATA_VENCIMENTO_BOLETO", "DATA_PAGAMENTO_BOLETO"};

// What tells the four pages apart.
struct Pagina {
    // The control names must exist on the screen with the type each use asks of C<T>. A null name
    // marks a control the bank's page lacks, and the code that would use it has to be kept from
    // running, either by a test on the bank or by an empty kind list.
    const char* paginas;      // sub-page control
    const char* favorecido;   // favoured-party panel the set-up shows
    const char* camara;       // clearing-chamber choice (Safra: none in the adjustment)
    const char* codBarra;     // boleto sub-page's barcode edit
    const char* rotuloBanco;  // boleto sub-page's supplier-bank label
    const char* rotuloTipo;   // boleto sub-page's barcode-type label
    // Read by the new-row adjustment, while creditoPagina drives the set-up. The two may differ:
    // Banrisul's 05 is in the set-up list and not in this one, so a new row of it gets just the
    // common start there.
    const char* credito;      // credit modalities of the adjustment
    const char* boleto;       // boleto modalities
    const char* tributo;      // tax modalities ("" none)
    // Compared with V_ModalidadePagamento, the kind the last adjustment recorded, and not with the
    // kind now in the row.
    const char* anteriores;   // previous modalities that keep the barcode type
    const char* comCamara;    // credit modalities that fix the chamber
    // Tax sub-page.
    const char* abaTributo;
    // All six are hidden when the tax sub-page opens and shown again for kind 16. Safra's are
    // null, which does no harm because its empty tax list keeps that sub-page from being reached.
    const char* tributoControles[6];  // reference label, edit; payment-code label, edit, button, text
    const char* rotuloExercicio;
    const char* exercicio;
    // The same panel as favorecido for the three banks with a tax sub-page: the start of the
    // set-up shows it and the tax sub-page then hides it again.
    const char* tributoEsconde;  // the panel the tax sub-page hides
    // Set-up of the credit, boleto and bills sub-pages.
    const char* creditoPagina;  // credit modalities of the set-up
    // This and bancoCredito serve creditoComCamaraRegional, which Sofisa and Sicoob use. Banrisul
    // and Safra name their credit controls directly in their own set-ups, so a rename there must
    // be made in both places.
    const char* abaCredito;
    const char* bancoCredito;  // the field whose exit checks the supplier's bank
    const char* abaBoleto;
    const char* bancoBoleto;  // the boleto sub-page's supplier-bank field
    // Null when the bank has no bills sub-page, as with Safra; kind 11 then shows nothing.
    const char* abaContas;
    const char* layoutContas;  // the bills sub-page's layout choice
};

// Takes the bank's code, not the enum value. The tables are static, so the returned reference
// stays valid for callers to keep. The initialisers are positional: a field added to Pagina needs
// a value at the same place in all four tables.
const Pagina& pagina(int banco) {
    // clang-format off
    static const Pagina banrisul{"pgcBanrisulTipoDocumentos",
                                 "PnlBanrisulFavorecido",
                                 "rgpBanrisulCamaraCompensacao",
                                 "edtBanrisulCodBarraTT",
                                 "LblBancoFornBanrisul",
                                 "LblTipoCodigoBarraBanrisul",
                                 "01, 03, 10, 41, 43, 45",
                                 "20, 30, 31",
                                 "16, 17, 18",
                                 "01, 10, 03, 41, 43, 45",
                                 "03, 41, 43, 10",
                                 "tabBanrisulTributo",
                                 {"lblBanrisulTributoNumeroReferencia", "edtBanrisulTributoNumeroReferencia",
                                  "lblBanrisulTributoCodPagamento", "edtBanrisulTributoCodPagamento",
                                  "btnBanrisulTributoCodPagamento", "ettBanrisulTributoCodPagamento"},
                                 "LblExercicioBanrisul",
                                 "edtExercicioBanrisul",
                                 "PnlBanrisulFavorecido",
                                 "01, 03, 05, 10, 41, 43, 45",
                                 "tabBanrisulContaCorrente",
                                 "edtBanrisulBancoFornecedor",
                                 "tabBanrisulTT",
                                 "edtBanrisulBancoFornecedorTT",
                                 "tabBanrisulContasTributosComCodigoBarras",
                                 "rgpBanrisulTipoLayout"};
    // clang-format on
    static const Pagina safra{"pgcSafraTipoDocumentos",
                              "PnlSafraFavorecido",
                              nullptr,
                              "edtSafraCodBarraTT",
                              "LblBancoFornSafra",
                              "LblTipoCodigoBarraSafra",
                              "CC, DOC, TED, CHQ",
                              "CAB, COB",
                              "",
                              "",
                              "",
                              nullptr,
                              {},
                              nullptr,
                              nullptr,
                              nullptr,
                              "CC, DOC, TED, CHQ",
                              "tabSafraContaCorrente",
                              "edtSafraBancoFornecedor",
                              "tabSafraTitulo",
                              "edtSafraBancoFornecedorTT",
                              nullptr,
                              nullptr};
    // clang-format off
    static const Pagina sofisa{"pgcSofisaTipoDocumentos",
                               "pnlSofisaFavorecido",
                               "rgpSofisaCamaraCompensacao",
                               "edtSofisaCodBarraTT",
                               "LblBancoFornSofisa",
                               "LblTipoCodigoBarraSofisa",
                               "01, 03, 04, 05, 41, 43, 44, 50, 70",
                               "30, 31",
                               "16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27",
                               "01, 03, 05, 41, 43, 44",
                               "03, 41, 43, 44",
                               "tabSofisaTributo",
                               {"lblSofisaTributoNumeroReferencia", "edtSofisaTributoNumeroReferencia",
                                "lblSofisaTributoCodPagamento", "edtSofisaTributoCodPagamento",
                                "btnSofisaTributoCodPagamento", "ettSofisaTributoCodPagamento"},
                               "LblExercicioSofisa",
                               "edtExercicioSofisa",
                               "pnlSofisaFavorecido",
                               "01, 03, 04, 05, 41, 43, 44, 50, 70",
                               "tabSofisaContaCorrente",
                               "edtSofisaBancoFornecedor",
                               "tabSofisaTT",
                               "edtSofisaBancoFornecedorTT",
                               "tabSofisaContasTributosComCodigoBarras",
                               "rgpSofisaTipoLayout"};
    static const Pagina sicoob{"PgCSicoob",
                               "PnlFavorecidoCPF_CNPJSicoob",
                               "cxDBRadioGroup28",
                               "EdtCodBarraSicoob",
                               "LblBancoFornSicoob",
                               "LblTipoCodigoBarraSicoob",
                               "01, 03, 05, 41, 43",
                               "30, 31",
                               "16, 17, 18",
                               "01, 03, 05, 41, 43",
                               "03, 41, 43",
                               "TbSTributoSicoob",
                               {"Label310", "DBEdit189", "Label320", "Edt_CodigoPagamentoSicoob",
                                "SpBCodigoPagamentoSicoob", "DBText25"},
                               "LblExercicioSicoob",
                               "DBEditExercicioSicoob",
                               "PnlFavorecidoCPF_CNPJSicoob",
                               "01, 03, 05, 41, 43",
                               "TbSCreditoCCSicoob",
                               "DBEdit156",
                               "TbSDupBancariaSicoob",
                               "DBEdtCodBancoFornSicoob",
                               "TbSContasTributosComCodigoBarrasSicoob",
                               "RdGTipoLayoutTributosSicoob"};
    // clang-format on
    switch (banco) {
    case 41: return banrisul;
    case 422: return safra;
    case 637: return sofisa;
    // Reached with 756; any other code would also get the Sicoob table, so a new bank needs its
    // own case here.
    default: return sicoob;
    }
}

// Indexed by the BancoRegional value, so the order here must follow the enum: Safra is 1 and gives
// 422. A new enumerator needs its code at the matching place.
int codigoBanco(int b) {
    static const int codigos[] = {41, 422, 637, 756};
    return codigos[b];
}

}  // namespace

// ---- helpers ----

void TF_Titulo_Pagar_Detalhe_Modalidade::SaiBancoFornecedor(const std::string& campo) {
    // Picks the exit handler by the field's name and passes the control as its sender. A name that
    // matches none of the branches does nothing, so a new supplier-bank field must be added here
    // for its check to run.
    if (campo == "edtBanrisulBancoFornecedor")
        edtBanrisulBancoFornecedorExit(&C<TControl>(campo));
    else if (campo == "edtBanrisulBancoFornecedorTT")
        edtBanrisulBancoFornecedorTTExit(&C<TControl>(campo));
    else if (campo == "edtSafraBancoFornecedor")
        edtSafraBancoFornecedorExit(&C<TControl>(campo));
    else if (campo == "edtSafraBancoFornecedorTT")
        edtSafraBancoFornecedorTTExit(&C<TControl>(campo));
    else if (campo == "edtSofisaBancoFornecedor")
        edtSofisaBancoFornecedorExit(&C<TControl>(campo));
    else if (campo == "edtSofisaBancoFornecedorTT")
        edtSofisaBancoFornecedorTTExit(&C<TControl>(campo));
    else if (campo == "DBEdtCodBancoFornSicoob")
        DBEdtCodBancoFornSicoobExit(&C<TControl>(campo));
    // The Sicoob credit page's bank field belongs to the frame's family.
    else if (campo == "DBEdit156")
        CampoBancoFornecedorExit(campo);
}

// Lets a set-up run on a row that is merely being shown: outside editing the value is dropped and
// the row stays unchanged.
void TF_Titulo_Pagar_Detalhe_Modalidade::gravaSeEditando(const char* coluna, const Value& v) {
    if (emEdicao()) poe(coluna, v);
}

// Used by the set-ups, which run both for rows being edited and for rows just being looked at.
void TF_Titulo_Pagar_Detalhe_Modalidade::escolhe(const char* grupo, const std::string& valor) {
    TDBRadioGroup& g = C<TDBRadioGroup>(grupo);
    // The column is looked up first because the choice may be bound to one the current row set
    // does not have; in that case the choice is set on the screen alone.
    if (emEdicao() && linha().FindField(g.DataField())) {
        poe(g.DataField().c_str(), Value(valor));
        return;
    }
    // The value is matched against the stored values, not the captions. If none matches, the
    // current choice stays.
    for (int i = 0; i < g.Values().Count(); ++i)
        if (g.Values()[i] == valor) g.SetItemIndex(i);
}

// First step of each regional set-up. It hides the whole page control and all its tabs, so a kind
// without a sub-page ends with nothing shown instead of the sub-page of the previous row.
void TF_Titulo_Pagar_Detalhe_Modalidade::inicioPaginaRegional(BancoRegional banco) {
    const Pagina& p = pagina(codigoBanco(static_cast<int>(banco)));
    TPageControl& paginas = C<TPageControl>(p.paginas);
    paginas.SetVisible(false);
    for (int i = 0; i < paginas.PageCount(); ++i) paginas.Pages(i)->SetTabVisible(false);
    // Needed on every showing, since the tax sub-page hides this panel and the next row may be a
    // credit or boleto kind.
    C<TPanel>(p.favorecido).SetVisible(true);
    // A new Banrisul or Safra row drops the chamber and key kind of the kind chosen before; the
    // set-up and the adjustment that follow write the new ones. Stored rows keep theirs.
    if ((banco == BancoRegional::Banrisul || banco == BancoRegional::Safra) && inserindo())
        limpa({"CODIGO_COMPENSACAO", "TIPO_CHAVE"});
}

// Shows one tab and hides none, so it relies on inicioPaginaRegional having hidden the others. The
// page control must become visible again here because that step turned it off.
void TF_Titulo_Pagar_Detalhe_Modalidade::mostraSubPaginaRegional(const char* paginas, const char* aba) {
    TPageControl& pc = C<TPageControl>(paginas);
    TTabSheet& t = C<TTabSheet>(aba);
    pc.SetVisible(true);
    pc.SetActivePage(&t);
    t.SetTabVisible(true);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::paginaTributoRegional(BancoRegional banco, const std::string& modalidade) {
    const Pagina& p = pagina(codigoBanco(static_cast<int>(banco)));
    mostraSubPaginaRegional(p.paginas, p.abaTributo);
    // Hidden first for every tax kind, so that going from 16 to 17 does not leave the reference
    // and payment-code controls on the screen.
    for (const char* c : p.tributoControles) C<TControl>(c).SetVisible(false);
    C<TPanel>(p.tributoEsconde).SetVisible(false);
    // Caption and length limit have to change together. Kinds 16 and 18 take a full date, 8
    // characters such as 31012024; the others, 17 for example, take month and year, 6 characters
    // such as 012024.
    const bool dia = na(modalidade, "16, 18");
    C<TLabel>(p.rotuloExercicio).SetCaption(dia ? "Exercício (DDMMAAAA)" : "Exercício (MMAAAA)");
    C<TDBEdit>(p.exercicio).SetMaxLength(dia ? 8 : 6);
    if (modalidade == "16")
        for (const char* c : p.tributoControles) C<TControl>(c).SetVisible(true);
}

// Credit sub-page of Sofisa and Sicoob: shows the page, checks the supplier's bank, then either
// fixes the clearing chamber by the kind or leaves the choice open.
void TF_Titulo_Pagar_Detalhe_Modalidade::creditoComCamaraRegional(BancoRegional banco, const std::string& m) {
    const Pagina& p = pagina(codigoBanco(static_cast<int>(banco)));
    mostraSubPaginaRegional(p.paginas, p.abaCredito);
    TControl& camara = C<TControl>(p.camara);
    // Enabled again first, because an earlier row may have locked it.
    camara.SetEnabled(true);
    // A null or zero bank skips the check, so a row still without a supplier bank opens without a
    // look-up.
    if (valor("CODIGO_BANCO_FORNECEDOR").asDouble() > 0) exibeBancoFornecedor(p.bancoCredito);
    if (na(m, p.comCamara)) {
        // The kind decides the chamber here, so the user cannot change it: 03 gives 700, and the
        // other kinds of the list, such as 41 or 43, give 018.
        camara.SetEnabled(false);
        // A new row gets its chamber from the adjustment.
        if (MainTable->State() == db::dsEdit) poe("CODIGO_COMPENSACAO", Value(m == "03" ? "700" : "018"));
    } else {
        // Kinds with a free chamber, such as 01 or 05, start without one; a row not being edited
        // keeps what it has stored.
        gravaSeEditando("CODIGO_COMPENSACAO", Value());
    }
}

// Tries boleto, then bills (11), then tax, and shows the first that fits. The result lets a caller
// go on to kinds of its own, as Sofisa does with PIX.
bool TF_Titulo_Pagar_Detalhe_Modalidade::paginasCobrancaRegional(BancoRegional banco, const std::string& m) {
    const Pagina& p = pagina(codigoBanco(static_cast<int>(banco)));
    if (na(m, p.boleto)) {
        mostraSubPaginaRegional(p.paginas, p.abaBoleto);
        MontaGridCamposBoleto();
        // Looks at the text of the field rather than the column; a blank field has no bank to
        // check.
        if (!core::Trim(C<TDBEdit>(p.bancoBoleto).Text()).empty()) exibeBancoFornecedor(p.bancoBoleto);
    } else if (p.abaContas && m == "11") {
        mostraSubPaginaRegional(p.paginas, p.abaContas);
        // Item 1 of the layout choice means the typed line. Anything else, no choice included,
        // falls back to barcode mode.
        ConfiguraLayoutTributo(C<TRadioGroup>(p.layoutContas).ItemIndex() == 1 ? "L" : "B");
    } else if (na(m, p.tributo)) {
        paginaTributoRegional(banco, m);
    } else {
        return false;
    }
    return true;
}

// ---- set-ups ----

void TF_Titulo_Pagar_Detalhe_Modalidade::MostraPaginaBanrisul() {
    // Does not go through creditoComCamaraRegional because the PIX kind 45 shares the credit
    // sub-page, and its key controls have to be locked or opened along with the chamber.
    inicioPaginaRegional(BancoRegional::Banrisul);
    const std::string m = texto("MODALIDADE_PAGAMENTO");
    if (na(m, "01, 03, 05, 10, 41, 43, 45")) {
        mostraSubPaginaRegional("pgcBanrisulTipoDocumentos", "tabBanrisulContaCorrente");
        TDBRadioGroup& camara = C<TDBRadioGroup>("rgpBanrisulCamaraCompensacao");
        camara.SetEnabled(true);
        // The PIX controls start locked for each kind and the account fields start open; the
        // branch for 45 further down opens the PIX part. Without this reset, a row shown after a
        // 45 would still offer the key.
        for (const char* c : {"pnlBanrisulPix", "ckb_Banrisul_tipo_chave_pix", "ckb_Banrisul_tipo_conta_pix"})
            C<TControl>(c).SetEnabled(false);
        core::AjustaControleEdicao(&C<TControl>("edt_Banrisul_chave_pix"), false);
        for (const char* e :
             {"edtBanrisulBancoFornecedor", "edtBanrisulAgenciaFornecedor", "edtBanrisulDigitoAgenciaFornecedor",
              "edtBanrisulContaCorrenteFornecedor", "edtBanrisulDigitoContaCorrenteFornecedor"})
            core::AjustaControleEdicao(&C<TControl>(e), true);
        C<TSpeedButton>("btnBanrisulBancoFornecedor").SetEnabled(true);
        if (valor("CODIGO_BANCO_FORNECEDOR").asDouble() > 0) exibeBancoFornecedor("edtBanrisulBancoFornecedor");
        // Of the kinds that reach this page, 01 and 10 leave the chamber open to the user.
        camara.SetEnabled(!na(m, "03, 05, 41, 43, 45"));
        // 03 and 05 give 700, 41 and 43 give 018. Kind 01 enters the block but matches neither
        // test, so its chamber is not written.
        if (na(m, "01, 03, 05, 41, 43") && emEdicao()) {
            if (na(m, "03, 05")) poe("CODIGO_COMPENSACAO", Value("700"));
            if (na(m, "41, 43")) poe("CODIGO_COMPENSACAO", Value("018"));
        }
        if (m == "45") {
            for (const char* c : {"pnlBanrisulPix", "ckb_Banrisul_tipo_chave_pix", "ckb_Banrisul_tipo_conta_pix"})
                C<TControl>(c).SetEnabled(true);
            core::AjustaControleEdicao(&C<TControl>("edt_Banrisul_chave_pix"), true);
            camara.SetEnabled(false);
            // PIX has its own fixed chamber code, written while the row is edited; a row just
            // being looked at keeps its stored code.
            if (emEdicao()) poe("CODIGO_COMPENSACAO", Value("009"));
        }
        // Runs for every kind of this sub-page and comes last, after the controls have been locked
        // or opened for the kind, so that the key-kind handler works on that state.
        ckb_Banrisul_tipo_chave_pixClick(&C<TControl>("ckb_Banrisul_tipo_chave_pix"));
    } else {
        paginasCobrancaRegional(BancoRegional::Banrisul, m);
    }
}

// Safra's kinds are letter codes, and its chamber follows from the kind alone. The shared credit
// routine, which works with an adjustable chamber and numeric kinds, is therefore not used.
void TF_Titulo_Pagar_Detalhe_Modalidade::MostraPaginaSafra() {
    inicioPaginaRegional(BancoRegional::Safra);
    const std::string m = texto("MODALIDADE_PAGAMENTO");
    if (na(m, "CC, DOC, TED, CHQ")) {
        mostraSubPaginaRegional("pgcSafraTipoDocumentos", "tabSafraContaCorrente");
        const bool cheque = m == "CHQ";
        // An administrative cheque has no clearing chamber, so the whole panel goes and no chamber
        // is chosen for it.
        C<TPanel>("pnlSafraCamaraCompensacao").SetVisible(!cheque);
        TTabSheet& aba = C<TTabSheet>("tabSafraContaCorrente");
        if (!cheque) {
            aba.SetCaption("DOC / TED / Crédito em Conta");
            // DOC gives 01, TED gives 02 and the remaining kind, CC, gives 03. The choice is then
            // locked, as the kind has already settled it.
            escolhe("rgpSafraCamaraCompensacao", m == "DOC" ? "01" : m == "TED" ? "02" : "03");
            C<TDBRadioGroup>("rgpSafraCamaraCompensacao").SetEnabled(false);
        } else {
            aba.SetCaption("Cheque Administrativo");
        }
        for (const char* e : {"edtSafraBancoFornecedor", "edtSafraAgenciaFornecedor", "edtSafraDigitoAgenciaFornecedor",
                              "edtSafraContaCorrenteFornecedor", "edtSafraDigitoContaCorrenteFornecedor"})
            core::AjustaControleEdicao(&C<TControl>(e), true);
        C<TSpeedButton>("btnSafraBancoFornecedor").SetEnabled(true);
        if (valor("CODIGO_BANCO_FORNECEDOR").asDouble() > 0) exibeBancoFornecedor("edtSafraBancoFornecedor");
        // A stored document kind or occurrence (an exclusion, say) is kept:
        // the defaults go only into a new row or a choice left empty.
        if (inserindo() || C<TDBRadioGroup>("rgSafraTipoDocumento").ItemIndex() < 0)
            escolhe("rgSafraTipoDocumento", "OUT");
        if (inserindo() || C<TDBRadioGroup>("rgSafraCodigoOcorrencia").ItemIndex() < 0)
            escolhe("rgSafraCodigoOcorrencia", "01");
    } else if (na(m, "CAB, COB")) {
        C<TTabSheet>("tabSafraTitulo").SetCaption("Liquidação de cobrança");
        paginasCobrancaRegional(BancoRegional::Safra, m);
        // Unlike the credit sub-page, a new row gets no special treatment: a document kind or
        // occurrence already chosen stays, and the defaults fill just an empty choice.
        if (C<TDBRadioGroup>("rgSafraTipoDocumentoTT").ItemIndex() < 0) escolhe("rgSafraTipoDocumentoTT", "OUT");
        if (C<TDBRadioGroup>("rgSafraCodigoOcorrenciaTT").ItemIndex() < 0) escolhe("rgSafraCodigoOcorrenciaTT", "01");
    }
}

// Tries the credit kinds first, then boleto, bills and tax, and last PIX, which has a tab of its
// own here instead of sharing the credit sub-page.
void TF_Titulo_Pagar_Detalhe_Modalidade::MostraPaginaSofisa() {
    inicioPaginaRegional(BancoRegional::Sofisa);
    const std::string m = texto("MODALIDADE_PAGAMENTO");
    if (na(m, pagina(637).creditoPagina)) {
        creditoComCamaraRegional(BancoRegional::Sofisa, m);
    } else if (!paginasCobrancaRegional(BancoRegional::Sofisa, m) && na(m, "45, 47")) {
        mostraSubPaginaRegional("pgcSofisaTipoDocumentos", "tabSofisaPIX");
        // 45 pays by key, so the key kind and key are open; 47 pays by QR code, so just that field
        // is. The two never open together.
        C<TControl>("ckb_Sofisa_tipo_chave_pix").SetEnabled(m == "45");
        C<TControl>("edt_Sofisa_chave_pix").SetEnabled(m == "45");
        C<TControl>("edt_sofisa_pix_qrcode").SetEnabled(m == "47");
        escolhe("ckb_sofisa_tipo_do_pagamento", "01");
    }
}

// Has no kinds beyond the shared ones, so the result of paginasCobrancaRegional is not needed: a
// kind it does not know leaves the page control hidden.
void TF_Titulo_Pagar_Detalhe_Modalidade::MostraPaginaSicoob() {
    inicioPaginaRegional(BancoRegional::Sicoob);
    const std::string m = texto("MODALIDADE_PAGAMENTO");
    if (na(m, pagina(756).creditoPagina))
        creditoComCamaraRegional(BancoRegional::Sicoob, m);
    else
        paginasCobrancaRegional(BancoRegional::Sicoob, m);
}

// ---- new-row adjustments ----

void TF_Titulo_Pagar_Detalhe_Modalidade::ajustaCamposRegional(BancoRegional banco) {
    // Stored rows leave here untouched; the presets and clearings below would otherwise overwrite
    // codes already saved.
    if (!inserindo()) return;
    const Pagina& p = pagina(codigoBanco(static_cast<int>(banco)));
    const bool safra = banco == BancoRegional::Safra;
    const std::string m = texto("MODALIDADE_PAGAMENTO");
    // Writes null column by column, since limpa takes a braced list and cannot accept the column
    // arrays above.
    auto limpaGrupo = [this](const auto& colunas) {
        for (const char* c : colunas) poe(c, Value());
    };
    auto vazio = [this](const char* coluna) { return core::Trim(texto(coluna)).empty(); };
    // These labels are plain captions, not bound to the row, so emptying the columns would leave
    // the old bank and barcode-type names on the screen.
    auto esvaziaRotulos = [&] {
        C<TLabel>(p.rotuloBanco).SetCaption("");
        C<TLabel>(p.rotuloTipo).SetCaption("");
    };

    // Common start.
    poe("TIPO_PESSOA_FAVORECIDO", Value("F"));
    // Lasts for tax kinds and for kinds that match no branch below; the credit and boleto branches
    // empty kTributo afterwards, and this column with it. Moving this line below them would change
    // the result.
    poe("TIPO_CONTRIBUINTE", Value(2));
    // Brings a bank code of 0 to the same empty state as a missing one.
    if (valor("CODIGO_BANCO_FORNECEDOR").isNull() || valor("CODIGO_BANCO_FORNECEDOR").asDouble() == 0)
        limpa({"CODIGO_BANCO_FORNECEDOR"});
    if (safra) {
        // Both must outlast the branches below, which is why Safra's credit branch clears
        // FINALIDADE_DOC instead of this column and its boleto branch skips it.
        poe("INDICATIVO_FORMA_PAGAMENTO", Value("01"));
        poe("TIPO_DOCUMENTO", Value("OUT"));
    }

    if (na(m, p.credito)) {
        if (!safra) C<TControl>(p.camara).SetEnabled(true);
        limpaGrupo(kBarras);
        limpaGrupo(kFgts);
        limpaGrupo(kTributo);
        limpaGrupo(kInss);
        limpa({"VALOR_DOCUMENTO"});
        limpa({safra ? "FINALIDADE_DOC" : "INDICATIVO_FORMA_PAGAMENTO"});
        C<TEdit>(p.codBarra).SetText("");
        // Must run before V_ModalidadePagamento is replaced below. With Sofisa, going from 30 to
        // 01 drops the barcode type, as 30 is not in the list; going from 03 to 01 keeps it, and
        // so does a first choice with no kind recorded.
        if (!safra && !V_ModalidadePagamento.empty() && !na(V_ModalidadePagamento, p.anteriores)) {
            limpa({"ID_TIPO_CODBAR"});
            esvaziaRotulos();
        }
        // The grid holds its rows in memory, so closing it drops the boleto fields of the kind
        // left behind.
        Q_Grid.Close();
        if (banco == BancoRegional::Banrisul) {
            // Banrisul fills blanks and keeps purposes already chosen, while Sofisa and Sicoob, in
            // the next branch, overwrite them on each adjustment.
            if (vazio("FINALIDADE_TED")) poe("FINALIDADE_TED", Value("5"));
            if (vazio("FINALIDADE_DOC")) poe("FINALIDADE_DOC", Value("20"));
            if (vazio("COMP_TIPO_SERVICO")) poe("COMP_TIPO_SERVICO", Value("01"));
        } else if (!safra) {
            poe("FINALIDADE_TED", Value("5"));
            poe("FINALIDADE_DOC", Value("20"));
            poe("COMP_TIPO_SERVICO", Value("01"));
        }
        if (!safra) {
            if (vazio("INDICATIVO_FORMA_PAGAMENTO")) poe("INDICATIVO_FORMA_PAGAMENTO", Value("01"));
            // Gives a new row the chamber the set-up held back, by the same rule: 03 gives 700,
            // the rest of the list 018. Other kinds lose a chamber carried over from the previous
            // choice.
            if (na(m, p.comCamara)) {
                C<TControl>(p.camara).SetEnabled(false);
                poe("CODIGO_COMPENSACAO", Value(m == "03" ? "700" : "018"));
            } else {
                limpa({"CODIGO_COMPENSACAO"});
            }
        }
        V_ModalidadePagamento = m;
        if (banco == BancoRegional::Banrisul && m == "45") {
            // Has to come after the chamber step above, which has just emptied the column because
            // 45 is not among Banrisul's fixed-chamber kinds.
            poe("CODIGO_COMPENSACAO", Value("009"));
            // Read before TIPO_CHAVE is emptied. With 05 the account, key and key kind already in
            // the row are kept; with any other choice they go, and the supplier's key is fetched
            // below.
            if (C<TDBRadioGroup>("ckb_Banrisul_tipo_chave_pix").Value() != "05") {
                limpaGrupo(kConta);
                limpa({"TIPO_CHAVE", "CHAVE_PIX"});
            }
            limpa({"PIX_QRCODE"});
            limpaGrupo(kLinhaDigitavel);
            // The supplier's own key, as its register holds it (an empty
            // text is no value, as on the server).
            const Value fornecedor = tituloAtual("CODIGO_FORNECEDOR");
            for (const char* coluna : {"CHAVE_PIX", "TIPO_CHAVE"}) {
                // Each column is judged on its own, so a key or key kind kept from above is not
                // replaced by the supplier's.
                if (!texto(coluna).empty()) continue;
                const std::string doFornecedor =
                    core::BuscaValor("TORVO_MAT.Fornecedor", coluna, "Codigo_Fornecedor", fornecedor).toString();
                poe(coluna, doFornecedor.empty() ? Value() : Value(doFornecedor));
            }
            // Run again because the key kind may have just changed in the row, after the set-up
            // had already called it.
            ckb_Banrisul_tipo_chave_pixClick(&C<TControl>("ckb_Banrisul_tipo_chave_pix"));
        }
    } else if (na(m, p.boleto)) {
        // Safra keeps the payment form 01 from the common start; the other banks lose all four
        // columns.
        for (const char* c : kTransferencia)
            if (!safra || std::string(c) != "INDICATIVO_FORMA_PAGAMENTO") poe(c, Value());
        limpaGrupo(kFgts);
        limpaGrupo(kTributo);
        limpaGrupo(kInss);
        limpaGrupo(kBarras);
        // Safra drops the barcode type on each boleto adjustment, and the label texts with it; the
        // others keep the type and set the DOC purpose to 3.
        if (safra) {
            limpa({"FINALIDADE_DOC", "ID_TIPO_CODBAR"});
            esvaziaRotulos();
        } else {
            poe("FINALIDADE_DOC", Value("3"));
        }
        // Recorded so that a later change to a credit kind can tell that the barcode type came
        // from a boleto.
        V_ModalidadePagamento = m;
    } else if (na(m, p.tributo)) {
        limpaGrupo(kTransferencia);
        limpaGrupo(kBarras);
        limpa({"ID_TIPO_CODBAR", "VALOR_DOCUMENTO"});
        C<TEdit>(p.codBarra).SetText("");
        esvaziaRotulos();
        Q_Grid.Close();
        // Kind 16 keeps its reference number and payment code, matching the controls the tax
        // sub-page shows for it alone. For 17 and the others these fields are hidden, so values
        // left in them would go unnoticed.
        if (m != "16") {
            limpa({"NUMERO_REFERENCIA_TRIBUTO"});
            limpaGrupo(kInss);
        }
        poe("FINALIDADE_DOC", Value("3"));
        V_ModalidadePagamento = m;
    } else if (banco == BancoRegional::Sofisa && na(m, "45, 47")) {
        // Sofisa's PIX kinds start with no account, key or typed line. Unlike Banrisul's 45, the
        // supplier's registered key is not proposed here.
        limpaGrupo(kConta);
        limpaGrupo(kPix);
        limpaGrupo(kLinhaDigitavel);
    }
}

// Entry points, one per bank, to the shared adjustment; the bank passed selects the table and the
// exceptions inside it.
void TF_Titulo_Pagar_Detalhe_Modalidade::AjustaCamposBanrisul() { ajustaCamposRegional(BancoRegional::Banrisul); }
void TF_Titulo_Pagar_Detalhe_Modalidade::AjustaCamposSafra() { ajustaCamposRegional(BancoRegional::Safra); }
void TF_Titulo_Pagar_Detalhe_Modalidade::AjustaCamposSofisa() { ajustaCamposRegional(BancoRegional::Sofisa); }
void TF_Titulo_Pagar_Detalhe_Modalidade::AjustaCamposSicoob() { ajustaCamposRegional(BancoRegional::Sicoob); }

}  // namespace payables
