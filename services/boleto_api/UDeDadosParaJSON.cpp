/*
 * Turns five constant tables into heap-allocated lists that tie dataset columns or API field names
 * to a JSON type, and takes those lists down again. ConstroiListas fills the five global pointers
 * through two builders, one keyed by dataset column and one keyed by API field; LiberaListas
 * passes the same pointers to a single release routine, which frees the pairings before their
 * list. The lists hold raw pointers, so ownership rests on that routine alone. Building must come
 * before any reading, and a release must come between two builds, because a build assigns the
 * pointers without looking at their old values. Nothing here locks the pointers.
 */
#include "services/boleto_api/UDeDadosParaJSON.h"

namespace services::boleto_api {

// Null until ConstroiListas has run and null again after LiberaListas, so a reader has to allow
// for both. The null is a constant initializer, in place before any start-up code runs. In this
// list and the next one an entry's key is the dataset column.
TListaCampos* ListaCamposBoleto = nullptr;
TListaCampos* ListaCamposImpressao = nullptr;
// From this list on, the key of an entry is the API field name and both names inside the pairing
// are empty. Code that walks these lists must take the name from the entry's key, not from
// NomeColunaAPI().
TListaCampos* ListaCamposCedente = nullptr;
TListaCampos* ListaCamposConta = nullptr;
TListaCampos* ListaCamposConvenio = nullptr;

namespace {

using T = TJSONTipoCampo;

// Read for each pairing at the moment it is freed, not when the lists are built, so it can be set
// at any time before LiberaListas. Null selects plain delete.
LiberacaoDeCampo liberacao = nullptr;

// One row of the constant tables below. The pointers refer to string literals, which live as long
// as the program; the builders copy them into std::string objects, so the lists do not depend on
// the rows afterwards.
struct Linha {
    // Empty in the first table where an API field has no column assigned; such a row still becomes
    // an entry, with an empty key. In the last three tables it is empty throughout and the builder
    // does not read it.
    const char* coluna;  // the key as well, in the first two lists
    // In the first two tables this goes into the pairing as the target name; in the others it
    // becomes the key and is not stored in the pairing.
    const char* api;     // the key alone, in the last three
    // The one value that both builders store in the pairing.
    TJSONTipoCampo tipo;
};

// Row order becomes list order. VALOR is the only row that is not a string: it maps to TituloValor
// as tpMoney, while dates such as DATA_VENCIMENTO and rates such as MULTA are declared as text.
// Some rows, SacadoTelefone for one, use the API name as the column name too. Several rows have an
// empty column, so the empty key is repeated: a first-match search for it would stop at
// TituloCodDesconto, and the other rows can be told apart only by the API name in their pairing.
const Linha boleto[] = {
    {"LOCAL_PAGAMENTO", "TituloLocalPagamento", T::tpString},
    {"CONTA_CORRENTE_DEFAULT", "CedenteContaNumero", T::tpString},
    {"DIGITO_CONTA_CORRENTE_DEFAULT", "CedenteContaNumeroDV", T::tpString},
    {"ID_ESPECIE_COBRANCA", "CedenteConvenioNumero", T::tpString},
    {"CODIGO_BANCO", "CedenteContaCodigoBanco", T::tpString},
    {"CNPJ_CLIENTE", "SacadoCPFCNPJ", T::tpString},
    {"EMAIL_FINANCEIRO", "SacadoEmail", T::tpString},
    {"ENDERECO_NUMERO_PLUGBOLETO", "SacadoEnderecoNumero", T::tpString},
    {"BAIRRO", "SacadoEnderecoBairro", T::tpString},
    {"CEP", "SacadoEnderecoCep", T::tpString},
    {"CIDADE", "SacadoEnderecoCidade", T::tpString},
    {"COMPLEMENTO_CEDENTE", "SacadoEnderecoComplemento", T::tpString},
    {"ENDERECO", "SacadoEnderecoLogradouro", T::tpString},
    {"SacadoEnderecoPais", "SacadoEnderecoPais", T::tpString},
    {"UF", "SacadoEnderecoUf", T::tpString},
    {"NOME_CLIENTE", "SacadoNome", T::tpString},
    {"SacadoTelefone", "SacadoTelefone", T::tpString},
    {"SacadoCelular", "SacadoCelular", T::tpString},
    {"DATA_EMISSAO", "TituloDataEmissao", T::tpString},
    {"DATA_VENCIMENTO", "TituloDataVencimento", T::tpString},
    {"NUMERO_TITULO_BANCO", "TituloNossoNumero", T::tpString},
    {"NUMERO_TITULO", "TituloNumeroDocumento", T::tpString},
    {"VALOR", "TituloValor", T::tpMoney},
    {"ACEITE_COBRANCA", "TituloAceite", T::tpString},
    {"TituloDocEspecie", "TituloDocEspecie", T::tpString},
    {"", "TituloCodDesconto", T::tpString},
    {"DATA_DESCONTO", "TituloDataDesconto", T::tpString},
    {"DESCONTO", "TituloValorDescontoTaxa", T::tpString},
    {"", "TituloCodDesconto2", T::tpString},
    {"", "TituloDataDesconto2", T::tpString},
    {"", "TituloValorDescontoTaxa2", T::tpString},
    {"", "TituloCodigoJuros", T::tpString},
    {"", "TituloDataJuros", T::tpString},
    {"", "TituloValorJuros", T::tpString},
    {"TituloCodigoMulta", "TituloCodigoMulta", T::tpString},
    {"TituloDataMulta", "TituloDataMulta", T::tpString},
    {"MULTA", "TituloValorMultaTaxa", T::tpString},
    {"TituloCodProtesto", "TituloCodProtesto", T::tpString},
    {"DIAS_PROTESTO", "TituloPrazoProtesto", T::tpString},
    {"", "TituloCodBaixaDevolucao", T::tpString},
    {"", "TituloPrazoBaixa", T::tpString},
    {"", "TituloSacadorAvalista", T::tpString},
    {"", "TituloSacadorAvalistaEndereco", T::tpString},
    {"", "TituloSacadorAvalistaCidade", T::tpString},
    {"", "TituloSacadorAvalistaCEP", T::tpString},
    {"", "TituloSacadorAvalistaUF", T::tpString},
    {"", "TituloInscricaoSacadorAvalista", T::tpString},
    {"", "TituloEmissaoBoleto", T::tpString},
    {"", "TituloCategoria", T::tpString},
    {"", "TituloPostagemBoleto", T::tpString},
    {"", "TituloCodEmissaoBloqueto", T::tpString},
    {"", "TituloOutrosAcrescimos", T::tpString},
    {"", "TituloInformacoesAdicionais", T::tpString},
    {"", "TituloInstrucoes", T::tpString},
    {"", "TituloParcela", T::tpString},
    {"", "TituloVariacaoCarteira", T::tpString},
    {"", "TituloCodigoReferencia", T::tpString},
    {"", "TituloTipoCobranca", T::tpString},
};

// Keyed by column like the table above, so it goes through the same builder. It stays an array
// even with one row because the builders deduce the row count from the array type.
const Linha impressao[] = {
    {"TIPO_IMPRESSAO_PLUGBOLETO", "TipoImpressao", T::tpInteger},
};

// The column is left empty because these rows go through the builder that takes the API name as
// the key. Passing this table to the other builder would compile as well, but would give each
// entry an empty key.
const Linha cedente[] = {
    {"", "CedenteRazaoSocial", T::tpString},
    {"", "CedenteNomeFantasia", T::tpString},
    {"", "CedenteCPFCNPJ", T::tpString},
    {"", "CedenteEnderecoLogradouro", T::tpString},
    {"", "CedenteEnderecoNumero", T::tpString},
    {"", "CedenteEnderecoComplemento", T::tpString},
    {"", "CedenteEnderecoBairro", T::tpString},
    {"", "CedenteEnderecoCEP", T::tpString},
    {"", "CedenteEnderecoCidadeIBGE", T::tpString},
    {"", "CedenteTelefone", T::tpString},
    {"", "CedenteEmail", T::tpString},
};

// Two rows share each source line; the list order runs left to right, then down: ContaCodigoBanco,
// ContaAgencia, ContaAgenciaDV and so on. The last two rows are booleans and the rest are strings,
// including the numbers and their check digits, so leading zeros can be kept.
const Linha conta[] = {
    {"", "ContaCodigoBanco", T::tpString},        {"", "ContaAgencia", T::tpString},
    {"", "ContaAgenciaDV", T::tpString},          {"", "ContaNumero", T::tpString},
    {"", "ContaNumeroDV", T::tpString},           {"", "ContaTipo", T::tpString},
    {"", "ContaCodigoBeneficiario", T::tpString}, {"", "ContaCodigoEmpresa", T::tpString},
    {"", "ContaValidacaoAtiva", T::tpBoolean},    {"", "ContaImpressaoAtualizada", T::tpBoolean},
};

// The types are mixed here, so a new row needs its type chosen with care: three rows are booleans,
// Conta and ConvenioDensidaDeRemessa are integers and the others are strings. The names are the
// lookup keys exactly as spelled, so a search for ConvenioDensidaDeRemessa must use that spelling.
// Conta is the only key without the common prefix; it is a field of this list and has no link in
// the code to the separate account list. The rows hold field names only, no values.
const Linha convenio[] = {
    {"", "ConvenioNumero", T::tpString},
    {"", "ConvenioDescricao", T::tpString},
    {"", "ConvenioCarteira", T::tpString},
    {"", "ConvenioEspecie", T::tpString},
    {"", "ConvenioPadraoCNAB", T::tpString},
    {"", "ConvenioReiniciarDiariamente", T::tpBoolean},
    {"", "ConvenioNumeroRemessa", T::tpString},
    {"", "ConvenioUtilizaVan", T::tpBoolean},
    {"", "Conta", T::tpInteger},
    {"", "ConvenioDensidaDeRemessa", T::tpInteger},
    {"", "ConvenioApiId", T::tpString},
    {"", "ConvenioApiKey", T::tpString},
    {"", "ConvenioApiSecret", T::tpString},
    {"", "ConvenioEstacao", T::tpString},
    {"", "ConvenioNossoNumeroBanco", T::tpBoolean},
};

// Column lists: the column is the key and the pairing carries all three.
template <std::size_t N>
TListaCampos* colunas(const Linha (&linhas)[N]) {
    // The caller becomes the owner of the list and of each pairing put in it; the matching release
    // is libera. N is deduced from the table, so the list ends up with exactly one entry per row
    // and no count has to be kept in step by hand.
    auto* lista = new TListaCampos;
    // The row VALOR, TituloValor, tpMoney gives an entry with key VALOR whose pairing holds all
    // three values. A row with an empty column, such as the one for TituloCodDesconto, is added as
    // well: its key is empty, but its pairing still names the API field, so a walk over the
    // entries finds it. Add does not look for an existing key, which is what lets the empty one
    // repeat.
    for (const Linha& l : linhas) lista->Add(l.coluna, new TDeDadosParaJSON(l.coluna, l.api, l.tipo));
    return lista;
}

// Field lists: the API field is the key; the pairing carries the type alone.
template <std::size_t N>
TListaCampos* campos(const Linha (&linhas)[N]) {
    // Ownership passes to the caller as with the column lists, and libera treats both kinds alike
    // because the difference lies only in what the keys and pairings contain.
    auto* lista = new TListaCampos;
    // The row for ContaValidacaoAtiva gives an entry with that name as its key and a pairing with
    // two empty names and tpBoolean. Once separated from its entry, such a pairing no longer tells
    // which field it belongs to.
    for (const Linha& l : linhas) lista->Add(l.api, new TDeDadosParaJSON("", "", l.tipo));
    return lista;
}

// Takes the pointer by reference so that it can clear the caller's global variable, not just a
// local copy. The work runs in a fixed order: pairings first, then the list, then the variable.
void libera(TListaCampos*& lista) {
    // Makes the release harmless for a list that was not built or is already gone, so LiberaListas
    // can run before ConstroiListas or twice in a row.
    if (!lista) return;
    // The entry is bound by reference because its pointer is set to null below; with a copy, the
    // list itself would keep the old address.
    for (auto& entry : lista->entries) {
        // The try block sits inside the loop so that a failure costs one pairing only. Placed
        // around the loop, the first exception would skip the remaining pairings. It also keeps
        // exceptions of the release hook from reaching LiberaListas, which would otherwise stop
        // before the later lists.
        try {
            // A hook replaces delete entirely: when one is set, this routine does not delete the
            // pairing itself, so the hook has to do that or take over its ownership.
            if (liberacao)
                liberacao(entry.second);
            else
                delete entry.second;
        } catch (...) {
            // One pairing that fails to go must not keep the others.
        }
        // Runs after a normal release and after a caught exception alike, so no entry keeps the
        // address of a pairing that has been handled. The global variable still points to the list
        // during the loop, so a hook that looks at it sees null for the entries before its own. A
        // failed pairing is not tried again.
        entry.second = nullptr;
    }
    // Destroying the vector frees the keys and the pointer slots but not what the slots point to,
    // which is why the pairings have to go first.
    delete lista;
    // Without this the global would keep the address of a deleted list, and the null check at the
    // top could not stop a second release.
    lista = nullptr;
}

}  // namespace

// Allocates five new lists on each call and assigns them straight to the globals, so it is meant
// to run once per load, or again only after LiberaListas. The globals are filled one after
// another; until it returns, the later ones may still be null.
void ConstroiListas() {
    // These two tables have columns to look up by, so they use the builder that keeps both names
    // in the pairing.
    ListaCamposBoleto = colunas(boleto);
    ListaCamposImpressao = colunas(impressao);
    // These three tables have no dataset columns, so they use the builder keyed by API field. The
    // choice of builder has to match the table, since both accept the same row type and the
    // compiler cannot tell them apart.
    ListaCamposCedente = campos(cedente);
    ListaCamposConta = campos(conta);
    ListaCamposConvenio = campos(convenio);
}

// The lists can go in any order because each has its own pairings and none refers to another.
// Afterwards all five globals are null, so ConstroiListas may be called again. Pointers to lists
// or pairings that other code has kept from before the call are no longer valid.
void LiberaListas() {
    libera(ListaCamposBoleto);
    libera(ListaCamposImpressao);
    libera(ListaCamposCedente);
    libera(ListaCamposConta);
    libera(ListaCamposConvenio);
}

// Only stores the pointer; nothing is freed here. The setting covers all five lists and stays in
// force for later releases until it is replaced, so code that sets a hook for a while should pass
// nullptr when it is done.
void DefineLiberacaoDeCampo(LiberacaoDeCampo l) { liberacao = l; }

}  // namespace services::boleto_api
