#pragma once
// The modality screen with barcode types and field layouts in the bank
// register, and boleto codes made digit by digit by the FEBRABAN rules.
#include <string>

#include "framework/GlobalDialogs.h"
#include "payables/modality/tests/screen/ModalityScreenFixture.h"
#include "platform/ui/CtrlGrid.h"

namespace payables::testing {

// A 44-digit barcode: Corpo holds the 43 digits other than the general check
// digit, which goes at position 5 (modulo 11, weights 2 to 9 from the right;
// 0, 1 and 10 give 1). With Corpo shorter, the missing positions count as 0
// and the code keeps only the digits given.
inline std::string CodigoDeBarras(const std::string& corpo) {
    std::string cheio = corpo + std::string(43 - corpo.size(), '0');
    int soma = 0, peso = 2;
    for (int i = 42; i >= 0; --i) {
        soma += (cheio[static_cast<std::size_t>(i)] - '0') * peso;
        peso = peso == 9 ? 2 : peso + 1;
    }
    const int r = soma % 11;
    const int dv = (r == 0 || r == 1 || r == 10) ? 1 : 11 - r;
    return corpo.substr(0, 4) + std::to_string(dv) + corpo.substr(4);
}

// The modulo-10 check digit of a typed-line field (weights 2, 1 from the right).
inline char Dac10(const std::string& campo) {
    int soma = 0, peso = 2;
    for (auto it = campo.rbegin(); it != campo.rend(); ++it) {
        int p = (*it - '0') * peso;
        soma += p / 10 + p % 10;
        peso = peso == 2 ? 1 : 2;
    }
    const int r = soma % 10;
    return static_cast<char>('0' + (r == 0 ? 0 : 10 - r));
}

// The typed line of a barcode: bank and currency with the free field's first
// five digits, the free field's next ten, its last ten, each with its check
// digit, then the general check digit and the factor and value.
inline std::string LinhaDigitavel(const std::string& barra) {
    const std::string livre = barra.substr(19, 25);
    const std::string c1 = barra.substr(0, 4) + livre.substr(0, 5);
    const std::string c2 = livre.substr(5, 10);
    const std::string c3 = livre.substr(15, 10);
    return c1 + Dac10(c1) + c2 + Dac10(c2) + c3 + Dac10(c3) + barra.substr(4, 1) + barra.substr(5, 14);
}

class BoletoFixture : public ModalityScreenFixture {
protected:
    // The type lookups open the global lookup dialog, which the screen's
    // fixture creates.
    void TearDown() override {
        ModalityScreenFixture::TearDown();
        if (framework::F_PesquisaGlobal5Report) framework::F_PesquisaGlobal5Report->Free();
        framework::F_PesquisaGlobal5Report = nullptr;
    }
    void tipoCodBar(int id, int banco, const std::string& descricao) {
        run("INSERT INTO TORVO_FIN.TIPO_CODBAR (ID_TIPO_CODBAR, CODIGO_BANCO, DESCRICAO, CODIGO_BARRA_PADRAO) "
            "VALUES (:I, :B, :D, 0)",
            {{"I", {}, Value(id)}, {"B", {}, Value(banco)}, {"D", {}, Value(descricao)}});
    }
    // A layout row: TAMANHO characters from POSICAO into the column.
    void campoLayout(int tipo, int layout, int ordem, const std::string& descricao, const std::string& coluna,
                     int posicao, int tamanho) {
        run("INSERT INTO TORVO_FIN.CONFIG_BOLETO (SEQUENCIAL_CONFIG_BOLETO, ID_TIPO_CODBAR, ORDEM, DESCRICAO, "
            "NOME_CAMPO, POSICAO, TAMANHO, TIPO) VALUES (:S, :I, :O, :D, :N, :P, :T, :L)",
            {{"S", {}, Value(++sequencial_)},
             {"I", {}, Value(tipo)},
             {"O", {}, Value(ordem)},
             {"D", {}, Value(descricao)},
             {"N", {}, Value(coluna)},
             {"P", {}, Value(posicao)},
             {"T", {}, Value(tamanho)},
             {"L", {}, Value(layout)}});
    }
    // "caption=value" of every grid row; "closed" for a closed grid.
    std::vector<std::string> grade() {
        std::vector<std::string> out;
        if (!tela->Q_Grid.Active()) return {"closed"};
        auto linhas = tela->Q_Grid.Select();
        for (const auto& l : linhas) out.push_back(l.at(0).toString() + "=" + l.at(1).toString());
        return out;
    }
    std::string foco() {
        const ui::TWinControl* c = tela->ActiveControl();
        return c ? c->Name() : "<none>";
    }

    int sequencial_ = 0;
};

}  // namespace payables::testing
