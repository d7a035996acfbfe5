/*
 * Reads a title's payment rows, proposes the values of a new one and decides whether an edited one
 * may be posted. One query text serves the detail's rows, the other the totals that
 * LeTotaisModalidade turns into two numbers. ValoresNovaModalidade uses those totals to propose an
 * amount, and AntesDeGravarModalidade uses them, or the caller's own reader, to cap it. The post
 * checks work on the current row through small helpers, and their order counts because early steps
 * write fields that later ones read. A refusal ends in Abort, so nothing after it runs.
 */
#include "payables/RegrasTituloModalidade.h"

#include <cmath>
#include <cstdlib>
#include <initializer_list>

#include "core/SharedDatabase.h"
#include "core/TextRoutines.h"
#include "platform/base/NumberFormat.h"
#include "platform/base/Utf8.h"
#include "platform/db/TQuery.h"
#include "platform/host/RemittanceScreens.h"
#include "platform/ui/Dialogs.h"

namespace payables {

using namespace platform::ui;
using platform::Value;

namespace {

// The first eight columns: the row's value, else the title's supplier's,
// else the supplier entity's first active account's.
#define PADRAO(coluna, fornecedor, conta) "NVL(M." coluna ", NVL(F." fornecedor ", CE." conta "))"

}  // namespace

// The fallback works column by column: a row with its own bank but no branch takes the branch from
// the supplier, or from the entity's account if the supplier has none. That account is the active
// one with the lowest id, so several active accounts do not multiply the payment rows. BC finds
// the bank's name with the same expression as the first column; the two must change together, or
// the name would belong to another bank.
const std::vector<std::string>& SqlTituloModalidade() {
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    // The three VALOR_TOTAL_ columns sum over the whole title and repeat the same figures in every
    // row. The four blocks cut the boleto line into pieces of 12 characters, from positions 1, 13,
    // 25 and 37.
    static const std::vector<std::string> sql = {
        "/*PRG #4044*/",
        "SELECT " PADRAO("CODIGO_BANCO_FORNECEDOR", "CODIGO_BANCO", "CODIGO_BANCO") " CODIGO_BANCO_FORNECEDOR,",
        "       TO_CHAR(" PADRAO("CODIGO_AGENCIA_FORNECEDOR", "CODIGO_AGENCIA", "AGENCIA") ")"
        " CODIGO_AGENCIA_FORNECEDOR,",
        "       " PADRAO("DIGITO_AGENCIA_FORNECEDOR", "DIGITO_AGENCIA", "DIGITO_AGENCIA") " DIGITO_AGENCIA_FORNECEDOR,",
        "       TO_CHAR(" PADRAO("CONTA_CORRENTE_FORNECEDOR", "CONTA_CORRENTE_FORNECEDOR", "CONTA") ")"
        " CONTA_CORRENTE_FORNECEDOR,",
        "       " PADRAO("DIGITO_CONTA_FORNECEDOR", "DIGITO_CONTA_CORRENTE", "DIGITO_CONTA") " DIGITO_CONTA_FORNECEDOR,",
        "       NVL(M.TIPO_PESSOA_FAVORECIDO, F.TIPO_PESSOA) TIPO_PESSOA_FAVORECIDO,",
        "       NVL(M.TIPO_CHAVE, F.TIPO_CHAVE) TIPO_CHAVE,",
        "       NVL(M.CHAVE_PIX, F.CHAVE_PIX) CHAVE_PIX,",
        "       M.ID_TITULO_PAGAR_MODALIDADE, M.SEQUENCIAL_TITULO_PAGAR, M.VALOR, M.MODALIDADE_PAGAMENTO,",
        "       M.RAZAO_SOCIAL_FAVORECIDO, M.CNPJ_CPF_FAVORECIDO, M.TIPO_DOCUMENTO, M.CAMPO_LIVRE, M.FINALIDADE_DOC,",
        "       M.TIPO_CONTA, M.INSTRUCAO, M.CARTEIRA, M.VALOR_DOCUMENTO, M.FATOR_VENCIMENTO, M.CODIGO_BANCO,",
        "       M.CODIGO_EMPRESA_LOCAL, M.DIGITO_CODIGO_BARRA, M.NOSSO_NUMERO, M.HORA_CONSULTA_SALDO,",
        "       M.CODIGO_BANCO_MODALIDADE, M.CODIGO_COMPENSACAO, M.ID_PARAMETRO_PAGAMENTO_INSS,",
        "       M.DESCRICAO_MODALIDADE, M.TIPO_CONTRIBUINTE, M.ID_CONTRIBUINTE, M.NOME_CONTRIBUINTE,",
        "       M.CODIGO_RECEITA_TRIBUTO, M.NUMERO_REFERENCIA_TRIBUTO, M.CODIGO_DIVIDA_ATIVA, M.INSCRICAO_ESTADUAL,",
        "       M.NUMERO_PARCELA_NOTIFICACAO, M.EXERCICIO, M.RENAVAM, M.UNIDADE_FEDERATIVA, M.CODIGO_MUNICIPIO,",
        "       M.PLACA, M.VALOR_RECEITA_BRUTA_ACUMULADA, M.PAGAMENTO_FGTS, M.ID_FGTS, M.NUMERO_LACRE_CONECT_SOCIAL,",
        "       M.DIGITO_LACRE_CONECT_SOCIAL, M.CODIGO_FILIAL, M.LINHA_DIGITAVEL_BOLETO, M.VALOR_HONORARIO,",
        "       M.CODIGO_INDICE, M.CODIGO_BARRA_BOLETO, M.VALOR_OUTRAS_ENTIDADES, M.ID_TIPO_CODBAR, M.NOVO_RENAVAM,",
        "       M.CODIGO_RASTREAMENTO, M.RECONHECIMENTO_DIVIDA, M.CODIGO_MOTIVO_ALEGACAO, M.MOEDA,",
        "       M.DATA_VENCIMENTO_BOLETO, M.DATA_PAGAMENTO_BOLETO, M.RAZAO_SOCIAL_PAGADOR, M.TIPO_PESSOA_PAGADOR,",
        "       M.CNPJ_CPF_PAGADOR, M.RAZAO_SOCIAL_SACADOR, M.TIPO_PESSOA_SACADOR, M.CNPJ_CPF_SACADOR, M.PIX_QRCODE,",
        "       M.INDICATIVO_FORMA_PAGAMENTO, M.COMP_TIPO_SERVICO, M.FINALIDADE_TED,",
        "       BC.NOME BANCO_CREDITO, BM.NOME BANCO_MODALIDADE, BM.LEIAUTE_PAGFOR,",
        "       PI.CODIGO CODIGO_PARAMETRO_PAG_INSS, SUBSTR(PI.DESCRICAO, 1, 250) DESCRICAO_PARAMETRO_PAG_INSS,",
        "       (SELECT NVL(SUM(M2.VALOR), 0) FROM TORVO_FIN.TITULO_PAGAR_MODALIDADE M2",
        "          JOIN TORVO_FIN.ITEM_PAGAMENTO_ELETRONICO I ON I.ID_TITULO_PAGAR_MODALIDADE = M2.ID_TITULO_PAGAR_MODALIDADE",
        "         WHERE M2.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR AND I.RETORNO = 'O') VALOR_TOTAL_LIQUIDADO,",
        "       (SELECT NVL(SUM(M2.VALOR), 0) FROM TORVO_FIN.TITULO_PAGAR_MODALIDADE M2",
        "          JOIN TORVO_FIN.ITEM_PAGAMENTO_ELETRONICO I ON I.ID_TITULO_PAGAR_MODALIDADE = M2.ID_TITULO_PAGAR_MODALIDADE",
        "         WHERE M2.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR AND I.RETORNO = 'R') VALOR_TOTAL_REJEITADO,",
        "       (SELECT NVL(SUM(M2.VALOR), 0) FROM TORVO_FIN.TITULO_PAGAR_MODALIDADE M2",
        "         WHERE M2.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR) VALOR_TOTAL_LANCADO,",
        "       SUBSTR(M.LINHA_DIGITAVEL_BOLETO, 1, 12) LINHA_DIGITAVEL_BLOCO1,",
        "       SUBSTR(M.LINHA_DIGITAVEL_BOLETO, 13, 12) LINHA_DIGITAVEL_BLOCO2,",
        "       SUBSTR(M.LINHA_DIGITAVEL_BOLETO, 25, 12) LINHA_DIGITAVEL_BLOCO3,",
        "       SUBSTR(M.LINHA_DIGITAVEL_BOLETO, 37, 12) LINHA_DIGITAVEL_BLOCO4",
        "  FROM TORVO_FIN.TITULO_PAGAR_MODALIDADE M",
        "  JOIN TORVO_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = M.SEQUENCIAL_TITULO_PAGAR",
        "  LEFT JOIN TORVO_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR",
        "  LEFT JOIN TORVO_FIN.CONTA_CORRENTE_ENTIDADE CE ON CE.ID_CONTA_CORRENTE_ENTIDADE =",
        "       (SELECT MIN(C2.ID_CONTA_CORRENTE_ENTIDADE) FROM TORVO_FIN.CONTA_CORRENTE_ENTIDADE C2",
        "         WHERE C2.ID_ENTIDADE = F.ID_ENTIDADE AND C2.ATIVA = 1)",
        "  LEFT JOIN TORVO_FIN.BANCO BC ON BC.CODIGO_BANCO =",
        "       TO_NUMBER(" PADRAO("CODIGO_BANCO_FORNECEDOR", "CODIGO_BANCO", "CODIGO_BANCO") ")",
        "  LEFT JOIN TORVO_FIN.BANCO BM ON BM.CODIGO_BANCO = M.CODIGO_BANCO_MODALIDADE",
        "  LEFT JOIN TORVO_RH.PARAMETRO_PAGAMENTO_INSS PI ON PI.ID_PARAMETRO_PAGAMENTO_INSS = M.ID_PARAMETRO_PAGAMENTO_INSS",
        " WHERE M.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR",
        " ORDER BY M.ID_TITULO_PAGAR_MODALIDADE",
    };
    return sql;
}

// EXISTS instead of a join makes a row with several remittance items or settlements count once.
// With rows of 100 (settled), 200 and 50 (rejected), VALOR_TOTAL is 300 and
// VALOR_MODALIDADE_BAIXADA is 100. There is no GROUP BY, so a title without rows still yields one
// row, of zeros.
const std::vector<std::string>& SqlTotalModalidade() {
    static const std::vector<std::string> sql = {
        "SELECT NVL(SUM(M.VALOR), 0) - NVL(SUM(CASE WHEN EXISTS (SELECT 1 FROM TORVO_FIN.ITEM_PAGAMENTO_ELETRONICO I",
        "           WHERE I.ID_TITULO_PAGAR_MODALIDADE = M.ID_TITULO_PAGAR_MODALIDADE AND I.RETORNO = 'R')",
        "       THEN M.VALOR ELSE 0 END), 0) VALOR_TOTAL,",
        "       NVL(SUM(CASE WHEN EXISTS (SELECT 1 FROM TORVO_FIN.PAGAMENTO_TITULO P",
        "           WHERE P.ID_TITULO_PAGAR_MODALIDADE = M.ID_TITULO_PAGAR_MODALIDADE)",
        "       THEN M.VALOR ELSE 0 END), 0) VALOR_MODALIDADE_BAIXADA",
        "  FROM TORVO_FIN.TITULO_PAGAR_MODALIDADE M",
        " WHERE M.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR",
    };
    return sql;
}

// Reads what is stored: a row being edited counts with its old amount and one being inserted not
// at all. The amount cap in AntesDeGravarModalidade corrects for both.
TotaisModalidade LeTotaisModalidade(const Value& titulo) {
    db::TQuery q;
    q.SetDatabaseName("Data_Base");
    for (const auto& l : SqlTotalModalidade()) q.SQL().Add(l);
    q.ParamByName("SEQUENCIAL_TITULO_PAGAR").SetValue(titulo);
    q.Open();
    TotaisModalidade t;
    if (!q.IsEmpty()) {
        t.ValorTotal = q.FieldByName("VALOR_TOTAL")->AsFloat();
        t.ValorModalidadeBaixada = q.FieldByName("VALOR_MODALIDADE_BAIXADA")->AsFloat();
    }
    return t;
}

double ArredondaValor(int Casas, double Valor) {
    // With two places, 0.125, which binary holds exactly, becomes 0.12 here, while ValorEmCentavos
    // makes it 0.13. The two are not interchangeable.
    return platform::roundTo(Valor, Casas, platform::Rounding::ProcessorHalfEven);
}

double ValorEmCentavos(double valor) { return platform::roundTo(valor, 2, platform::Rounding::HalfAway); }

namespace {

[[noreturn]] void recusa(const std::string& texto, TMsgDlgType tipo) {
    MessageDlg(texto, tipo, mbOK);
    Abort();
}

// Folds null into the empty string, so the checks need a single test for a field not filled in.
// Nothing is trimmed here; callers that want it use core::Trim.
std::string texto(db::TDataSet& l, const char* campo) {
    const db::TField* f = l.FieldByName(campo);
    return f->IsNull() ? std::string() : f->AsString();
}
bool vazio(db::TDataSet& l, const char* campo) { return texto(l, campo).empty(); }

// A code compared as a number; a text that is not a number equals none.
bool numero(const std::string& t, long& n) {
    // The whole trimmed text must be read: "05" gives 5, while "5A" stops at the A and returns
    // false. By then n already holds the 5, so use n only when the result is true.
    const std::string s = core::Trim(t);
    if (s.empty()) return false;
    char* fim = nullptr;
    n = std::strtol(s.c_str(), &fim, 10);
    return *fim == '\0';
}
bool umDe(const std::string& codigo, std::initializer_list<long> lista) {
    long n = 0;
    if (!numero(codigo, n)) return false;
    for (long v : lista)
        if (v == n) return true;
    return false;
}
// Compares the text exactly, unlike umDe: "1" does not match "01". The same-bank rules and the
// barcode rule go by this stricter reading.
bool umDeTexto(const std::string& codigo, std::initializer_list<const char*> lista) {
    for (const char* v : lista)
        if (codigo == v) return true;
    return false;
}

// "1" and "2" as the PIX pages write the account kind.
void tipoContaPix(db::TDataSet& l) {
    // ValoresNovaModalidade stores "1" or "2", which become "01" or "02" here. A value that
    // already has the zero is left alone, so a second post changes nothing more.
    const std::string t = texto(l, "TIPO_CONTA");
    if (t == "1" || t == "2") l.FieldByName("TIPO_CONTA")->SetAsString("0" + t);
}

void chaveInformada(db::TDataSet& l) {
    // A missing key type passes here; the list of required fields that the bank branches test
    // afterwards catches it.
    if (!vazio(l, "TIPO_CHAVE") && vazio(l, "CHAVE_PIX"))
        recusa("O tipo de chave está marcado, necessário informar a chave pix.", mtWarning);
}
void chaveEmail(db::TDataSet& l) {
    if (texto(l, "TIPO_CHAVE") == "02" && texto(l, "CHAVE_PIX").find('@') == std::string::npos)
        recusa("O padrão do Tipo Chave E-mail está incorreto\r\nFavor verificar.", mtError);
}
void chaveCpfCnpj(db::TDataSet& l) {
    if (texto(l, "TIPO_CHAVE") != "03") return;
    const std::size_t n = platform::utf8::length(core::Trim(texto(l, "CHAVE_PIX")));
    if (n != 14 && n != 11)
        recusa("Tipo Chave CPF/CNPJ precisa conter 11 ou 14 caracteres!\r\nFavor verificar.", mtError);
}
bool algumVazio(db::TDataSet& l, std::initializer_list<const char*> campos) {
    for (const char* c : campos)
        if (vazio(l, c)) return true;
    return false;
}

void focaSePuder(ui::TWinControl* c) {
    if (c && c->CanFocus()) c->SetFocus();
}

void boletoObrigatorio(db::TDataSet& l) {
    auto semData = [&](const char* campo) {
        // Day number 0 counts as missing, just like null. The order is barcode, due date, payment
        // date, and the first gap found is the one reported.
        const db::TField* f = l.FieldByName(campo);
        return f->IsNull() || f->AsDateTime().days() == 0;
    };
    if (vazio(l, "CODIGO_BARRA_BOLETO"))
        recusa("Atenção! É obrigatório o preenchimento do código de barras. Por favor verique.", mtError);
    if (semData("DATA_VENCIMENTO_BOLETO"))
        recusa("Atenção! É obrigatório o preenchimento da data vencimento Por favor verique.", mtError);
    if (semData("DATA_PAGAMENTO_BOLETO"))
        recusa("Atenção! É obrigatório o preenchimento da data pagamento Por favor verique.", mtError);
}

void bancoDoBoletoPadrao(db::TDataSet& l, long banco) {
    // Keeps a bank already recorded, so a boleto of another bank is not overwritten.
    if (l.FieldByName("CODIGO_BANCO")->IsNull()) l.FieldByName("CODIGO_BANCO")->SetAsInteger(banco);
}

}  // namespace

void ValoresNovaModalidade(db::TDataSet& l, const Value& titulo, double valorAtualizado, const Value& fornecedor) {
    l.FieldByName("ID_TITULO_PAGAR_MODALIDADE")
        ->SetAsFloat(core::ProximoSequencial("TORVO_FIN.SQ_TITULO_PAGAR_MODALIDADE"));
    l.FieldByName("SEQUENCIAL_TITULO_PAGAR")->SetValue(titulo);
    l.FieldByName("MODALIDADE_PAGAMENTO")->SetAsString("01");
    l.FieldByName("DESCRICAO_MODALIDADE")->SetAsString("Crédito Conta Corrente");
    for (const char* c : {"VALOR_RECEITA_BRUTA_ACUMULADA", "PAGAMENTO_FGTS", "VALOR_OUTRAS_ENTIDADES"})
        l.FieldByName(c)->SetAsFloat(0);
    l.FieldByName("CODIGO_INDICE")->SetAsInteger(1);
    const TotaisModalidade t = LeTotaisModalidade(titulo);
    // Settled rows are taken out of the total before the subtraction. With an updated value of
    // 1000 and rows adding up to 700, 200 of them settled, the open rows cover 500 and the new row
    // is offered the other 500.
    l.FieldByName("VALOR")->SetAsFloat(valorAtualizado - (t.ValorTotal - t.ValorModalidadeBaixada));
    db::TQuery q;
    q.SetDatabaseName("Data_Base");
    q.SQL().Add("SELECT TIPO_CONTA FROM TORVO_MAT.FORNECEDOR WHERE CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR");
    q.ParamByName("CODIGO_FORNECEDOR").SetValue(fornecedor);
    q.Open();
    // An unknown supplier, a null kind and a kind other than "2" all give "1".
    const bool poupanca = !q.IsEmpty() && texto(q, "TIPO_CONTA") == "2";
    l.FieldByName("TIPO_CONTA")->SetAsString(poupanca ? "2" : "1");
}

void ValidaDocumentoFavorecido(db::TDataSet& l) {
    const Value ajuste = core::LeConfiguracao("validar_cnpj_cpf");
    if (ajuste.isNull() || ajuste.asDouble() != 1) return;
    const std::string nome = core::Trim(texto(l, "RAZAO_SOCIAL_FAVORECIDO"));
    const std::string documento = core::Trim(texto(l, "CNPJ_CPF_FAVORECIDO"));
    // Once either field is filled the document is required: a name alone goes on to the tests
    // below and is refused by documento.empty(), whatever Valid() answers for an empty text.
    if (nome.empty() && documento.empty()) return;
    // Anything but "J", a null person type included, is checked as a CPF.
    if (texto(l, "TIPO_PESSOA_FAVORECIDO") == "J") {
        platform::host::TCheckCGC cnpj;
        cnpj.SetCGC(texto(l, "CNPJ_CPF_FAVORECIDO"));
        if (!cnpj.Valid() || documento.empty()) recusa("CNPJ do Favorecido inválido !", mtError);
    } else {
        platform::host::TCheckCPF cpf;
        cpf.SetCPF(texto(l, "CNPJ_CPF_FAVORECIDO"));
        if (!cpf.Valid() || documento.empty()) recusa("CPF do Favorecido inválido !", mtError);
    }
}

void AntesDeGravarModalidade(db::TDataSet& l, const AmbienteModalidade& a) {
    const db::TField* bancoModalidade = l.FieldByName("CODIGO_BANCO_MODALIDADE");
    // Two banks take part: b is the one that pays, bf from step 4 on is the favoured party's.
    // Without a paying bank b is -1, which matches no bank's rules, so the other checks still run
    // and the missing bank is refused in step 6.
    const long b = bancoModalidade->IsNull() ? -1 : static_cast<long>(bancoModalidade->AsFloat());
    const std::string m = texto(l, "MODALIDADE_PAGAMENTO");
    long mn = -1;
    const bool mNumero = numero(m, mn);
    // Step 1 reads the kind as a number. From step 5 on, m is compared as text, where "1" and "01"
    // differ.
    auto modalidade = [&](long v) { return mNumero && mn == v; };

    // 1. Favoured party and PIX by bank.
    switch (b) {
    case 237:
        if (modalidade(45)) {
            // The key checks come before the list of required fields so that a wrong key gets its
            // own message. An empty account kind passes through tipoContaPix unchanged and is
            // still refused by the list.
            chaveInformada(l);
            chaveEmail(l);
            chaveCpfCnpj(l);
            tipoContaPix(l);
            if (algumVazio(l, {"TIPO_CHAVE", "CHAVE_PIX", "TIPO_CONTA", "FINALIDADE_DOC"}))
                recusa(
                    "Os Campos: Tipo de Chave, Chave Pix, Tipo de Conta e Tipo de serviço são obrigatórios "
                    "para a modalidade 45.\r\nFavor Verificar!",
                    mtWarning);
        } else if (modalidade(47)) {
            tipoContaPix(l);
            if (algumVazio(l, {"PIX_QRCODE", "TIPO_CONTA", "FINALIDADE_DOC"}))
                recusa(
                    "Os Campos: Pix QR-CODE, Tipo de Conta e Tipo de serviço são obrigatórios para a "
                    "modalidade 47.\r\nFavor Verificar!",
                    mtWarning);
        }
        ValidaDocumentoFavorecido(l);
        break;
    case 399:
        // Here the exemption hangs on FINALIDADE_DOC; banks 1, 275, 409 and 341 below go by the
        // payment kind. A code that is not a number is on no list, so the document is checked.
        if (!umDe(texto(l, "FINALIDADE_DOC"), {22})) ValidaDocumentoFavorecido(l);
        break;
    case 1:
        if (!umDe(m, {11, 16, 17, 18, 21, 22, 23, 24})) ValidaDocumentoFavorecido(l);
        break;
    case 275:
        if (!umDe(m, {16, 17, 18, 22, 23, 24, 25, 26, 27})) ValidaDocumentoFavorecido(l);
        break;
    case 409:
        if (!umDe(m, {5, 6, 7})) ValidaDocumentoFavorecido(l);
        break;
    case 341:
        if (!umDe(m, {16, 17, 18, 19, 22, 25, 27, 28})) ValidaDocumentoFavorecido(l);
        if (modalidade(45)) {
            chaveInformada(l);
            tipoContaPix(l);
            chaveEmail(l);
            chaveCpfCnpj(l);
            if (algumVazio(l, {"TIPO_CHAVE", "CHAVE_PIX", "FINALIDADE_DOC"}))
                recusa(
                    "Os Campos: Tipo de Chave, Chave Pix e Tipo de serviço são obrigatórios para a "
                    "modalidade 45.\r\nFavor Verificar!",
                    mtWarning);
        } else if (modalidade(47)) {
            // Bank 341 does not require TIPO_CONTA for its PIX kinds, as bank 237 does, but a "1"
            // or "2" found there is still rewritten.
            tipoContaPix(l);
            if (algumVazio(l, {"PIX_QRCODE", "FINALIDADE_DOC"}))
                recusa(
                    "Os Campos: Pix QR-CODE e Tipo de serviço são obrigatórios para a modalidade 47.\r\n"
                    "Favor Verificar!",
                    mtWarning);
        }
        break;
    default: break;
    }

    // 2. The boleto fields of the modality screen.
    if (a.SetaValorCampoBoleto) a.SetaValorCampoBoleto();

    // 3. The rows may not pay more than the title's net value.
    const TotaisModalidade t =
        a.Totais ? a.Totais() : LeTotaisModalidade(l.FieldByName("SEQUENCIAL_TITULO_PAGAR")->Value());
    const db::TField* valor = l.FieldByName("VALOR");
    // The stored open rows plus this row's amount. On an edit, a row already counted in them must
    // lose its old amount or it would count twice. With a net value of 1000 and stored rows of
    // 700, this one being 300 of them, a change to 600 gives 700 + 600 - 300 = 1000 and passes;
    // 600.01 is refused.
    double total = t.ValorTotal - t.ValorModalidadeBaixada + valor->AsFloat();
    if (l.State() == db::dsEdit) {
        const Value antigo = valor->OldValue();
        total -= antigo.isNull() ? 0.0 : antigo.asDouble();
    }
    // Both sides in cents as the screen shows them: a net value of 101.005
    // shows as 101,01 and the amount proposed from it must pass its own cap.
    if (ValorEmCentavos(a.ValorLiquido) < ValorEmCentavos(total)) {
        // Not done through recusa because the focus has to move between the message and the Abort.
        MessageDlg("O valor a pagar não pode ser maior que o valor do título!", mtWarning, mbOK);
        focaSePuder(a.CampoValor);
        Abort();
    }

    // 4. The boleto's face value is one of the title's values.
    const db::TField* bancoFavorecido = l.FieldByName("CODIGO_BANCO_FORNECEDOR");
    // A null or blank code is not converted and becomes -1, which equals no bank.
    const bool favorecidoNumero = !bancoFavorecido->IsNull() && !core::Trim(bancoFavorecido->AsString()).empty();
    const double bf = favorecidoNumero ? bancoFavorecido->AsFloat() : -1;
    // Rounding both sides to cents lets doubles be compared exactly: 150.004 and 150.00 become the
    // same number. Matching one of the three title values is enough. A face value of 0 skips the
    // rule, and so does favoured bank 33, whichever bank pays.
    const double documento = ValorEmCentavos(l.FieldByName("VALOR_DOCUMENTO")->AsFloat());
    if (bf != 33 && documento > 0 && documento != ValorEmCentavos(a.Valor) &&
        documento != ValorEmCentavos(a.ValorAberto) && documento != ValorEmCentavos(a.ValorAtualizado)) {
        MessageDlg(
            "Atenção! O valor aberto do título é diferente do valor contido na linha digitável do Boleto. "
            "Verifique!",
            mtWarning, mbOK);
        focaSePuder(a.ListaModalidade);
        Abort();
    }

    // 5. Bradesco tracked boleto: the account's digits are computed.
    if (bf == 237 && m == "31") {
        // The digits are computed from these texts, so an account with a dot or hyphen is refused
        // before either digit is written. Digits already in the row are replaced.
        const std::string conta = texto(l, "CONTA_CORRENTE_FORNECEDOR");
        if (conta.find_first_of(".-") != std::string::npos)
            recusa("Atenção! A Conta Corrente informada(" + conta +
                       ") possui caracteres especiais. Verifique o cadastro de Entidades!",
                   mtWarning);
        l.FieldByName("DIGITO_AGENCIA_FORNECEDOR")
            ->SetAsString(core::DigitoContaBradesco(texto(l, "CODIGO_AGENCIA_FORNECEDOR")));
        l.FieldByName("DIGITO_CONTA_FORNECEDOR")->SetAsString(core::DigitoContaBradesco(conta));
    }

    // 6. The paying bank.
    if (bancoModalidade->IsNull()) recusa("É necessário informar o Banco! ", mtError);

    // 7. Kinds only between accounts of the same bank, or of different ones.
    if (b == 399) {
        // A missing favoured bank (-1) counts as a different bank: kind "01" is refused and kind
        // "03" passes. A kind in neither list is free of this rule.
        if (umDeTexto(m, {"01", "02", "05", "07", "34", "30"}) && bf != b)
            recusa("Atenção! Esta modalidade de pagamento só é permitida entre contas do mesmo banco", mtWarning);
        if (umDeTexto(m, {"03", "31"}) && bf == b)
            recusa("Atenção! Esta modalidade de pagamento só é permitida entre contas de bancos diferentes", mtWarning);
    } else if (b == 409) {
        if (umDeTexto(m, {"02", "03", "04"}) && bf != 409)
            recusa("Atenção! Esta modalidade de pagamento só é permitida entre contas do banco 409-Unibanco!.",
                   mtWarning);
    }

    // 8. Santander keeps a barcode only for the kinds that pay one.
    if (b == 33 && !umDeTexto(m, {"11", "30", "31"})) l.FieldByName("CODIGO_BARRA_BOLETO")->Clear();

    // 9. Bradesco CNAB 240 boletos.
    if (b == 237 && a.LeiautePagfor == "CNAB 240") {
        // Step 2 must already have run, because boletoObrigatorio reads the boleto fields from the
        // row. The bank is filled in for all kinds under this layout, while the three fields are
        // required for "11" alone.
        bancoDoBoletoPadrao(l, b);
        if (m == "11") boletoObrigatorio(l);
    }

    // 10. Sicoob.
    if (b == 756) {
        ValidaDocumentoFavorecido(l);
        bancoDoBoletoPadrao(l, b);
        if (m == "11") boletoObrigatorio(l);
        // The parameter's id is cleared together with the code and description shown for it;
        // otherwise they would outlive the reference. FindField lets the step run on a dataset
        // that has no such column.
        if (m != "16")
            for (const char* c : {"NUMERO_REFERENCIA_TRIBUTO", "CODIGO_PARAMETRO_PAG_INSS",
                                  "DESCRICAO_PARAMETRO_PAG_INSS", "ID_PARAMETRO_PAGAMENTO_INSS"})
                if (db::TField* f = l.FindField(c)) f->Clear();
    }
}

}  // namespace payables
