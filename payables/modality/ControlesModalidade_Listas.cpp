#include "payables/modality/ControlesModalidadePartes.h"

#include <string>
#include <tuple>

namespace payables {

namespace {

using T = TipoControleModalidade;

const char* const kBlocos[] = {"LINHA_DIGITAVEL_BLOCO1", "LINHA_DIGITAVEL_BLOCO2", "LINHA_DIGITAVEL_BLOCO3",
                               "LINHA_DIGITAVEL_BLOCO4"};

}  // namespace

// The controls whose state the Bradesco Pagfor and HSBC payment kinds set, the
// FGTS boxes and the clear buttons of the bill sub-pages with the fields they
// empty.
std::vector<ControleModalidade> ControlesModalidadeListas() {
    std::vector<ControleModalidade> v = {
        // Bradesco Pagfor: the cheque order's instruction, the credit's
        // document kind, the balance-check time of real-time credits and TEDs.
        {"edtInstrucaoPagfor", T::EditDados, "TabSheet_ChequeOp", "INSTRUCAO", nullptr, {}, {}},
        {"cxDBRadioGroup18",
         T::GrupoDados,
         "TabSheet_cc",
         "TIPO_DOCUMENTO",
         "Tipo Documento",
         {"Nota Fiscal / Fatura", "Fatura", "Nota Fiscal", "Duplicata", "Outros"},
         {"01", "02", "03", "04", "05"}},
        {"AdrockDBDateTimeEdit4", T::EditDados, "TabBradesco", "HORA_CONSULTA_SALDO", nullptr, {}, {}},
        // The DOC/TED page: the kind, the purposes for another holder and for
        // the same holder, the account kind.
        {"AdrockRadioGroup2",
         T::GrupoDados,
         "TabSheet_doc",
         "CAMPO_LIVRE",
         "Tipo DOC/TED",
         {"Outra Titularidade", "Mesma Titularidade"},
         {"C", "D"}},
        {"AdrockRadioGroup3",
         T::GrupoDados,
         "TabSheet_doc",
         "FINALIDADE_DOC",
         "Finalidade",
         {"Crédito em Conta Corrente", "Pagamento de Aluguel / Condomínio", "Pagamento de Duplicatas / Títulos",
          "Pagamento de Dividendos", "Pagamento de Mensalidades Escolares", "Pagamento de Salários",
          "Pagamento a Fornecedores / Honorários", "Operações de Câmbio / Fundos / Bolsa de Valores",
          "Repasse de Arrecadação / Pagamento de Tributos", "Transferência Internacional em Reais", "DOC para Poupança",
          "DOC para Depósito Judicial", "Pensão Alimentícia", "Outros"},
         {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "99"}},
        {"AdrockRadioGroup4",
         T::GrupoDados,
         "TabSheet_doc",
         "FINALIDADE_DOC",
         "Finalidade",
         {"Crédito em Conta Corrente", "DOC para Depósito Judicial"},
         {"1", "12"}},
        {"AdrockDBRadioGroup1",
         T::GrupoDados,
         "TabSheet_doc",
         "TIPO_CONTA",
         "Tipo de Conta",
         {"Conta Corrente Individual", "Conta Poupança Individual", "Depósito Judicial Individual",
          "Conta Corrente Conjunta", "Conta Poupança Conjunta", "Depósito Judicial Conjunta"},
         {"01", "02", "03", "11", "12", "13"}},
        // The tracked boleto: the account kind and the other-bank panel.
        {"cxDBRadioGroup10",
         T::GrupoDados,
         "TabDDA",
         "TIPO_CONTA",
         "Tipo de Conta",
         {"Conta Corrente", "Conta Poupança"},
         {"1", "2"}},
        {"Panel14", T::Painel, "TabDDA", nullptr, nullptr, {}, {}},
        // HSBC account payments: the favoured party's document, account kind,
        // agency and account, the service type; the GPS code's description.
        {"DBEdit5", T::EditDados, "TabSheet1", "CNPJ_CPF_FAVORECIDO", nullptr, {}, {}},
        {"AdrockDBRadioGroup6",
         T::GrupoDados,
         "TabSheet1",
         "TIPO_CONTA",
         "Tipo de Conta",
         {"Conta Corrente", "Conta Poupança"},
         {"1", "2"}},
        {"edtAgenciaHSBC", T::EditDados, "TabSheet1", "CODIGO_AGENCIA_FORNECEDOR", nullptr, {}, {}},
        {"edtContaHSBC", T::EditDados, "TabSheet1", "CONTA_CORRENTE_FORNECEDOR", nullptr, {}, {}},
        {"edtTipoServicoHSBC", T::EditDados, "TabSheet1", "FINALIDADE_DOC", nullptr, {}, {}},
        {"lblDescricaoGpsHSBC", T::TextoDados, "TabHSBC", "DESCRICAO_PARAMETRO_PAG_INSS", nullptr, {}, {}},
        // "Pagamento de FGTS".
        {"ckPagFGTSBB", T::Marca, "TabBrasil", "PAGAMENTO_FGTS", "Pagamento de FGTS", {}, {}},
        {"ckPagFGTSReal", T::Marca, "TabReal", "PAGAMENTO_FGTS", "Pagamento de FGTS", {}, {}},
        {"CkBPgtoFGTSSicoob", T::Marca, "TbSSicoob", "PAGAMENTO_FGTS", "Pagamento de FGTS", {}, {}},
        {"cxDBCheckBox1", T::Marca, "tabSofisa", "PAGAMENTO_FGTS", "Pagamento de FGTS", {}, {}},
        {"cxDBCheckBox2", T::Marca, "tabBanrisul", "PAGAMENTO_FGTS", "Pagamento de FGTS", {}, {}},
        // The Sicoob boleto grid's value field.
    };
    // The barcode fields of the bill sub-pages and their clear buttons.
    for (const auto& [campo, pagina] : std::vector<std::pair<const char*, const char*>>{
             {"edtCodBarraBradescoCtaTriComCodigoBarra", "TabContasTributosComCodigoBarras"},
             {"edtCodBarraSantanderCtaTriComCodigoBarra", "TabSantander"},
             {"EdtCodBarraBanrisulCtaTriComCodigoBarra", "tabBanrisul"},
             {"EdtCodBarraSofisaCtaTriComCodigoBarra", "tabSofisa"}})
        v.push_back({campo, T::EditDados, pagina, "CODIGO_BARRA_BOLETO", nullptr, {}, {}});
    // The four typed-line blocks of the bill sub-pages.
    for (const auto& [prefixo, sufixo, pagina] : std::vector<std::tuple<const char*, const char*, const char*>>{
             {"edtLinDig", "BradescoCtaTriComCodigoBarra", "TabContasTributosComCodigoBarras"},
             {"edtLinDig", "SantanderCtaTriComCodigoBarra", "TabSantander"},
             {"EdtLinDig", "SicoobCtaTriComCodigoBarra", "TbSSicoob"}})
        for (int b = 0; b < 4; ++b)
            v.push_back({prefixo + std::to_string(b + 1) + sufixo, T::EditDados, pagina, kBlocos[b], nullptr, {}, {}});
    // clang-format off
    for (const auto& [botao, pagina] : std::vector<std::pair<const char*, const char*>>{
             {"SpeedButton27", "TabContasTributosComCodigoBarras"},
             {"SpeedButton24", "TabSantander"},
             {"SpeedButton39", "tabBanrisul"},
             {"SpeedButton30", "tabSofisa"},
             {"btnCodBarraSofisaCtaTriComCodigoBarra", "tabSofisa"},
             {"SpeedButton13", "TabContasTributosComCodigoBarras"},
             {"SpeedButton28", "TabSantander"},
             {"SpeedButton32", "TbSSicoob"}})
        // clang-format on
        v.push_back({botao, T::Botao, pagina, nullptr, nullptr, {}, {}});
    return v;
}

}  // namespace payables
