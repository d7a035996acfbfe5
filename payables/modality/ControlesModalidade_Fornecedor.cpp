/*
 * Lists the controls for the supplier's bank: the bank code and its look-up on the credit pages, a
 * panel on TabDDA, the issuing bank with its barcode type on the boleto pages, and Citibank's
 * branch. The rows come from short local tables that pair names with pages, passed through one
 * lambda that fills the parts they have in common. The bank code edits share the column
 * CODIGO_BANCO_FORNECEDOR, so a supplier has one bank whichever page shows it.
 */
#include "payables/modality/ControlesModalidadePartes.h"

namespace payables {

namespace {
using T = TipoControleModalidade;
}

std::vector<ControleModalidade> ControlesModalidadeFornecedor() {
    std::vector<ControleModalidade> v;
    // Rows made here have no caption, entries or stored values. Leaving out coluna gives an
    // unbound control, which suits the panel, the buttons and the labels; an edit of kind
    // EditDados needs its column passed.
    auto add = [&](const char* nome, T tipo, const char* pai, const char* coluna = nullptr) {
        v.push_back({nome, tipo, pai, coluna, nullptr, {}, {}});
    };
    // The supplier's bank on the credit pages and its look-ups.
    // clang-format off
    for (const auto& [campo, pagina] : std::vector<std::pair<const char*, const char*>>{
             {"dbeCodBancoForn", "TabCreditoCCBB"},
             {"dbeCodBancoFornReal", "TabReal"},
             {"dbeCodBancoFornUnb", "TabUnibanco"},
             {"dbeCodBancoFornCtb", "TabCitibank"},
             {"dbeCodBancoFornItau", "TabCreditoCCItau"},
             {"dbeCodBancoFornSantander", "TabSantander"},
             {"dbeCodBancoFornBradesco", "TabCreditoCCBradesco"},
             {"edtBanrisulBancoFornecedor", "tabBanrisul"},
             {"edtSafraBancoFornecedor", "tabSafra"},
             {"edtSofisaBancoFornecedor", "tabSofisa"},
             {"DBEdit115", "TabBradesco"}})
        // clang-format on
        add(campo, T::EditDados, pagina, "CODIGO_BANCO_FORNECEDOR");
    // The look-ups are listed apart from the fields because they do not pair one to one:
    // TabBradesco has two buttons, and pages such as TabReal get none from this list.
    for (const auto& [botao, pagina] :
         std::vector<std::pair<const char*, const char*>>{{"btnBanrisulBancoFornecedor", "tabBanrisul"},
                                                          {"btnSafraBancoFornecedor", "tabSafra"},
                                                          {"btnSofisaBancoFornecedor", "tabSofisa"},
                                                          {"SpeedButton3", "TabBradesco"},
                                                          {"SpeedButton4", "TabBradesco"}})
        add(botao, T::Botao, pagina);
    // The DDA fields shown for a boleto of another bank.
    add("Panel14", T::Painel, "TabDDA");
    // The issuing bank on the boleto pages: field, look-up, name and the
    // barcode type it proposes.
    struct Boleto {
        // Only campo may be null; the other names are added without a check.
        const char *campo, *botao, *rotulo, *tipo, *pagina;
    };
    // Each row gives four controls, or three when campo is null. The Pagfor row puts edBanco,
    // B_Banco_Pagfor, lbbanco and dbtTipoCodBar on TabSheet_terceiro, while the HSBC row starts at
    // SpeedButton10.
    for (const Boleto& b : std::vector<Boleto>{
             {"dbtCodBancoFornBB", "psqBancoBB", "lblBancoForn", "dbtTipoCodBarBB", "TabDupBancariaBB"},
             {nullptr, "SpeedButton10", "Label21", "dbtTipoCodBarHSBC", "TabHSBC"},
             {"dbtCodBancoFornReal", "psqBancoReal", "lblBancoFornReal", "dbtTipoCodBarReal", "TabReal"},
             {"dbtCodBancoFornUnb", "psqBancoUnb", "lblBancoFornUnb", "dbtTipoCodBarUnb", "TabUnibanco"},
             {"dbtCodBancoFornCtb", "psqBancoCtb", "lblBancoFornCtb", "dbtTipoCodBarCtb", "TabCitibank"},
             {"dbtCodBancoFornItau", "psqBancoItau", "lblBancoFornItau", "dbtTipoCodBarItau", "TabDupBancariaItau"},
             {"dbtCodBancoFornSantander", "psqBancoSantander", "lblBancoFornSantander", "dbtTipoCodBarSantander",
              "TabSantander"},
             {"dbtCodBancoFornBradesco", "psqBancoBradesco1", "lblBancoFornBradesco", "dbtTipoCodBarBradesco",
              "TabDupBancariaBradesco"},
             {"edBanco", "B_Banco_Pagfor", "lbbanco", "dbtTipoCodBar", "TabSheet_terceiro"},
             {"DBEdtCodBancoFornSicoob", "SpBBancoFornSicoob", "LblBancoFornSicoob", "DBEdTipoCodBarSicoob",
              "TbSSicoob"},
             {"edtBanrisulBancoFornecedorTT", "btnBanrisulBancoTT", "LblBancoFornBanrisul", "edtBanrisulTipoCodBarraTT",
              "tabBanrisul"},
             {"edtSafraBancoFornecedorTT", "btnSafraBancoTT", "LblBancoFornSafra", "edtSafraTipoCodBarraTT",
              "tabSafra"},
             {"edtSofisaBancoFornecedorTT", "btnSofisaBancoTT", "LblBancoFornSofisa", "edtSofisaTipoCodBarraTT",
              "tabSofisa"}}) {
        // HSBC's field (DBEdit13) is the frame's.
        if (b.campo) add(b.campo, T::EditDados, b.pagina, "CODIGO_BANCO_FORNECEDOR");
        add(b.botao, T::Botao, b.pagina);
        // The name is shown, not stored.
        add(b.rotulo, T::Rotulo, b.pagina);
        // Bound to ID_TIPO_CODBAR on every page, so a type proposed from the bank is held in the
        // same column whatever the bank page.
        add(b.tipo, T::EditDados, b.pagina, "ID_TIPO_CODBAR");
    }
    // Citibank's branch.
    add("dbeFilialCitiBank", T::EditDados, "TabCitibank", "CODIGO_FILIAL");
    // The button and the label carry no column; the branch code is held by the edit above alone.
    add("psqFilialCitiBank", T::Botao, "TabCitibank");
    add("lblFilialCitiBank", T::Rotulo, "TabCitibank");
    return v;
}

}  // namespace payables
