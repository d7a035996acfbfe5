/*
 * Lists the controls for taxes and bills paid by barcode on five bank pages, for the INSS payment
 * code on five pages, and for Unibanco's GPS code and document type. Small tables hold the control
 * names, and loops turn each row into entries with a parent and a column. The pages edit the same
 * columns of the modality row, so a barcode, a due date or a payment code is stored alike
 * whichever bank is chosen.
 */
#include "payables/modality/ControlesModalidadePartes.h"

#include <tuple>

namespace payables {

namespace {
using T = TipoControleModalidade;
}

std::vector<ControleModalidade> ControlesModalidadeTributos() {
    std::vector<ControleModalidade> v;
    // Fills in the part most entries share: no caption, items or values. An entry that needs them
    // sets them through v.back() straight after its add(), before another push changes what back()
    // refers to.
    auto add = [&](std::string nome, T tipo, const char* pai, const char* coluna = nullptr) {
        v.push_back({std::move(nome), tipo, pai, coluna, nullptr, {}, {}});
    };
    // The tax barcode pages: barcode, the four typed-line blocks, due date,
    // amount. Santander, Bradesco and Sicoob have their layout radios in the
    // frame already.
    add("RdGTipoLayoutTributosBanrisul", T::Grupo, "tabBanrisul");
    v.back().Caption = " Tipo Lay-Out ";
    // This group is not bound to a column, so it has no stored codes. The chosen index, 0 for the
    // barcode and 1 for the typed line, is its whole state.
    v.back().Itens = {"Código de Barra", "Linha Digitável"};
    add("RdGTipoLayoutTributosSofisa", T::Grupo, "tabSofisa");
    v.back().Caption = " Tipo Lay-Out ";
    v.back().Itens = {"Código de Barra", "Linha Digitável"};
    struct Pagina {
        // Filled by position from the rows below, so the order of the members is the order of the
        // strings in a row.
        const char *codBarra, *blocos[4], *vencimento, *valor, *pai;
    };
    // Names are written out in full because they follow no single pattern: "Edt" and "edt" both
    // occur, even inside one bank's blocks, and Bradesco's due date and amount leave out the
    // bank's name.
    for (const Pagina& p :
         std::vector<Pagina>{{"edtCodBarraSantanderCtaTriComCodigoBarra",
                              {"edtLinDig1SantanderCtaTriComCodigoBarra", "edtLinDig2SantanderCtaTriComCodigoBarra",
                               "edtLinDig3SantanderCtaTriComCodigoBarra", "edtLinDig4SantanderCtaTriComCodigoBarra"},
                              "edtDataVencimentoSantanderCtaTriComCodigoBarra",
                              "edtValorSantanderCtaTriComCodigoBarra",
                              "TabSantander"},
                             {"EdtCodBarraBanrisulCtaTriComCodigoBarra",
                              {"EdtLinDig1BanrisulCtaTriComCodigoBarra", "edtLinDig2BanrisulCtaTriComCodigoBarra",
                               "edtLinDig3BanrisulCtaTriComCodigoBarra", "edtLinDig4BanrisulCtaTriComCodigoBarra"},
                              "edtDataVencimentoBanrisulCtaTriComCodigoBarra",
                              "edtValorBanrisulCtaTriComCodigoBarra",
                              "tabBanrisul"},
                             {"edtCodBarraBradescoCtaTriComCodigoBarra",
                              {"edtLinDig1BradescoCtaTriComCodigoBarra", "edtLinDig2BradescoCtaTriComCodigoBarra",
                               "edtLinDig3BradescoCtaTriComCodigoBarra", "edtLinDig4BradescoCtaTriComCodigoBarra"},
                              "edtDataVencimentoCtaTriComCodigoBarra",
                              "edtValorCtaTriComCodigoBarra",
                              "TabContasTributosComCodigoBarras"},
                             {"EdtCodBarraSofisaCtaTriComCodigoBarra",
                              {"EdtLinDig1SofisaCtaTriComCodigoBarra", "EdtLinDig2SofisaCtaTriComCodigoBarra",
                               "EdtLinDig3SofisaCtaTriComCodigoBarra", "EdtLinDig4SofisaCtaTriComCodigoBarra"},
                              "EdtDataVencimentoSofisaCtaTriComCodigoBarra",
                              "edtValorSofisaCtaTriComCodigoBarra",
                              "tabSofisa"},
                             {"EdtCodBarraSicoobCtaTriComCodigoBarra",
                              {"EdtLinDig1SicoobCtaTriComCodigoBarra", "EdtLinDig2SicoobCtaTriComCodigoBarra",
                               "EdtLinDig3SicoobCtaTriComCodigoBarra", "EdtLinDig4SicoobCtaTriComCodigoBarra"},
                              "EdtDataVencimentoSicoobCtaTriComCodigoBarra",
                              "edtValorSicoobCtaTriComCodigoBarra",
                              "TbSSicoob"}}) {
        // Each row yields seven entries: the barcode, four blocks, the due date and the amount.
        add(p.codBarra, T::EditDados, p.pai, "CODIGO_BARRA_BOLETO");
        // Index i ties block edit and column together: blocos[2], the third edit, writes
        // LINHA_DIGITAVEL_BLOCO3.
        const char* colunas[] = {"LINHA_DIGITAVEL_BLOCO1", "LINHA_DIGITAVEL_BLOCO2", "LINHA_DIGITAVEL_BLOCO3",
                                 "LINHA_DIGITAVEL_BLOCO4"};
        for (int i = 0; i < 4; ++i) add(p.blocos[i], T::EditDados, p.pai, colunas[i]);
        add(p.vencimento, T::EditDados, p.pai, "DATA_VENCIMENTO_BOLETO");
        // Bound to VALOR itself, so an amount changed here is the amount of the modality row.
        add(p.valor, T::EditDados, p.pai, "VALOR");
    }
    add("btnBanrisulCodBrrasLimpaLinhaDigitavel", T::Botao, "tabBanrisul");
    add("btnSofisaCodBrrasLimpaLinhaDigitavel", T::Botao, "tabSofisa");
    // The INSS payment code of the tribute pages: code, look-up, description.
    for (const auto& [codigo, botao, descricao, pai] :
         std::vector<std::tuple<const char*, const char*, const char*, const char*>>{
             {"dbtCodigoPagamentoItau", "psqCodigoPagamentoItau", "lblCodigoPagamentoItau", "TabTributoItau"},
             {"dbtCodigoPagamentoBradesco", "psqCodigoPagamentoBradesco", "DBText22", "TabTributoBradesco"},
             {"edtBanrisulTributoCodPagamento", "btnBanrisulTributoCodPagamento", "ettBanrisulTributoCodPagamento",
              "tabBanrisul"},
             {"edtSofisaTributoCodPagamento", "btnSofisaTributoCodPagamento", "ettSofisaTributoCodPagamento",
              "tabSofisa"},
             {"Edt_CodigoPagamentoSicoob", "SpBCodigoPagamentoSicoob", "DBText25", "TbSSicoob"}}) {
        // The code and the description are separate columns. Leaving DBEdit11 or using its search
        // looks the description up by code and writes it into the row, from which the TextoDados
        // entry shows it.
        add(codigo, T::EditDados, pai, "CODIGO_PARAMETRO_PAG_INSS");
        add(botao, T::Botao, pai);
        add(descricao, T::TextoDados, pai, "DESCRICAO_PARAMETRO_PAG_INSS");
    }
    // Unibanco's GPS code and document type, from the fixed GPS list.
    add("dbeCodReceitaUnb", T::EditDados, "TabUnibanco", "CODIGO_RECEITA_TRIBUTO");
    // A button has no column, so the default null is kept.
    add("psqCodPagGPSUnb", T::Botao, "TabUnibanco");
    add("dbeTipoDocUnb", T::EditDados, "TabUnibanco", "TIPO_DOCUMENTO");
    add("psqTipoDocUnb", T::Botao, "TabUnibanco");
    return v;
}

}  // namespace payables
