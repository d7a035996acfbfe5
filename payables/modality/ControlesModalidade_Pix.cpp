/*
 * Builds the PIX entries of the modality control table for three bank pages, tbPIX, TabPix and
 * tabSofisa. Each page gets a key-kind radio group, an edit for the key and an edit for the QR
 * code, bound to the same three columns on each page. The Banrisul supplier account edits follow,
 * one column each.
 */
#include "payables/modality/ControlesModalidadePartes.h"

#include <tuple>

namespace payables {

namespace {
using T = TipoControleModalidade;
}

std::vector<ControleModalidade> ControlesModalidadePix() {
    std::vector<ControleModalidade> v;
    // Captions and stored codes pair by position: picking "CPF/CNPJ", the third caption, stores
    // "03". Both lists must grow together and keep one order.
    const std::vector<std::string> tipos = {"Telefone", "E-mail", "CPF/CNPJ", "Chave Aleatória"};
    const std::vector<std::string> valores = {"01", "02", "03", "04"};
    // Banrisul's group and key are the frame's.
    for (const auto& [grupo, chave, qrcode, pai] :
         std::vector<std::tuple<const char*, const char*, const char*, const char*>>{
             {"cxTipoChave", "memoChave", "memoQRCode", "tbPIX"},
             {"cxDBRG_tipo_chave_pix", "DBM_chave_pix", "DBM_pix_qrcode", "TabPix"},
             {"ckb_Sofisa_tipo_chave_pix", "edt_Sofisa_chave_pix", "edt_sofisa_pix_qrcode", "tabSofisa"}}) {
        v.push_back({grupo, T::GrupoDados, pai, "TIPO_CHAVE", nullptr, tipos, valores});
        v.push_back({chave, T::EditDados, pai, "CHAVE_PIX", nullptr, {}, {}});
        v.push_back({qrcode, T::EditDados, pai, "PIX_QRCODE", nullptr, {}, {}});
    }
    // Banrisul's account fields, locked while a key is used.
    for (const auto& [nome, coluna] : std::vector<std::pair<const char*, const char*>>{
             {"edtBanrisulAgenciaFornecedor", "CODIGO_AGENCIA_FORNECEDOR"},
             {"edtBanrisulDigitoAgenciaFornecedor", "DIGITO_AGENCIA_FORNECEDOR"},
             {"edtBanrisulContaCorrenteFornecedor", "CONTA_CORRENTE_FORNECEDOR"},
             {"edtBanrisulDigitoContaCorrenteFornecedor", "DIGITO_CONTA_FORNECEDOR"}})
        v.push_back({nome, T::EditDados, "tabBanrisul", coluna, nullptr, {}, {}});
    return v;
}

}  // namespace payables
