/*
 * Writes the Citibank remittance from two tables of positions and value sources, PAY for an item
 * and TRL for the close. Perfil gives the shared generation flow the item checks, a reset of the
 * counters and gravaRegistros, which walks the item query, fills a context and has each record
 * written from it. The running sum and counts are kept on the senha screen and in
 * QtdeDetalhesRemessa, so the reset has to come before the records. The supplier's bank decides
 * which PAY columns receive the account.
 */
#include "remittance/GeraPagamentoEletronicoCitiBank.h"

#include "core/TextRoutines.h"
#include "remittance/RemittanceServices.h"

namespace remittance {

namespace citibank {

namespace {

using namespace proprio;

std::string texto(const platform::db::TDataSet& d, const char* coluna) { return d.FieldByName(coluna)->AsString(); }

bool citibank(const Contexto& c) { return BancoCitibank(texto(*c.Arquivo, "CODIGO_BANCO_FORNECEDOR")); }

// The supplier's account fields go to one place or the other by its bank.
Fonte paraOutroBanco(Fonte f) {
    // The inner source runs only when the supplier's bank is another one. Around destino this
    // means the required account is demanded only by the field that will carry it: 324-338 here,
    // or 434-443 through paraCitibank.
    return [f = std::move(f)](const Contexto& c) { return citibank(c) ? std::string() : f(c); };
}
Fonte paraCitibank(Fonte f) {
    return [f = std::move(f)](const Contexto& c) { return citibank(c) ? f(c) : std::string(); };
}

// Where the item pays into an account, the account's fields it cannot go
// without. A boleto is paid by its line and a cashier's cheque ("073") is
// handed over at the destination branch: neither has an account. A blank
// line is no line: such an item is a credit, which needs its account.
Fonte destino(const char* coluna) {
    // The lambda keeps the pointer, not a copy of the name, and the static record tables keep the
    // lambda, so the column has to be a string literal or live as long as one.
    return [coluna](const Contexto& c) {
        const bool semConta = !core::RetiraEspacos(texto(*c.Arquivo, "LINHA_DIGITAVEL_BOLETO")).empty() ||
                              texto(*c.Arquivo, "MODALIDADE_PAGAMENTO") == "073";
        return semConta ? texto(*c.Arquivo, coluna) : TextoExigido(*c.Arquivo, coluna);
    };
}

// Names and addresses: letters a-z upper-cased, then accents removed (an
// accented letter keeps its case).
Fonte nome(const char* coluna) { return SemAcentos(Maiusculas(Item(coluna))); }

// The lambda adds this bank's own rule: an item of TIPO "D" with modality "073" needs
// CODIGO_FILIAL, since destino lets that modality through without an account and the branch at
// 446-448 is what tells where the cheque goes.
std::vector<GenerationHook> checagens() {
    return {
        checks::TituloLiquidado,
        checks::CnpjCpfFornecedor,
        [](Generation& g) {
            const auto& item = g.Q_Arquivo();
            if (texto(item, "TIPO") == "D" && texto(item, "MODALIDADE_PAGAMENTO") == "073" &&
                texto(item, "CODIGO_FILIAL").empty())
                g.Log(kFilialNaoInformada);
        },
        checks::Modalidade,
    };
}

// Only adds to the counters, so it relies on onFileCreated having zeroed them. Three items leave 3
// records written, 1 control record and QtdeDetalhesRemessa at 4, because the trailer is counted
// there too.
void gravaRegistros(Generation& g) {
    TF_Enviar_Pagamento_Banco_Senha& s = g.Senha();
    platform::db::TQuery& itens = g.Q_Arquivo();
    Contexto c = ContextoDe(g);
    c.Sequencia = 1;
    for (itens.First(); !itens.Eof(); itens.Next()) {
        c.Valores = g.ItemAmounts();
        // Raised before the write, so the first PAY carries 2 and the third 4; TRL has no sequence
        // field.
        c.Sequencia += 1;
        Grava(Pay(), c);
        s.SetQtdeRegistrosGravados(s.QtdeRegistrosGravados() + 1);
        // The trailer's total is the gross values, whatever the PAY records carry.
        s.SetSomaValoresRemessa(s.SomaValoresRemessa() + itens.FieldByName("VALOR_BRUTO")->AsFloat());
        QtdeDetalhesRemessa += 1;
    }
    QtdeDetalhesRemessa += 1;
    s.SetQtdeRegistrosControle(s.QtdeRegistrosControle() + 1);
    // TRL reads the sum from the context, so it is copied once the loop has added the last item.
    // QTD_PAGAMENTOS still comes from the item query, left on its last row.
    c.SomaValores = s.SomaValoresRemessa();
    Grava(Trl(), c);
}

}  // namespace

bool BancoCitibank(const std::string& codigoBanco) { return codigoBanco == "745"; }

// Positions count from 1, include both ends and cover 1-600 without a gap, so widening one field
// means moving its neighbours. The table is built once, on the first call; its sources are read
// again for each item, and must take what varies from the context.
const Registro& Pay() {
    static const Registro r(
        "PAY", 600,
        {
            {"tipo de registro", 1, 3, F::literal("PAY")},
            {"produto", 4, 6, F::literal("076")},
            {"conta da empresa", 7, 16, F::zeros(Conta("NUMERO_CONTA"), 10)},
            {"data de pagamento", 17, 22, F::zeros(DataPagamento("YYMMDD"))},
            {"camara de compensacao", 23, 25, F::zeros(Item("CODIGO_COMPENSACAO"), 3)},
            {"numero do pagamento", 26, 40, F::zeros(Aparado(Item("SEQUENCIAL_ITEM_PAGAMENTO")))},
            {"sequencia do registro", 41, 48, F::zeros(Sequencia())},
            {"inscricao do favorecido", 49, 62, F::zeros(Digitos(ItemExigidoDoTitulo("CNPJ_FAVORECIDO")), 14)},
            {"moeda", 63, 65, F::literal("BRL")},
            {"brancos", 66, 75, F::blank()},
            {"valor do pagamento", 76, 90, F::zeros(Centavos(15, ValorItem))},
            {"zeros", 91, 96, Zeros(6)},
            {"brancos", 97, 126, F::blank()},
            {"brancos", 127, 156, F::blank()},
            {"zeros", 157, 162, Zeros(6)},
            {"tipo de documento", 163, 164, F::zeros(Aparado(Item("TIPO_DOCUMENTO")))},
            {"forma de envio", 165, 166, F::literal("01")},
            {"nome do favorecido", 167, 246,
             F::spaces(SemAcentos(Maiusculas(ItemExigidoDoTitulo("RAZAO_SOCIAL_FAVORECIDO"))), 80)},
            {"endereco", 247, 276, F::spaces(nome("ENDERECO_FORNECEDOR"), 30)},
            {"cidade", 277, 291, F::spaces(nome("CIDADE_FORNECEDOR"), 15)},
            {"uf", 292, 293, F::spaces(nome("UF_FORNECEDOR"), 2)},
            {"cep", 294, 301, F::zeros(Passo(Item("CEP_FORNECEDOR"), core::FormataNumero8), 8)},
            {"zeros", 302, 312, Zeros(11)},
            {"banco do favorecido", 313, 315, F::zeros(paraOutroBanco(Item("CODIGO_BANCO_FORNECEDOR")), 3)},
            {"agencia do favorecido", 316, 319, F::zeros(paraOutroBanco(destino("CODIGO_AGENCIA_FORNECEDOR")), 4)},
            {"brancos", 320, 323, F::blank()},
            {"conta em outro banco", 324, 338, F::zeros(paraOutroBanco(destino("CONTA_CORRENTE")), 15)},
            {"branco", 339, 339, F::blank()},
            {"tipo de conta", 340, 341, F::literal("01")},
            {"brancos", 342, 371, F::blank()},
            {"brancos", 372, 386, F::blank()},
            {"brancos", 387, 388, F::blank()},
            {"zeros", 389, 398, Zeros(10)},
            {"zeros", 399, 418, Zeros(20)},
            {"zeros", 419, 433, Zeros(15)},
            {"conta no citibank", 434, 443, F::zeros(paraCitibank(destino("CONTA_CORRENTE")), 10)},
            {"tipo de conta no citibank", 444, 445,
             F::zeros([](const Contexto& c) { return std::string(citibank(c) ? "01" : "00"); })},
            {"filial de destino", 446, 448, F::zeros(Item("CODIGO_FILIAL"), 3)},
            {"linha digitavel", 449, 498, F::zeros(Item("LINHA_DIGITAVEL_BOLETO"), 50)},
            {"brancos", 499, 503, F::blank()},
            {"brancos", 504, 548, F::blank()},
            {"brancos", 549, 600, F::blank()},
        });
    return r;
}

const Registro& Trl() {
    static const Registro r(
        "TRL", 100,
        {
            {"tipo de registro", 1, 3, F::literal("TRL")},
            {"quantidade de pagamentos", 4, 18, F::zeros(Item("QTD_PAGAMENTOS"), 15)},
            {"valor total", 19, 33, F::zeros(Centavos(15, [](const Contexto& c) { return c.SomaValores; }))},
            {"zeros", 34, 48, Zeros(15)},
            {"quantidade de pagamentos", 49, 63, F::zeros(Item("QTD_PAGAMENTOS"), 15)},
            {"brancos", 64, 100, F::blank()},
        });
    return r;
}

WriterProfile Perfil() {
    WriterProfile p = PerfilProprio("/*PRG #7977*/");
    p.emptyLogFirst = false;
    p.valorTotalFromItems = true;
    p.itemChecks = checagens();
    // A negative amount widens its PAY record, and the validation refuses the
    // file: nothing is logged for it.
    p.amountsWritten = [](Generation&) { return std::vector<double>{}; };
    // Without this reset a second file made with the same senha screen would start from the first
    // one's sum, and its TRL total would include both.
    p.onFileCreated = [](Generation& g) {
        QtdeDetalhesRemessa = 0;
        g.Senha().SetSomaValoresRemessa(0);
        g.Senha().SetQtdeRegistrosGravados(0);
        g.Senha().SetQtdeRegistrosControle(0);
    };
    p.valoresAusentes = [](Generation& g) { return ValoresAusentesDoItem(g, {&Pay()}); };
    p.contaExigida = {kContaEmpresa};
    p.writeRecords = gravaRegistros;
    return p;
}

}  // namespace citibank

void GeraPagamentoEletronicoCitiBank(TF_Enviar_Pagamento_Banco& envio, TF_Enviar_Pagamento_Banco_Senha& senha) {
    // Built on the first call and shared by later ones, so its hooks keep per-run state in
    // Generation.
    static const WriterProfile perfil = citibank::Perfil();
    GeraRemessa(envio, senha, perfil);
}

}  // namespace remittance
