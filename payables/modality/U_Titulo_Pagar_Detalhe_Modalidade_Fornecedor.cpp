/*
 * Looks after the supplier's bank on the modality pages and copies the row's account or Pix key to
 * the supplier register. The table in camposBanco ties a bank field to its search button and to a
 * Saida; ligaEventosFornecedor wires them, and both typing a code and picking one end in
 * CampoBancoFornecedorExit, which acts by that Saida. Boleto pages go on to propose a barcode type
 * and run that field's exit, so the boleto events should be wired as well. Citibank's branch has
 * its own search and label. B_AtualizaCadFornClick chooses what to send to the register and
 * atualizaFornecedor builds and runs the UPDATE.
 */
#include "payables/modality/U_Titulo_Pagar_Detalhe_Modalidade.h"

#include <map>
#include <optional>

#include "banks/TipoCodBar.h"
#include "banks/TiposCodBarBanco.h"
#include "core/SharedDatabase.h"
#include "core/TextRoutines.h"
#include "framework/C_PesquisaGlobal.h"
#include "framework/GlobalDialogs.h"
#include "payables/U_Titulo_Pagar.h"
#include "platform/ui/Dialogs.h"

namespace payables {

using namespace platform::ui;
using platform::Value;

namespace {

constexpr const char* kPrg = "/*PRG #6018 */";

// How leaving a supplier-bank field names the bank (see CampoBanco).
enum class Saida {
    A,  // credit page: the name, or no name for an empty field
    B,  // Banco do Brasil credit page: the name; bank 1 clears the clearing code
    D,  // Sicoob, Banrisul, Safra, Sofisa credit pages: an unknown bank is refused
    H,  // HSBC credit page: the name of a bank other than 0
    P,  // Bradesco Pagfor credit and DDA: the name, whatever the code
    E,  // boleto pages: the name in the label and the bank's barcode type
};

// Condition under which F3 presses the search button: always, while the field is enabled, or while
// the button is.
enum class F3 { Sempre, CampoHabilitado, BotaoHabilitado };

// One bank field and how it behaves. Entries are filled by position, so a value late in the list,
// such as erroDoNome, needs the ones before it written out.
struct CampoBanco {
    const char* campo;
    const char* botao;
    Saida saida;
    F3 f3 = F3::Sempre;
    // Bradesco CNAB 240: a code the register does not know is pointed out.
    bool avisaDesconhecido = false;
    // Boleto pages: the name label and the barcode-type field.
    const char* rotulo = nullptr;
    // Needed by Saida::E, which uses both names without testing them; the other kinds leave them
    // null.
    const char* tipo = nullptr;
    // On the Sicoob, Banrisul, Safra and Sofisa boleto pages a failing name
    // look-up reaches the user.
    bool erroDoNome = false;
};

// Built once and not changed afterwards. The key handlers keep references to its entries, so
// adding to the vector at run time would leave them dangling.
const std::vector<CampoBanco>& camposBanco() {
    static const std::vector<CampoBanco> c = {
        {"dbeCodBancoForn", "psqBancoBB1", Saida::B},
        {"DBEdit6", "SpeedButton8", Saida::H},
        {"dbeCodBancoFornReal", "psqBancoReal1", Saida::A, F3::BotaoHabilitado},
        {"dbeCodBancoFornUnb", "psqBancoUnb1", Saida::A},
        {"dbeCodBancoFornCtb", "psqBancoCtb1", Saida::A},
        {"dbeCodBancoFornItau", "psqBancoItau1", Saida::A},
        {"dbeCodBancoFornSantander", "psqBancoSantander1", Saida::A},
        {"dbeCodBancoFornBradesco", "psqBancoBradesco", Saida::A, F3::Sempre, true},
        {"DBEdit19", "SpeedButton2", Saida::P},
        {"DBEdit115", "SpeedButton4", Saida::P},
        {"DBEdit156", "SpeedButton29", Saida::D},
        {"edtBanrisulBancoFornecedor", "btnBanrisulBancoFornecedor", Saida::D},
        {"edtSafraBancoFornecedor", "btnSafraBancoFornecedor", Saida::D},
        {"edtSofisaBancoFornecedor", "btnSofisaBancoFornecedor", Saida::D},
        {"dbtCodBancoFornBB", "psqBancoBB", Saida::E, F3::CampoHabilitado, false, "lblBancoForn", "dbtTipoCodBarBB"},
        {"DBEdit13", "SpeedButton10", Saida::E, F3::Sempre, false, "Label21", "dbtTipoCodBarHSBC"},
        {"dbtCodBancoFornReal", "psqBancoReal", Saida::E, F3::CampoHabilitado, false, "lblBancoFornReal",
         "dbtTipoCodBarReal"},
        {"dbtCodBancoFornUnb", "psqBancoUnb", Saida::E, F3::CampoHabilitado, false, "lblBancoFornUnb",
         "dbtTipoCodBarUnb"},
        {"dbtCodBancoFornCtb", "psqBancoCtb", Saida::E, F3::CampoHabilitado, false, "lblBancoFornCtb",
         "dbtTipoCodBarCtb"},
        {"dbtCodBancoFornItau", "psqBancoItau", Saida::E, F3::CampoHabilitado, false, "lblBancoFornItau",
         "dbtTipoCodBarItau"},
        {"dbtCodBancoFornSantander", "psqBancoSantander", Saida::E, F3::CampoHabilitado, false, "lblBancoFornSantander",
         "dbtTipoCodBarSantander"},
        {"dbtCodBancoFornBradesco", "psqBancoBradesco1", Saida::E, F3::CampoHabilitado, true, "lblBancoFornBradesco",
         "dbtTipoCodBarBradesco"},
        {"edBanco", "B_Banco_Pagfor", Saida::E, F3::Sempre, false, "lbbanco", "dbtTipoCodBar"},
        {"DBEdtCodBancoFornSicoob", "SpBBancoFornSicoob", Saida::E, F3::Sempre, false, "LblBancoFornSicoob",
         "DBEdTipoCodBarSicoob", true},
        {"edtBanrisulBancoFornecedorTT", "btnBanrisulBancoTT", Saida::E, F3::Sempre, false, "LblBancoFornBanrisul",
         "edtBanrisulTipoCodBarraTT", true},
        {"edtSafraBancoFornecedorTT", "btnSafraBancoTT", Saida::E, F3::Sempre, false, "LblBancoFornSafra",
         "edtSafraTipoCodBarraTT", true},
        {"edtSofisaBancoFornecedorTT", "btnSofisaBancoTT", Saida::E, F3::Sempre, false, "LblBancoFornSofisa",
         "edtSofisaTipoCodBarraTT", true},
    };
    return c;
}

// Returns nullptr for a field that is not in the table, such as DBEdit26 on the DOC page.
const CampoBanco* campoBanco(const std::string& nome) {
    for (const CampoBanco& c : camposBanco())
        if (nome == c.campo) return &c;
    return nullptr;
}

// A code of 0 is not empty: its text is "0". Where 0 must not count as a bank, the caller tests
// for it, as Saida::H does.
bool vazio(const Value& v) { return v.isNull() || v.toString().empty(); }

// Focus is asked for only when the control can take it, since the field may sit on a page that is
// hidden or disabled.
void foca(TWinControl& c) {
    if (c.CanFocus()) c.SetFocus();
}

const char* const kFalhaFornecedor = "Não foi possível atualizar os dados no cad. do forncedor!";

}  // namespace

void TF_Titulo_Pagar_Detalhe_Modalidade::ligaEventosFornecedor() {
    for (const CampoBanco& c : camposBanco()) {
        TDBEdit& campo = C<TDBEdit>(c.campo);
        TSpeedButton& botao = C<TSpeedButton>(c.botao);
        // A hint already set on the form is kept.
        if (botao.Hint().empty()) botao.SetHint("Pesquisa Banco");
        const std::string nome = c.campo;
        campo.OnExit = [this, nome](TComponent*) { CampoBancoFornecedorExit(nome); };
        botao.OnClick = [this, nome](TComponent*) { pesquisaBancoFornecedor(nome); };
        // The entry and the two controls are captured by reference, so they must live as long as
        // this handler; the entry does because its table is static.
        campo.OnKeyDown = [&c, &campo, &botao](TComponent*, std::uint16_t& key, TShiftState) {
            if (key != 114) return;
            if (c.f3 == F3::CampoHabilitado && !campo.Enabled()) return;
            if (c.f3 == F3::BotaoHabilitado && !botao.Enabled()) return;
            botao.Click();
        };
    }
    // The DOC page's field has no exit: its look-up names the bank as the
    // credit page does.
    C<TSpeedButton>("SpeedButton3").OnClick = [this](TComponent*) {
        foca(C<TDBEdit>("DBEdit26"));
        framework::TF_PesquisaGlobal& p = *framework::F_PesquisaGlobal;
        p.Query.Close();
        p.Query.SQL().Clear();
        p.Query.SQL().Add("SELECT " + std::string(kPrg) +
                          " NOME \"Nome\", CODIGO_BANCO \"Código\" FROM TORVO_FIN.BANCO"
                          " WHERE UPPER(NOME) LIKE :wordsearch ORDER BY NOME");
        p.ResultField = 2;
        p.WordSearch = true;
        const Value codigo = p.Open();
        // Closing the search without a choice leaves the row as it was and does not put it in edit
        // state.
        if (vazio(codigo)) return;
        if (!emEdicao()) MainTable->Edit();
        poe("CODIGO_BANCO_FORNECEDOR", codigo);
        // DBEdit26 is not in the table, so passing its own name would do nothing. DBEdit19's entry
        // is used instead: Saida::P stores the bank's name in BANCO_CREDITO.
        CampoBancoFornecedorExit("DBEdit19");
    };
    C<TDBEdit>("DBEdit26").OnKeyDown = [this](TComponent*, std::uint16_t& key, TShiftState) {
        if (key == 114) C<TSpeedButton>("SpeedButton3").Click();
    };
    C<TDBEdit>("dbeFilialCitiBank").OnExit = [this](TComponent* s) { dbeFilialCitiBankExit(s); };
    C<TSpeedButton>("psqFilialCitiBank").OnClick = [this](TComponent* s) { psqFilialCitiBankClick(s); };
    C<TDBEdit>("dbeFilialCitiBank").OnKeyDown = [this](TComponent*, std::uint16_t& key, TShiftState) {
        if (key == 114) C<TSpeedButton>("psqFilialCitiBank").Click();
    };
    C<TSpeedButton>("B_AtualizaCadForn").OnClick = [this](TComponent* s) { B_AtualizaCadFornClick(s); };
}

void TF_Titulo_Pagar_Detalhe_Modalidade::pesquisaBancoFornecedor(const std::string& campo) {
    // The focus moves to the field before the search opens, which fires the exit of the field that
    // had it.
    foca(C<TDBEdit>(campo));
    framework::TF_PesquisaGlobal& p = *framework::F_PesquisaGlobal;
    p.Query.Close();
    p.Query.SQL().Clear();
    p.Query.SQL().Add("SELECT " + std::string(kPrg) +
                      " NOME \"Nome\", CODIGO_BANCO \"Código\" FROM TORVO_FIN.BANCO"
                      " WHERE UPPER(NOME) LIKE :wordsearch ORDER BY NOME");
    // The second selected column, CODIGO_BANCO, is what Open returns; the name comes first for the
    // user to search by.
    p.ResultField = 2;
    p.WordSearch = true;
    const Value codigo = p.Open();
    if (vazio(codigo)) return;
    // The row must be in edit state before its bank is set, and the search can be opened while it
    // is only being viewed.
    if (!emEdicao()) MainTable->Edit();
    poe("CODIGO_BANCO_FORNECEDOR", codigo);
    // Setting the column from code does not fire the field's exit, so it is run by hand to bring
    // the name, and on boleto pages the type, into line with the new code.
    CampoBancoFornecedorExit(campo);
}

// Shows the bank for a field without treating an unknown code as a user's mistake: it blanks the
// page's name label, if there is one, and stops. An empty code or a known one goes on to
// SaiBancoFornecedor.
void TF_Titulo_Pagar_Detalhe_Modalidade::exibeBancoFornecedor(const std::string& nome) {
    const Value codigo = valor("CODIGO_BANCO_FORNECEDOR");
    if (!vazio(codigo) && nomeBanco(codigo).empty()) {
        const CampoBanco* c = campoBanco(nome);
        if (c && c->rotulo) C<TLabel>(c->rotulo).SetCaption("");
        return;
    }
    SaiBancoFornecedor(nome);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::CampoBancoFornecedorExit(const std::string& nome) {
    // A field outside the table, or a closed MainTable, makes the exit do nothing.
    const CampoBanco* c = campoBanco(nome);
    if (!c || !MainTable || !MainTable->Active()) return;
    TDBEdit& campo = C<TDBEdit>(c->campo);
    // The code comes from the row, not from the text on screen; the text is used just to see
    // whether the user left the field blank and to propose a type.
    const Value codigo = valor("CODIGO_BANCO_FORNECEDOR");
    const bool temCodigo = !vazio(codigo);
    auto desconhecido = [&](const std::string& nomeBanco) {
        // This warns and returns the focus but does not abort, so the rest of the exit still runs.
        if (c->avisaDesconhecido && nomeBanco.empty() && !core::Trim(campo.Text()).empty()) {
            MessageDlg("Banco não encontrado. Verifique!", mtError, mbOK);
            foca(campo);
        }
    };
    switch (c->saida) {
    case Saida::A: {
        // With a code, its name is stored even when the look-up finds none, leaving an empty text;
        // without a code the column is cleared.
        const std::string n = temCodigo ? nomeBanco(codigo) : std::string();
        if (temCodigo)
            poe("BANCO_CREDITO", Value(n));
        else
            limpa({"BANCO_CREDITO"});
        desconhecido(n);
        break;
    }
    case Saida::B:
        // An empty field leaves the bank name already in the row.
        if (!temCodigo) break;
        poe("BANCO_CREDITO", Value(nomeBanco(codigo)));
        if (codigo.asDouble() == 1) limpa({"CODIGO_COMPENSACAO"});
        break;
    case Saida::D: {
        // A blank field is accepted and BANCO_CREDITO keeps its value; only a code that was typed
        // can be refused.
        if (core::Trim(campo.Text()).empty()) break;
        const std::string n = nomeBanco(codigo);
        if (n.empty()) {
            MessageDlg("Banco do Fornecedor não Localizado! Por favor, verifique!", mtError, mbOK);
            // The old name is cleared before the abort, so the row does not keep a name that
            // belongs to another code.
            limpa({"BANCO_CREDITO"});
            Abort();
        }
        poe("BANCO_CREDITO", Value(n));
        break;
    }
    case Saida::H:
        if (temCodigo && codigo.asDouble() != 0) poe("BANCO_CREDITO", Value(nomeBanco(codigo)));
        break;
    case Saida::P:
        poe("BANCO_CREDITO", Value(nomeBanco(codigo)));
        // The panel shows only for a supplier bank other than Bradesco: 341 shows it, while 237 or
        // an empty field hides it.
        if (nome == "DBEdit115") C<TPanel>("Panel14").SetVisible(temCodigo && codigo.asDouble() != 237);
        break;
    case Saida::E: {
        std::string n;
        // BuscaValor is called directly here so that its error leaves this method; it is skipped
        // for an empty code, which gives an empty label.
        if (c->erroDoNome) {
            if (temCodigo) n = core::BuscaValor("TORVO_FIN.BANCO", "NOME", "CODIGO_BANCO", codigo).toString();
        } else {
            n = nomeBanco(codigo);
        }
        C<TLabel>(c->rotulo).SetCaption(n);
        desconhecido(n);
        // Left without a value when the row has no type, so that "no type" differs from a type
        // numbered 0.
        std::optional<long> tipoAtual;
        const Value tipo = valor("ID_TIPO_CODBAR");
        if (!vazio(tipo)) tipoAtual = static_cast<long>(tipo.asDouble());
        const long banco = temCodigo ? static_cast<long>(codigo.asDouble()) : 0;
        // NovoCodBanco is the state carried from one exit to the next: it goes in as the earlier
        // bank and is replaced by the one returned. The default type's look-up is passed as a
        // function, so PropoeTipoCodBar decides whether to run it.
        const banks::PropostaTipoCodBar r =
            banks::PropoeTipoCodBar(campo.Text(), banco, static_cast<long>(NovoCodBanco), tipoAtual,
                                    [](long b) { return banks::BuscaTipoCodBarPadrao(static_cast<double>(b)); });
        NovoCodBanco = static_cast<double>(r.NovoCodBanco);
        // The row is written only when the proposal differs: with type 5 in the row, a proposed 5
        // changes nothing and a proposed 7 is stored. No proposal leaves the type alone.
        if (r.IdTipoCodBar && r.IdTipoCodBar != tipoAtual) poe("ID_TIPO_CODBAR", Value(double(*r.IdTipoCodBar)));
        // This must follow the write above, because the type's exit reads ID_TIPO_CODBAR to fill
        // the label and the grid.
        saidaTipoCodBar(c->tipo);
        break;
    }
    }
}

// The type field's own exit (label and field grid) where its page wires one;
// the grid is rebuilt in any case.
void TF_Titulo_Pagar_Detalhe_Modalidade::saidaTipoCodBar(const std::string& campoTipo) {
    TDBEdit& tipo = C<TDBEdit>(campoTipo);
    // The wired exit warns and aborts when the supplier bank is empty, and that abort passes
    // through CampoBancoFornecedorExit to its caller.
    if (tipo.OnExit)
        tipo.OnExit(&tipo);
    else
        MontaGridCamposBoleto();
}

// This and the handlers below only pass on a field name; the table decides the rest. The Banrisul,
// Safra and Sofisa names ending in TT are boleto fields (Saida::E), those without it credit fields
// (Saida::D).
void TF_Titulo_Pagar_Detalhe_Modalidade::edtBanrisulBancoFornecedorExit(TComponent*) {
    CampoBancoFornecedorExit("edtBanrisulBancoFornecedor");
}
void TF_Titulo_Pagar_Detalhe_Modalidade::edtBanrisulBancoFornecedorTTExit(TComponent*) {
    CampoBancoFornecedorExit("edtBanrisulBancoFornecedorTT");
}
void TF_Titulo_Pagar_Detalhe_Modalidade::edtSafraBancoFornecedorExit(TComponent*) {
    CampoBancoFornecedorExit("edtSafraBancoFornecedor");
}
void TF_Titulo_Pagar_Detalhe_Modalidade::edtSafraBancoFornecedorTTExit(TComponent*) {
    CampoBancoFornecedorExit("edtSafraBancoFornecedorTT");
}
void TF_Titulo_Pagar_Detalhe_Modalidade::edtSofisaBancoFornecedorExit(TComponent*) {
    CampoBancoFornecedorExit("edtSofisaBancoFornecedor");
}
void TF_Titulo_Pagar_Detalhe_Modalidade::edtSofisaBancoFornecedorTTExit(TComponent*) {
    CampoBancoFornecedorExit("edtSofisaBancoFornecedorTT");
}
void TF_Titulo_Pagar_Detalhe_Modalidade::DBEdtCodBancoFornSicoobExit(TComponent*) {
    CampoBancoFornecedorExit("DBEdtCodBancoFornSicoob");
}

// ---- Citibank's branch ----

void TF_Titulo_Pagar_Detalhe_Modalidade::psqFilialCitiBankClick(TComponent*) {
    foca(C<TDBEdit>("dbeFilialCitiBank"));
    framework::TF_PesquisaGlobal& p = *framework::F_PesquisaGlobal;
    p.Query.Close();
    p.Query.SQL().Clear();
    p.Query.SQL().Add(SQL_FilialCitiBank);
    // Here the first column of SQL_FilialCitiBank is the result, unlike the bank searches, which
    // return the second.
    p.ResultField = 1;
    p.WordSearch = false;
    const Value filial = p.Open();
    if (filial.isNull()) return;
    if (!emEdicao()) MainTable->Edit();
    // The branch is stored as text, and dbeFilialCitiBankExit compares it as text too.
    poe("CODIGO_FILIAL", Value(filial.toString()));
}

void TF_Titulo_Pagar_Detalhe_Modalidade::dbeFilialCitiBankExit(TComponent*) {
    TLabel& rotulo = C<TLabel>("lblFilialCitiBank");
    // Cleared first, so that an empty or unknown branch, or a closed table, leaves no earlier name
    // on screen.
    rotulo.SetCaption("");
    if (!MainTable || !MainTable->Active()) return;
    const std::string filial = texto("CODIGO_FILIAL");
    if (filial.empty()) return;
    db::TQuery q;
    q.SetDatabaseName("Data_Base");
    // The search statement is wrapped as a subquery so it can be filtered by its alias. It must
    // therefore keep offering columns called "Código" and "Filial".
    q.SQL().Add("select " + std::string(kPrg) + " * from (" + SQL_FilialCitiBank +
                ") where \"Código\" = :codigo_filial");
    q.ParamByName("codigo_filial").SetAsString(filial);
    q.Open();
    if (!q.Eof()) rotulo.SetCaption(q.FieldByName("Filial")->AsString());
}

// ---- the supplier register ----

void TF_Titulo_Pagar_Detalhe_Modalidade::atualizaFornecedor(const std::string& sets,
                                                            const std::vector<ValorFornecedor>& valores,
                                                            const Value& fornecedor) {
    // Updates one supplier. The parameters named in sets must be the ones listed in valores, and
    // codigo_fornecedor is added here. Failures are thrown for B_AtualizaCadFornClick to report,
    // starting with a title that has no supplier.
    if (vazio(fornecedor)) throw std::runtime_error("the title has no supplier");
    db::TQuery q;
    q.SetDatabaseName("Data_Base");
    q.SQL().Add("UPDATE " + std::string(kPrg) + " torvo_mat.fornecedor SET " + sets +
                " WHERE codigo_fornecedor = :codigo_fornecedor");
    for (const ValorFornecedor& v : valores) {
        db::TParam& p = q.ParamByName(v.parametro);
        // The type is set before the value because a cleared parameter has no value to take a type
        // from when it is sent as NULL.
        p.SetDataType(v.texto ? platform::DataType::String : platform::DataType::Float);
        db::TField* f = linha().FindField(v.coluna);
        // A missing, null or blank column is sent as NULL, so it empties the register's column and
        // does not keep the old content: a digit of " " erases the stored digit.
        if (!f || f->IsNull() || core::Trim(f->AsString()).empty())
            p.Clear();
        else if (v.texto)
            p.SetAsString(f->AsString());
        else
            p.SetAsFloat(f->AsFloat());
    }
    q.ParamByName("codigo_fornecedor").SetAsFloat(fornecedor.asDouble());
    q.ExecSQL();
    // Any other count means the supplier's data did not land where the user
    // is told it did.
    if (q.RowsAffected() != 1) throw std::runtime_error("supplier not updated");
}

// Sends all five bank account columns together, blanks included. The two check digits are bound as
// text, so a digit such as X goes through; the bank, branch and account numbers are bound as
// floats.
void TF_Titulo_Pagar_Detalhe_Modalidade::AtualizaContaFornecedor(const Value& fornecedor) {
    atualizaFornecedor(
        "codigo_banco = :codigo_banco, codigo_agencia = :codigo_agencia, digito_agencia = :digito_agencia, "
        "conta_corrente_fornecedor = :conta_corrente_fornecedor, digito_conta_corrente = :digito_conta_corrente",
        {{"codigo_banco", "CODIGO_BANCO_FORNECEDOR", false},
         {"codigo_agencia", "CODIGO_AGENCIA_FORNECEDOR", false},
         {"digito_agencia", "DIGITO_AGENCIA_FORNECEDOR", true},
         {"conta_corrente_fornecedor", "CONTA_CORRENTE_FORNECEDOR", false},
         {"digito_conta_corrente", "DIGITO_CONTA_FORNECEDOR", true}},
        fornecedor);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::B_AtualizaCadFornClick(TComponent*) {
    if (MessageDlg("Confirma a atualização dos dados referente \r a banco, agência e conta-corrente no cadastro do "
                   "fornecedor?",
                   mtInformation, mbYesNo) != mrYes)
        return;
    // Set only by the account update, so the closing message appears for that path alone; the two
    // Pix paths end without one.
    bool conta = false;
    try {
        const Value fornecedor = tituloAtual("CODIGO_FORNECEDOR");
        const int banco = static_cast<int>(valor("CODIGO_BANCO_MODALIDADE").asDouble());
        const std::string modalidade = texto("MODALIDADE_PAGAMENTO");
        // Modalities 45 and 47 get Pix treatment only at these four banks. Bank 341 with "45"
        // updates the key, while bank 33 with "45" falls to the last branch and updates the
        // account.
        const bool bancoPix = banco == 341 || banco == 237 || banco == 41 || banco == 637;
        if (bancoPix && modalidade == "47") {
            // A QR-code row carries no key by design: the supplier's stays.
        } else if (bancoPix && modalidade == "45") {
            // Despite its name it runs for all four banks. It comes before the update because the
            // key is read from the row afterwards, and if it aborts, the register is not touched.
            ChavePixBradescoExit();
            atualizaFornecedor("tipo_chave = :tipo_chave, chave_pix = :chave_pix",
                               {{"tipo_chave", "TIPO_CHAVE", true}, {"chave_pix", "CHAVE_PIX", true}}, fornecedor);
        } else {
            AtualizaContaFornecedor(fornecedor);
            conta = true;
        }
    } catch (const EAbort&) {
        MessageDlg(kFalhaFornecedor, mtWarning, mbOK);
        Abort();
    } catch (const std::exception&) {
        MessageDlg(kFalhaFornecedor, mtWarning, mbOK);
        Abort();
    }
    if (conta) MessageDlg("Dados atualizados!", mtWarning, mbOK);
}

}  // namespace payables
