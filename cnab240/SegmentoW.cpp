/*
 * Builds the segment W table once and writes it for the item in the context. The tax data are read
 * from the item query when the record is written, so one table serves the three banks.
 * GravaSegmentoW puts the bank code in the context and hands table and context to Grava.
 */
#include "cnab240/SegmentoW.h"

#include "cnab240/Frame.h"

namespace cnab240 {

std::string SomenteAlfanumericos(const std::string& Texto) {
    std::string out;
    // Dots, slashes, spaces and the bytes of accented letters are dropped: "12.345.678/0001-00"
    // becomes "12345678000100", which fills the 14 positions of the taxpayer's identification.
    for (char ch : Texto)
        if ((ch >= '0' && ch <= '9') || (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z')) out += ch;
    return out;
}

const Registro& SegmentoW() {
    static const Registro r(
        "segmento W", 240,
        InicioDetalhe(CodigoDoArquivo(), "W") +
            Linhas{
                {"complemento do registro", 15, 15, F::literal("1")},
                {"uso das informacoes", 16, 16, F::literal("1")},
                {"informacao complementar 1", 17, 96, F::blank()},
                {"informacao complementar 2", 97, 176, F::blank()},
                {"identificador de tributo", 177, 178, F::literal("01")},
                {"codigo da receita", 179, 184, F::spaces(Texto(Q::Arquivo, "CODIGO_RECEITA_TRIBUTO"), 6)},
                {"tipo de identificacao do contribuinte", 185, 186,
                 F::spaces(Texto(Q::Arquivo, "TIPO_CONTRIBUINTE"), 2)},
                {"identificacao do contribuinte", 187, 200,
                 F::spaces(
                     [](const Contexto& c) {
                         return SomenteAlfanumericos(
                             Consulta(c, Q::Arquivo).FieldByName("ID_CONTRIBUINTE")->AsString());
                     },
                     14)},
                {"identificador FGTS", 201, 216, F::spaces(Texto(Q::Arquivo, "ID_FGTS"), 16)},
                {"lacre de conectividade social", 217, 225,
                 F::zeros(Texto(Q::Arquivo, "NUMERO_LACRE_CONECT_SOCIAL"), 9)},
                {"digito do lacre", 226, 227, F::zeros(Texto(Q::Arquivo, "DIGITO_LACRE_CONECT_SOCIAL"), 2)},
                {"brancos", 228, 240, F::blank()},
            });
    return r;
}

void GravaSegmentoW(const std::string& codigoBanco, const Contexto& c) {
    Contexto w = c;
    // The bank code goes into a copy because c is const; the caller's context keeps its own code.
    w.CodigoBanco = codigoBanco;
    Grava(SegmentoW(), w);
}

}  // namespace cnab240
