/*
 * Builds the table rows for four bank pages, tabBanrisul, tabSafra, tabSofisa and TbSSicoob. For
 * each bank a panel, a page control and its sub-pages go in first, then the controls that name
 * those sub-pages as parents. The tax sub-page of three banks comes from tributo, and the
 * supplier's account edits of two credit sub-pages come from contaFornecedor. Both helpers append
 * to the same vector as the local lambdas, so the order of the calls is the order of the rows.
 * Several rows share a column, because different sub-pages edit the same value.
 */
#include "payables/modality/ControlesModalidadePartes.h"

namespace payables {

namespace {

using T = TipoControleModalidade;

// Captions for the layout groups. Those are plain groups with no column, so their rows leave
// Valores empty.
const std::vector<std::string> kLayout = {"Código de Barra", "Linha Digitável"};

// A tax sub-page's reference, payment-code and exercise controls.
struct ControlesTributo {
    // Parent of the eight controls that tributo adds. The struct is filled by position and its
    // members share one type, so two swapped names would still compile and give a control the
    // wrong kind or column.
    const char* pagina;
    const char* rotuloReferencia;
    const char* referencia;
    const char* rotuloCodigo;
    const char* codigo;
    const char* botaoCodigo;
    const char* textoCodigo;
    const char* rotuloExercicio;
    const char* exercicio;
};

// Captions and columns are fixed here, so a bank supplies nothing but names. Every name must be
// non-null, because each becomes a std::string. Changing a column here changes it for every bank
// that calls this helper.
void tributo(std::vector<ControleModalidade>& v, const ControlesTributo& t) {
    v.push_back({t.rotuloReferencia, T::Rotulo, t.pagina, nullptr, "Nº Referência (Tributo)", {}, {}});
    v.push_back({t.referencia, T::EditDados, t.pagina, "NUMERO_REFERENCIA_TRIBUTO", nullptr, {}, {}});
    v.push_back({t.rotuloCodigo, T::Rotulo, t.pagina, nullptr, "Código Pagamento", {}, {}});
    v.push_back({t.codigo, T::EditDados, t.pagina, "CODIGO_PARAMETRO_PAG_INSS", nullptr, {}, {}});
    v.push_back({t.botaoCodigo, T::Botao, t.pagina, nullptr, nullptr, {}, {}});
    v.push_back({t.textoCodigo, T::TextoDados, t.pagina, "DESCRICAO_PARAMETRO_PAG_INSS", nullptr, {}, {}});
    v.push_back({t.rotuloExercicio, T::Rotulo, t.pagina, nullptr, "Exercício (MMAAAA)", {}, {}});
    v.push_back({t.exercicio, T::EditDados, t.pagina, "EXERCICIO", nullptr, {}, {}});
}

// The five edits of the supplier's account on a credit sub-page.
void contaFornecedor(std::vector<ControleModalidade>& v, const std::string& banco, const char* pagina) {
    // Name suffix and column. With banco "Safra", the second pair yields edtSafraAgenciaFornecedor
    // bound to CODIGO_AGENCIA_FORNECEDOR. Changing a suffix renames the control for both banks
    // that use this helper, and a rule that finds it by the old name would miss it.
    const std::pair<const char*, const char*> campos[] = {{"BancoFornecedor", "CODIGO_BANCO_FORNECEDOR"},
                                                          {"AgenciaFornecedor", "CODIGO_AGENCIA_FORNECEDOR"},
                                                          {"DigitoAgenciaFornecedor", "DIGITO_AGENCIA_FORNECEDOR"},
                                                          {"ContaCorrenteFornecedor", "CONTA_CORRENTE_FORNECEDOR"},
                                                          {"DigitoContaCorrenteFornecedor", "DIGITO_CONTA_FORNECEDOR"}};
    for (const auto& [sufixo, coluna] : campos)
        v.push_back({"edt" + banco + sufixo, T::EditDados, pagina, coluna, nullptr, {}, {}});
    // Follows the naming of the first edit, with btn in place of edt: btnSafraBancoFornecedor goes
    // with edtSafraBancoFornecedor.
    v.push_back({"btn" + banco + "BancoFornecedor", T::Botao, pagina, nullptr, nullptr, {}, {}});
}

}  // namespace

std::vector<ControleModalidade> ControlesModalidadeBancosRegionais() {
    std::vector<ControleModalidade> v;
    auto add = [&](ControleModalidade c) { v.push_back(std::move(c)); };
    // Adds a page control under pai, then one page per pair with that page control as parent, so
    // the parent precedes its pages. For Safra this gives three rows: pgcSafraTipoDocumentos,
    // tabSafraContaCorrente and tabSafraTitulo.
    auto paginas = [&](const char* controle, const char* pai,
                       std::initializer_list<std::pair<const char*, const char*>> abas) {
        add({controle, T::Paginas, pai, nullptr, nullptr, {}, {}});
        for (const auto& [nome, caption] : abas) add({nome, T::Pagina, controle, nullptr, caption, {}, {}});
    };

    // Banrisul.
    add({"PnlBanrisulFavorecido", T::Painel, "tabBanrisul", nullptr, nullptr, {}, {}});
    paginas("pgcBanrisulTipoDocumentos", "tabBanrisul",
            {{"tabBanrisulContaCorrente", "Crédito em Conta Corrente"},
             {"tabBanrisulTT", "Liquidação de Títulos em Carteira de Cobrança"},
             {"tabBanrisulContasTributosComCodigoBarras", "Contas e Tributos com Código de Barras"},
             {"tabBanrisulTributo", "Tributo"}});
    contaFornecedor(v, "Banrisul", "tabBanrisulContaCorrente");
    add({"edtBanrisulBancoFornecedorTT", T::EditDados, "tabBanrisulTT", "CODIGO_BANCO_FORNECEDOR", nullptr, {}, {}});
    // A plain edit with no column, so the table does not tie its text to stored data. The barcode
    // edit on the bills sub-page below is bound to CODIGO_BARRA_BOLETO instead.
    add({"edtBanrisulCodBarraTT", T::Edit, "tabBanrisulTT", nullptr, nullptr, {}, {}});
    add({"LblBancoFornBanrisul", T::Rotulo, "tabBanrisulTT", nullptr, nullptr, {}, {}});
    add({"LblTipoCodigoBarraBanrisul", T::Rotulo, "tabBanrisulTT", nullptr, nullptr, {}, {}});
    add({"rgpBanrisulTipoLayout",
         T::Grupo,
         "tabBanrisulContasTributosComCodigoBarras",
         nullptr,
         " Tipo Lay-Out ",
         kLayout,
         {}});
    add({"EdtCodBarraBanrisulCtaTriComCodigoBarra",
         T::EditDados,
         "tabBanrisulContasTributosComCodigoBarras",
         "CODIGO_BARRA_BOLETO",
         nullptr,
         {},
         {}});
    // Names go in the order of the struct, page first. The third,
    // edtBanrisulTributoNumeroReferencia, is thereby the one bound to NUMERO_REFERENCIA_TRIBUTO.
    tributo(v, {"tabBanrisulTributo", "lblBanrisulTributoNumeroReferencia", "edtBanrisulTributoNumeroReferencia",
                "lblBanrisulTributoCodPagamento", "edtBanrisulTributoCodPagamento", "btnBanrisulTributoCodPagamento",
                "ettBanrisulTributoCodPagamento", "LblExercicioBanrisul", "edtExercicioBanrisul"});

    // Safra.
    add({"PnlSafraFavorecido", T::Painel, "tabSafra", nullptr, nullptr, {}, {}});
    paginas("pgcSafraTipoDocumentos", "tabSafra",
            {{"tabSafraContaCorrente", "Crédito em Conta Corrente"},
             {"tabSafraTitulo", "Liquidação de Títulos em Carteira de Cobrança"}});
    add({"pnlSafraCamaraCompensacao", T::Painel, "tabSafraContaCorrente", nullptr, nullptr, {}, {}});
    // Entries and stored values pair by position, so TED stores "02". The codes differ by bank:
    // the Sofisa and Sicoob groups write "018" for TED to the same column, so a stored code can be
    // read back only with its bank known.
    add({"rgpSafraCamaraCompensacao",
         T::GrupoDados,
         "pnlSafraCamaraCompensacao",
         "CODIGO_COMPENSACAO",
         nullptr,
         {"DOC", "TED", "CC"},
         {"01", "02", "03"}});
    contaFornecedor(v, "Safra", "tabSafraContaCorrente");
    const std::vector<std::string> tiposDocumento = {"Duplicata", "Nota Fiscal", "Recibo",          "NFF",
                                                     "Bloqueto",  "Outros",      "Nota Promissória"};
    // Matches tiposDocumento by position: "Nota Promissória", the seventh caption, stores "NP". An
    // entry added to or removed from one list needs the same change in the other, or the captions
    // after it would pair with a neighbour's value.
    const std::vector<std::string> valoresDocumento = {"DUP", "NF", "REC", "NFF", "BLQ", "OUT", "NP"};
    const std::vector<std::string> ocorrencias = {"Inclusão",    "Alteração", "Exclusão",
                                                  "Autorização", "Bloqueio",  "Desbloqueio"};
    // Also paired by position, so "Exclusão", the third caption, stores "03". New captions belong
    // at the end, since inserting one earlier would shift the meaning of codes already stored.
    const std::vector<std::string> valoresOcorrencia = {"01", "02", "03", "04", "05", "06"};
    // Both Safra sub-pages get the same two groups on the same columns. Controls are found by
    // name, so the names must differ: the second pass gives rgSafraTipoDocumentoTT and
    // rgSafraCodigoOcorrenciaTT on tabSafraTitulo.
    for (const auto& [sufixo, pagina] : {std::pair{"", "tabSafraContaCorrente"}, {"TT", "tabSafraTitulo"}}) {
        add({std::string("rgSafraTipoDocumento") + sufixo, T::GrupoDados, pagina, "TIPO_DOCUMENTO", nullptr,
             tiposDocumento, valoresDocumento});
        add({std::string("rgSafraCodigoOcorrencia") + sufixo, T::GrupoDados, pagina, "INDICATIVO_FORMA_PAGAMENTO",
             nullptr, ocorrencias, valoresOcorrencia});
    }
    add({"edtSafraBancoFornecedorTT", T::EditDados, "tabSafraTitulo", "CODIGO_BANCO_FORNECEDOR", nullptr, {}, {}});
    add({"edtSafraCodBarraTT", T::Edit, "tabSafraTitulo", nullptr, nullptr, {}, {}});
    add({"LblBancoFornSafra", T::Rotulo, "tabSafraTitulo", nullptr, nullptr, {}, {}});
    add({"LblTipoCodigoBarraSafra", T::Rotulo, "tabSafraTitulo", nullptr, nullptr, {}, {}});

    // Sofisa.
    add({"pnlSofisaFavorecido", T::Painel, "tabSofisa", nullptr, nullptr, {}, {}});
    paginas("pgcSofisaTipoDocumentos", "tabSofisa",
            {{"tabSofisaContaCorrente", "Crédito em Conta Corrente"},
             {"tabSofisaTT", "Liquidação de Títulos em Carteira de Cobrança"},
             {"tabSofisaContasTributosComCodigoBarras", "Contas e Tributos com Código de Barras"},
             {"tabSofisaTributo", "Tributo"},
             {"tabSofisaPIX", "PIX"}});
    // Stored values are text, which keeps the leading zero of "018".
    add({"rgpSofisaCamaraCompensacao",
         T::GrupoDados,
         "tabSofisaContaCorrente",
         "CODIGO_COMPENSACAO",
         nullptr,
         {"DOC", "TED"},
         {"700", "018"}});
    // The Sofisa credit sub-page gets its bank code directly instead of through contaFornecedor,
    // so this part adds no agency or account edits for it.
    add({"edtSofisaBancoFornecedor",
         T::EditDados,
         "tabSofisaContaCorrente",
         "CODIGO_BANCO_FORNECEDOR",
         nullptr,
         {},
         {}});
    add({"edtSofisaBancoFornecedorTT", T::EditDados, "tabSofisaTT", "CODIGO_BANCO_FORNECEDOR", nullptr, {}, {}});
    add({"edtSofisaCodBarraTT", T::Edit, "tabSofisaTT", nullptr, nullptr, {}, {}});
    add({"LblBancoFornSofisa", T::Rotulo, "tabSofisaTT", nullptr, nullptr, {}, {}});
    add({"LblTipoCodigoBarraSofisa", T::Rotulo, "tabSofisaTT", nullptr, nullptr, {}, {}});
    add({"rgpSofisaTipoLayout",
         T::Grupo,
         "tabSofisaContasTributosComCodigoBarras",
         nullptr,
         " Tipo Lay-Out ",
         kLayout,
         {}});
    add({"EdtCodBarraSofisaCtaTriComCodigoBarra",
         T::EditDados,
         "tabSofisaContasTributosComCodigoBarras",
         "CODIGO_BARRA_BOLETO",
         nullptr,
         {},
         {}});
    tributo(v, {"tabSofisaTributo", "lblSofisaTributoNumeroReferencia", "edtSofisaTributoNumeroReferencia",
                "lblSofisaTributoCodPagamento", "edtSofisaTributoCodPagamento", "btnSofisaTributoCodPagamento",
                "ettSofisaTributoCodPagamento", "LblExercicioSofisa", "edtExercicioSofisa"});
    // The stored key kind follows the entry's position: "CPF/CNPJ", the third, puts "03" in
    // TIPO_CHAVE, while the key itself goes to CHAVE_PIX through the edit added next.
    add({"ckb_Sofisa_tipo_chave_pix",
         T::GrupoDados,
         "tabSofisaPIX",
         "TIPO_CHAVE",
         nullptr,
         {"Telefone", "E-mail", "CPF/CNPJ", "Chave Aleatória"},
         {"01", "02", "03", "04"}});
    add({"edt_Sofisa_chave_pix", T::EditDados, "tabSofisaPIX", "CHAVE_PIX", nullptr, {}, {}});
    add({"edt_sofisa_pix_qrcode", T::EditDados, "tabSofisaPIX", "PIX_QRCODE", nullptr, {}, {}});
    // A group with a single entry, which stores "01" in FINALIDADE_DOC when chosen. The leading
    // space belongs to the caption.
    add({"ckb_sofisa_tipo_do_pagamento",
         T::GrupoDados,
         "tabSofisaPIX",
         "FINALIDADE_DOC",
         nullptr,
         {" Crédito em Conta"},
         {"01"}});

    // Sicoob.
    add({"PnlFavorecidoSicoob", T::Painel, "TbSSicoob", nullptr, nullptr, {}, {}});
    // Nested in the panel added just before it, so the two rows must keep this order for the
    // parent to come first.
    add({"PnlFavorecidoCPF_CNPJSicoob", T::Painel, "PnlFavorecidoSicoob", nullptr, nullptr, {}, {}});
    paginas("PgCSicoob", "TbSSicoob",
            {{"TbSCreditoCCSicoob", "Crédito em Conta Corrente"},
             {"TbSDupBancariaSicoob", "Liquidação de Títulos em Carteira de Cobrança"},
             {"TbSContasTributosComCodigoBarrasSicoob", "Contas e Tributos com Código de Barras"},
             {"TbSTributoSicoob", "Tributo "}});
    add({"cxDBRadioGroup28",
         T::GrupoDados,
         "TbSCreditoCCSicoob",
         "CODIGO_COMPENSACAO",
         nullptr,
         {"DOC", "TED"},
         {"700", "018"}});
    add({"DBEdtCodBancoFornSicoob", T::EditDados, "TbSDupBancariaSicoob", "CODIGO_BANCO_FORNECEDOR", nullptr, {}, {}});
    add({"LblBancoFornSicoob", T::Rotulo, "TbSDupBancariaSicoob", nullptr, nullptr, {}, {}});
    add({"LblTipoCodigoBarraSicoob", T::Rotulo, "TbSDupBancariaSicoob", nullptr, nullptr, {}, {}});
    add({"EdtCodBarraSicoobCtaTriComCodigoBarra",
         T::EditDados,
         "TbSContasTributosComCodigoBarrasSicoob",
         "CODIGO_BARRA_BOLETO",
         nullptr,
         {},
         {}});
    // These names follow no common pattern, so the position alone tells their role: DBEdit189
    // becomes the reference edit and DBText25 the text showing DESCRICAO_PARAMETRO_PAG_INSS.
    tributo(v, {"TbSTributoSicoob", "Label310", "DBEdit189", "Label320", "Edt_CodigoPagamentoSicoob",
                "SpBCodigoPagamentoSicoob", "DBText25", "LblExercicioSicoob", "DBEditExercicioSicoob"});
    return v;
}

}  // namespace payables
