#include "remittance/GenerationFlow.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <optional>
#include <unordered_set>

#include "core/LocalClock.h"
#include "core/SharedDatabase.h"
#include "platform/base/NumberFormat.h"
#include "platform/db/Connection.h"
#include "platform/db/DbCommon.h"
#include "platform/db/SharedReadings.h"
#include "platform/db/TQuery.h"
#include "platform/io/DurableFiles.h"
#include "platform/io/WindowsPath.h"
#include "platform/ui/Dialogs.h"
#include "remittance/ValidaArquivoRemessa.h"

namespace remittance {

using platform::db::TQuery;
using platform::ui::MessageDlg;

namespace {

const std::string kDefaultTag = "/*PRG #7326*/";

const std::string kErroBanco = "Erro no banco de dados ao ";

// A database failure inside a step reaches the user naming the step, with
// the database's own text as the cause; the error keeps its kind (and its
// Oracle code), so callers that tell failures apart still can.
template <class F>
void step(const char* what, F&& f) {
    try {
        f();
    } catch (const platform::db::DatabaseError& e) {
        if (std::string(e.what()).rfind(kErroBanco, 0) == 0) throw;
        throw platform::db::DatabaseError(e.code(), kErroBanco + what + ": " + e.what());
    } catch (const platform::db::EDatabaseError& e) {
        if (std::string(e.what()).rfind(kErroBanco, 0) == 0) throw;
        throw platform::db::EDatabaseError(kErroBanco + what + ": " + e.what());
    }
}

std::string trim(const std::string& s) {
    std::size_t b = 0, e = s.size();
    while (b < e && static_cast<unsigned char>(s[b]) <= ' ') ++b;
    while (e > b && static_cast<unsigned char>(s[e - 1]) <= ' ') --e;
    return s.substr(b, e - b);
}

std::string field(const platform::db::TDataSet& ds, const char* name) { return ds.FieldByName(name)->AsString(); }
double number(const platform::db::TDataSet& ds, const char* name) { return ds.FieldByName(name)->AsFloat(); }
platform::DateTime date(const platform::db::TDataSet& ds, const char* name) {
    return ds.FieldByName(name)->AsDateTime();
}

// A query of its own on the shared database, with the writer's tag.
struct TaggedQuery {
    TQuery q;
    TaggedQuery(const Generation& g, std::initializer_list<const char*> lines) {
        q.SetDatabaseName("Data_Base");
        for (const char* l : lines) q.SQL().Add(g.Tagged(l));
    }
};

platform::Value validarCnpjCpf() { return core::LeConfiguracao("validar_cnpj_cpf"); }

bool equalsOne(const platform::Value& v) {
    if (v.isNumber()) return v.asDouble() == 1.0;
    if (v.isText()) return trim(v.text()) == "1";
    return false;
}

bool gateOpen(CnpjCpfGate gate) {
    switch (gate) {
    case CnpjCpfGate::Never: return false;
    case CnpjCpfGate::Always: return true;
    case CnpjCpfGate::Setting: return equalsOne(validarCnpjCpf());
    case CnpjCpfGate::SettingAsInteger: {
        platform::Value v = validarCnpjCpf();
        if (v.isNull()) throw std::runtime_error("A configuração validar_cnpj_cpf não está preenchida!");
        if (v.isDouble() && v.asDouble() != static_cast<double>(v.asInt()))
            throw std::runtime_error("Não foi possível converter a configuração validar_cnpj_cpf (\"" + v.toString() +
                                     "\") em um número inteiro");
        if (v.isText()) {
            std::string t = trim(v.text());
            if (t.empty() || t.find_first_not_of("0123456789-") != std::string::npos)
                throw std::runtime_error("Não foi possível converter a configuração validar_cnpj_cpf (\"" + t +
                                         "\") em um número inteiro");
            return std::stoll(t) == 1;
        }
        return v.asInt() == 1;
    }
    }
    return false;
}

void exec(const Generation& g, std::initializer_list<const char*> lines,
          const std::function<void(TQuery&)>& bind = {}) {
    TaggedQuery t(g, lines);
    if (bind) bind(t.q);
    t.q.ExecSQL();
}

bool logHasRows(const Generation& g) {
    TaggedQuery t(g, {"Select /*PRG #7326*/ * from TORVO_FIN.log_remessa_pagfor"});
    t.q.Open();
    return !t.q.IsEmpty();
}

void showReportAndCancel(Generation& g) {
    if (g.Profile().erroRemessaBeforeReport) ErroRemessa = 1;
    try {
        MostraRelatorioLogRemessa(g.Envio());
    } catch (const std::exception&) {
        // The cancellation below ends the call whatever the preview did.
    }
    MessageDlg("Envio do arquivo cancelado !", platform::ui::mtInformation, platform::ui::mbOK);
    platform::ui::Abort();
}

// The short name, the local path, and the question about a file already
// there; ends with the silent abort when there is no directory or the user
// gives up.
void nameTheFile(Generation& g, std::string& nome, std::string& path) {
    TQuery& rem = g.Envio().Q_Remessa();
    rem.Close();
    rem.ParamByName("data").SetAsDateTime(g.DataPagamento());
    rem.Open();
    platform::DateTime::Parts today = Agora().parts();
    auto two = [](int v) { return CompletaZeros(std::to_string(v), 2); };
    const std::string dia = "PG" + two(today.day) + two(today.month);
    // The number counts per payment date and the day repeats each year, so
    // the name may be one a sent payment of the account already records (its
    // file long collected by the bank): two payments under one name would
    // be taken for each other. The next number no such payment holds.
    std::vector<std::string> registrados;
    {
        TaggedQuery t(
            g, {"SELECT /*PRG #7326*/ NOME_ARQUIVO FROM TORVO_FIN.PAGAMENTO_ELETRONICO ",
                " WHERE SEQUENCIAL_CONTA_CORRENTE = :SEQUENCIAL ", "   AND SITUACAO = 'E' ",
                "   AND SEQUENCIAL_PAGAMENTO <> :sequencial_pagamento ", "   AND SUBSTR(NOME_ARQUIVO, 1, 6) = :dia"});
        t.q.ParamByName("SEQUENCIAL").SetAsFloat(number(g.Q_Pagamento(), "SEQUENCIAL_CONTA_CORRENTE"));
        t.q.ParamByName("sequencial_pagamento").SetAsFloat(number(g.Q_Pagamento(), "SEQUENCIAL_PAGAMENTO"));
        t.q.ParamByName("dia").SetAsString(dia);
        t.q.Open();
        for (t.q.First(); !t.q.Eof(); t.q.Next()) registrados.push_back(field(t.q, "NOME_ARQUIVO"));
    }
    const std::string remessa = rem.FieldByName("REMESSA")->AsString();
    nome = dia + CompletaZeros(remessa, 2);
    if (std::find(registrados.begin(), registrados.end(), nome) != registrados.end()) {
        const auto primeiro = platform::parseInteger(remessa);
        for (std::int64_t n = primeiro.value_or(0) + 1;
             std::find(registrados.begin(), registrados.end(), nome) != registrados.end(); ++n)
            nome = dia + CompletaZeros(std::to_string(n), 2);
    }

    std::string dir = field(g.Q_Parametro(), "DIRETORIO_ARQUIVO_REMESSA");
    if (dir.empty()) {
        MessageDlg("É necessário parametrizar o diretório do arquivo de remessa!", platform::ui::mtError,
                   platform::ui::mbOK);
        platform::ui::Abort();
    }
    // Directory and name are joined as stored, with no separator between them.
    // The stored directory is a Windows one; a local one is refused.
    path = platform::io::MapStoredWindowsPath(dir + nome + g.Profile().extension);
    // A name chosen in the dialog is asked about again while it exists,
    // whatever the writer's prompt: the file would replace one that may be
    // waiting for the bank or already sent. A link there, dangling or not,
    // counts: the file could never take the name after the commit. A folder
    // that cannot be searched ends the run before any file exists.
    while (platform::io::NameTaken(path)) {
        MessageDlg("O arquivo " + path + " já existe no diretório! Por favor, digite outro nome!",
                   platform::ui::mtWarning, platform::ui::mbOK);
        platform::ui::TOpenDialog& dlg = g.Senha().OpenDialog1();
        dlg.FileName = path;
        if (!dlg.Execute()) platform::ui::Abort();
        path = platform::io::MapWindowsPath(dlg.FileName);
        nome = platform::io::FileNameWithoutExtension(dlg.FileName);
    }
}

// One warning for every character the file could not hold as it came.
void showReplacements(const Generation& g) {
    const std::string text = platform::io::ReplacementsWarning("Caracteres substituídos no arquivo " + g.Path() + ":",
                                                               ArquivoTextoRemessa.Replacements());
    if (!text.empty()) MessageDlg(text, platform::ui::mtWarning, platform::ui::mbOK);
}

// The payment's key as the staging name carries it.
std::string chaveDoPagamento(const Generation& g) {
    return platform::Value(number(g.Q_Pagamento(), "SEQUENCIAL_PAGAMENTO")).toString();
}

// A crash leaves at most a staged file behind, named for the payment that
// wrote it. When that payment is sent and records the file's name, the
// crash fell between the commit and the rename: the file is the payment's
// and gets its bank name. Any other was never registered (file names
// repeat, so another payment recording the same name proves nothing): it
// goes.
void recoverStagedFiles(Generation& g) {
    const std::string dir = field(g.Q_Parametro(), "DIRETORIO_ARQUIVO_REMESSA");
    if (dir.empty()) return;
    // Directory and name are joined as stored: the files of this directory
    // are those whose local path starts as a mapped name of it does.
    std::string prefix;
    try {
        prefix = platform::io::MapStoredWindowsPath(dir + "X");
    } catch (const platform::io::EPathNotMapped&) {
        return;  // the run stops on the same path when it names its file
    }
    prefix.pop_back();
    const std::string folder = std::filesystem::path(prefix).parent_path().string();
    for (const platform::io::StagedFile& staged : platform::io::StagingFilesIn(folder)) {
        if (staged.path.rfind(prefix, 0) != 0) continue;
        const std::string& bank = staged.finalPath;
        bool registrado = false;
        // Our generations name a payment by its key's digits.
        if (!staged.owner.empty() && staged.owner.find_first_not_of("0123456789") == std::string::npos) {
            TaggedQuery t(g, {"SELECT /*PRG #7326*/ COUNT(*) REGISTRADO FROM TORVO_FIN.PAGAMENTO_ELETRONICO ",
                              " WHERE SEQUENCIAL_PAGAMENTO = :sequencial_pagamento ",
                              "   AND NOME_ARQUIVO = :nome_arquivo_puro ", "   AND SITUACAO = 'E'"});
            t.q.ParamByName("sequencial_pagamento").SetAsFloat(std::stod(staged.owner));
            t.q.ParamByName("nome_arquivo_puro").SetAsString(platform::io::FileNameWithoutExtension(bank));
            t.q.Open();
            registrado = t.q.FieldByName("REGISTRADO")->AsInteger() > 0;
        }
        if (!registrado) {
            std::error_code ec;
            std::filesystem::remove(staged.path, ec);
            MessageDlg(
                ec ? "Atenção: o arquivo incompleto " + staged.path +
                         " de uma geração interrompida não pôde ser excluído (" + platform::io::ErrorText(ec.value()) +
                         "); não o envie ao banco."
                   : "O arquivo " + staged.path +
                         " de uma geração interrompida não estava registrado em nenhum pagamento e foi excluído.",
                ec ? platform::ui::mtWarning : platform::ui::mtInformation, platform::ui::mbOK);
            continue;
        }
        const std::string& payment = staged.owner;
        try {
            platform::io::PublishFile(staged.path, bank);
        } catch (const platform::io::EFileWriteError& e) {
            MessageDlg(std::string(e.what()) + ". O arquivo está registrado no pagamento " + payment +
                           "; verifique-o antes de enviá-lo ao banco.",
                       platform::ui::mtWarning, platform::ui::mbOK);
            continue;
        }
        MessageDlg("O arquivo " + bank + " de uma geração interrompida já estava registrado no pagamento " + payment +
                       " e recebeu seu nome final.",
                   platform::ui::mtInformation, platform::ui::mbOK);
    }
}

// The sequence, the file's name and the state in one block: the block runs
// in one savepoint, so a failure of any of them undoes the others (a file
// registered by halves would be sent twice or never). The block commits:
// the file gets its bank name only after the payment durably records it.
void finalUpdates(Generation& g) {
    const double seq = number(g.Q_Pagamento(), "SEQUENCIAL_PAGAMENTO");
    try {
        exec(
            g,
            {"BEGIN ", "UPDATE /*PRG #7326*/ TORVO_FIN.PARAMETRO_PAGAMENTO_ELETRONICO ",
             "   SET SEQUENCIAL_PAGA_ELETRONICO = NVL(SEQUENCIAL_PAGA_ELETRONICO,0) + 1 ",
             " WHERE SEQUENCIAL_CONTA_CORRENTE = :SEQUENCIAL; ", "UPDATE /*PRG #7326*/ TORVO_FIN.PAGAMENTO_ELETRONICO ",
             "   SET NOME_ARQUIVO = :nome_arquivo_puro ", "WHERE SEQUENCIAL_PAGAMENTO = :sequencial_pagamento; ",
             "UPDATE /*PRG #7326*/ TORVO_FIN.PAGAMENTO_ELETRONICO ", "   SET SITUACAO = 'E' ",
             " WHERE SEQUENCIAL_PAGAMENTO = :sequencial_pagamento; ", "COMMIT; ", "END; "},
            [&](TQuery& q) {
                q.ParamByName("SEQUENCIAL").SetAsFloat(number(g.Q_Pagamento(), "SEQUENCIAL_CONTA_CORRENTE"));
                q.ParamByName("nome_arquivo_puro").SetAsString(g.NomeArquivo());
                q.ParamByName("sequencial_pagamento").SetAsFloat(seq);
            });
    } catch (const std::exception& e) {
        ArquivoTextoRemessa.Discard();
        const std::string text =
            "O arquivo " + g.Path() +
            " não foi registrado no pagamento e foi removido; gere-o novamente. Causa: " + e.what();
        if (auto* db = dynamic_cast<const platform::db::DatabaseError*>(&e))
            throw platform::db::DatabaseError(db->code(), text);
        throw std::runtime_error(text);
    }
    // Registered: from here on the staged file is the payment's, and a
    // crash before the rename leaves it for the next run to name.
    try {
        ArquivoTextoRemessa.Publish();
    } catch (const platform::io::EFileWriteError& e) {
        throw platform::io::EFileWriteError(
            std::string(e.what()) + ". O pagamento já registra o arquivo " + g.NomeArquivo() +
            "; a próxima geração desta conta tenta novamente dar-lhe o nome " + g.Path() + ".");
    }
    showReplacements(g);
    MessageDlg("Arquivo " + g.Path() + g.Profile().successSuffix, platform::ui::mtInformation, platform::ui::mbOK);
}

// The items the query gave, by kind and number: looked up once per item of
// the payment, so by hash, not by a tree whose nodes lie all over memory.
using ItensLidos = std::unordered_set<std::string>;

// Every item and transfer the payment holds must be among the rows the item
// query returned: one it leaves out (a payment without a payment date, a
// title key that finds no title) would give a file that passes the
// validation and a payment marked sent with titles never sent. Each one
// left out is logged; a payment with nothing at all is logged too, unless
// the writer ends quietly on an empty payment.
void checkEveryItemReturned(Generation& g, const ItensLidos& returned, std::size_t rows) {
    TaggedQuery t(
        g, {"SELECT /*PRG #7326*/ 'D' TIPO, I.SEQUENCIAL_ITEM_PAGAMENTO ITEM, ",
            "       NVL(I.SEQUENCIAL_TITULO_PAGAR, 0) SEQUENCIAL_TITULO_PAGAR, ",
            "       NVL(T.CODIGO_FORNECEDOR, 0) CODIGO_FORNECEDOR, ",
            "       CASE WHEN T.SEQUENCIAL_TITULO_PAGAR IS NULL THEN 1 ELSE 0 END SEM_TITULO ",
            "  FROM TORVO_FIN.ITEM_PAGAMENTO_ELETRONICO I ",
            "  LEFT JOIN TORVO_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = I.SEQUENCIAL_TITULO_PAGAR ",
            " WHERE I.SEQUENCIAL_PAGAMENTO = :sequencial_pagamento ", "UNION ALL ",
            "SELECT 'T', X.ID_ITEM_PAGAMENTO_TRANSF, 0, NVL(C.CODIGO_EMPRESA, 0), 0 ",
            "  FROM TORVO_FIN.ITEM_PAGAMENTO_TRANSFERENCIA X ",
            "  LEFT JOIN TORVO_FIN.CONTA_CORRENTE C ON C.SEQUENCIAL_CONTA_CORRENTE = X.SEQUENCIAL_CONTA_DESTINO ",
            " WHERE X.SEQUENCIAL_PAGAMENTO = :sequencial_pagamento "});
    t.q.ParamByName("sequencial_pagamento").SetAsFloat(number(g.Q_Pagamento(), "SEQUENCIAL_PAGAMENTO"));
    t.q.Open();
    if (t.q.IsEmpty()) {
        if (rows == 0 && g.Profile().emptyPaymentTest == EmptyPaymentTest::None)
            GravaLogRemessa("Pagamento " + field(g.Q_Pagamento(), "SEQUENCIAL_PAGAMENTO") +
                                " não tem títulos nem transferências a enviar!",
                            0, 0);
        return;
    }
    const bool semData = g.Q_Pagamento().FieldByName("DATA_PAGAMENTO")->IsNull();
    // A field follows the current row: found once, read on every row.
    const platform::db::TField* const colunaTipo = t.q.FieldByName("TIPO");
    const platform::db::TField* const colunaItem = t.q.FieldByName("ITEM");
    // The rows come unsorted (a sort of every item of the payment only to
    // order what is nearly always nothing); the ones left out are logged
    // items first, then transfers, each by number.
    struct Omitido {
        bool transferencia;
        double numero;
        std::string texto;
        double titulo, fornecedor;
    };
    std::vector<Omitido> omitidos;
    std::string chave;
    for (t.q.First(); !t.q.Eof(); t.q.Next()) {
        const std::string tipo = colunaTipo->AsString(), item = colunaItem->AsString();
        chave.assign(tipo).append(":").append(item);
        if (returned.count(chave)) continue;
        const bool transferencia = tipo == "T";
        std::string text =
            (transferencia ? "Transferência " : "Item ") + item +
            (transferencia ? " do pagamento não foi incluída no arquivo" : " do pagamento não foi incluído no arquivo");
        if (semData)
            text += ": o pagamento não tem data de pagamento!";
        else if (!transferencia && t.q.FieldByName("SEM_TITULO")->AsInteger() == 1)
            text += ": o título " + field(t.q, "SEQUENCIAL_TITULO_PAGAR") + " não foi encontrado!";
        else
            text += "!";
        omitidos.push_back({transferencia, colunaItem->AsFloat(), std::move(text),
                            number(t.q, "SEQUENCIAL_TITULO_PAGAR"), number(t.q, "CODIGO_FORNECEDOR")});
    }
    std::stable_sort(omitidos.begin(), omitidos.end(), [](const Omitido& a, const Omitido& b) {
        return a.transferencia != b.transferencia ? b.transferencia : a.numero < b.numero;
    });
    for (const Omitido& o : omitidos) GravaLogRemessa(o.texto, o.titulo, o.fornecedor);
}

// A NULL the records would write as zeros: the item's gross value on every
// row (it would be a payment of 0,00), the writer's columns on title rows.
void checkRequiredValues(Generation& g) {
    const platform::db::TDataSet& item = g.Q_Arquivo();
    auto exige = [&](const std::string& coluna, const std::string& descricao) {
        const platform::db::TField* f = item.FindField(coluna);
        if (f && f->IsNull()) g.Log(MensagemNaoInformado(item, descricao));
    };
    exige("VALOR_BRUTO", "valor do pagamento");
    if (g.TextoDoItem("TIPO") != "D") return;
    for (const ValorExigido& v : g.Profile().valoresExigidos) exige(v.coluna, v.descricao);
    if (g.Profile().valoresAusentes)
        for (const std::string& ausente : g.Profile().valoresAusentes(g)) g.Log(ausente);
}

// The paying company's inscription and account as the writer's records
// write them: without them the bank gets zeros. Logged with no title, so the
// report shows them with the items' inconsistencies and no file is written.
void checkCompanyAccount(Generation& g) {
    const platform::db::TDataSet& conta = g.Q_Parametro();
    for (const ValorExigido& v : g.Profile().contaExigida) {
        const platform::db::TField* f = conta.FindField(v.coluna);
        if (f && (f->IsNull() || trim(f->AsString()).empty()))
            GravaLogRemessa(MensagemContaNaoInformada(v.descricao, v.coluna), 0, 0);
    }
}

void checkNegativeAmounts(Generation& g) {
    std::vector<double> amounts;
    if (g.Profile().amountsWritten) {
        amounts = g.Profile().amountsWritten(g);
    } else {
        ValoresItem v = g.ItemAmounts();
        amounts = {v.Acrescimos, v.Deducoes, v.ValorItem};
    }
    for (double a : amounts)
        if (platform::toCents(a, platform::Rounding::HalfAway) < 0) {
            g.Log(kValorNegativo);
            return;
        }
}

std::string numeroDoTitulo(const platform::db::TDataSet& item) {
    const platform::db::TField* numero = item.FindField("NUMERO_TITULO");
    std::string titulo = numero && !numero->IsNull() ? trim(numero->AsString()) : std::string();
    return titulo.empty() ? field(item, "SEQUENCIAL_TITULO_PAGAR") : titulo;
}

}  // namespace

std::string MensagemNaoInformado(const platform::db::TDataSet& item, const std::string& descricao) {
    return "Título " + numeroDoTitulo(item) + ": " + descricao + " não informado(a).";
}

std::string MensagemContaNaoInformada(const std::string& descricao, const std::string& coluna) {
    return "Parâmetros da conta: " + descricao + " (" + coluna + ") não informado(a).";
}

std::string MensagemNaoNumerico(const platform::db::TDataSet& item, const std::string& coluna,
                                const std::string& texto) {
    return "Título " + numeroDoTitulo(item) + ": a coluna " + coluna + " não é numérica: '" + texto + "'.";
}

std::string DescricaoDaColuna(const std::string& coluna) {
    static const std::pair<const char*, const char*> kDescricoes[] = {
        {"DATA_VENCIMENTO", "data de vencimento"},
        {"DATA_VENCIMENTO_SEM_FORMATO", "data de vencimento"},
        {"DATA_VENCIMENTO_ORIGINAL", "data de vencimento original"},
        {"DATA_VENCIMENTO_BOLETO", "data de vencimento do boleto"},
        {"DATA_PAGAMENTO", "data de pagamento"},
        {"DATA_PAGAMENTO_SEM_FORMATO", "data de pagamento"},
        {"DATA_PAGAMENTO_BOLETO", "data de pagamento do boleto"},
        {"VALOR_BRUTO", "valor do pagamento"},
        {"CODIGO_AGENCIA_FORNECEDOR", "agência do favorecido"},
        {"CONTA_CORRENTE", "conta do favorecido"},
        {"CONTA_CORRENTE_HSBC", "conta do favorecido"},
        {"CHAVE_PIX", "chave PIX"},
        {"PIX_QRCODE", "QR Code PIX"},
        {"RAZAO_SOCIAL_FAVORECIDO", "nome do favorecido"},
        {"RAZAO_SOCIAL_FORNECEDOR", "nome do favorecido"},
        {"CNPJ_FAVORECIDO", "CPF/CNPJ do favorecido"},
        {"CPF_FAVORECIDO", "CPF/CNPJ do favorecido"},
        {"CGC_FORNECEDOR", "CPF/CNPJ do favorecido"},
        {"CPF_FORNECEDOR", "CPF/CNPJ do favorecido"},
        {"CODIGO_BARRA_BOLETO", "código de barras"},
        {"CAMPO_LIVRE", "campo livre do código de barras"},
        {"LINHA_DIGITAVEL_BOLETO", "linha digitável"},
        {"CODIGO_ISPB", "ISPB do banco do favorecido"},
        {"TIPO_CONTA", "tipo de conta do favorecido"},
        {"TIPO_CONTA_TITULO_PAGAR", "tipo de conta do favorecido"},
    };
    for (const auto& [c, d] : kDescricoes)
        if (coluna == c) return d;
    return coluna;
}

void RecusaNaoInformado(const platform::db::TDataSet& item, const std::string& coluna) {
    throw EValorNaoInformado(MensagemNaoInformado(item, DescricaoDaColuna(coluna)));
}

std::string TextoExigido(const platform::db::TDataSet& item, const std::string& coluna) {
    const platform::db::TField* f = item.FieldByName(coluna);
    std::string texto = f->AsString();
    if (f->IsNull() || trim(texto).empty()) RecusaNaoInformado(item, coluna);
    return texto;
}

std::string TextoExigidoDoTitulo(const platform::db::TDataSet& item, const std::string& coluna) {
    const platform::db::TField* tipo = item.FindField("TIPO");
    if (!tipo || tipo->AsString() == "D") return TextoExigido(item, coluna);
    return item.FieldByName(coluna)->AsString();
}

double NumeroDaColuna(const platform::db::TDataSet& item, const std::string& coluna) {
    const platform::Value v = item.FieldByName(coluna)->Value();
    if (v.isNull()) return 0;
    if (!v.isText()) return v.asDouble();
    if (trim(v.text()).empty()) return 0;
    const std::optional<double> n = platform::parseFloat(v.text());
    if (!n) throw std::invalid_argument(MensagemNaoNumerico(item, coluna, v.text()));
    return *n;
}

platform::DateTime Agora() { return core::AgoraLocal(); }
void DefineRelogio(std::function<platform::DateTime()> relogio) { core::DefineRelogioLocal(std::move(relogio)); }

ValoresItem CalculaValoresItem(const platform::db::TDataSet& item, platform::DateTime dataPagamento,
                               platform::DateTime hoje) {
    ValoresItem v;
    const double bruto = number(item, "VALOR_BRUTO");
    v.ValorItem = bruto;
    if (field(item, "TIPO") != "D") return v;

    double a1 = 0, a2 = 0, d1 = 0, d2 = 0;
    const double despesas = number(item, "DESPESAS"), multa = number(item, "MULTA");
    const double valorMora = number(item, "VALOR_MORA"), moraDiaria = number(item, "MORA_DIARIA");
    if (despesas != 0) a1 = despesas;
    if (item.FieldByName("DIAS_ATRASO")->AsInteger() > 0) {
        if (a1 == 0) {
            a1 = multa;
            a2 = valorMora;
        } else if (multa > 0) {
            a2 = multa;
        } else if (moraDiaria > 0) {
            a2 = valorMora;
        }
    }
    const double abatimento = number(item, "ABATIMENTO");
    if (abatimento > 0) d1 = abatimento;

    const double desconto = number(item, "DESCONTO"), descontoDiario = number(item, "DESCONTO_DIARIO");
    const double discount = field(item, "TIPO_DESCONTO") == "P" ? desconto / 100 * bruto : desconto;
    const platform::DateTime vencOriginal = date(item, "DATA_VENCIMENTO_ORIGINAL");
    const double daily = (vencOriginal.days() - hoje.days()) * descontoDiario;
    const bool descontoEmDia = date(item, "DATA_DESCONTO1") >= dataPagamento;
    const bool diarioEmDia = vencOriginal >= dataPagamento && descontoDiario > 0;
    if (d1 == 0) {
        if (descontoEmDia) d1 = discount;
        if (diarioEmDia) d2 = daily;
    } else if (descontoEmDia && desconto > 0) {
        d2 = discount;
    } else if (diarioEmDia) {
        d2 = daily;
    }
    v.Acrescimos = a1 + a2;
    v.Deducoes = d1 + d2;
    v.ValorItem = bruto - v.Acrescimos + v.Deducoes;
    return v;
}

Generation::Generation(TF_Enviar_Pagamento_Banco& envio, TF_Enviar_Pagamento_Banco_Senha& senha,
                       const WriterProfile& profile)
    : envio_(envio), senha_(senha), profile_(profile) {}

Generation::~Generation() = default;

TQuery& Generation::Kept(std::initializer_list<const char*> lines) {
    // The same literals are the same text: their addresses are the key.
    for (KeptQuery& k : kept_)
        if (std::equal(k.lines.begin(), k.lines.end(), lines.begin(), lines.end())) {
            k.query->Close();
            return *k.query;
        }
    auto q = std::make_unique<TQuery>();
    q->SetDatabaseName("Data_Base");
    for (const char* l : lines) q->SQL().Add(Tagged(l));
    kept_.push_back({std::vector<const char*>(lines), std::move(q)});
    return *kept_.back().query;
}

std::string Generation::TextoDoItem(const char* coluna) {
    if (item_ == 0) return field(Q_Arquivo(), coluna);
    // The same address and still the same name, compared without measuring
    // the caller's text first.
    auto mesmo = [coluna](const TextoLido& t) {
        const std::string& nome = t.coluna.nome();
        return t.chave == coluna && std::strcmp(nome.c_str(), coluna) == 0;
    };
    std::uint8_t& noEndereco = textoNoEndereco_[(reinterpret_cast<std::uintptr_t>(coluna) >> 3) % 64];
    TextoLido* lido = nullptr;
    if (noEndereco > 0 && mesmo(textosDoItem_[noEndereco - 1u])) {
        lido = &textosDoItem_[noEndereco - 1u];
    } else {
        for (TextoLido& t : textosDoItem_)
            if (mesmo(t)) {
                lido = &t;
                break;
            }
        if (!lido) {
            // Names that are no literals would pile up: start again.
            if (textosDoItem_.size() >= 64) {
                textosDoItem_.clear();
                textoNoEndereco_.fill(0);
            }
            lido = &textosDoItem_.emplace_back(TextoLido{coluna, ColunaLembrada(coluna), {}, 0});
        }
        noEndereco = static_cast<std::uint8_t>(lido - textosDoItem_.data() + 1);
    }
    if (lido->item != item_) {
        lido->texto = lido->coluna.em(Q_Arquivo())->AsString();
        lido->item = item_;
    }
    return lido->texto;
}

void Generation::beginItem() {
    doItem_.reset();
    item_ = ++itensVerificados_;
}

std::string Generation::Tagged(const std::string& sql) const {
    std::size_t at = sql.find(kDefaultTag);
    if (at == std::string::npos || profile_.programTag == kDefaultTag) return sql;
    return sql.substr(0, at) + profile_.programTag + sql.substr(at + kDefaultTag.size());
}

void Generation::Log(const std::string& message) {
    GravaLogRemessa(message, number(Q_Arquivo(), "SEQUENCIAL_TITULO_PAGAR"), number(Q_Arquivo(), "CODIGO_FORNECEDOR"));
}

platform::DateTime Generation::DataPagamento() const { return date(Q_Pagamento(), "DATA_PAGAMENTO"); }

ValoresItem Generation::ItemAmounts() const {
    if (profile_.withoutAdditionsAndDeductions && profile_.withoutAdditionsAndDeductions(Q_Arquivo()))
        return {0, 0, number(Q_Arquivo(), "VALOR_BRUTO")};
    return CalculaValoresItem(Q_Arquivo(), DataPagamento(), Agora().dateOnly());
}

namespace checks {

void TituloLiquidado(Generation& g) {
    if (g.TextoDoItem("TIPO") != "D") return;
    static const ColunaLembrada kSequencial("SEQUENCIAL_TITULO_PAGAR");
    TQuery& q = g.Kept({"SELECT /*PRG #7326*/ sequencial_titulo_pagar, codigo_fornecedor from TORVO_FIN.Titulo_Pagar ",
                        "  where sequencial_titulo_pagar = :sequencial", "    and data_baixa is not null"});
    q.ParamByName("sequencial").SetAsFloat(kSequencial.em(g.Q_Arquivo())->AsFloat());
    q.Open();
    if (!q.IsEmpty())
        GravaLogRemessa("Título já está liquidado!", number(q, "SEQUENCIAL_TITULO_PAGAR"),
                        number(q, "CODIGO_FORNECEDOR"));
    q.Close();
}

void CnpjCpfFornecedor(Generation& g) {
    if (!g.CnpjCpfEnabled() || field(g.Q_Arquivo(), "TIPO") != "D") return;
    TQuery& q =
        g.Kept({"SELECT /*PRG #7326*/ TIPO_PESSOA FROM TORVO_MAT.FORNECEDOR ", " WHERE CODIGO_FORNECEDOR = :codigo"});
    q.ParamByName("codigo").SetAsFloat(number(g.Q_Arquivo(), "CODIGO_FORNECEDOR"));
    q.Open();
    const std::string tipo = q.IsEmpty() ? "" : field(q, "TIPO_PESSOA");
    q.Close();
    const std::string cgc = field(g.Q_Arquivo(), "CGC_FORNECEDOR");
    if (tipo == "F") {
        g.Senha().CheckCPF1().SetCPF(cgc);
        if (!g.Senha().CheckCPF1().Valid()) g.Log("CPF " + cgc + " está inválido!");
    } else {
        g.Senha().CheckCGC1().SetCGC(cgc);
        if (!g.Senha().CheckCGC1().Valid()) g.Log("CNPJ " + cgc + " está inválido!");
    }
}

void Modalidade(Generation& g) {
    if (trim(g.TextoDoItem("MODALIDADE_PAGAMENTO")).empty())
        g.Log("Modalidade de pagamento inválida ou não preenchida!");
}

void ModalidadeTitulo(Generation& g) {
    if (g.TextoDoItem("TIPO") == "D") Modalidade(g);
}

}  // namespace checks

void ReabreItens(TF_Enviar_Pagamento_Banco& envio, const std::function<void(TQuery&)>& narrow) {
    TQuery& q = envio.Q_Arquivo();
    q.Close();
    q.SQL().Clear();
    q.SQL().SetText(envio.SQLOriginalArquivo());
    if (narrow) narrow(q);
    q.ParamByName("sequencial_pagamento").SetAsFloat(number(envio.Q_Pagamento(), "SEQUENCIAL_PAGAMENTO"));
    q.ParamByName("data_pagamento").SetAsDateTime(date(envio.Q_Pagamento(), "DATA_PAGAMENTO"));
    q.Open();
}

void GeraRemessa(TF_Enviar_Pagamento_Banco& envio, TF_Enviar_Pagamento_Banco_Senha& senha,
                 const WriterProfile& profile) {
    Generation g(envio, senha, profile);
    step("recuperar arquivos de gerações interrompidas", [&] { recoverStagedFiles(g); });
    if (profile.emptyLogFirst)
        step("esvaziar o registro de inconsistências", [&] { exec(g, {"DELETE TORVO_FIN.LOG_REMESSA_PAGFOR"}); });

    // The items and their checks: every check of every row runs.
    step("abrir os itens do pagamento", [&] { ReabreItens(envio); });
    TQuery& itens = envio.Q_Arquivo();
    ItensLidos returned;
    std::size_t rows = 0;
    step("verificar os itens do pagamento", [&] {
        // The checks read a row or two per item: they share one view of the
        // database instead of taking and giving back its read lock each time.
        platform::db::SharedReadings readings("Data_Base");
        if (profile.beforeChecks) profile.beforeChecks(g);
        g.cnpjCpfEnabled_ = gateOpen(profile.cnpjCpfGate);
        const bool keyed = itens.FindField("SEQUENCIAL_ITEM_PAGAMENTO") != nullptr;
        struct Checking {
            Generation& g;
            ~Checking() {
                g.doItem_.reset();
                g.item_ = 0;
            }
        } checking{g};
        if (keyed) returned.reserve(static_cast<std::size_t>(std::max(itens.RecordCount(), 0)));
        for (itens.First(); !itens.Eof(); itens.Next()) {
            ++rows;
            g.beginItem();
            if (keyed) returned.insert(g.TextoDoItem("TIPO") + ":" + g.TextoDoItem("SEQUENCIAL_ITEM_PAGAMENTO"));
            for (const GenerationHook& check : profile.itemChecks) check(g);
            checkRequiredValues(g);
            checkNegativeAmounts(g);
        }
        checkEveryItemReturned(g, returned, rows);
        if (rows > 0) checkCompanyAccount(g);
    });

    // Any inconsistency, of this run or left by an earlier one, stops here.
    bool inconsistent = false;
    step("ler o registro de inconsistências", [&] { inconsistent = logHasRows(g); });
    if (inconsistent) showReportAndCancel(g);

    if (profile.emptyPaymentTest == EmptyPaymentTest::BeforeFileName) {
        itens.First();
        if (itens.IsEmpty()) return;
    }
    step("escolher o nome do arquivo", [&] { nameTheFile(g, g.nomeArquivo_, g.path_); });
    if (profile.emptyPaymentTest == EmptyPaymentTest::AfterFileName) {
        itens.First();
        if (itens.IsEmpty()) return;
    }

    // The file, staged under a name no pick-up job collects until the
    // payment records it.
    ArquivoTextoRemessa.AssignStaged(g.path_, chaveDoPagamento(g));
    ArquivoTextoRemessa.Rewrite();
    ErroRemessa = 0;
    bool raised = false;
    try {
        step("gravar os registros do arquivo", [&] {
            if (profile.valorTotalFromItems) senha.SetValorTotalRemessa(number(itens, "VALOR_TOTAL"));
            if (profile.onFileCreated) profile.onFileCreated(g);
            profile.writeRecords(g);
        });
    } catch (const platform::io::EFileWriteError&) {
        ArquivoTextoRemessa.Discard();
        throw;
    } catch (const platform::EValorForaDoLimite&) {
        // An amount the file cannot carry, whatever the writer's policy: a
        // file without it is no file to send.
        ArquivoTextoRemessa.Discard();
        throw;
    } catch (const platform::ui::EScriptFailure&) {
        ArquivoTextoRemessa.Discard();
        throw;
    } catch (...) {
        if (profile.writeFailure == WriteFailure::Propagate) {
            ArquivoTextoRemessa.Discard();
            throw;
        }
        if (profile.writeFailure == WriteFailure::CloseValidateRethrow) g.pending_ = std::current_exception();
        raised = profile.writeFailure == WriteFailure::CloseValidateRethrow;
    }

    // A file that passes is recorded on the payment, then named for the
    // bank. One whose records raised is never marked sent, whatever its
    // validation says, and goes; one the validation refused has been moved
    // out of the bank's way.
    try {
        ArquivoTextoRemessa.Close();
        ValidaArquivoRemessa(senha, envio);
    } catch (...) {
        ArquivoTextoRemessa.Discard();
        throw;
    }
    if (ErroRemessa == 0 && !raised)
        finalUpdates(g);
    else if (ErroRemessa == 0)
        ArquivoTextoRemessa.Discard();
    if (g.pending_) std::rethrow_exception(g.pending_);
}

}  // namespace remittance
