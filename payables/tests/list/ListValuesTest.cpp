// The list's value columns, worked out by hand from the title, its payments,
// today's rate and its exchange contract, and the list's columns in the
// order the screens and the filter see them.
#include "payables/tests/ListFixture.h"

namespace payables::testing {
namespace {

// Stores titles with chosen amounts, payments, rates and contracts, opens the list on them and
// compares its columns with figures worked out by hand. The rate and the title rows have to be in
// the database before the list is opened, because the columns are computed by its query. The tests
// also cover a missing rate, which must give nulls and not zeros, the parameters handed back as
// date columns, and the full order of the columns.
class ListValuesTest : public ListFixture {};

TEST_F(ListValuesTest, EachValueColumnFromThePaymentsTheRateAndTheContract) {
    // The rate carries yesterday's date and still serves as today's: the rows below expect 5.0
    // under 15/03/2024. It is stored once and stays for the whole table, as the loop does not
    // delete it.
    taxa(2, Dia(-1), 5.0);
    // valor to pago describe the rows to store, contrato the rate of the contract; the members
    // from valorTitulo on are what the list must show for them.
    struct Caso {
        const char* nome;
        int indice;
        const char* origem;
        double valor, abatimento, multa, mora, vencimento, pago;
        Value contrato;  // the exchange contract's rate; Null: none
        // Expected, by hand.
        Value valorTitulo, valorCambio, cotacaoHoje;
        const char* cotacaoDia;
        Value liquido, atualizado, atualizadoDolar, liquidoDolar, aberto;
    };
    // With index 1 the rate is 1, so the amounts in reais and in dollars agree. In the contrato
    // row VALOR_TITULO is 100 x 4.8 = 480, while VALOR_ATUALIZADO is (100 - 20) x 5 = 400.
    // VALOR_LIQUIDO_DOLAR holds the amount paid: 300, 20, or 0 where nothing was paid.
    const Caso casos[] = {
        // National, five days late: 1000 - 50 rebate - 300 paid + 20 fine +
        // 5 days at 1.5; open 950 - 300.
        {"nacional", 1, "D", 1000, 50, 20, 1.5, Dia(-5), 300, Value(), Value(1000.0), Value(1.0), Value(1.0),
         "15/03/2024 - 1,000", Value(677.5), Value(677.5), Value(677.5), Value(300.0), Value(650.0)},
        // Dollars at today's 5: 100 less 20 paid, valued at the rate.
        {"dolar", 2, "D", 100, 0, 0, 0, Dia(5), 20, Value(), Value(500.0), Value(5.0), Value(5.0), "15/03/2024 - 5,000",
         Value(80.0), Value(400.0), Value(80.0), Value(20.0), Value(80.0)},
        // A contract title takes its contract's rate for its own value only.
        {"contrato", 2, "T", 100, 0, 0, 0, Dia(5), 20, Value(4.8), Value(480.0), Value(4.8), Value(5.0),
         "15/03/2024 - 5,000", Value(80.0), Value(400.0), Value(80.0), Value(20.0), Value(80.0)},
        // A contract title whose contract has no rate: today's.
        {"contrato sem taxa", 2, "T", 100, 0, 0, 0, Dia(5), 0, Value(), Value(500.0), Value(5.0), Value(5.0),
         "15/03/2024 - 5,000", Value(100.0), Value(500.0), Value(100.0), Value(0.0), Value(100.0)},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Clears the rows of the case before, so that contract number 7 can be used again and no
        // earlier payment or contract is left behind.
        run("DELETE FROM TORVO_FIN.PAGAMENTO_TITULO");
        run("DELETE FROM TORVO_FIN.CONTRATO_CAMBIO");
        run("DELETE FROM TORVO_FIN.TITULO_PAGAR");
        // Made anew in each round, so no amount carries over from the case before.
        Titulo t;
        t.indice = c.indice;
        t.origem = c.origem;
        t.valor = c.valor;
        t.abatimento = c.abatimento;
        t.multa = c.multa;
        t.mora = c.mora;
        t.vencimento = c.vencimento;
        const auto k = titulo(t);
        // With nothing paid no payment row is stored at all, and VALOR_LIQUIDO_DOLAR must then be
        // 0 and not null.
        if (c.pago > 0) pagamento(k, Dia(-4), c.pago);
        // Compared through std::string because == on two const char* would compare addresses and
        // not the text.
        if (std::string(c.origem) == "T") {
            // A null c.contrato is stored as such: the contract exists but has no rate, and
            // today's rate has to step in.
            run("INSERT INTO TORVO_FIN.CONTRATO_CAMBIO (ID_CONTRATO_CAMBIO, SEQUENCIAL_TITULO_PAGAR, VALOR_CAMBIO) "
                "VALUES (7, :K, :V)",
                {{"K", {}, Value(k)}, {"V", {}, c.contrato}});
            // The link is stored in both directions. The contract row needs the title's key, so
            // the title comes first and gets its contract number afterwards.
            run("UPDATE TORVO_FIN.TITULO_PAGAR SET ID_CONTRATO_CAMBIO = 7 WHERE SEQUENCIAL_TITULO_PAGAR = :K",
                {{"K", {}, Value(k)}});
        }
        // Created once, after the first title is stored; the later cases reopen the same list.
        if (!lista) cria();
        abreComoABaixa(1, k);
        auto& q = lista->Q_TituloPagar;
        // The columns below are read from the current row, so there has to be exactly one title in
        // the list.
        ASSERT_EQ(q.RecordCount(), 1);
        auto numero = [&](const char* campo, const Value& esperado) {
            SCOPED_TRACE(campo);
            const Value v = q.FieldByName(campo)->Value();
            // Null is settled first, since a null has no number to compare. A failed ASSERT leaves
            // just this lambda, so the remaining columns are still checked.
            ASSERT_EQ(v.isNull(), esperado.isNull());
            if (!esperado.isNull()) {
                EXPECT_NEAR(v.asDouble(), esperado.asDouble(), 1e-9);
            }
        };
        numero("VALOR_TITULO", c.valorTitulo);
        numero("VALOR_CAMBIO", c.valorCambio);
        numero("COTACAO_HOJE", c.cotacaoHoje);
        EXPECT_EQ(q.FieldByName("COTACAO_DIA")->AsString(), c.cotacaoDia);
        numero("VALOR_LIQUIDO", c.liquido);
        numero("VALOR_ATUALIZADO", c.atualizado);
        numero("VALOR_ATUALIZADO_DOLAR", c.atualizadoDolar);
        numero("VALOR_LIQUIDO_DOLAR", c.liquidoDolar);
        numero("VALOR_ABERTO", c.aberto);
        // The column tells that there is a contract, not that it has a rate: the row without a
        // rate expects 1 as well.
        EXPECT_EQ(q.FieldByName("CONTRATO_CAMBIO")->AsInteger(), std::string(c.origem) == "T" ? 1 : 0);
    }
    EXPECT_EQ(errors, std::vector<std::string>{});
}

TEST_F(ListValuesTest, ADollarTitleWithoutTodaysRateHasNoValueInReais) {
    // No rate is stored in this test, unlike the one above, and the title is in index 2, which
    // needs one.
    Titulo t;
    t.indice = 2;
    t.valor = 100;
    const auto k = titulo(t);
    pagamento(k, Dia(-4), 20);
    cria();
    abreComoABaixa(1, k);
    auto& q = lista->Q_TituloPagar;
    ASSERT_EQ(q.RecordCount(), 1);
    // These depend on the rate, so without one they have to be null; a zero would read as a title
    // worth nothing.
    for (const char* campo : {"VALOR_TITULO", "VALOR_CAMBIO", "COTACAO_HOJE", "VALOR_ATUALIZADO"}) {
        SCOPED_TRACE(campo);
        EXPECT_TRUE(q.FieldByName(campo)->IsNull());
    }
    // The date and the dash stay even though no rate follows them.
    EXPECT_EQ(q.FieldByName("COTACAO_DIA")->AsString(), "15/03/2024 - ");
    // The dollar amounts need no rate: 100 - 20 paid = 80 still due, and 20 paid.
    EXPECT_DOUBLE_EQ(q.FieldByName("VALOR_ATUALIZADO_DOLAR")->AsFloat(), 80);
    EXPECT_DOUBLE_EQ(q.FieldByName("VALOR_LIQUIDO_DOLAR")->AsFloat(), 20);
}

// The parameters the list returns as columns are dates where the
// parameter is one, today's and the searched date's alike.
TEST_F(ListValuesTest, TheDateParametersComeBackAsDates) {
    // One open title and one settled yesterday. The search by settlement date needs the second,
    // since a title without that date cannot satisfy the comparison.
    titulo(Titulo{});
    Titulo pago;
    pago.baixa = Value(Dia(-1));
    titulo(pago);
    struct Caso {
        int campo;
        const char* coluna;
    } casos[] = {{6, "P_DATA_EMISSAO"}, {7, "P_DATA_VENCIMENTO"}, {8, "P_DATA_BAIXA"}};
    // So far ahead that "<=" keeps the stored titles, whichever of the three dates is searched.
    const DateTime pesquisado = DateTime::fromDate(2030, 12, 31);
    cria();
    lista->Show();
    auto& q = lista->Q_TituloPagar;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.coluna);
        pesquisa(true, true, true, c.campo, "<=", "31/12/2030");
        ASSERT_EQ(errors, std::vector<std::string>{});
        // The parameters come back as columns of the rows, so without a row there would be no
        // value to read.
        ASSERT_FALSE(q.IsEmpty());
        // Checks today's date along with the searched one, in the same result. Each pair is a
        // column and the day count it must hold.
        for (const auto& [coluna, dia] : {std::pair<const char*, double>{"P_HOJE", Hoje().days()},
                                          std::pair<const char*, double>{c.coluna, pesquisado.days()}}) {
            SCOPED_TRACE(coluna);
            // The column's declared type is checked apart from its value: a date returned as text
            // would fail here.
            EXPECT_EQ(q.FieldByName(coluna)->DataType(), platform::DataType::DateTime);
            ASSERT_TRUE(q.FieldByName(coluna)->Value().isDate());
            EXPECT_DOUBLE_EQ(q.FieldByName(coluna)->Value().asDate().days(), dia);
        }
    }
}

