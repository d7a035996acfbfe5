/*
 * Checks the values a new bank record starts with, the lowest first remittance number that is
 * stored, and the filter applied to each key typed in the ISPB field.
 */
#include <gtest/gtest.h>

#include <map>

#include "banks/RegistroBanco.h"

namespace {

TEST(RegistroBanco, NewBankDefaults) {
    // Both calls must return the same container, since begin and end are taken from separate
    // calls; the map then drops repeated names, which the size check reveals.
    std::map<std::string, platform::Value> v(banks::ValoresNovoBanco().begin(), banks::ValoresNovoBanco().end());
    EXPECT_EQ(v.size(), banks::ValoresNovoBanco().size());  // no column written twice
    EXPECT_EQ(v.at("BANCO_CORRESPONDENTE").asDouble(), 0);
    EXPECT_EQ(v.at("TIPO_NUMERACAO_BOLETO").text(), "B");
    EXPECT_EQ(v.at("NUMERO_DOCUMENTO_BOLETO").text(), "T");
    EXPECT_EQ(v.at("ANO_QUANTIDADE_CASAS").asDouble(), 4);
    EXPECT_EQ(v.at("DESCRICAO_VENCIMENTO").text(), "BOM PARA ");
    EXPECT_EQ(v.at("LEIAUTE_PAGFOR").text(), "CNAB 240");
    EXPECT_EQ(v.at("NUMERO_INICIAL_REMESSA_PAGFOR").asDouble(), 1);
    // at() throws for a missing name, so these columns must be written as zero, not left out.
    for (const char* zero : {"QUANTIDADE_LINHAS", "LARGURA", "IMPRESSAO_OITAVOS", "QUANTIDADE_CHEQUES", "LINHA_ANO",
                             "COLUNA_ANO", "COLUNA_VALOR_CHEQUE2", "COLUNA_DATA_CHEQUE3", "LINHA_EXTENSO2"})
        EXPECT_EQ(v.at(zero).asDouble(), 0) << zero;
    // The due-date position and the printer digit stay empty.
    for (const char* vazio : {"LINHA_VENCIMENTO", "COLUNA_VENCIMENTO", "DIGITO_IMPRESSORA_CHEQUE"})
        EXPECT_EQ(v.count(vazio), 0u) << vazio;
    EXPECT_EQ(banks::LeiautesPagfor().front(), "CNAB 240");
    EXPECT_EQ(banks::LeiautesPagfor().size(), 5u);
}

// A fraction under one is raised to 1 too, and a null counts as too low.
TEST(RegistroBanco, FirstRemittanceNumberIsNeverBelowOne) {
    EXPECT_EQ(banks::NumeroInicialRemessaGravado(platform::Value()), 1);
    EXPECT_EQ(banks::NumeroInicialRemessaGravado(platform::Value(0.0)), 1);
    EXPECT_EQ(banks::NumeroInicialRemessaGravado(platform::Value(-3.0)), 1);
    EXPECT_EQ(banks::NumeroInicialRemessaGravado(platform::Value(0.5)), 1);
    EXPECT_EQ(banks::NumeroInicialRemessaGravado(platform::Value(1.0)), 1);
    EXPECT_EQ(banks::NumeroInicialRemessaGravado(platform::Value(250.0)), 250);
}

TEST(RegistroBanco, IspbTakesDigitsUpToEight) {
    std::string t;
    // The letter and the hyphen are skipped and the digits after the eighth are dropped; character
    // 8 below is backspace, which leaves an empty text empty.
    for (char c : std::string("12a3-45678901")) t = banks::DigitaISPB(t, c);
    EXPECT_EQ(t, "12345678");
    EXPECT_EQ(banks::DigitaISPB(t, 8), "1234567");
    EXPECT_EQ(banks::DigitaISPB("", 8), "");
}

}  // namespace
