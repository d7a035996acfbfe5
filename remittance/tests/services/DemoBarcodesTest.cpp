// Every barcode and typed line of the demo payments passes the check digits
// a bank tests: a newcomer's first file must not be one the bank refuses.
#include <gtest/gtest.h>

#include <string>

#include "core/TextRoutines.h"
#include "platform/host/HostRemittance.h"
#include "platform/tests/host/HostFixture.h"
#include "torvo_source_dir.h"

namespace remittance {
namespace {

// A utility bill ("8..."): general digit at position 4, modulo 10 when the
// third digit is 6 or 7, modulo 11 otherwise; its typed line is four blocks
// of 11 barcode digits, each followed by its own digit in the same modulus.
bool contaValida(const std::string& barras) {
    if (barras.size() != 44) return false;
    const int modulo = barras[2] == '6' || barras[2] == '7' ? 10 : 11;
    return core::DigitoVerificador(barras.substr(0, 3) + barras.substr(4), modulo) == barras[3] - '0';
}
bool linhaDeContaValida(const std::string& linha, const std::string& barras) {
    if (linha.size() != 48) return false;
    const int modulo = linha[2] == '6' || linha[2] == '7' ? 10 : 11;
    std::string blocos;
    for (int i = 0; i < 4; ++i) {
        const std::string bloco = linha.substr(static_cast<std::size_t>(i * 12), 11);
        if (core::DigitoVerificador(bloco, modulo) != linha[static_cast<std::size_t>(i * 12 + 11)] - '0') return false;
        blocos += bloco;
    }
    return barras.empty() || blocos == barras;
}

class DemoBarcodes : public platform::host::testing::HostFixture {
protected:
    DemoBarcodes() { seeded_ = false; }
};

TEST_F(DemoBarcodes, EveryDemoBarcodeAndTypedLineHasItsCheckDigitsRight) {
    platform::host::RunSqlScript(std::string(TORVO_SOURCE_DIR) + "/host/demo/remessa_demo.sql");
    const auto rs = conn_->run(
        "SELECT I.SEQUENCIAL_PAGAMENTO, M.ID_TITULO_PAGAR_MODALIDADE, M.CODIGO_BARRA_BOLETO, M.LINHA_DIGITAVEL_BOLETO "
        "FROM TORVO_FIN.TITULO_PAGAR_MODALIDADE M JOIN TORVO_FIN.ITEM_PAGAMENTO_ELETRONICO I "
        "ON I.ID_TITULO_PAGAR_MODALIDADE = M.ID_TITULO_PAGAR_MODALIDADE "
        "WHERE M.CODIGO_BARRA_BOLETO IS NOT NULL OR M.LINHA_DIGITAVEL_BOLETO IS NOT NULL",
        {});
    ASSERT_FALSE(rs.rows.empty());
    for (const auto& row : rs.rows) {
        const std::string barras = row[2].isNull() ? "" : row[2].toString();
        const std::string linha = row[3].isNull() ? "" : row[3].toString();
        SCOPED_TRACE("pagamento " + row[0].toString() + ", modalidade do título " + row[1].toString());
        const bool conta = (barras.empty() ? linha : barras).rfind('8', 0) == 0;
        if (!barras.empty()) {
            EXPECT_TRUE(conta ? contaValida(barras) : core::ValidaCodigoBarras(barras) && barras.size() == 44)
                << barras;
        }
        if (!linha.empty()) {
            EXPECT_TRUE(conta ? linhaDeContaValida(linha, barras)
                              : core::ValidaLinhaDigitavel(linha) && linha.size() == 47)
                << linha;
        }
    }
}

}  // namespace
}  // namespace remittance
