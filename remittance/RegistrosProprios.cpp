/*
 * Turns a generation's rows into the text of a bank record. The source functions return closures
 * that read nothing until a record is rendered, so one table of sources serves each item in turn.
 * ContextoDe gathers the rows and the date they read, and Renderiza runs a record's fields over
 * that context. Monta and Grava both go through it, one collecting the text, the other sending it
 * to ArquivoTextoRemessa, which must already be created.
 */
#include "remittance/RegistrosProprios.h"

#include <cstdio>
#include <stdexcept>

#include "core/TextRoutines.h"
#include "platform/base/NumberFormat.h"
#include "platform/base/Utf8.h"
#include "remittance/RemittanceServices.h"

namespace remittance::proprio {

namespace {

using Linha = const platform::db::TDataSet* Contexto::*;

// The member pointer picks the dataset at rendering time, so one closure serves the three rows. A
// context without that row raises logic_error naming the column, instead of dereferencing null.
Fonte coluna(Linha linha, std::string nome) {
    return [linha, nome = std::move(nome)](const Contexto& c) {
        const platform::db::TDataSet* d = c.*linha;
        if (!d) throw std::logic_error("registro sem a consulta da coluna " + nome);
        return d->FieldByName(nome)->AsString();
    };
}

}  // namespace

WriterProfile PerfilProprio(std::string programTag) {
    WriterProfile p;
    p.programTag = std::move(programTag);
    p.extension = ".REM";
    p.emptyPaymentTest = EmptyPaymentTest::AfterFileName;
    p.fileExists = FileExistsPrompt::Once;
    p.writeFailure = WriteFailure::Propagate;
    p.cnpjCpfGate = CnpjCpfGate::SettingAsInteger;
    return p;
}

// The pointers are borrowed from g, so the context must not outlive it. Valores, Sequencia and
// SomaValores keep their defaults until the caller sets them.
Contexto ContextoDe(const Generation& g) {
    Contexto c;
    c.Pagamento = &g.Q_Pagamento();
    c.Parametro = &g.Q_Parametro();
    c.Arquivo = &g.Q_Arquivo();
    c.Hoje = Agora();
    return c;
}

std::vector<std::string> ValoresAusentesDoItem(Generation& g, const std::vector<const Registro*>& registros) {
    Contexto c = ContextoDe(g);
    c.Valores = g.ItemAmounts();
    const std::string escrito;
    // A source that repeats the record's earlier text finds an empty string here, not a null
    // pointer.
    c.Escrito = &escrito;
    return ValoresAusentes(registros, c);
}

Fonte Item(std::string nome) { return coluna(&Contexto::Arquivo, std::move(nome)); }
Fonte ItemExigido(std::string nome) {
    return [nome = std::move(nome)](const Contexto& c) { return TextoExigido(*c.Arquivo, nome); };
}

Fonte ItemExigidoDoTitulo(std::string nome) {
    return [nome = std::move(nome)](const Contexto& c) { return TextoExigidoDoTitulo(*c.Arquivo, nome); };
}
Fonte Conta(std::string nome) { return coluna(&Contexto::Parametro, std::move(nome)); }
Fonte Pagamento(std::string nome) { return coluna(&Contexto::Pagamento, std::move(nome)); }

Fonte Aparado(Fonte f) { return Passo(std::move(f), core::Trim); }

Fonte Centavos(int digitos, std::function<double(const Contexto&)> valor) {
    return [digitos, valor = std::move(valor)](const Contexto& c) { return FormataCentavos(valor(c), digitos); };
}

// Takes the amount from the query's column, whereas ValorItem takes the one held in Valores.
Fonte CentavosDoItem(int digitos, std::string nome) {
    return Centavos(digitos,
                    [nome = std::move(nome)](const Contexto& c) { return c.Arquivo->FieldByName(nome)->AsFloat(); });
}

double ValorItem(const Contexto& c) { return c.Valores.ValorItem; }

Fonte DataDoItem(std::string nome, std::string formato) {
    return [nome = std::move(nome), formato = std::move(formato)](const Contexto& c) {
        const auto* f = c.Arquivo->FieldByName(nome);
        // A missing date is never written as zeros: the record stops, and
        // with it the file.
        if (f->IsNull()) RecusaNaoInformado(*c.Arquivo, nome);
        return FormataData(f->AsDateTime(), formato);
    };
}

Fonte DataPagamento(std::string formato) {
    return [formato = std::move(formato)](const Contexto& c) {
        const auto* f = c.Pagamento->FieldByName("DATA_PAGAMENTO");
        // The date is the payment's, but the refusal is given the item's row, so this source needs
        // both Pagamento and Arquivo.
        if (f->IsNull()) RecusaNaoInformado(*c.Arquivo, "DATA_PAGAMENTO");
        return FormataData(f->AsDateTime(), formato);
    };
}

Fonte Hoje(std::string formato) {
    return [formato = std::move(formato)](const Contexto& c) { return FormataData(c.Hoje, formato); };
}

Fonte Sequencia() {
    return [](const Contexto& c) { return platform::FormatFloat("0", c.Sequencia); };
}

// largura must not be negative: the cast to size_t would make it a huge count.
F::Content Zeros(int largura) { return F::literal(std::string(static_cast<std::size_t>(largura), '0')); }

void Renderiza(const Registro& r, const Contexto& c, const std::function<void(std::string_view)>& campo) {
    std::string escrito;
    // The copy lets Escrito point at this call's buffer and leaves the caller's context as it was.
    // Each field is appended before campo gets it: after "PAY" and "01", the next source reads
    // "PAY01".
    Contexto local = c;
    local.Escrito = &escrito;
    r.render(local, [&](std::string_view texto) {
        escrito.append(texto);
        campo(texto);
    });
}

std::string Monta(const Registro& r, const Contexto& c) {
    std::string out;
    Renderiza(r, c, [&out](std::string_view texto) { out.append(texto); });
    return out;
}

// A source that raises midway leaves the earlier fields already written and no line end, so the
// error must reach whoever discards the file.
void Grava(const Registro& r, const Contexto& c) {
    Renderiza(r, c, [](std::string_view campo) { ArquivoTextoRemessa.Write(std::string(campo)); });
    ArquivoTextoRemessa.WriteLn();
}

}  // namespace remittance::proprio
