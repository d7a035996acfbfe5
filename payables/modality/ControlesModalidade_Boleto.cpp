/*
 * Turns a table of control names, one row per bank page, into the controls used to enter a boleto:
 * code label, supplier bank, barcode type with its description and look-up, and a grid showing the
 * boleto's fields. ControlesModalidadeBoleto walks kPaginas once, skipping the optional names that
 * are null, and then adds the clear buttons of four pages. Kinds, columns and captions are the
 * same for every bank, so a new bank page needs a new row and no new code.
 */
#include "payables/modality/ControlesModalidadePartes.h"

#include <string>

namespace payables {

namespace {

using T = TipoControleModalidade;

// The boleto controls of one bank page; nullptr where the page has its
// control from another part of the table.
struct ControlesPagina {
    // Names the bank page and is the default parent of the row's controls. It must not be null,
    // since the loop builds a std::string from it.
    const char* pagina;
    // Set together with layout, on the Banrisul, Safra and Sofisa rows; null elsewhere, which adds
    // no control.
    const char* codigo;      // code edit
    const char* layout;      // layout radio
    // Needed in every row, as are the type, grid, caption and value names: the loop adds them
    // without a null check, and a std::string cannot be built from a null pointer.
    const char* rotulo;      // code label
    const char* tipo;        // barcode-type field
    const char* rotuloTipo;  // barcode-type description
    const char* botaoTipo;   // barcode-type lookup
    const char* fornecedor;  // supplier bank
    // Doubles as the parent name of legenda and valor, so renaming the grid moves both along with
    // it.
    const char* grade;       // field grid
    const char* legenda;     // field caption in the grid
    const char* valor;       // field value in the grid
};

// Rows are filled by position and every member has the same type, so a missing nullptr would shift
// the later names into the wrong roles without a compile error.
const ControlesPagina kPaginas[] = {
    {"TabBrasil", nullptr, nullptr, "lblCodBarBB", "dbtTipoCodBarBB", "lblTipoCodBarBB", "psqTipoCodBarBB",
     "dbtCodBancoFornBB", "grdCampoBoletoBB", "lblCampoBoletoBB", "dbeCampoBoletoBB"},
    {"TabSantander", nullptr, nullptr, "lblCodBarSantander", "dbtTipoCodBarSantander", "lblTipoCodBarSantander",
     "psqTipoCodBarSantander", "dbtCodBancoFornSantander", "grdCampoBoletoSantander", "lblCampoBoletoSantander",
     "dbeCampoBoletoSantander"},
    {"tabBanrisul", "edtBanrisulCodBarraTT", "rgpBanrisulTipoLayout", "lblBanrisulCodBarras",
     "edtBanrisulTipoCodBarraTT", "LblTipoCodigoBarraBanrisul", "btnBanrisulTipoCodigoBarra",
     "edtBanrisulBancoFornecedorTT", "grdBanrisulCampoCodBarraTT", "lblBanrisulCampoCodBarraTT",
     "edtBanrisulCampoCodBarraTT"},
    {"TabBradesco", nullptr, nullptr, "lb_Linha_Barra", "dbtTipoCodBar", "lblTipoCodBar", "psqTipoCodBar", "edBanco",
     "grdCampoBoletoBrd", "lblCampoBoletoBrd", "dbeCampoBoletoBrd"},
    {"TabBradescoCNAB240", nullptr, nullptr, "Label230", "dbtTipoCodBarBradesco", "lblTipoCodBarBradesco",
     "psqTipoCodBarbradesco", "dbtCodBancoFornBradesco", "grdCampoBoletoBradesco", "lblCampoBoletoBradesco",
     "DBEdit157"},
    {"TabItau", nullptr, nullptr, "lblCodBarItau", "dbtTipoCodBarItau", "lblTipoCodBarItau", "psqTipoCodBarItau",
     "dbtCodBancoFornItau", "grdCampoBoletoItau", "lblCampoBoletoItau", "dbeCampoBoletoItau"},
    {"TabReal", nullptr, nullptr, "lblCodBarReal", "dbtTipoCodBarReal", "lblTipoCodBarReal", "psqTipoCodBarReal",
     "dbtCodBancoFornReal", "grdCampoBoletoReal", "lblCampoBoletoReal", "dbeCampoBoletoReal"},
    // The HSBC supplier bank is the frame's DBEdit13.
    {"TabHSBC", nullptr, nullptr, "Label20", "dbtTipoCodBarHSBC", "lblTipoCodBarHSBC", "psqTipoCodBarHSBC", nullptr,
     "grdCampoBoletoHSBC", "lblCampoBoletoHSBC", "dbeCampoBoletoHSBC"},
    {"TabUnibanco", nullptr, nullptr, "lblCodBarUnb", "dbtTipoCodBarUnb", "lblTipoCodBarUnb", "psqTipoCodBarUnb",
     "dbtCodBancoFornUnb", "grdCampoBoletoUnb", "lblCampoBoletoUnb", "dbeCampoBoletoUnb"},
    {"tabSafra", "edtSafraCodBarraTT", "rgpSafraTipoLayout", "lblSafraCodBarras", "edtSafraTipoCodBarraTT",
     "LblTipoCodigoBarraSafra", "btnSafraTipoCodigoBarra", "edtSafraBancoFornecedorTT", "grdSafraCampoCodBarraTT",
     "lblSafraCampoCodBarraTT", "edtSafraCampoCodBarraTT"},
    {"tabSofisa", "edtSofisaCodBarraTT", "rgpSofisaTipoLayout", "lblSofisaCodBarras", "edtSofisaTipoCodBarraTT",
     "LblTipoCodigoBarraSofisa", "btnSofisaTipoCodigoBarra", "edtSofisaBancoFornecedorTT", "grdSofisaCampoCodBarraTT",
     "lblSofisaCampoCodBarraTT", "edtSofisaCampoCodBarraTT"},
    {"TabCitibank", nullptr, nullptr, "lblCodBarCtb", "dbtTipoCodBarCtb", "lblTipoCodBarCtb", "psqTipoCodBarCtb",
     "dbtCodBancoFornCtb", "grdCampoBoletoCtb", "lblCampoBoletoCtb", "dbeCampoBoletouCtb"},
    {"TbSSicoob", nullptr, nullptr, "Label296", "DBEdTipoCodBarSicoob", "LblTipoCodigoBarraSicoob",
     "SpBTipoCodigoBarraSicoob", "DBEdtCodBancoFornSicoob", "grdCampoBoletoSicoob", "lblCampoBoletoSicoob",
     "DBEdit184"},
};

}  // namespace

std::vector<ControleModalidade> ControlesModalidadeBoleto() {
    const std::vector<std::string> layout = {"Código de Barra", "Linha Digitável"};
    std::vector<ControleModalidade> v;
    // A row yields seven controls plus one for each optional name present. Banrisul sets all three
    // and gives ten, TabBrasil gives eight with its supplier bank, and TabHSBC gives the bare
    // seven.
    for (const ControlesPagina& p : kPaginas) {
        if (p.codigo) v.push_back({p.codigo, T::Edit, p.pagina, nullptr, nullptr, {}, {}});
        // A plain group without a column, so it has entries but no stored values.
        if (p.layout) v.push_back({p.layout, T::Grupo, p.pagina, nullptr, " Tipo Lay-Out ", layout, {}});
        v.push_back({p.rotulo, T::Rotulo, p.pagina, nullptr, "Código de Barra", {}, {}});
        // The Pagfor page keeps its supplier bank and barcode type on its
        // third-party boleto sub-page.
        const char* pai = std::string(p.pagina) == "TabBradesco" ? "TabSheet_terceiro" : p.pagina;
        // From here to the look-up button the parent is pai, not the page. For TabBradesco,
        // edBanco lands on TabSheet_terceiro while its label lb_Linha_Barra stays on TabBradesco;
        // for other rows both are the same page.
        if (p.fornecedor) v.push_back({p.fornecedor, T::EditDados, pai, "CODIGO_BANCO_FORNECEDOR", nullptr, {}, {}});
        v.push_back({p.tipo, T::EditDados, pai, "ID_TIPO_CODBAR", nullptr, {}, {}});
        v.push_back({p.rotuloTipo, T::Rotulo, pai, nullptr, nullptr, {}, {}});
        v.push_back({p.botaoTipo, T::Botao, pai, nullptr, nullptr, {}, {}});
        // The grid's controls are bound to the field grid when the screen
        // wires its events.
        v.push_back({p.grade, T::GradeControles, p.pagina, nullptr, nullptr, {}, {}});
        // The parent is the grid, which makes the caption and value repeat per grid row. The
        // grid's own row comes first so that the parent exists before them.
        v.push_back({p.legenda, T::TextoDados, p.grade, "DESCRICAO_CAMPO", nullptr, {}, {}});
        v.push_back({p.valor, T::EditDados, p.grade, "VALOR_CAMPO", nullptr, {}, {}});
    }
    // Clear buttons exist for these four pages only in this part, so they are listed here instead
    // of adding a mostly null member to the table.
    for (const auto& [botao, pagina] :
         std::vector<std::pair<const char*, const char*>>{{"btnApagaCodBarBB", "TabBrasil"},
                                                          {"btnBanrisulCodBarraLimpa", "tabBanrisul"},
                                                          {"btnSafraCodBarraLimpa", "tabSafra"},
                                                          {"btnSofisaCodBarraLimpa", "tabSofisa"}})
        v.push_back({botao, T::Botao, pagina, nullptr, nullptr, {}, {}});
    return v;
}

}  // namespace payables