TEST_F(ListValuesTest, TheColumnsInTheirOrder) {
    titulo(Titulo{});
    cria();
    // Opened for its fields alone; the rows do not enter into the comparison.
    abreComoABaixa(1, 0);
    // clang-format off
    const std::vector<std::string> esperadas = {
        "SEQUENCIAL_TITULO_PAGAR", "CODIGO_EMPRESA", "CODIGO_EMPRESA_LOCAL", "NUMERO_TITULO",
        "SEQUENCIAL_ESPECIE_TITULO", "ORIGEM", "CODIGO_FORNECEDOR", "CODIGO_FAVORECIDO", "ID_CONTA_CORRENTE_ENTIDADE",
        "RAZAO_SOCIAL_FAVORECIDO", "TIPO_PESSOA_FAVORECIDO", "CNPJ_CPF_FAVORECIDO", "CODIGO_USUARIO", "USUARIO_CRIACAO",
        "CODIGO_INDICE", "CODIGO_OBJETO_CUSTO", "CODIGO_EMPENHO", "ID_CONTRATO", "ID_CONTRATO_CAMBIO",
        "DATA_FECHAMENTO_CAMBIO", "VALOR_FECHAMENTO_CAMBIO", "SEQUENCIAL_NOTA_ENTRADA", "ID_ADIANTAMENTO_FORNECEDOR",
        "SEQUENCIAL_ROMANEIO", "SEQUENCIAL_TRIBUTACAO_ENTRADA", "ID_CTE_VIAGEM", "ID_BOLETIM_OCORRENCIA_DEV",
        "ID_BOLETIM_OCORRENCIA_GNRE", "COMPRA_GADO_APROVADA", "DOCUMENTO", "OBSERVACAO",
        "OBSERVACAO_PAGFOR", "DATA_EMISSAO", "DATA_VENCIMENTO_ORIGINAL", "DATA_VENCIMENTO", "DATA_DESCONTO", "VALOR",
        "MULTA", "MORA_DIARIA", "ABATIMENTO", "DESPESAS", "DESCONTO_DIARIO", "JUROS_MULTA", "JUROS_MORA", "VALOR_JUROS",
        "DESCONTO", "TIPO_DESCONTO", "TAXA_BOLETO", "VALOR_CARTEIRA", "VALOR_DOCUMENTO", "CODIGO_BANCO",
        "NUMERO_TITULO_BANCO", "MODALIDADE_PAGAMENTO", "CAMPO_LIVRE", "FATOR_VENCIMENTO", "DIGITO_CODIGO_BARRA",
        "NOSSO_NUMERO", "CARTEIRA", "INSTRUCAO", "CODIGO_BANCO_FORNECEDOR", "CODIGO_AGENCIA_FORNECEDOR",
        "DIGITO_AGENCIA_FORNECEDOR", "CONTA_CORRENTE_FORNECEDOR", "DIGITO_CONTA_FORNECEDOR", "TIPO_CONTA",
        "TIPO_DOCUMENTO", "FINALIDADE_DOC", "DATA_BAIXA", "VALOR_PAGO", "CODIGO_TIPO_BAIXA", "USUARIO_BAIXA",
        "JUSTIFICATIVA", "SITUACAO_APROVACAO", "USUARIO_APROVACAO_PAGTO", "DATA_APROVACAO_PAGTO", "PEDIDO_CHEQUE",
        "STATUS_PAGFOR", "DATA_BAIXA_PAGFOR", "ANO_NOSSO_NUMERO", "CODIGO_CLIENTE", "CODIGO_REPRESENTANTE",
        "FINALIDADE_CHEQUE", "FINALIDADE_TITULO", "NUMERO_RECNO_DATAFLEX", "USUARIO_REDIRECIONAMENTO",
        "DATA_REDIRECIONAMENTO", "DATA_INTEGRACAO", "DATA_ENVIO", "DATA_CRIACAO", "EXCLUIR_FLUXO_CAIXA",
        "ID_INTEGRACAO_CONTABIL", "TITULO_ICMS_FRETE", "PAGAMENTO_ANTECIPADO_LIBERADO", "VALOR_TITULO", "VALOR_CAMBIO",
        "COTACAO_HOJE", "COTACAO_DIA", "VALOR_LIQUIDO", "VALOR_ATUALIZADO", "VALOR_ATUALIZADO_DOLAR",
        "VALOR_LIQUIDO_DOLAR", "VALOR_ABERTO", "VALOR_TOTAL", "CODIGO_ESPECIE", "DESCRICAO_ESPECIE_TITULO", "MASCARA",
        "CIFRA", "DESCRICAO_INDICE", "FAVORECIDO", "NOME_FANTASIA_FORNECEDOR", "CGC_FORNECEDOR",
        "RAZAO_SOCIAL_FORNECEDOR", "TIPO_PESSOA_FORNECEDOR", "CODIGO_CLIENTE_FORNECEDOR", "CODIGO_BANCO_F",
        "CODIGO_AGENCIA_F", "DIGITO_AGENCIA_F", "CONTA_CORRENTE_F", "DIGITO_CONTA_CORRENTE_F", "RAZAO_FAVORECIDO",
        "RAZAO_SOCIAL_EMPRESA", "RAZAO_SOCIAL_LOCAL", "NOME_BANCO", "SITUACAO", "USUARIO_VISTO", "DATA_VISTO",
        "USUARIO_APROVACAO", "DATA_APROVACAO", "EXISTE_APROVACAO", "EXISTE_VISTO", "RETORNO",
        "DATA_HORA_REDIRECIONAMENTO", "DESC_TIPO_DESCONTO", "DESCRICAO_MODALIDADE_PAGAMENTO", "CODIGO_BANCO_PAGAMENTO",
        "CODIGO_AGENCIA_PAGAMENTO", "NUMERO_CONTA_PAGAMENTO", "DOCUMENTO_PAGAMENTO", "CONTRATO_CAMBIO",
        "NUMERO_ORDEM_VENDA", "NUMERO_REFERENCIA_FRIGORIFICO", "NUMERO_REFERENCIA_CLIENTE", "CGC_FAVORECIDO",
        "TIPO_PESSOA_FAVORECIDO_CCE", "CODIGO_BANCO_FAVORECIDO_CCE", "AGENCIA_FAVORECIDO_CCE", "DIGITO_AGENCIA_CCE",
        "CONTA_FAVORECIDO_CCE", "DIGITO_CONTA_FAVORECIDO_CCE", "BANCO_FAV", "CODIGO_AGENCIA_FAV", "CONTA_CORRENTE_FAV",
        "P_ABERTO", "P_VENCIDO", "P_LIQUIDADO", "P_CHAVE", "P_HOJE", "USUARIO", "P_EMPRESA", "P_NUMERO_TITULO",
        "P_CODIGO_ESPECIE", "P_NUMERO_TITULO_BANCO", "P_FAVORECIDO", "P_NOME_FANTASIA", "P_DATA_EMISSAO",
        "P_DATA_VENCIMENTO", "P_DATA_BAIXA", "P_VALOR", "P_RETORNO_PAGFOR", "P_NUMERO_ORDEM_VENDA",
        "P_NUMERO_REF_FRIGORIFICO", "P_NUMERO_REFERENCIA_CLIENTE"};
    // clang-format on
    std::vector<std::string> campos;
    auto& q = lista->Q_TituloPagar;
    // Reads the names by position, so campos has the order in which the query returns its columns.
    for (int i = 0; i < q.FieldCount(); ++i) campos.push_back(q.Fields()[i]->FieldName());
    // Compares the whole sequence: a column that is added, dropped, renamed or moved fails, and
    // esperadas has to change along with the query.
    EXPECT_EQ(campos, esperadas);
}

}  // namespace
}  // namespace payables::testing
