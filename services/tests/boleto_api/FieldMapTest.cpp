/*
 * Checks five global lists that pair dataset columns with names of the boleto-registration API,
 * from building to unloading. The expected content is written out here in full, so a change to a
 * list must be repeated in these tables. The fixture builds the lists before a test and unloads
 * them after it, and the tests read them through the global pointers. Two tests install a release
 * function that records addresses, which shows the order of freeing and that a failure does not
 * stop it.
 */
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "services/boleto_api/UDeDadosParaJSON.h"

namespace services::boleto_api {
namespace {

using T = TJSONTipoCampo;

// One expected entry: the key it is stored under, then the dataset column, the API name and the
// JSON type its object must return. An empty string is a real expected value and is compared like
// the rest.
struct Row {
    const char* key;
    const char* column;
    const char* api;
    TJSONTipoCampo type;
};

// The five lists as the boleto-registration API gives them, in order.
const std::vector<Row> boleto = {
    {"LOCAL_PAGAMENTO", "LOCAL_PAGAMENTO", "TituloLocalPagamento", T::tpString},
    {"CONTA_CORRENTE_DEFAULT", "CONTA_CORRENTE_DEFAULT", "CedenteContaNumero", T::tpString},
    {"DIGITO_CONTA_CORRENTE_DEFAULT", "DIGITO_CONTA_CORRENTE_DEFAULT", "CedenteContaNumeroDV", T::tpString},
    {"ID_ESPECIE_COBRANCA", "ID_ESPECIE_COBRANCA", "CedenteConvenioNumero", T::tpString},
    {"CODIGO_BANCO", "CODIGO_BANCO", "CedenteContaCodigoBanco", T::tpString},
    {"CNPJ_CLIENTE", "CNPJ_CLIENTE", "SacadoCPFCNPJ", T::tpString},
    {"EMAIL_FINANCEIRO", "EMAIL_FINANCEIRO", "SacadoEmail", T::tpString},
    {"ENDERECO_NUMERO_PLUGBOLETO", "ENDERECO_NUMERO_PLUGBOLETO", "SacadoEnderecoNumero", T::tpString},
    {"BAIRRO", "BAIRRO", "SacadoEnderecoBairro", T::tpString},
    {"CEP", "CEP", "SacadoEnderecoCep", T::tpString},
    {"CIDADE", "CIDADE", "SacadoEnderecoCidade", T::tpString},
    {"COMPLEMENTO_CEDENTE", "COMPLEMENTO_CEDENTE", "SacadoEnderecoComplemento", T::tpString},
    {"ENDERECO", "ENDERECO", "SacadoEnderecoLogradouro", T::tpString},
    {"SacadoEnderecoPais", "SacadoEnderecoPais", "SacadoEnderecoPais", T::tpString},
    {"UF", "UF", "SacadoEnderecoUf", T::tpString},
    {"NOME_CLIENTE", "NOME_CLIENTE", "SacadoNome", T::tpString},
    {"SacadoTelefone", "SacadoTelefone", "SacadoTelefone", T::tpString},
    {"SacadoCelular", "SacadoCelular", "SacadoCelular", T::tpString},
    {"DATA_EMISSAO", "DATA_EMISSAO", "TituloDataEmissao", T::tpString},
    {"DATA_VENCIMENTO", "DATA_VENCIMENTO", "TituloDataVencimento", T::tpString},
    {"NUMERO_TITULO_BANCO", "NUMERO_TITULO_BANCO", "TituloNossoNumero", T::tpString},
    {"NUMERO_TITULO", "NUMERO_TITULO", "TituloNumeroDocumento", T::tpString},
    {"VALOR", "VALOR", "TituloValor", T::tpMoney},
    {"ACEITE_COBRANCA", "ACEITE_COBRANCA", "TituloAceite", T::tpString},
    {"TituloDocEspecie", "TituloDocEspecie", "TituloDocEspecie", T::tpString},
    {"", "", "TituloCodDesconto", T::tpString},
    {"DATA_DESCONTO", "DATA_DESCONTO", "TituloDataDesconto", T::tpString},
    {"DESCONTO", "DESCONTO", "TituloValorDescontoTaxa", T::tpString},
    {"", "", "TituloCodDesconto2", T::tpString},
    {"", "", "TituloDataDesconto2", T::tpString},
    {"", "", "TituloValorDescontoTaxa2", T::tpString},
    {"", "", "TituloCodigoJuros", T::tpString},
    {"", "", "TituloDataJuros", T::tpString},
    {"", "", "TituloValorJuros", T::tpString},
    {"TituloCodigoMulta", "TituloCodigoMulta", "TituloCodigoMulta", T::tpString},
    {"TituloDataMulta", "TituloDataMulta", "TituloDataMulta", T::tpString},
    {"MULTA", "MULTA", "TituloValorMultaTaxa", T::tpString},
    {"TituloCodProtesto", "TituloCodProtesto", "TituloCodProtesto", T::tpString},
    {"DIAS_PROTESTO", "DIAS_PROTESTO", "TituloPrazoProtesto", T::tpString},
    {"", "", "TituloCodBaixaDevolucao", T::tpString},
    {"", "", "TituloPrazoBaixa", T::tpString},
    {"", "", "TituloSacadorAvalista", T::tpString},
    {"", "", "TituloSacadorAvalistaEndereco", T::tpString},
    {"", "", "TituloSacadorAvalistaCidade", T::tpString},
    {"", "", "TituloSacadorAvalistaCEP", T::tpString},
    {"", "", "TituloSacadorAvalistaUF", T::tpString},
    {"", "", "TituloInscricaoSacadorAvalista", T::tpString},
    {"", "", "TituloEmissaoBoleto", T::tpString},
    {"", "", "TituloCategoria", T::tpString},
    {"", "", "TituloPostagemBoleto", T::tpString},
    {"", "", "TituloCodEmissaoBloqueto", T::tpString},
    {"", "", "TituloOutrosAcrescimos", T::tpString},
    {"", "", "TituloInformacoesAdicionais", T::tpString},
    {"", "", "TituloInstrucoes", T::tpString},
    {"", "", "TituloParcela", T::tpString},
    {"", "", "TituloVariacaoCarteira", T::tpString},
    {"", "", "TituloCodigoReferencia", T::tpString},
    {"", "", "TituloTipoCobranca", T::tpString},
};
const std::vector<Row> impressao = {
    {"TIPO_IMPRESSAO_PLUGBOLETO", "TIPO_IMPRESSAO_PLUGBOLETO", "TipoImpressao", T::tpInteger},
};
// From this table on the key alone carries the name: column and API name are expected empty here
// and in the two tables after it, so the object adds nothing to the key but the type.
const std::vector<Row> cedente = {
    // clang-format off
    {"CedenteRazaoSocial", "", "", T::tpString},       {"CedenteNomeFantasia", "", "", T::tpString},
    {"CedenteCPFCNPJ", "", "", T::tpString},           {"CedenteEnderecoLogradouro", "", "", T::tpString},
    {"CedenteEnderecoNumero", "", "", T::tpString},    {"CedenteEnderecoComplemento", "", "", T::tpString},
    {"CedenteEnderecoBairro", "", "", T::tpString},    {"CedenteEnderecoCEP", "", "", T::tpString},
    {"CedenteEnderecoCidadeIBGE", "", "", T::tpString}, {"CedenteTelefone", "", "", T::tpString},
    // clang-format on
    {"CedenteEmail", "", "", T::tpString},
};
const std::vector<Row> conta = {
    {"ContaCodigoBanco", "", "", T::tpString},        {"ContaAgencia", "", "", T::tpString},
    {"ContaAgenciaDV", "", "", T::tpString},          {"ContaNumero", "", "", T::tpString},
    {"ContaNumeroDV", "", "", T::tpString},           {"ContaTipo", "", "", T::tpString},
    {"ContaCodigoBeneficiario", "", "", T::tpString}, {"ContaCodigoEmpresa", "", "", T::tpString},
    {"ContaValidacaoAtiva", "", "", T::tpBoolean},    {"ContaImpressaoAtualizada", "", "", T::tpBoolean},
};
const std::vector<Row> convenio = {
    // clang-format off
    {"ConvenioNumero", "", "", T::tpString},             {"ConvenioDescricao", "", "", T::tpString},
    {"ConvenioCarteira", "", "", T::tpString},           {"ConvenioEspecie", "", "", T::tpString},
    {"ConvenioPadraoCNAB", "", "", T::tpString},         {"ConvenioReiniciarDiariamente", "", "", T::tpBoolean},
    {"ConvenioNumeroRemessa", "", "", T::tpString},      {"ConvenioUtilizaVan", "", "", T::tpBoolean},
    {"Conta", "", "", T::tpInteger},                     {"ConvenioDensidaDeRemessa", "", "", T::tpInteger},
    {"ConvenioApiId", "", "", T::tpString},              {"ConvenioApiKey", "", "", T::tpString},
    {"ConvenioApiSecret", "", "", T::tpString},          {"ConvenioEstacao", "", "", T::tpString},
    // clang-format on
    {"ConvenioNossoNumeroBanco", "", "", T::tpBoolean},
};

// The lists are process-wide globals, so the fixture rebuilds them for each test; a test may
// therefore unload or dismantle them without touching the next.
class FieldMapTest : public ::testing::Test {
protected:
    void SetUp() override { ConstroiListas(); }
    void TearDown() override {
        // Unloading runs with whichever release function the test installed, which is taken off
        // afterwards. It also meets lists the test has already unloaded, whose pointers are null
        // by then.
        LiberaListas();
        DefineLiberacaoDeCampo(nullptr);
    }
    // Reads the globals at the moment of the call, so the same expression gives the built lists
    // before an unload and five null pointers after it. A result kept across the unload would hold
    // dangling pointers.
    static std::vector<TListaCampos*> lists() {
        return {ListaCamposBoleto, ListaCamposImpressao, ListaCamposCedente, ListaCamposConta, ListaCamposConvenio};
    }
};

TEST_F(FieldMapTest, EveryListHoldsItsEntriesInOrder) {
    // The expected tables, the names and lists() are matched by index, so a list added or moved
    // must change at the same place in all three.
    const std::vector<const std::vector<Row>*> expected = {&boleto, &impressao, &cedente, &conta, &convenio};
    const char* names[] = {"ListaCamposBoleto", "ListaCamposImpressao", "ListaCamposCedente", "ListaCamposConta",
                           "ListaCamposConvenio"};
    std::size_t total = 0;
    for (std::size_t l = 0; l < 5; ++l) {
        SCOPED_TRACE(names[l]);
        TListaCampos* list = lists()[l];
        // This check and the next end the test on failure: the loop below would otherwise follow a
        // null list or read past the end of the expected table.
        ASSERT_NE(list, nullptr);
        ASSERT_EQ(list->Count(), expected[l]->size());
        for (std::size_t i = 0; i < list->Count(); ++i) {
            SCOPED_TRACE("entry " + std::to_string(i + 1));
            const Row& row = (*expected[l])[i];
            const auto& [key, object] = list->entries[i];
            ASSERT_NE(object, nullptr);
            EXPECT_EQ(key, row.key);
            EXPECT_EQ(object->NomeColunaDataSet(), row.column);
            EXPECT_EQ(object->NomeColunaAPI(), row.api);
            EXPECT_EQ(object->TipoDoCampoJSON(), row.type);
        }
        total += list->Count();
    }
    // 58 boleto entries, 1 for printing, then 11, 10 and 15 in the last three lists: 58 + 1 + 11 +
    // 10 + 15 = 95.
    EXPECT_EQ(total, 95u);
}

TEST_F(FieldMapTest, WhatTheBoletoListShows) {
    int emptyKeys = 0, namedAfterApi = 0;
    std::vector<std::string> money;
    for (const auto& [key, object] : ListaCamposBoleto->entries) {
        if (key.empty()) ++emptyKeys;
        // Entries without a key are left out first; the seven that remain use the API's own name
        // as the column, such as SacadoTelefone.
        if (!key.empty() && object->NomeColunaDataSet() == object->NomeColunaAPI()) ++namedAfterApi;
        if (object->TipoDoCampoJSON() == T::tpMoney) money.push_back(key);
    }
    // Empty keys repeat, so the entries work as an ordered list and not as a map: 26 of the 58
    // boleto entries have no key and no column, just an API name.
    EXPECT_EQ(emptyKeys, 26);
    EXPECT_EQ(namedAfterApi, 7);
    EXPECT_EQ(money, std::vector<std::string>{"VALOR"});
    // Declared outside the loop over the lists, so a key found in two different lists fails just
    // as one repeated within a list.
    std::set<std::string> keys;
    for (TListaCampos* list : lists())
        for (const auto& [key, object] : list->entries) {
            EXPECT_NE(object->TipoDoCampoJSON(), T::tpNumeric);
            EXPECT_NE(object->TipoDoCampoJSON(), T::tpDate);
            EXPECT_NE(object->TipoDoCampoJSON(), T::tpDateTime);
            if (!key.empty()) {
                EXPECT_TRUE(keys.insert(key).second) << key << " twice";
            }
        }
}

TEST_F(FieldMapTest, APairingStoresWhatItIsGiven) {
    TDeDadosParaJSON p("", "", T::tpDate);
    EXPECT_EQ(p.NomeColunaDataSet(), "");
    p.SetNomeColunaDataSet("VALOR");
    p.SetNomeColunaAPI("TituloValor");
    p.SetTipoDoCampoJSON(T::tpMoney);
    EXPECT_EQ(p.NomeColunaDataSet(), "VALOR");
    EXPECT_EQ(p.NomeColunaAPI(), "TituloValor");
    EXPECT_EQ(p.TipoDoCampoJSON(), T::tpMoney);
}

// Addresses in the order of release, kept for comparison alone: the objects are deleted by then
// and must not be dereferenced.
std::vector<const TDeDadosParaJSON*> freed;
// The object whose release throws; null makes none of them throw. It is a global because the plain
// function below can capture nothing.
const TDeDadosParaJSON* failing = nullptr;

void countingRelease(TDeDadosParaJSON* object) {
    freed.push_back(object);
    // The object is deleted before the exception is raised, so the simulated failure leaks
    // nothing.
    delete object;
    if (object == failing) throw std::runtime_error("falha ao liberar");
}

TEST_F(FieldMapTest, UnloadFreesEveryObjectInOrderThenTheListsAndGoesOnPastAFailure) {
    // Taken before the unload, since the lists that give the order are gone afterwards.
    std::vector<const TDeDadosParaJSON*> order;
    for (TListaCampos* list : lists())
        for (const auto& entry : list->entries) order.push_back(entry.second);
    freed.clear();
    // The eleventh entry, CIDADE, fails: 47 boleto entries and four lists are still to come, so an
    // unload that stopped there would show 11 releases instead of 95.
    failing = ListaCamposBoleto->entries[10].second;
    DefineLiberacaoDeCampo(&countingRelease);
    LiberaListas();
    EXPECT_EQ(freed.size(), 95u);
    EXPECT_EQ(freed, order);
    for (TListaCampos* list : lists()) EXPECT_EQ(list, nullptr);
}

TEST_F(FieldMapTest, AListNeverBuiltIsSkipped) {
    // The account list taken away as if its building never happened.
    for (auto& entry : ListaCamposConta->entries) delete entry.second;
    delete ListaCamposConta;
    // The list and its objects are already deleted by hand; a pointer left non-null would send the
    // unload into freed memory.
    ListaCamposConta = nullptr;
    freed.clear();
    failing = nullptr;
    DefineLiberacaoDeCampo(&countingRelease);
    LiberaListas();
    // 95 entries less the 10 of the account list.
    EXPECT_EQ(freed.size(), 85u);
    for (TListaCampos* list : lists()) EXPECT_EQ(list, nullptr);
}

}  // namespace
}  // namespace services::boleto_api
