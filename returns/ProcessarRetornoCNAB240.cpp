/*
 * Builds seven bank profiles for the 240-column return and hands the chosen one to the common
 * reader, so the banks differ here in data and not in control flow. padrao() is the root; real()
 * copies it and alters some settings, and the Itaú, Santander and HSBC builders start from real()
 * in turn. A value set in a base therefore reaches the profiles derived from it unless they assign
 * it again, so an edit to padrao() or real() has to be checked against them.
 */
#include "returns/ProcessarRetornoCNAB240.h"

#include <stdexcept>
#include <string>

namespace returns {

namespace {

using F = FormaCampoTotal;

// The last condition leaves out items whose retorno is already 'O'. It names null separately
// because <> alone would lose the items that have no return yet.
std::vector<std::string> sqlItem(const std::string& comentario) {
    return {"Select " + comentario +
                "rownum, sequencial_titulo_pagar, id_titulo_pagar_modalidade from "
                "torvo_fin.item_pagamento_eletronico ",
            " where sequencial_item_pagamento = :sequencial ", "   and (retorno <> 'O' or retorno is null) "};
}

// Segments A, J, O and N of the FEBRABAN layout.
std::vector<LeiauteSegmento> segmentosPadrao() {
    // Column pairs are 1-based and inclusive: {163, 177} is a 15-digit amount. An empty pair marks
    // a column the reader skips. The 356 closing segment O is a bank number: when the line's bank
    // equals it, the reader takes agency and account from fixed columns.
    return {
        // clang-format off
        {'A', {74, 93}, {44, 73}, {21, 23}, {24, 28}, {29, 29}, {30, 41}, {42, 42}, {163, 177}, {163, 177},
         {94, 101}, {155, 162}, F::Banco},
        {'J', {183, 202}, {62, 91}, {18, 20}, {}, {}, {}, {}, {153, 167}, {153, 167}, {92, 99}, {145, 152}, F::Nome},
        {'O', {123, 142}, {62, 91}, {18, 20}, {}, {}, {}, {}, {108, 122}, {108, 122}, {92, 99}, {100, 107}, F::Nome,
         356},
        // clang-format on
        {'N', {18, 37}, {58, 87}, {1, 3}, {}, {}, {}, {}, {96, 110}, {96, 110}, {88, 95}, {88, 95}, F::Banco},
    };
}

PerfilRetorno padrao() {
    PerfilRetorno p;
    p.sqlItem = sqlItem("/*PRG #8027*/ ");
    p.cabecalho = Cabecalho::NoLaco;
    p.legenda = Legenda::AposContagem;
    p.segmentos = segmentosPadrao();
    p.j52 = TesteJ52::Posicao15e18;
    p.nossoNumero = NossoNumero::Digitos;
    p.situacao = Situacao::Ir1Agendamento;
    // A blank payment date then counts like 00000000, and the row gets no status.
    p.dataBrancaAusente = true;
    p.escreveAgendamento = true;
    return p;
}

PerfilRetorno real() {
    PerfilRetorno p = padrao();
    p.sqlItem = sqlItem("/*PRG #7967*/ ");
    p.cabecalho = Cabecalho::Pulado;
    p.legenda = Legenda::AposCabecalho;
    // Segment A is reached by its index, so it must stay first in segmentosPadrao(). Document and
    // paid amounts share one pair here, and the payment date below is read from the due date's
    // columns.
    p.segmentos[0].valorDocumento = p.segmentos[0].valorPagamento = {120, 134};
    p.segmentos[0].dataPagamento = {94, 101};
    p.j52 = TesteJ52::NaoDistingue;
    p.nossoNumero = NossoNumero::Aparado;
    p.situacao = Situacao::Ir1;
    p.dataBrancaAusente = false;
    p.escreveAgendamento = false;
    return p;
}

PerfilRetorno itau() {
    PerfilRetorno p = real();
    p.sqlItem = sqlItem("/*PRG# 7327*/ ");
    p.legenda = Legenda::PorDetalhe;
    // Replaces the whole list, including the changes real() made to segment A, so A has separate
    // amounts and its own payment date again.
    p.segmentos = {
        // clang-format off
        {'A', {74, 93}, {44, 73}, {21, 23}, {24, 28}, {29, 29}, {30, 41}, {42, 42}, {120, 134}, {163, 177},
         {94, 101}, {155, 162}, F::Banco},
        {'J', {183, 202}, {62, 91}, {18, 20}, {}, {}, {}, {}, {100, 114}, {153, 167}, {92, 99}, {145, 152}, F::Nome},
        {'O', {175, 194}, {66, 95}, {18, 20}, {}, {}, {}, {}, {122, 136}, {122, 136}, {96, 103}, {137, 144}, F::Nome,
         341},
        // clang-format on
        {'N', {196, 215}, {166, 195}, {1, 3}, {}, {}, {}, {}, {44, 58}, {86, 100}, {100, 107}, {100, 107}, F::Banco},
    };
    // A J-52 of a QR code carries text where the own number would be.
    p.j52 = TesteJ52::ContaSemBusca;
    // Looks at the five codes and not at IR1 alone: 00 or BD in the third pair is enough for OK.
    p.situacao = Situacao::CincoCodigos;
    return p;
}

PerfilRetorno santander() {
    PerfilRetorno p = real();
    p.sqlItem = {"Select rownum, sequencial_titulo_pagar, id_titulo_pagar_modalidade ",
                 "from torvo_fin.item_pagamento_eletronico ", " where sequencial_item_pagamento = :sequencial ",
                 "   and (retorno <> 'O' or retorno is null) "};
    // With this setting the reader skips its general remittance test and checks column 143 in the
    // header step, without also asking for a 0 in column 8.
    p.cabecalho = Cabecalho::RecusaRemessa143;
    p.legenda = Legenda::So00;
    p.segmentos = {
        // clang-format off
        {'A', {74, 93}, {44, 73}, {21, 23}, {24, 28}, {29, 29}, {30, 41}, {42, 42}, {120, 134}, {163, 177},
         {94, 101}, {155, 162}, F::Banco},
        // clang-format on
        {'I', {136, 155}, {33, 72}, {1, 3}, {}, {}, {}, {}, {113, 127}, {113, 127}, {128, 135}, {128, 135}, F::Nome},
        {'J', {183, 202}, {62, 91}, {1, 3}, {}, {}, {}, {}, {100, 114}, {153, 167}, {92, 99}, {145, 152}, F::Nome},
        {'O', {123, 142}, {62, 91}, {1, 3}, {}, {}, {}, {}, {108, 122}, {108, 122}, {92, 99}, {100, 107}, F::Nome},
        {'N', {18, 37}, {58, 87}, {1, 3}, {}, {}, {}, {}, {96, 110}, {96, 110}, {88, 95}, {88, 95}, F::Banco},
    };
    // Returns to the values of padrao(), which real() had changed.
    p.j52 = TesteJ52::Posicao15e18;
    p.nossoNumero = NossoNumero::Digitos;
    p.situacao = Situacao::CincoCodigos00;
    return p;
}

PerfilRetorno hsbc() {
    PerfilRetorno p = real();
    p.sqlItem = sqlItem("/*PRG# 7328*/ ");
    p.cabecalho = Cabecalho::Agendamento181;
    p.legenda = Legenda::Cabecalho181;
    // Details of segments other than A and J are passed over, because the reader finds no layout
    // for them.
    p.segmentos = {
        // clang-format off
        {'A', {74, 89}, {44, 73}, {21, 23}, {24, 28}, {}, {30, 41}, {42, 42}, {122, 134}, {122, 134}, {94, 101},
         {94, 101}, F::Banco},
        // clang-format on
        {'J', {183, 202}, {62, 91}, {18, 20}, {}, {}, {}, {}, {155, 167}, {155, 167}, {92, 99}, {145, 152}, F::Nome},
    };
    p.situacao = Situacao::Ir1EFlag;
    p.soIr1 = true;
    // Turns on the transfer query for lots of type 50, and also makes the reader split amounts
    // into whole part and cents.
    p.lotesTransferencia = true;
    p.nossoNumeroTransferencia = {74, 89};
    // The reader takes the second selected column by position as the transfer key, so the order of
    // this list matters.
    p.sqlTransferencia = {
        "Select /*PRG# 7328*/ rownum, id_item_pagamento_transf  from torvo_fin.item_pagamento_transferencia ",
        " where id_item_pagamento_transf = :sequencial ", "   and (retorno <> 'O' or retorno is null) "};
    return p;
}

PerfilRetorno comPrefixoT(PerfilRetorno p) {
    p.ignoraPrefixoT = true;
    return p;
}

PerfilRetorno bradesco() {
    PerfilRetorno p = comPrefixoT(padrao());
    // J lines with 52 in columns 18 and 19 are dropped whatever column 15 holds.
    p.j52 = TesteJ52::So18;
    p.nossoNumero = NossoNumero::ValorDigitos;
    return p;
}

}  // namespace

// The static is built on the first call and lives until the program ends. The reader depends on
// that, since it keeps a reference to the profile and not a copy. The accessors below work in the
// same way.
const PerfilRetorno& PerfilBrasil() {
    static const PerfilRetorno p = padrao();
    return p;
}
const PerfilRetorno& PerfilCNAB240() {
    static const PerfilRetorno p = comPrefixoT(padrao());
    return p;
}
const PerfilRetorno& PerfilBradescoCNAB240() {
    static const PerfilRetorno p = bradesco();
    return p;
}
const PerfilRetorno& PerfilREAL() {
    static const PerfilRetorno p = real();
    return p;
}
const PerfilRetorno& PerfilItau() {
    static const PerfilRetorno p = itau();
    return p;
}
const PerfilRetorno& PerfilSantander() {
    static const PerfilRetorno p = santander();
    return p;
}
const PerfilRetorno& PerfilHSBC() {
    static const PerfilRetorno p = hsbc();
    return p;
}

void ProcessarRetornoBrasil(TelaRetorno& Tela) { ProcessarRetorno(PerfilBrasil(), TelaDe(Tela)); }
void ProcessarRetornoCNAB240(TelaRetorno& Tela) { ProcessarRetorno(PerfilCNAB240(), TelaDe(Tela)); }
void ProcessarRetornoBradescoCNAB240(TelaRetorno& Tela) { ProcessarRetorno(PerfilBradescoCNAB240(), TelaDe(Tela)); }
void ProcessarRetornoREAL(TelaRetorno& Tela) { ProcessarRetorno(PerfilREAL(), TelaDe(Tela)); }
void ProcessarRetornoItau(TelaRetorno& Tela) { ProcessarRetorno(PerfilItau(), TelaDe(Tela)); }
void ProcessarRetornoSantander(TelaRetorno& Tela) { ProcessarRetorno(PerfilSantander(), TelaDe(Tela)); }
void ProcessarRetornoHSBC(TelaRetorno& Tela) { ProcessarRetorno(PerfilHSBC(), TelaDe(Tela)); }

}  // namespace returns
