/*
 * Tests how a bar code is cut into pieces and stored in the columns of a modality row, and how the
 * layout that drives the cutting is checked and shown in a grid. The row is an in-memory map, so a
 * test can set it up, split a code into it and read the result back without a dataset. The checks
 * hold DivideCodigoBoleto to one order: refusals come first and leave the row as it was, then the
 * layout's columns are cleared, then the pieces are written by ORDEM. An empty returned string
 * means success.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <stdexcept>

#include "banks/LayoutBoleto.h"
#include "platform/base/Value.h"

using banks::CampoLayoutBoleto;

namespace {

// A modality row of text and floating-point columns, refusing unknown names
// as the dataset does.
class Linha : public banks::CamposModalidade {
public:
    // The flag decides which of the two optionals counts; an empty optional stands for a null
    // column.
    struct Coluna {
        bool flutuante = false;
        std::optional<std::string> texto;
        std::optional<double> numero;
    };
    std::map<std::string, Coluna> colunas;

    // Adds the column or replaces it whole, type included; leaving the value out makes it null.
    void Texto(const std::string& n, std::optional<std::string> v = std::nullopt) { colunas[n] = {false, v, {}}; }
    void Numero(const std::string& n, std::optional<double> v = std::nullopt) { colunas[n] = {true, {}, v}; }

    // Uses find because operator[] would create a missing column, and an unknown name in a layout
    // would then pass unnoticed.
    const Coluna& Col(const std::string& n) const {
        auto it = colunas.find(n);
        if (it == colunas.end()) throw std::runtime_error("Q_Titulo_Modalidade: Field '" + n + "' not found");
        return it->second;
    }
    Coluna& Col(const std::string& n) { return const_cast<Coluna&>(static_cast<const Linha*>(this)->Col(n)); }

    bool Nulo(const std::string& n) const override {
        const auto& c = Col(n);
        return c.flutuante ? !c.numero : !c.texto;
    }
    bool Flutuante(const std::string& n) const override { return Col(n).flutuante; }
    double ComoFlutuante(const std::string& n) const override { return Col(n).numero.value_or(0); }
    // A float column answers with its formatted number, so a piece read back before joining may
    // differ from the digits written: "001" is stored as 1 and reads "1".
    std::string ComoTexto(const std::string& n) const override {
        const auto& c = Col(n);
        if (c.flutuante) return c.numero ? platform::formatFloat(*c.numero) : "";
        return c.texto.value_or("");
    }
    void Limpa(const std::string& n) override {
        auto& c = Col(n);
        c.texto.reset();
        c.numero.reset();
    }
    // The column's type, not the text, decides the storage: a float column keeps just the number
    // the text converts to.
    void AtribuiTexto(const std::string& n, const std::string& t) override {
        auto& c = Col(n);
        if (c.flutuante)
            c.numero = platform::Value(t).asDouble();
        else
            c.texto = t;
    }
};

const std::string CodBar = "00199123400000123450000001234567890123456789";

// CARTEIRA starts with a known text so that a test can tell an untouched column from a cleared
// one. FATOR_VENCIMENTO is not here; a test that lays it out must add it, or the lookup throws.
Linha LinhaPadrao() {
    Linha l;
    l.Numero("VALOR_DOCUMENTO");
    l.Numero("TAXA");
    l.Texto("NOSSO_NUMERO");
    l.Texto("CARTEIRA", "antiga");
    l.Texto("ID_TITULO_PAGAR_MODALIDADE", "10");
    l.Texto("SEQUENCIAL_TITULO_PAGAR", "3");
    return l;
}

TEST(DivideCodigoBoleto, RefusesACodeShorterThanTheLayoutsLastPosition) {
    const std::vector<CampoLayoutBoleto> layout = {{1, "Valor", "VALOR_DOCUMENTO", 10, 10},
                                                   {2, "Carteira", "CARTEIRA", 40, 5}};
    EXPECT_EQ(banks::PosicaoMaxima(layout), 44);
    Linha l = LinhaPadrao();
    EXPECT_EQ(banks::DivideCodigoBoleto(CodBar.substr(0, 43), layout, l),
              "Atenção! Quantidade de dígitos do Código de Barra é insuficiente para a parametrização desse banco!\r"
              "Existem campos parametrizados que vão até a posição 44 e o código de barras informado possui apenas "
              "43 posições.");
    EXPECT_EQ(l.ComoTexto("CARTEIRA"), "antiga");
    EXPECT_TRUE(l.Nulo("VALOR_DOCUMENTO"));

    EXPECT_EQ(banks::DivideCodigoBoleto(CodBar, layout, l), "");
    // Positions 10 to 19 hold 0000012345, and the last two digits are taken as cents.
    EXPECT_DOUBLE_EQ(l.ComoFlutuante("VALOR_DOCUMENTO"), 123.45);
    EXPECT_EQ(l.ComoTexto("CARTEIRA"), "56789");
}

TEST(RecusaPosicaoLayout, ASliceMustLieInsideTheCode) {
    using platform::Value;
    struct Caso {
        Value posicao, tamanho;
        int tipo;
        bool aceita;
    };
    // The end is position + size - 1, held to 44 for tipo 0 and 48 for tipo 1: 41 + 5 - 1 = 45 is
    // refused. Zero, negative, fractional and null numbers are refused, and so is a size given as
    // text, even one made of digits.
    const Caso casos[] = {
        {Value(1), Value(44), 0, true},
        {Value(44), Value(1), 0, true},
        {Value(41), Value(5), 0, false},  // ends at 45
        {Value(1), Value(48), 1, true},   // the typed line is wider
        {Value(45), Value(4), 1, true},
        {Value(0), Value(10), 0, false},
        {Value(5), Value(0), 0, false},
        {Value(-3), Value(10), 0, false},
        {Value(2147483647), Value(2147483647), 0, false},  // would overflow an int
        {Value(9e18), Value(9e18), 1, false},
        {Value(1.5), Value(3), 0, false},
        {Value(), Value(3), 0, false},
        {Value(1), Value(std::string("10")), 0, false},
    };
    for (const Caso& c : casos) {
        const std::string recusa = banks::RecusaPosicaoLayout(c.posicao, c.tamanho, c.tipo);
        EXPECT_EQ(recusa.empty(), c.aceita) << c.posicao.toString() << " " << c.tamanho.toString() << " " << c.tipo;
        if (!c.aceita) {
            EXPECT_NE(recusa.find(c.tipo == 1 ? "48 posições da linha digitável" : "44 posições do código de barras"),
                      std::string::npos)
                << recusa;
        }
    }
    // A stored row of such numbers reads as far beyond any code, never as a wrapped negative.
    const std::vector<CampoLayoutBoleto> absurdo = {{1, "X", "CARTEIRA", 2147483647, 2147483647}};
    EXPECT_EQ(banks::PosicaoMaxima(absurdo), 4294967293LL);
    Linha l = LinhaPadrao();
    EXPECT_NE(banks::DivideCodigoBoleto(CodBar, absurdo, l), "");
    EXPECT_EQ(l.ComoTexto("CARTEIRA"), "antiga");
}

TEST(DivideCodigoBoleto, JoinsPiecesOfOneColumnInOrdemOrder) {
    // Listed out of order: ORDEM decides.
    const std::vector<CampoLayoutBoleto> layout = {{3, "Nosso número", "NOSSO_NUMERO", 30, 5},
                                                   {1, "Nosso número", "NOSSO_NUMERO", 20, 5},
                                                   {2, "Taxa", "TAXA", 1, 3},
                                                   {4, "Taxa", "TAXA", 15, 2}};
    Linha l = LinhaPadrao();
    // The old text must be cleared first, or the new pieces would be appended to it.
    l.Texto("NOSSO_NUMERO", "velho");
    // TAXA: "001" reads 1; then "1" + "12" = 112. Digits 15-16 of the code are "12".
    EXPECT_EQ(banks::DivideCodigoBoleto(CodBar, layout, l), "");
    EXPECT_EQ(l.ComoTexto("NOSSO_NUMERO"), CodBar.substr(19, 5) + CodBar.substr(29, 5));
    EXPECT_DOUBLE_EQ(l.ComoFlutuante("TAXA"), 112);
}

TEST(DivideCodigoBoleto, AFloatColumnIsWrittenWithTwoDecimalsBeforeTheNextPiece) {
    // 12.5 then "07" gives the text 12,507.
    const std::string codigo = "125007";
    const std::vector<CampoLayoutBoleto> layout = {{1, "Taxa", "TAXA", 1, 3}, {2, "Taxa", "TAXA", 4, 2}};
    Linha l = LinhaPadrao();
    // 1250 is read as cents, 12.5, whose text is 12,5; "07" is appended to that text and the
    // result is not divided by 100 again.
    const std::vector<CampoLayoutBoleto> valor = {{1, "Valor", "VALOR_DOCUMENTO", 1, 4},
                                                  {2, "Valor", "VALOR_DOCUMENTO", 5, 2}};
    EXPECT_EQ(banks::DivideCodigoBoleto(codigo, valor, l), "");
    EXPECT_DOUBLE_EQ(l.ComoFlutuante("VALOR_DOCUMENTO"), 12.507);
    EXPECT_EQ(banks::DivideCodigoBoleto(codigo, layout, l), "");
    // TAXA is not read as cents: "125" gives 125, and "125" + "00" gives 12500.
    EXPECT_DOUBLE_EQ(l.ComoFlutuante("TAXA"), 12500);
}

// The key columns may stand in a layout, but they are neither cleared nor written, so the row
// keeps its identity; the column after them is still filled.
TEST(DivideCodigoBoleto, NeverWritesTheRowsKeys) {
    const std::vector<CampoLayoutBoleto> layout = {{1, "Id", "ID_TITULO_PAGAR_MODALIDADE", 1, 3},
                                                   {2, "Seq", "SEQUENCIAL_TITULO_PAGAR", 4, 2},
                                                   {3, "Carteira", "CARTEIRA", 6, 2}};
    Linha l = LinhaPadrao();
    EXPECT_EQ(banks::DivideCodigoBoleto(CodBar, layout, l), "");
    EXPECT_EQ(l.ComoTexto("ID_TITULO_PAGAR_MODALIDADE"), "10");
    EXPECT_EQ(l.ComoTexto("SEQUENCIAL_TITULO_PAGAR"), "3");
    EXPECT_EQ(l.ComoTexto("CARTEIRA"), "12");
    EXPECT_TRUE(banks::CampoChaveModalidade("SEQUENCIAL_TITULO_PAGAR"));
    EXPECT_FALSE(banks::CampoChaveModalidade("CARTEIRA"));
}

TEST(DivideCodigoBoleto, AnEmptyLayoutChangesNothing) {
    Linha l = LinhaPadrao();
    // With no pieces there is no last position to reach, so even a one-digit code is accepted.
    EXPECT_EQ(banks::DivideCodigoBoleto("1", {}, l), "");
    EXPECT_EQ(l.ComoTexto("CARTEIRA"), "antiga");
}

TEST(DivideCodigoBoleto, AnUnknownColumnFailsWhileClearingBeforeAnyPieceIsWritten) {
    const std::vector<CampoLayoutBoleto> layout = {{1, "Carteira", "CARTEIRA", 1, 3},
                                                   {2, "Outro", "CAMPO_INEXISTENTE", 4, 2}};
    Linha l = LinhaPadrao();
    EXPECT_THROW(banks::DivideCodigoBoleto(CodBar, layout, l), std::runtime_error);
    // CARTEIRA comes first and is already cleared when the unknown name throws; it is null rather
    // than "001", and the row is not restored.
    EXPECT_TRUE(l.Nulo("CARTEIRA"));
}

TEST(DivideCodigoBoleto, AFactorOrValuePieceWithAnythingButDigitsIsRefusedWithTheRowUnchanged) {
    const std::vector<CampoLayoutBoleto> layout = {{1, "Carteira", "CARTEIRA", 1, 3},
                                                   {2, "Fator", "FATOR_VENCIMENTO", 4, 2},
                                                   {3, "Valor", "VALOR_DOCUMENTO", 6, 4},
                                                   {4, "Nosso número", "NOSSO_NUMERO", 10, 2}};
    const std::string recusa =
        "Atenção! Código de Barra Incorreto!\rO fator de vencimento e o valor do código devem conter somente dígitos.";
    struct Caso {
        const char* codigo;
        bool recusado;
    };
    // Positions 4 to 5 are the factor and 6 to 9 the value, so "-123", "1.23" and "e234" fall in
    // the value. A plain numeric conversion could accept the first two, so the check has to look
    // at the characters.
    const Caso casos[] = {
        {"123451234xy", false},  // letters outside the factor and the value are the bank's own
        {"123AB1234xy", true},   // letters in the factor
        {"12345AB34xy", true},   // letters in the value
        {"12345 1234xy", true},  // a blank in the value
        {"12345-123xy", true},   // a sign
        {"123451.23xy", true},   // a decimal point
        {"12345e234xy", true},   // an exponent
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.codigo);
        Linha l = LinhaPadrao();
        l.Texto("FATOR_VENCIMENTO", "velho");
        l.Numero("VALOR_DOCUMENTO", 7.5);
        EXPECT_EQ(banks::DivideCodigoBoleto(c.codigo, layout, l), c.recusado ? recusa : "");
        if (c.recusado) {
            // CARTEIRA comes before the refused pieces and still keeps its text, so the pieces are
            // checked before the row is touched.
            EXPECT_EQ(l.ComoTexto("CARTEIRA"), "antiga");
            EXPECT_EQ(l.ComoTexto("FATOR_VENCIMENTO"), "velho");
            EXPECT_DOUBLE_EQ(l.ComoFlutuante("VALOR_DOCUMENTO"), 7.5);
        } else {
            EXPECT_EQ(l.ComoTexto("FATOR_VENCIMENTO"), "45");
            EXPECT_DOUBLE_EQ(l.ComoFlutuante("VALOR_DOCUMENTO"), 12.34);
            EXPECT_EQ(l.ComoTexto("NOSSO_NUMERO"), "xy");
        }
    }
}

TEST(MontaLinhasGridBoleto, OneRowPerPairWithTheRowsValues) {
    const std::vector<CampoLayoutBoleto> layout = {{1, "Nosso número", "NOSSO_NUMERO", 20, 5},
                                                   {2, "Nosso número", "NOSSO_NUMERO", 30, 5},
                                                   {3, "Valor", "VALOR_DOCUMENTO", 10, 10},
                                                   {4, "Taxa", "TAXA", 1, 1},
                                                   {5, "Carteira d'água", "CARTEIRA", 1, 1}};
    Linha l = LinhaPadrao();
    l.Numero("VALOR_DOCUMENTO", 1234.567);
    l.Texto("NOSSO_NUMERO", "");
    const auto linhas = banks::MontaLinhasGridBoleto(layout, l);
    // Five layout entries give four rows: the two for NOSSO_NUMERO share description and column
    // and are merged at the first one's place.
    ASSERT_EQ(linhas.size(), 4u);
    EXPECT_EQ(linhas[0].DESCRICAO_CAMPO, "Nosso número");
    // An empty text shows as one blank, as the null TAXA does below.
    EXPECT_EQ(linhas[0].VALOR_CAMPO, " ");
    EXPECT_EQ(linhas[0].NOME_CAMPO, "NOSSO_NUMERO");
    // 1234.567 is rounded to two decimals, with a decimal comma and no thousands separator.
    EXPECT_EQ(linhas[1].VALOR_CAMPO, "1234,57");
    EXPECT_EQ(linhas[2].VALOR_CAMPO, " ");
    EXPECT_EQ(linhas[3].DESCRICAO_CAMPO, "Carteira d'água");
    EXPECT_EQ(linhas[3].VALOR_CAMPO, "antiga");
    EXPECT_TRUE(banks::MontaLinhasGridBoleto({}, l).empty());
}

}  // namespace
