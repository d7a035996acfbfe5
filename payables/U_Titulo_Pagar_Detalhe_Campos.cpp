// The header and value fields of the title detail: the lookups and exits of
// company, billing location, species, number, supplier and bank, the due
// dates, the charges and discounts that exclude each other, the net value,
// the emission date and the payee page.
#include <cmath>

#include "core/LocalClock.h"
#include "core/SharedDatabase.h"
#include "core/TextRoutines.h"
#include "framework/C_PesquisaGlobal.h"
#include "framework/C_PesquisaGlobal5.h"
#include "framework/GlobalDialogs.h"
#include "payables/U_Titulo_Pagar.h"
#include "payables/U_Titulo_Pagar_Detalhe.h"
#include "platform/base/Utf8.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"

namespace payables {

using namespace platform::ui;
using platform::DateTime;
using platform::Value;

namespace {

// Makes a text fit to stand between single quotes in SQL by doubling each quote in it: D'AVILA
// becomes D''AVILA. The surrounding quotes are left to the caller.
std::string aspasDobradas(const std::string& s) {
    std::string out;
    for (char c : s) {
        if (c == '\'') out += '\'';
        out += c;
    }
    return out;
}

// A null pointer or a control that can't take the focus is passed over, so callers may hand in a
// disabled control or a failed cast.
void focaSePuder(TWinControl* c) {
    if (c && c->CanFocus()) c->SetFocus();
}

// Shared by the company and the billing location searches, so both offer the same companies that
// VerificaEmpresaPermitida accepts afterwards.
const char* const kEmpresasPermitidas =
    "select /*PRG #4044*/ codigo_empresa \"Código Empresa\", razao_social \"Razão Social\" from torvo_fis.empresa "
    "where codigo_empresa in (select * from torvo.empresas_permitidas)";

}  // namespace

// ---- net value ----

double TF_Titulo_Pagar_Detalhe::ValorLiquidoCalculado() {
    // Only collects the title's fields; the arithmetic is in ValorLiquido. Nothing is written
    // here, so the method needs no edit state.
    auto num = [this](const char* f) { return campo(f)->AsFloat(); };
    // A null date becomes an empty optional instead of day zero. Other dates lose their time of
    // day, 45500.75 giving 45500, so that they compare with today by whole days.
    auto data = [this](const char* f) -> std::optional<double> {
        db::TField* c = campo(f);
        if (c->IsNull()) return std::nullopt;
        return std::floor(c->AsDateTime().days());
    };
    DadosValorLiquido d;
    // The presence of a settlement date alone marks the title as settled; its value is not looked
    // at.
    d.Liquidado = !campo("DATA_BAIXA")->IsNull();
    d.Valor = num("VALOR");
    d.Abatimento = num("ABATIMENTO");
    d.Multa = num("MULTA");
    d.MoraDiaria = num("MORA_DIARIA");
    d.ValorJuros = num("VALOR_JUROS");
    d.Desconto = num("DESCONTO");
    d.DescontoDiario = num("DESCONTO_DIARIO");
    d.TaxaBoleto = num("TAXA_BOLETO");
    // Any text other than exactly "%", an empty one included, leaves the percentage flag false.
    d.DescontoPercentual = campo("DESC_TIPO_DESCONTO")->AsString() == "%";
    d.VencimentoOriginal = data("DATA_VENCIMENTO_ORIGINAL");
    d.DataDesconto = data("DATA_DESCONTO");
    return ValorLiquido(d, std::floor(core::AgoraLocal().days()));
}

void TF_Titulo_Pagar_Detalhe::Calcula_Valor_Liquido() {
    // The query is reopened for the current title even while browsing; the return below protects
    // the record's fields from being written outside an edit.
    reabreChave(Q_ValorAtualizado, "sequencial_titulo_pagar");
    if (!emEdicao()) return;
    // Without a row the updated value becomes null, which stays distinct from a computed zero.
    campo("VALOR_ATUALIZADO")
        ->SetValue(Q_ValorAtualizado.IsEmpty() ? Value() : Q_ValorAtualizado.FieldByName("valor_atualizado")->Value());
    campo("VALOR_LIQUIDO")->SetAsFloat(ValorLiquidoCalculado());
}

void TF_Titulo_Pagar_Detalhe::AjustaDataEmissao() {
    // Without the main title form there is nobody to ask, and the date stays locked. The colour
    // follows the same flag so that a locked field also looks locked.
    const bool habilita = F_Titulo_Pagar && F_Titulo_Pagar->habilitarDataEmissao(MainTable);
    DBDateEdit1->SetEnabled(habilita);
    DBDateEdit1->SetColor(habilita ? clWindow : clBtnFace);
}

// ---- company and billing location ----

void TF_Titulo_Pagar_Detalhe::VerificaEmpresaPermitida(const Value& codigo, TWinControl* controle) {
    // Looks the code up in the permitted companies and returns quietly when it is there. Otherwise
    // the focus goes back to the given control and the exception stops the caller before it fills
    // in anything that depends on the company.
    db::TQuery q;
    q.SetDatabaseName(core::kDatabaseName);
    q.SQL().Add("select * from torvo.empresas_permitidas where codigo_empresa = :codigo_empresa");
    q.ParamByName("codigo_empresa").SetValue(codigo);
    q.Open();
    if (!q.IsEmpty()) return;
    focaSePuder(controle);
    throw std::runtime_error("Empresa não permitida!");
}

void TF_Titulo_Pagar_Detalhe::b_EmpresaClick(TComponent*) {
    focaSePuder(DBEdit20);
    const Value v = framework::F_PesquisaGlobal5->Open(kEmpresasPermitidas, 1, "", framework::pgWordSearch, 1, 2);
    if (v.isNull()) return;
    campo("codigo_empresa")->SetValue(v);
    // The exit handler is called directly so that a picked code passes the same permission check
    // and name lookup as a typed one. The other search buttons that call an exit handler do so for
    // the same reason.
    DBEdit20Exit(DBEdit20);
}

void TF_Titulo_Pagar_Detalhe::DBEdit20Exit(TComponent* Sender) {
    if (DBEdit20->Text().empty() || !emEdicao()) return;
    // The sender is the control to return to on refusal; if it is no window control the cast gives
    // null, which focaSePuder accepts.
    VerificaEmpresaPermitida(Value(DBEdit20->Text()), dynamic_cast<TWinControl*>(Sender));
    // Comes after the check, so a refused company never reaches the billing location.
    AplicaLocalCobranca();
    campo("Razao_Social_Empresa")
        ->SetAsString(
            core::BuscaValor("TORVO_FIS.EMPRESA", "Razao_social", "Codigo_Empresa", campo("codigo_empresa")->Value())
                .toString());
}

void TF_Titulo_Pagar_Detalhe::B_LocalClick(TComponent*) {
    focaSePuder(DBEdit13);
    const Value v = framework::F_PesquisaGlobal5->Open(kEmpresasPermitidas, 1, "", framework::pgWordSearch, 1, 2);
    if (v.isNull()) return;
    campo("codigo_empresa_local")->SetValue(v);
    DBEdit13Exit(DBEdit13);
}

void TF_Titulo_Pagar_Detalhe::DBEdit13Exit(TComponent*) {
    if (DBEdit13->Text().empty() || !emEdicao()) return;
    // The location is itself a company code and is held to the same permitted list.
    VerificaEmpresaPermitida(Value(DBEdit13->Text()), DBEdit13);
    campo("Razao_Social_Local")
        ->SetAsString(core::BuscaValor("TORVO_FIS.EMPRESA", "Razao_social", "Codigo_Empresa",
                                       campo("codigo_empresa_local")->Value())
                          .toString());
}

// ---- species ----

void TF_Titulo_Pagar_Detalhe::B_EspecieClick(TComponent*) {
    focaSePuder(DBEdit15);
    // The name goes into the SQL as a literal, hence the doubled quotes. Trimming and upper case
    // must match DBEdit15Exit, or a species offered by this search could be refused on exit.
    const std::string usuario = aspasDobradas(platform::utf8::upperLatin(core::Trim(core::UsuarioBancoDados())));
    const Value v = framework::PesquisaSimples(
        "SELECT /*PRG #4044*/ E.descricao \"Descrição\", E.Codigo_especie \"Código\"\n"
        "  FROM TORVO_FIN.ESPECIE_TITULO E\n"
        " WHERE EXISTS (SELECT 1 FROM torvo_fin.especie_titulo_usuario eu\n"
        "                WHERE eu.id_especie_titulo = e.sequencial_especie_titulo\n"
        "                  AND eu.usuario = '" +
            usuario + "')\n ORDER BY descricao",
        2, false);
    if (v.isNull()) return;
    campo("CODIGO_ESPECIE")->SetValue(v);
    DBEdit15Exit(DBEdit15);
}

// Unlike the company, supplier and bank exits, an empty field does not end the handler here: it
// runs into the refusal below.
void TF_Titulo_Pagar_Detalhe::DBEdit15Exit(TComponent*) {
    if (!emEdicao()) return;
    std::string descricao;
    if (!DBEdit15->Text().empty()) {
        // The user name is the one text of the filter: a literal with its
        // quotes doubled.
        const std::string usuario = aspasDobradas(platform::utf8::upperLatin(core::Trim(core::UsuarioBancoDados())));
        descricao = core::BuscaValor("TORVO_FIN.ESPECIE_TITULO E", "E.Descricao", "E.Codigo_Especie",
                                     campo("codigo_especie")->Value(),
                                     "exists (select 1 from torvo_fin.especie_titulo_usuario eu where "
                                     "eu.id_especie_titulo = e.sequencial_especie_titulo and eu.usuario = '" +
                                         usuario + "')")
                        .toString();
    }
    // An empty description stands for three cases: no code typed, an unknown code, or a species
    // not granted to this user. Code and description are cleared together so that neither remains
    // without the other, and Abort keeps the assignment after the block from running.
    if (descricao.empty()) {
        MessageDlg("Espécie de título não permitida para o usuário! Por favor, verifique!", mtInformation, mbOK);
        DBEdit15->SetText("");
        campo("CODIGO_ESPECIE")->Clear();
        campo("DESCRICAO_ESPECIE_TITULO")->Clear();
        Abort();
    }
    campo("Descricao_Especie_Titulo")->SetAsString(descricao);
}

// ---- number ----

void TF_Titulo_Pagar_Detalhe::DBEdit1Exit(TComponent*) {
    if (!emEdicao()) return;
    const std::string limpo = LimpaNumeroTitulo(DBEdit1->Text());
    // The cleaned number is compared with the stored one first, so leaving the field without a
    // real change does not touch the record.
    if (limpo != campo("NUMERO_TITULO")->AsString()) campo("NUMERO_TITULO")->SetAsString(limpo);
}

// ---- supplier ----

void TF_Titulo_Pagar_Detalhe::b_FornecedorClick(TComponent*) {
    focaSePuder(DBEdit2);
    const Value v = framework::F_PesquisaGlobal5->Open(
        "SELECT /*PRG #4044*/ F.razao_social \"Nome\", F.codigo_fornecedor \"Código\", F.cgc \"CNPJ\", "
        "F.nome_fantasia \"Nome Fantasia\" FROM TORVO_MAT.Fornecedor F, torvo_ven.v_entidade e WHERE F.situacao = "
        "'A' and F.id_entidade = e.id_entidade ",
        2, "", framework::pgWordSearch, 1, 1);
    if (v.isNull()) return;
    campo("CODIGO_FORNECEDOR")->SetValue(v);
    DBEdit2Exit(DBEdit2);
}

void TF_Titulo_Pagar_Detalhe::DBEdit2Exit(TComponent*) {
    // Nothing is looked up for an empty code, and outside an edit the supplier fields could not be
    // written.
    if (DBEdit2->Text().empty() || !emEdicao()) return;
    db::TQuery q;
    q.SetDatabaseName(core::kDatabaseName);
    q.SQL().Add("SELECT /*PRG #4044*/ codigo_fornecedor, razao_social, cgc, ");
    // Two different values are called situacao. The WHERE clause tests the table's own column for
    // 'A', while the row returns the function's result under that name, so a supplier active in
    // the table can still come back as 'B' and be stopped further down.
    q.SQL().Add("       TORVO_MAT.SITUACAO_FORNECEDOR(codigo_fornecedor) situacao, tipo_pessoa, id_entidade ");
    q.SQL().Add("  FROM torvo_mat.fornecedor ");
    q.SQL().Add(" WHERE codigo_fornecedor = :codigo_fornecedor and situacao = 'A' ");
    q.ParamByName("codigo_fornecedor").SetValue(campo("CODIGO_FORNECEDOR")->Value());
    q.Open();
    // An unknown or not active code clears the name and ends without a message.
    if (q.IsEmpty()) {
        campo("Razao_Social_Fornecedor")->Clear();
        return;
    }
    campo("Razao_Social_Fornecedor")->SetValue(q.FieldByName("razao_social")->Value());
    campo("CGC_FORNECEDOR")->SetValue(q.FieldByName("cgc")->Value());
    campo("TIPO_PESSOA_FORNECEDOR")->SetValue(q.FieldByName("tipo_pessoa")->Value());
    db::TField* entidade = q.FieldByName("id_entidade");
    // A supplier without an entity skips this test; one with an entity is refused when
    // EntidadeAtiva gives 0.
    if (!entidade->IsNull() && core::EntidadeAtiva(entidade->AsFloat()) == 0) {
        MessageDlg("Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ",
                   mtError, mbOK);
        Abort();
    }
    if (q.FieldByName("situacao")->AsString() == "B") {
        Application().MessageBox("Não é possível realizar esta operação com um fornecedor bloqueado",
                                 "Fornecedor bloqueado", MB_OK | MB_ICONWARNING);
        focaSePuder(DBEdit2);
        Abort();
    }
}

// ---- bank ----

void TF_Titulo_Pagar_Detalhe::b_BancoClick(TComponent*) {
    focaSePuder(DBEdit10);
    // The statement carries a :wordsearch placeholder and passes true, whereas the species search
    // has no placeholder and passes false; keep the two in step when changing either.
    const Value v = framework::PesquisaSimples(
        "SELECT /*PRG #4044*/ Nome \"Banco\", Codigo_Banco \"Código\" \n  FROM TORVO_FIN.Banco \n WHERE nome like "
        ":wordsearch ",
        2, true);
    if (v.isNull()) return;
    campo("CODIGO_BANCO")->SetValue(v);
    DBEdit10Exit(DBEdit10);
}

void TF_Titulo_Pagar_Detalhe::DBEdit10Exit(TComponent*) {
    if (DBEdit10->Text().empty() || !emEdicao()) return;
    campo("Nome_Banco")
        ->SetAsString(
            core::BuscaValor("TORVO_FIN.Banco", "Nome", "Codigo_Banco", campo("Codigo_Banco")->Value()).toString());
}

// ---- due dates ----

namespace {
// The due date lies before the discount date.
bool descontoDepoisDoVencimento(TDBDateEdit* vencimento, TDBDateEdit* desconto) {
    // With either date missing there is nothing to compare. Equal days also give false, so a
    // discount running up to the due date itself is accepted, and one dated a day later is not.
    if (desconto->Text().empty() || vencimento->Text().empty()) return false;
    // Date() may throw on text that is not a full date; such text counts as no conflict.
    try {
        return vencimento->Date().days() < desconto->Date().days();
    } catch (const std::exception&) {
        return false;
    }
}
}  // namespace

void TF_Titulo_Pagar_Detalhe::DBDateEdit2Exit(TComponent*) {
    // The original due date is only a proposal: once the title has a due date, leaving this field
    // again doesn't overwrite it.
    if (!DBDateEdit3->CanFocus() || !campo("Data_Vencimento")->IsNull()) return;
    DBDateEdit3->SetText(DBDateEdit2->Text());
    // The blank date mask is text but no date, so it is kept from being taken as one.
    if (!DBDateEdit2->Text().empty() && DBDateEdit2->Text() != "  /  /    ")
        campo("Data_Vencimento")->SetValue(campo("DATA_VENCIMENTO_ORIGINAL")->Value());
}

void TF_Titulo_Pagar_Detalhe::DBDateEdit3Exit(TComponent*) {
    // The missing date is handled first and aborts, so the comparison below runs with a due date
    // in the record.
    if (campo("Data_Vencimento")->IsNull()) {
        MessageDlg("Atenção! Informe a data de vencimento! ", mtInformation, mbOK);
        focaSePuder(DBDateEdit3);
        Abort();
    }
    // A conflict removes the discount date, not the due date, and sends the user there to enter
    // another. There is no Abort, so the due date stands.
    if (descontoDepoisDoVencimento(DBDateEdit3, DBDateEdit4)) {
        MessageDlg("ATENÇÃO: A Data Limite para o Desconto não pode ser maior que a Data de Vencimento do Título!",
                   mtInformation, mbOK);
        campo("DATA_DESCONTO")->Clear();
        focaSePuder(DBDateEdit4);
    }
}

void TF_Titulo_Pagar_Detalhe::DBEdit8Exit(TComponent*) {
    if (descontoDepoisDoVencimento(DBDateEdit3, DBDateEdit4)) {
        MessageDlg("ATENÇÃO: A Data Limite para o Desconto não pode ser maior que a Data de Vencimento do Título!",
                   mtInformation, mbOK);
        campo("DATA_DESCONTO")->Clear();
        focaSePuder(DBDateEdit4);
    }
    // Runs after the date check because ValorLiquidoCalculado reads DATA_DESCONTO, which may just
    // have been cleared.
    Calcula_Valor_Liquido();
}

void TF_Titulo_Pagar_Detalhe::DBDateEdit4Exit(TComponent* Sender) { DBEdit8Exit(Sender); }

// ---- charges and discounts ----

void TF_Titulo_Pagar_Detalhe::dbMultaPercExit(TComponent*) {
    if (!emEdicao()) return;
    // The percentage is turned into an amount of the title's value: 2 on a value of 1500 gives
    // 1500 * 2 / 100 = 30. With a percentage of zero, a fine typed as an amount is kept.
    if (campo("JUROS_MULTA")->AsFloat() > 0)
        campo("MULTA")->SetAsFloat(campo("JUROS_MULTA")->AsFloat() * campo("VALOR")->AsFloat() / 100);
    Calcula_Valor_Liquido();
}

void TF_Titulo_Pagar_Detalhe::dbMoraPercExit(TComponent*) {
    if (!emEdicao()) return;
    // The daily charge is derived in the same way: 0.1 percent of 2000 gives 2 per day.
    if (campo("JUROS_MORA")->AsFloat() > 0)
        campo("MORA_DIARIA")->SetAsFloat(campo("JUROS_MORA")->AsFloat() * campo("VALOR")->AsFloat() / 100);
    // Daily charge and fixed interest exclude each other, and the field left last wins: here the
    // fixed interest gives way, in DBEdit12Exit the daily charge does.
    if (campo("Mora_Diaria")->AsFloat() != 0 && campo("Valor_Juros")->AsFloat() != 0)
        campo("Valor_Juros")->SetAsFloat(0);
    Calcula_Valor_Liquido();
}

void TF_Titulo_Pagar_Detalhe::DBEdit12Exit(TComponent*) {
    if (!emEdicao()) return;
    if (campo("Valor_Juros")->AsFloat() != 0 && campo("Mora_Diaria")->AsFloat() != 0) {
        campo("Mora_Diaria")->SetAsFloat(0);
        // The percentage has to go too, or the next pass through dbMoraPercExit would derive the
        // daily charge from it again and wipe the fixed interest.
        campo("Juros_Mora")->SetAsFloat(0);
    }
    Calcula_Valor_Liquido();
}

// Needs no edit test of its own, since Calcula_Valor_Liquido makes it before writing.
void TF_Titulo_Pagar_Detalhe::DBEdit9Exit(TComponent*) { Calcula_Valor_Liquido(); }

void TF_Titulo_Pagar_Detalhe::DBEdit16Exit(TComponent*) {
    if (!emEdicao()) return;
    // A daily discount displaces the fixed one together with its limit date, which DBEdit16Exit
    // clears in the same step. The opposite direction is in AdrockDBCalcEdit4Exit and
    // DBComboBox1Exit.
    if (campo("Desconto_Diario")->AsFloat() > 0 && campo("Desconto")->AsFloat() > 0) {
        campo("Desconto")->SetAsFloat(0);
        campo("Data_Desconto")->Clear();
    }
    Calcula_Valor_Liquido();
}

void TF_Titulo_Pagar_Detalhe::AdrockDBCalcEdit4Exit(TComponent*) {
    if (!emEdicao()) return;
    if (campo("DESCONTO")->AsFloat() != 0) {
        // The controls are enabled before the focus moves, because focaSePuder skips a control
        // that is still disabled.
        DBDateEdit4->SetEnabled(true);
        DBComboBox1->SetEnabled(true);
        DBComboBox1->SetColor(clWindow);
        focaSePuder(DBComboBox1);
        if (campo("Desconto_Diario")->AsFloat() != 0) campo("Desconto_Diario")->SetAsFloat(0);
    } else {
        // Without a discount its limit date has no meaning, so it is cleared and locked, and entry
        // goes on at the daily discount.
        campo("DATA_DESCONTO")->Clear();
        DBDateEdit4->SetEnabled(false);
        DBComboBox1->SetEnabled(false);
        DBComboBox1->SetColor(clMenu);
        focaSePuder(DBEdit16);
    }
    Calcula_Valor_Liquido();
}

void TF_Titulo_Pagar_Detalhe::DBComboBox1Exit(TComponent*) {
    if (!emEdicao()) return;
    // Repeats the exclusion for the discount type, but moves on to the limit date, the next thing
    // to fill in, where the amount's exit moves to the type.
    if (campo("DESCONTO")->AsFloat() != 0) {
        DBDateEdit4->SetEnabled(true);
        focaSePuder(DBDateEdit4);
        if (campo("Desconto_Diario")->AsFloat() != 0) campo("Desconto_Diario")->SetAsFloat(0);
    } else {
        campo("DATA_DESCONTO")->Clear();
        DBDateEdit4->SetEnabled(false);
        focaSePuder(DBEdit16);
    }
    Calcula_Valor_Liquido();
}

void TF_Titulo_Pagar_Detalhe::dbEdtTaxaBoletoExit(TComponent*) {
    if (!emEdicao()) return;
    if (campo("TAXA_BOLETO")->AsFloat() != 0) Calcula_Valor_Liquido();
}

// ---- payee ----

void TF_Titulo_Pagar_Detalhe::btnFavorecidoClick(TComponent*) {
    // Payees are searched among the accounts of the title's supplier, so a supplier must be
    // present first.
    if (campo("CODIGO_FORNECEDOR")->IsNull() || campo("CODIGO_FORNECEDOR")->AsString().empty()) {
        MessageDlg("Informe o Fornecedor!", mtError, mbOK);
        Abort();
    }
    focaSePuder(edtFavorecido);
    // The supplier code is a number from the title, written as an integer.
    const std::string fornecedor = std::to_string(campo("CODIGO_FORNECEDOR")->AsInteger());
    // FORNECEDOR is joined twice: F2 is the title's supplier, who holds the account entries, and F
    // is the payee named in them. The list shows F.
    const Value v = framework::F_PesquisaGlobal5->Open(
        "SELECT F.CODIGO_FORNECEDOR \"Código\", F.RAZAO_SOCIAL \"Razão Social\",\n"
        "       CCE.CONTA || '-' || CCE.DIGITO_CONTA \"Conta\", CCE.AGENCIA || '-' || CCE.DIGITO_AGENCIA \"Agência\",\n"
        "       F.CGC \"CNPJ\"\n"
        "  FROM TORVO_FIN.CONTA_CORRENTE_ENTIDADE CCE, TORVO_MAT.FORNECEDOR F, TORVO_MAT.FORNECEDOR F2\n"
        " WHERE F.ID_ENTIDADE = CCE.ID_ENTIDADE_FAVORECIDO\n"
        "   AND CCE.ID_ENTIDADE = F2.ID_ENTIDADE\n"
        "   AND F2.CODIGO_FORNECEDOR = " +
            fornecedor,
        1, "", framework::pgWordSearch, 3, 2);
    // Only the code is stored here; names and account data are filled in by edtFavorecidoExit.
    if (!v.isNull()) campo("CODIGO_FAVORECIDO")->SetValue(v);
}

void TF_Titulo_Pagar_Detalhe::edtFavorecidoExit(TComponent*) {
    db::TField* favorecido = campo("CODIGO_FAVORECIDO");
    // Null and zero both mean that no payee is given, and the handler leaves the payee fields as
    // they are.
    if (favorecido->IsNull() || favorecido->AsFloat() == 0) return;
    const std::string fornecedor = std::to_string(campo("CODIGO_FORNECEDOR")->AsInteger());
    // Looks up the payee code again within the accounts of this supplier, so a code typed by hand
    // has to meet the same joins as a picked one. The extra join to BANCO means an account without
    // a matching bank is not found.
    std::unique_ptr<db::TParams> r = core::BuscaValores(
        "TORVO_FIN.CONTA_CORRENTE_ENTIDADE CCE, TORVO_MAT.FORNECEDOR F, TORVO_MAT.FORNECEDOR F2, TORVO_FIN.BANCO B",
        "F.ID_ENTIDADE, F.RAZAO_SOCIAL, F.CGC, F.TIPO_PESSOA, CCE.CODIGO_BANCO, CCE.AGENCIA, CCE.DIGITO_AGENCIA, "
        "CCE.CONTA, CCE.DIGITO_CONTA, B.NOME NOME_BANCO, CCE.TIPO_PESSOA_FAVORECIDO",
        "F.CODIGO_FORNECEDOR", favorecido->Value(),
        "CCE.CODIGO_BANCO = B.CODIGO_BANCO AND CCE.ID_ENTIDADE_FAVORECIDO = F.ID_ENTIDADE AND CCE.ID_ENTIDADE =  "
        "F2.ID_ENTIDADE AND F2.CODIGO_FORNECEDOR = " +
            fornecedor);
    if (!r) {
        for (const char* f :
             {"RAZAO_FAVORECIDO", "CGC_FAVORECIDO", "BANCO_FAV", "CODIGO_AGENCIA_FAV", "CONTA_CORRENTE_FAV"})
            campo(f)->Clear();
        MessageDlg("Favorecido inválido, ou não ativo no Sistema!", mtWarning, mbOK);
        // Must not return: the lines below dereference r, which is null here.
        Abort();
    }
    auto v = [&r](const char* nome) { return r->ParamByName(nome).AsString(); };
    campo("RAZAO_FAVORECIDO")->SetAsString(v("RAZAO_SOCIAL"));
    campo("CGC_FAVORECIDO")->SetAsString(v("CGC"));
    // The account data is stored twice. These fields join the parts for display, agency 1234 with
    // digit 5 giving "1234-5"; the ones ending in CCE keep each part by itself.
    campo("BANCO_FAV")->SetAsString(v("CODIGO_BANCO") + "-" + v("NOME_BANCO"));
    campo("CODIGO_AGENCIA_FAV")->SetAsString(v("AGENCIA") + "-" + v("DIGITO_AGENCIA"));
    campo("CONTA_CORRENTE_FAV")->SetAsString(v("CONTA") + "-" + v("DIGITO_CONTA"));
    campo("CODIGO_BANCO_FAVORECIDO_CCE")->SetAsString(v("CODIGO_BANCO"));
    campo("TIPO_PESSOA_FAVORECIDO_CCE")->SetAsString(v("TIPO_PESSOA_FAVORECIDO"));
    campo("CONTA_FAVORECIDO_CCE")->SetAsString(v("CONTA"));
    campo("DIGITO_CONTA_FAVORECIDO_CCE")->SetAsString(v("DIGITO_CONTA"));
    campo("AGENCIA_FAVORECIDO_CCE")->SetAsString(v("AGENCIA"));
    campo("DIGITO_AGENCIA_CCE")->SetAsString(v("DIGITO_AGENCIA"));
    // Has to follow the assignments above, since it reads TIPO_PESSOA_FAVORECIDO_CCE from the
    // record.
    MascaraFavorecido();
}

void TF_Titulo_Pagar_Detalhe::MascaraFavorecido() {
    const std::string tipo = campo("TIPO_PESSOA_FAVORECIDO_CCE")->AsString();
    // Any type other than "J", an empty one included, is labelled CPF.
    lblCNPJ->SetCaption(tipo == "J" ? "CNPJ" : "CPF");
    // Closed first so that Open reads the mask for the new type and not for the previous payee's.
    Q_Aux.Close();
    Q_Aux.ParamByName("TIPO_ENTIDADE").SetAsString(tipo);
    Q_Aux.Open();
    // Without a row for the type the mask is emptied, which removes the one set for an earlier
    // payee.
    campo("CGC_FAVORECIDO")->SetEditMask(Q_Aux.IsEmpty() ? std::string() : Q_Aux.FieldByName("MASCARA")->AsString());
}

}  // namespace payables
