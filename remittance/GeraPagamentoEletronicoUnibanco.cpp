/*
 * Supplies the shared generation flow with what is particular to bank 409: checks on the current
 * title row, the header and trailer tables, the control number and the loop that writes the
 * records. The exported function passes GeraRemessa a profile that carries the checks and the loop
 * as functions, each given the Generation of the run. The checks log messages and leave the
 * writing to gravaRegistros, which walks the items once and keeps its running state in a Contexto,
 * the Senha object and the remittance globals. The trailer reads its total from that state, so it
 * is written after the loop.
 */
#include "remittance/GeraPagamentoEletronicoUnibanco.h"

#include "core/TextRoutines.h"
#include "platform/base/Utf8.h"
#include "platform/db/TQuery.h"
#include "remittance/DetalhesUnibanco.h"
#include "remittance/RemittanceServices.h"

namespace remittance {

namespace unibanco {

namespace {

using namespace proprio;

std::string texto(const platform::db::TDataSet& d, const char* coluna) { return d.FieldByName(coluna)->AsString(); }
bool vazio(const std::string& s) { return core::Trim(s).empty(); }
// After trimming, a lone "." counts as not filled in, so " . " is refused just like an empty
// column.
bool vazioOuPonto(const std::string& s) {
    const std::string t = core::Trim(s);
    return t.empty() || t == ".";
}

// Checks 3 to 7 of the title rows, then the revenue of a DARF Simples,
// which the layout divides by.
void checagensDaModalidade(Generation& g) {
    const auto& item = g.Q_Arquivo();
    // Rows of another TIPO leave before the two codes are converted, so letters in those columns
    // cannot stop the run here.
    if (texto(item, "TIPO") != "D") return;
    // The records and the control number read both codes as numbers: letters
    // stop the run here, naming the title and the column, before any file.
    const double banco = NumeroDaColuna(item, "CODIGO_BANCO_FORNECEDOR");
    const double camara = NumeroDaColuna(item, "CODIGO_COMPENSACAO");
    const std::string m = texto(item, "MODALIDADE_PAGAMENTO");
    const std::string descricao = texto(item, "DESCRICAO_MODALIDADE");
    // Messages add up instead of stopping at the first: an "02" title with a bank other than 409
    // and chamber 1 logs both the bank message and the one about DOC or TED.
    if ((m == "02" || m == "03" || m == "04") && banco != 409) g.Log(MensagemBancoUnibanco(descricao));
    if (m == "02") {
        if (camara != 5 && camara != 7) g.Log(MensagemCamaraCompensacao(descricao));
    }
    if (m == "03" && vazioOuPonto(texto(item, "NUMERO_TITULO_BANCO"))) g.Log(kNumeroOc);
    if (m == "30" || m == "31") {
        if (vazioOuPonto(texto(item, "NOSSO_NUMERO"))) g.Log(kNossoNumero);
    }
    if (m == "30") {
        try {
            const std::string campoLivre = texto(item, "CAMPO_LIVRE");
            if (campoLivre.empty())
                g.Log(kCampoLivre25);
            else if (core::Trim(platform::utf8::substr(campoLivre, 0, 1)) == "5")
                g.Log(kCobrancaSemRegistro);
        } catch (const std::exception&) {
            // A failure while reading or cutting the column is logged as a missing field, so it
            // does not end the run and the checks that follow still take place.
            g.Log(kCampoLivre25);
        }
    }
    if (m == "31") {
        const std::pair<const char*, const char*> exigidos[] = {
            {"CODIGO_BANCO_FORNECEDOR", "Código Banco Favorecido"},
            {"DIGITO_CODIGO_BARRA", "Dígito do Código de Barra"},
            {"FATOR_VENCIMENTO", "Fator de Vencimento"},
            {"CAMPO_LIVRE", "Campo Livre"},
            {"VALOR_DOCUMENTO", "Valor Documento"},
        };
        // One message per empty column, so a title lacking two of them gets two lines. A column
        // holding only blanks counts as empty.
        for (const auto& [coluna, rotulo] : exigidos)
            if (vazio(texto(item, coluna)))
                g.Log(std::string("É necessário informar o \"") + rotulo + "\" na modalidade de pagamento!");
    }
}

// Looks at the modality alone, whatever the TIPO of the row. The revenue column is read only for
// "05", because && stops at the first false test.
void receitaBruta(Generation& g) {
    const auto& item = g.Q_Arquivo();
    if (texto(item, "MODALIDADE_PAGAMENTO") == "05" &&
        item.FieldByName("VALOR_RECEITA_BRUTA_ACUMULADA")->AsFloat() == 0)
        g.Log(kReceitaBrutaNaoInformada);
}

// Leaves the run's counts in the Senha object and the globals. With three items the header is
// record 1, the details are 2 to 4 and the trailer is 5; QtdeDetalhesRemessa goes from 1 to 4 in
// the loop and ends at 5, so it counts header and trailer too.
void gravaRegistros(Generation& g) {
    TF_Enviar_Pagamento_Banco_Senha& s = g.Senha();
    platform::db::TQuery& itens = g.Q_Arquivo();
    Contexto c = ContextoDe(g);
    Grava(Header(), c);

    // Counts header and trailer only: 1 here, 2 after the loop, whatever the number of items.
    s.SetQtdeRegistrosControle(1);
    s.SetSomaValoresRemessa(0);
    QtdeDetalhesRemessa = 1;
    s.SetQtdeRegistrosGravados(0);
    s.SetValorTotalRemessa(0);
    ErroRemessa = 0;
    c.Sequencia = 1;
    // Every item takes its sequence number and its counts, also one of a
    // modality with no layout: its missing record then fails the validation.
    for (itens.First(); !itens.Eof();) {
        c.Sequencia += 1;
        s.SetQtdeRegistrosGravados(s.QtdeRegistrosGravados() + 1);
        // Must be set before Grava, which gets nothing but the table and this context.
        c.Valores = g.ItemAmounts();
        // Two totals are kept: this one takes every item, SomaValoresRemessa only those whose
        // record was written. Items of 100 and 50, the second without a layout, give 150 here and
        // 100 in the trailer.
        s.SetValorTotalRemessa(s.ValorTotalRemessa() + c.Valores.ValorItem);
        if (const Registro* detalhe = Detalhe(texto(itens, "MODALIDADE_PAGAMENTO"))) {
            Grava(*detalhe, c);
            s.SetSomaValoresRemessa(s.SomaValoresRemessa() + c.Valores.ValorItem);
        }
        itens.Next();
        QtdeDetalhesRemessa += 1;
    }
    c.Sequencia += 1;
    QtdeDetalhesRemessa += 1;
    s.SetQtdeRegistrosControle(s.QtdeRegistrosControle() + 1);
    c.SomaValores = s.SomaValoresRemessa();
    Grava(Trailer(), c);
}

}  // namespace

// Built once, on the first call; account and date come from the context at each write. The bank's
// name goes through spaces because its 11 characters must be padded to the 18 of positions 67-84,
// while a literal has to fill its field exactly.
const Registro& Header() {
    static const Registro r(
        "header", 320,
        {
            {"tipo de registro", 1, 1, F::literal("0")},
            {"operacao", 2, 2, F::literal("1")},
            {"literal remessa", 3, 9, F::literal("REMESSA")},
            {"tipo de servico", 10, 11, F::literal("08")},
            {"literal do servico", 12, 25, F::literal("CONTAS A PAGAR")},
            {"agencia da empresa", 26, 29, F::zeros(Conta("CODIGO_AGENCIA"), 4)},
            {"conta da empresa", 30, 35, F::zeros(Conta("NUMERO_CONTA"), 6)},
            {"digito da conta", 36, 36, F::zeros(Conta("DIGITO_CONTA"), 1)},
            {"nome da empresa", 37, 66, F::spaces(SemAcentos(Maiusculas(Conta("RAZAO_SOCIAL_EMPRESA"))), 30)},
            {"banco", 67, 84, F::spaces(Fixo("409UNIBANCO"))},
            {"data de geracao", 85, 90, F::zeros(Hoje("DDMMYY"))},
            {"brancos", 91, 314, F::blank()},
            {"sequencia do registro", 315, 320, F::literal("000001")},
        });
    return r;
}

// The trailer's own sequence is also the number of records in the file, since numbering starts at
// 1 with the header: three items give 000005 at both 21-26 and 315-320.
const Registro& Trailer() {
    static const Registro r(
        "trailer", 320,
        {
            {"tipo de registro", 1, 1, F::literal("9")},
            {"quantidade de pagamentos", 2, 7, F::zeros(Item("QTD_PAGAMENTOS"), 6)},
            {"valor total", 8, 20, F::zeros(Centavos(13, [](const Contexto& c) { return c.SomaValores; }))},
            {"sequencia do registro", 21, 26, F::zeros(Sequencia())},
            {"brancos", 27, 314, F::blank()},
            {"sequencia do registro", 315, 320, F::zeros(Sequencia())},
        });
    return r;
}

std::string NumeroControle(const std::string& dadosFavorecido, const std::string& valor,
                           const std::string& tipoOperacao) {
    platform::db::TQuery q;
    q.SetDatabaseName("Data_Base");
    q.SQL().Add("SELECT to_char((To_number(:dadosFavorecido) + To_number(:valor)) * To_number(:tipoOperacao), ");
    q.SQL().Add("'FM999999999999000000000000000000'");
    q.SQL().Add(") retorno FROM dual");
    q.ParamByName("dadosFavorecido").SetAsString(dadosFavorecido);
    q.ParamByName("valor").SetAsString(valor);
    q.ParamByName("tipoOperacao").SetAsString(tipoOperacao);
    q.Open();
    const std::string retorno = q.FieldByName("retorno")->AsString();
    const std::size_t n = platform::utf8::length(retorno);
    // inicio counts from 0. A 20-digit product gives 1 and keeps digits 2 to 19; with 18 digits it
    // is 0 and the whole product is kept.
    const std::size_t inicio = n > 19 ? n - 19 : 0;
    return CompletaZeros(platform::utf8::substr(retorno, inicio, 18), 18);
}

std::string MensagemBancoUnibanco(const std::string& descricaoModalidade) {
    return "Para esta modalidade " + descricaoModalidade + " o banco do favorecido deve ser 409-Unibanco!";
}

std::string MensagemCamaraCompensacao(const std::string& descricaoModalidade) {
    return "Para esta modalidade " + descricaoModalidade +
           " deve ser informado no campo \"Câmaras de Compensação\" a opção DOC ou TED!";
}

WriterProfile Perfil() {
    WriterProfile p = PerfilProprio("/*PRG #7968*/");
    // The log is this session's own: only this run's inconsistencies count.
    p.emptyLogFirst = true;
    // The total the file must carry is built from the items' values as they are written.
    p.valorTotalFromItems = false;
    p.itemChecks = {checks::TituloLiquidado, checks::CnpjCpfFornecedor, checagensDaModalidade, receitaBruta,
                    checks::Modalidade};
    p.amountsWritten = [](Generation& g) {
        return ValoresEscritos(texto(g.Q_Arquivo(), "MODALIDADE_PAGAMENTO"), g.Q_Arquivo(), g.ItemAmounts());
    };
    // A modality without a layout has no fields to check, so it reports an empty list instead of
    // using the null that Detalhe returns.
    p.valoresAusentes = [](Generation& g) {
        const Registro* detalhe = Detalhe(texto(g.Q_Arquivo(), "MODALIDADE_PAGAMENTO"));
        return detalhe ? ValoresAusentesDoItem(g, {detalhe}) : std::vector<std::string>{};
    };
    p.contaExigida = {kAgenciaEmpresa, kContaEmpresa};
    p.writeRecords = gravaRegistros;
    return p;
}

}  // namespace unibanco

// The profile is built on the first export and reused by later ones, so it must hold nothing that
// belongs to one run; its functions get the Generation as an argument instead.
void GeraPagamentoEletronicoUnibanco(TF_Enviar_Pagamento_Banco& envio, TF_Enviar_Pagamento_Banco_Senha& senha) {
    static const WriterProfile perfil = unibanco::Perfil();
    GeraRemessa(envio, senha, perfil);
}

}  // namespace remittance
