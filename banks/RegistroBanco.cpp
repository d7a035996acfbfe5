/*
 * Supplies the starting values, fixed lists and input rules of a bank record. The two lists are
 * built on first use and shared by reference for the rest of the run, so callers read them and
 * copy what they want to change.
 */
#include "banks/RegistroBanco.h"

namespace banks {

const std::vector<std::pair<std::string, platform::Value>>& ValoresNovoBanco() {
    // The lambda runs once, when the static is initialised, which lets the vector be filled by
    // loops and still be const.
    static const std::vector<std::pair<std::string, platform::Value>> Valores = [] {
        std::vector<std::pair<std::string, platform::Value>> v = {
            {"BANCO_CORRESPONDENTE", platform::Value(0.0)},
            {"TIPO_NUMERACAO_BOLETO", platform::Value("B")},
            {"NUMERO_DOCUMENTO_BOLETO", platform::Value("T")},
        };
        // The cheque sheet and every print position but the due date's.
        for (const char* c : {"QUANTIDADE_LINHAS", "LARGURA", "IMPRESSAO_OITAVOS", "QUANTIDADE_CHEQUES", "LINHA_VALOR",
                              "LINHA_EXTENSO1", "LINHA_EXTENSO2", "LINHA_NOMINAL", "LINHA_DATA", "LINHA_ANO"})
            v.emplace_back(c, platform::Value(0.0));
        // Three suffixes times six columns give 18 entries, such as COLUNA_VALOR,
        // COLUNA_VALOR_CHEQUE2 and COLUNA_VALOR_CHEQUE3.
        for (const char* sufixo : {"", "_CHEQUE2", "_CHEQUE3"})
            for (const char* c :
                 {"COLUNA_VALOR", "COLUNA_EXTENSO1", "COLUNA_EXTENSO2", "COLUNA_NOMINAL", "COLUNA_DATA", "COLUNA_ANO"})
                v.emplace_back(std::string(c) + sufixo, platform::Value(0.0));
        v.emplace_back("ANO_QUANTIDADE_CASAS", platform::Value(4.0));
        v.emplace_back("DESCRICAO_VENCIMENTO", platform::Value("BOM PARA "));
        // This text must stay one of LeiautesPagfor, and it is the one ModalidadeValidadaNaPagina
        // compares for bank 237.
        v.emplace_back("LEIAUTE_PAGFOR", platform::Value("CNAB 240"));
        v.emplace_back("NUMERO_INICIAL_REMESSA_PAGFOR", platform::Value(1.0));
        return v;
    }();
    return Valores;
}

double NumeroInicialRemessaGravado(const platform::Value& Numero) {
    if (Numero.isNull()) return 1;
    const double n = Numero.asDouble();
    // Values from 1 up are kept as they are, fractions included; 0 and 0.5 both become 1.
    return n < 1 ? 1 : n;
}

std::string DigitaISPB(const std::string& Texto, char Tecla) {
    // Backspace is handled before the digit and length tests, so it still works on a full edit.
    if (Tecla == 8) return Texto.empty() ? Texto : Texto.substr(0, Texto.size() - 1);
    if (Tecla < '0' || Tecla > '9') return Texto;
    if (Texto.size() >= 8) return Texto;
    return Texto + Tecla;
}

const std::vector<std::string>& LeiautesPagfor() {
    static const std::vector<std::string> Leiautes = {"CNAB 240", "CNAB 320", "CNAB 400", "CNAB 500", "CNAB 600"};
    return Leiautes;
}

}  // namespace banks
