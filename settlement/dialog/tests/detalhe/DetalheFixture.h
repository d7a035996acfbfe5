#pragma once
// The per-title detail, the write-off without bank movement, the receipts
// and the correction of a settled title over the settlement screen's
// fixture: ledger accounts 91 to 94 of company 1 as the parameter accounts
// of the four buckets, the fine into addition 1 and the abatement into
// discount 1, the write-off of the library wired to the start.
#include <filesystem>
#include <set>
#include <string>

#include "settlement/U_Pagamento_Titulo_Novo_BaixaSemMovimento.h"
#include "settlement/dialog/U_Pagamento_Titulo_Novo_Baixa_Detalhe.h"
#include "settlement/tests/ScreenFixture.h"

namespace settlement::testing {

class DetalheFixture : public ScreenFixture {
public:
    using ScreenFixture::configura;
    using ScreenFixture::parametros;
    using ScreenFixture::run;
    using ScreenFixture::scalar;
    using ScreenFixture::tela;
    using ScreenFixture::aberto;
    using ScreenFixture::taxa;
    using ScreenFixture::script;
    bool guardado = false;

protected:
    DetalheFixture() {
        for (int f = 1; f <= 4; ++f)
            run("INSERT INTO TORVO_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CONTA, DESCRICAO, CODIGO_EMPRESA, ATIVA) "
                "VALUES (:C, :N, :D, 1, 1)",
                {{"C", {}, Value(f)},
                 {"N", {}, Value("9" + std::to_string(f))},
                 {"D", {}, Value("CONTA " + std::to_string(f))}});
        parametros(1, "PAG_ACRESCIMO1", Value(1));
        parametros(1, "PAG_ACRESCIMO2", Value(2));
        parametros(1, "PAG_DESCONTO1", Value(3));
        parametros(1, "PAG_DESCONTO2", Value(4));
        parametros(1, "PAG_ACRESCIMO1_MULTA", Value(1));
        parametros(1, "PAG_DESCONTO1_ABATIMENTO", Value(1));
        parametros(1, "PERMITE_PAGAMENTO_ANTECIPADO", Value(1));
        for (const char* f :
             {"PAG_ACRESCIMO1_PERMITE_CONTA", "PAG_ACRESCIMO1_PERMITE_VALOR", "PAG_ACRESCIMO2_PERMITE_CONTA",
              "PAG_ACRESCIMO2_PERMITE_VALOR", "PAG_DESCONTO1_PERMITE_CONTA", "PAG_DESCONTO1_PERMITE_VALOR",
              "PAG_DESCONTO2_PERMITE_CONTA", "PAG_DESCONTO2_PERMITE_VALOR"})
            parametros(1, f, Value(1));
        LigaBaixaSemMovimento();
    }
    // An overdue title of 100 with a fine of 5, listed on the screen by its
    // key with the settlement type typed.
    std::int64_t listaTitulo(const std::string& tipo, Titulo t = {}) {
        if (t.valor == 100.0 && t.multa == 0) {
            t.vencimento = Dia(-3);
            t.multa = 5;
        }
        const std::int64_t k = aberto(t);
        if (!tela) abre();
        chave(k);
        tela->Edit2->SetText(tipo);
        tela->Edit2Exit(tela->Edit2);
        return k;
    }
    // The work row as the detail left it, by column.
    Value trabalho(const std::string& coluna, std::int64_t k) {
        return scalar(
            "SELECT " + coluna + " FROM TORVO_FIN.TEMP_TRANSACAO_TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :K",
            {{"K", {}, Value(k)}});
    }
    // What the library left in the temporary folder that a report could be.
    static std::set<std::string> temporarios() {
        std::set<std::string> out;
        for (const auto& e : std::filesystem::directory_iterator(std::filesystem::current_path()))
            if (e.path().filename().string().find("RELATORIO_LIQUIDACAO") != std::string::npos)
                out.insert(e.path().string());
        for (const auto& e : std::filesystem::directory_iterator(std::filesystem::temp_directory_path())) {
            const std::string n = e.path().filename().string();
            if (n.rfind("torvo-", 0) == 0 && n.find(".db") == std::string::npos) out.insert(n);
            if (n.find("RELATORIO_LIQUIDACAO") != std::string::npos) out.insert(n);
        }
        return out;
    }
    static std::string detalhe() { return "F_Pagamento_Titulo_Novo_Baixa_Detalhe"; }
};

}  // namespace settlement::testing
