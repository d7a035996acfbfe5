#pragma once
// What every scripted user of the demo shares: it echoes what the library
// tells it, declines text inputs and file dialogs, and keeps the script's
// failures on the console; each step's user adds its messages and screens.
// Also the demo titles a step settles and the reports a step wrote.
#include <cstdint>
#include <filesystem>
#include <iostream>
#include <map>
#include <string>

#include "platform/db/Connection.h"
#include "platform/ui/Dialogs.h"

class DemoScriptUser : public platform::ui::IDialogService {
public:
    // PrintOk answers the print dialogs: Yes where the step prints to the
    // demo's PDF folder.
    explicit DemoScriptUser(bool PrintOk = false) : printOk_(PrintOk) {}
    int MessageBox(const std::string& text, const std::string&, int) override {
        say(text);
        return platform::ui::IDOK;
    }
    bool InputQuery(const std::string&, const std::string&, std::string&) override { return false; }
    bool FileDialog(platform::ui::FileDialogRequest&) override { return false; }
    bool PrintDialog(platform::ui::PrintDialogRequest&) override { return printOk_; }
    void RecordFailure(const std::string& text) override { say("falha: " + text); }

protected:
    static void say(const std::string& text) { std::cout << "  [roteiro] " << text << "\n"; }

private:
    bool printOk_;
};

// A new open title of supplier 801 in reais, due in ten days, numbered
// Prefix + its key: each run settles a title of its own, and the keys stay
// above those of the demo data (8100 and below), which the first step lists.
inline std::int64_t InsereTituloDemo(platform::db::IConnection& conn, const std::string& Prefix, int DiasEmissao,
                                     double Valor) {
    const std::int64_t key =
        conn.run(
                "SELECT NVL(MAX(SEQUENCIAL_TITULO_PAGAR), 8100) + 1 FROM TORVO_FIN.TITULO_PAGAR WHERE "
                "SEQUENCIAL_TITULO_PAGAR > 8100")
            .rows.at(0)
            .at(0)
            .asInt();
    conn.run(
        "INSERT INTO TORVO_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, CODIGO_EMPRESA_LOCAL, "
        "CODIGO_FORNECEDOR, NUMERO_TITULO, NUMERO_TITULO_BANCO, SEQUENCIAL_ESPECIE_TITULO, ORIGEM, CODIGO_INDICE, "
        "DATA_EMISSAO, DATA_VENCIMENTO, DATA_VENCIMENTO_ORIGINAL, VALOR, DESPESAS, MULTA, MORA_DIARIA, ABATIMENTO, "
        "DESCONTO, TIPO_DESCONTO, DESCONTO_DIARIO, VALOR_JUROS, TAXA_BOLETO, SITUACAO_APROVACAO, USUARIO_CRIACAO, "
        "MODALIDADE_PAGAMENTO, PAGAMENTO_ANTECIPADO_LIBERADO) "
        "VALUES (:K, 1, 1, 801, :N, '.', 801, 'D', 1, TRUNC(SYSDATE) - :E, TRUNC(SYSDATE) + 10, "
        "TRUNC(SYSDATE) + 10, :V, 0, 0, 0, 0, 0, 'V', 0, 0, 0, 'A', 'TORVO_APP', '00', 1)",
        {{"K", {}, platform::Value(key)},
         {"N", {}, platform::Value(Prefix + std::to_string(key))},
         {"E", {}, platform::Value(DiasEmissao)},
         {"V", {}, platform::Value(Valor)}});
    return key;
}

// The PDFs of a folder with their write times: a kept demo folder holds an
// earlier run's reports under the names this run writes again.
inline std::map<std::filesystem::path, std::filesystem::file_time_type> PdfsDaPasta(
    const std::filesystem::path& folder) {
    std::map<std::filesystem::path, std::filesystem::file_time_type> out;
    if (std::filesystem::is_directory(folder))
        for (const auto& e : std::filesystem::directory_iterator(folder))
            if (e.path().extension() == ".pdf") out[e.path()] = e.last_write_time();
    return out;
}

// Shows, under Rotulo, each PDF of the folder written since Antes was taken.
inline void MostraPdfsEscritos(const std::string& Rotulo, const std::filesystem::path& folder,
                               const std::map<std::filesystem::path, std::filesystem::file_time_type>& Antes) {
    for (const auto& [p, written] : PdfsDaPasta(folder)) {
        const auto was = Antes.find(p);
        if (was == Antes.end() || was->second != written) std::cout << "  " << Rotulo << ": " << p.string() << "\n";
    }
}
