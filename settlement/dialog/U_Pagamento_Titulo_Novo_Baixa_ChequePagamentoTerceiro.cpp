/*
 * Lets the user pick customers' cheques to be used in a settlement, searching by key, bank data,
 * customer, due period or barcode. The chosen mode writes the list's SQL; a search then either
 * stages what it found under key 1 of TORVO.CLAUSULA_IN or binds its parameters, and reopens the
 * list. Confirming copies the ticked cheques to key 9, which later searches leave out.
 * codigo_empresa and codigo_empresa_local limit every search and are zeroed on closing, so they
 * must be set again before the dialog is next shown. A cheque reader can fill the fields and runs
 * the same exit handlers as typing.
 */
#include "settlement/dialog/U_Pagamento_Titulo_Novo_Baixa_ChequePagamentoTerceiro.h"

#include <cmath>
#include <exception>

#include "core/SharedDatabase.h"
#include "core/TextRoutines.h"
#include "framework/GlobalDialogs.h"
#include "platform/base/NumberFormat.h"
#include "platform/ui/Dialogs.h"
#include "settlement/U_Pagamento_Titulo_Novo.h"

namespace settlement {

using namespace platform::ui;
using platform::DateTime;
using platform::Value;

namespace {

template <class T>
T* controle(TForm* form, const std::string& nome) {
    T* c = Create<T>(form, nome);
    c->SetParent(form);
    return c;
}

void habilita(TWinControl* c, bool on) {
    c->SetEnabled(on);
    c->SetColor(on ? clWindow : clBtnFace);
}

// Key 9: the cheques chosen for this settlement (the supplier CNPJs the
// start stages there sit in CARACTER, with no number).
std::string condicaoEscolhidos(bool escolhidos) {
    // The IS NOT NULL is essential for the NOT IN form. In SQL, 5 NOT IN (7, NULL) is unknown
    // rather than true, so a single row without a number under key 9 would empty every search.
    return std::string("C.SEQUENCIAL_CHEQUE_PRE ") + (escolhidos ? "IN" : "NOT IN") +
           " (SELECT K.NUMERO FROM TORVO.CLAUSULA_IN K WHERE K.CHAVE = 9 AND K.NUMERO IS NOT NULL)";
}

// A CODIGO_EMPRESA of 0 lifts the company condition. The local company has no such exception: with
// 0 there, just cheques whose local company is 0 match.
const char* kCondicaoEmpresa =
    "(C.CODIGO_EMPRESA = :CODIGO_EMPRESA OR :CODIGO_EMPRESA = 0) AND C.CODIGO_EMPRESA_LOCAL = :CODIGO_EMPRESA_LOCAL";

std::string inteiro(double v) { return platform::FormatFloat("0", v); }

}  // namespace

// Drops the characters ! : < > ? and the letter "Ç" in both cases, so "<123?45:" becomes "12345".
std::string LimpaCodigoBarras(const std::string& Texto) {
    std::string out;
    for (std::size_t i = 0; i < Texto.size(); ++i) {
        const char c = Texto[i];
        if (c == '!' || c == ':' || c == '<' || c == '>' || c == '?') continue;
        // "Ç" and "ç" in UTF-8.
        if (c == '\xC3' && i + 1 < Texto.size() && (Texto[i + 1] == '\x87' || Texto[i + 1] == '\xA7')) {
            ++i;
            continue;
        }
        out += c;
    }
    return out;
}

// Builds the list's statement. Flag and Condicao go in as SQL text, so values belong in bind
// names, which the caller must fill together with the two company parameters. An empty Condicao
// adds nothing. The text ends without an ORDER BY, so that the caller can append one.
std::string SqlCheques(const std::string& Flag, bool Escolhidos, const std::string& Condicao) {
    return "SELECT /*PRG# 3741*/ " + Flag +
           " FLAG, C.CODIGO_EMPRESA, C.SEQUENCIAL_CHEQUE_PRE, C.CODIGO_BANCO, C.CODIGO_AGENCIA, C.NUMERO_CONTA,\n"
           "       C.NUMERO_CHEQUE, C.DATA_VENCIMENTO, C.DATA_BAIXA, C.CODIGO_CLIENTE, C.CODIGO_EMPRESA_LOCAL,\n"
           "       C.CODIGO_BARRA, C.VALOR, C.VALOR_BAIXADO, C.CODIGO_TIPO_BAIXA, C.CODIGO_EMPENHO,\n"
           "       CL.RAZAO_SOCIAL RAZAO_SOCIAL_CLIENTE,\n"
           "       TORVO_FIN.PKG_CHEQUE_PRE.VALOR_ABERTO(C.SEQUENCIAL_CHEQUE_PRE, TRUNC(SYSDATE)) VALOR_ABERTO,\n"
           "       TORVO_FIN.PKG_CHEQUE_PRE.VALOR_ATUALIZADO(C.SEQUENCIAL_CHEQUE_PRE, TRUNC(SYSDATE)) VALOR_ATUALIZADO\n"
           "  FROM TORVO_FIN.CHEQUE_PRE C\n"
           "  LEFT JOIN TORVO_FIN.CLIENTE CL ON CL.CODIGO_CLIENTE = C.CODIGO_CLIENTE\n"
           " WHERE TORVO.PERMISSAO_EMPRESA(C.CODIGO_EMPRESA) = 1\n"
           "   AND TORVO_FIN.PKG_CHEQUE_PRE.VALOR_ABERTO(C.SEQUENCIAL_CHEQUE_PRE, TRUNC(SYSDATE)) > 0\n"
           "   AND C.DATA_BAIXA IS NULL\n"
           "   AND " +
           std::string(kCondicaoEmpresa) +
           "\n"
           "   AND " +
           condicaoEscolhidos(Escolhidos) + "\n" + (Condicao.empty() ? std::string() : "   AND " + Condicao + "\n");
}

TF_Pagamento_Titulo_Novo_Baixa_ChequePagamentoTerceiro::TF_Pagamento_Titulo_Novo_Baixa_ChequePagamentoTerceiro()
    : framework::TFilter("TF_Pagamento_Titulo_Novo_Baixa_ChequePagamentoTerceiro") {
    RegisterClass("TF_Pagamento_Titulo_Novo_Baixa_ChequePagamentoTerceiro", "TFilter");
    SetCaption("Adicionar Cheques");
    // The five radios share one click handler, which looks at what is checked rather than at the
    // sender.
    const auto radio = [this](const std::string& nome, const std::string& caption) {
        auto* r = controle<TRadioButton>(this, nome);
        r->SetCaption(caption);
        r->OnClick = [this](TComponent* s) { rbChaveClick(s); };
        return r;
    };
    rbChave = radio("rbChave", "Chave");
    rbNumeroCheque = radio("rbNumeroCheque", "Número Cheque");
    rbCliente = radio("rbCliente", "Cliente");
    rbPeriodo = radio("rbPeriodo", "Período");
    rbCodigoBarras = radio("rbCodigoBarras", "Código de Barras");
    Edit1 = controle<TEdit>(this, "Edit1");
    Edit1->OnExit = [this](TComponent* s) { Edit1Exit(s); };
    Edt_Banco = controle<TEdit>(this, "Edt_Banco");
    Edt_Agencia = controle<TEdit>(this, "Edt_Agencia");
    Edt_Conta = controle<TEdit>(this, "Edt_Conta");
    Edt_Cheque = controle<TEdit>(this, "Edt_Cheque");
    Edt_Cheque->OnExit = [this](TComponent* s) { Edt_ChequeExit(s); };
    Edt_Cliente = controle<TEdit>(this, "Edt_Cliente");
    Edt_Cliente->OnExit = [this](TComponent* s) { Edt_ClienteExit(s); };
    Edt_Cliente->OnKeyDown = [this](TComponent* s, std::uint16_t& k, TShiftState sh) { Edt_ClienteKeyDown(s, k, sh); };
    b_cliente = controle<TSpeedButton>(this, "b_cliente");
    b_cliente->OnClick = [this](TComponent* s) { b_clienteClick(s); };
    Lbl_Cliente = controle<TLabel>(this, "Lbl_Cliente");
    Edt_DataInicio = controle<TCustomDateEdit>(this, "Edt_DataInicio");
    Edt_DataFinal = controle<TCustomDateEdit>(this, "Edt_DataFinal");
    Edt_DataFinal->OnExit = [this](TComponent* s) { Edt_DataFinalExit(s); };
    Edit8 = controle<TEdit>(this, "Edit8");
    Edit8->OnExit = [this](TComponent* s) { Edit8Exit(s); };
    SB_Leitor = controle<TSpeedButton>(this, "SB_Leitor");
    SB_Leitor->SetCaption("&Leitor");
    SB_Leitor->OnClick = [this](TComponent* s) { SB_LeitorClick(s); };
    ComLed1 = controle<TComLed>(this, "ComLed1");

    Q_ChequesTerceiro.SetName("Q_ChequesTerceiro");
    Q_ChequesTerceiro.SetDatabaseName("Data_Base");
    // FLAG is a constant in the SELECT and not a column of the cheque table. Cached updates let
    // the rows be edited all the same: the ticks stay in memory, where B_OKClick reads them.
    Q_ChequesTerceiro.SetCachedUpdates(true);
    Q_ChequesTerceiro.SetUpdateObject(&UpdateChequesTerceiro);
    Q_ChequesTerceiro.AfterOpen = [this](db::TDataSet* d) { Q_ChequesTerceiroAfterOpen(d); };
    DS_ChequesTerceiro.SetDataSet(&Q_ChequesTerceiro);
    Grid_Cheques = controle<TcxGrid>(this, "Grid_Cheques");
    View_Cheques = Create<TcxGridDBTableView>(this, "View_Cheques");
    Grid_Cheques->AddLevel(View_Cheques);
    View_Cheques->DataController().SetDataSource(&DS_ChequesTerceiro);
    const auto coluna = [this](const std::string& campo, const std::string& caption) {
        TcxGridColumn* c = View_Cheques->CreateColumn();
        c->FieldName = campo;
        c->Caption = caption;
        return c;
    };
    View_ChequesFLAG = coluna("FLAG", "");
    View_ChequesFLAG->Properties.kind = TcxGridColumnProperties::CheckBox;
    View_ChequesFLAG->Properties.ValueChecked = Value(1);
    View_ChequesFLAG->Properties.ValueUnchecked = Value(0);
    coluna("CODIGO_EMPRESA", "Empresa");
    coluna("SEQUENCIAL_CHEQUE_PRE", "Chave");
    coluna("CODIGO_BANCO", "Banco");
    coluna("CODIGO_AGENCIA", "Agência");
    coluna("NUMERO_CONTA", "Conta");
    coluna("NUMERO_CHEQUE", "Cheque");
    coluna("DATA_VENCIMENTO", "Vencimento");
    coluna("RAZAO_SOCIAL_CLIENTE", "Sacado");
    View_ChequesVALOR = coluna("VALOR", "Valor");
    View_Cheques->Footer = true;
    View_Cheques->DataController().FooterSummaryItems = {{View_ChequesVALOR, skSum, "#,###,###,##0.00"}};

    leitor_ = std::make_unique<PortaLeitorCheque>(ComLed1);
    leitor_->OnPacote = [this](const std::string& p) { ComDataPacket1Packet(p); };
    // A lost reading is reported only while this dialog is the active one, as is the case for
    // packets that arrive.
    leitor_->OnLeituraPerdida = [this] {
        if (Active()) MessageDlg("Erro na leitura do cheque.!", mtError, mbOK);
    };
    OnShow = [this](TComponent* s) { FormShow(s); };
    OnClose = [this](TComponent* s, TCloseAction& a) { FormClose(s, a); };
    // Nothing can be confirmed before a search has listed cheques.
    B_OK->SetEnabled(false);
}

TF_Pagamento_Titulo_Novo_Baixa_ChequePagamentoTerceiro::~TF_Pagamento_Titulo_Novo_Baixa_ChequePagamentoTerceiro() =
    default;

void TF_Pagamento_Titulo_Novo_Baixa_ChequePagamentoTerceiro::FormShow(TComponent*) {
    rbChave->SetChecked(true);
    // Called directly, so that fields, list and staged keys are reset at every showing without
    // depending on the radio raising a click.
    validarRadiosGroup();
    utiliza_leitor_cheque = static_cast<int>(core::LeConfiguracao("UTILIZA_LEITOR_CHEQUE").asDouble());
    const bool leitor = utiliza_leitor_cheque == 1;
    SB_Leitor->SetVisible(leitor);
    ComLed1->SetVisible(leitor);
    // The port is opened only when the configuration is 1, and FormClose tests the same value
    // before closing it.
    if (leitor) configuraLeitor();
}

void TF_Pagamento_Titulo_Novo_Baixa_ChequePagamentoTerceiro::FormClose(TComponent*, TCloseAction&) {
    if (utiliza_leitor_cheque == 1) leitor_->Fecha();
    // Set back to 0 so that the next use does not inherit this settlement's companies.
    codigo_empresa = 0;
    codigo_empresa_local = 0;
}

void TF_Pagamento_Titulo_Novo_Baixa_ChequePagamentoTerceiro::rbChaveClick(TComponent*) { validarRadiosGroup(); }

void TF_Pagamento_Titulo_Novo_Baixa_ChequePagamentoTerceiro::LimpaCampos() {
    for (TEdit* e : {Edit1, Edt_Banco, Edt_Agencia, Edt_Conta, Edt_Cheque, Edt_Cliente, Edit8}) e->SetText("");
    Lbl_Cliente->SetCaption("");
    Edt_DataInicio->SetText("");
    Edt_DataFinal->SetText("");
    // The staged keys go with the fields. The key, number and barcode modes list everything under
    // key 1, so leftovers would reappear at the next search.
    core::LimpaClausulaIn(1);
}

// Starts a mode from nothing: empties fields and list, disables every input, then enables those of
// the checked radio and writes its SQL. The list is not opened here; a search does that through
// reabre once its parameters are known.
void TF_Pagamento_Titulo_Novo_Baixa_ChequePagamentoTerceiro::validarRadiosGroup() {
    LimpaCampos();
    View_ChequesFLAG->Visible = false;
    Q_ChequesTerceiro.Close();
    Q_ChequesTerceiro.SQL().Clear();
    B_OK->SetEnabled(false);
    for (TWinControl* c : std::initializer_list<TWinControl*>{Edit1, Edt_Banco, Edt_Agencia, Edt_Conta, Edt_Cheque,
                                                              Edt_Cliente, Edt_DataInicio, Edt_DataFinal, Edit8})
        habilita(c, false);
    b_cliente->SetEnabled(false);
    const std::string emChave1 =
        "C.SEQUENCIAL_CHEQUE_PRE IN (SELECT K.NUMERO FROM TORVO.CLAUSULA_IN K WHERE K.CHAVE = 1)";
    // Cheques found one by one come already ticked ("1") and the tick column stays hidden. The
    // customer and period modes can list many, so they start at "0" and show the column for the
    // user to choose.
    std::string flag = "1", condicao;
    TWinControl* primeiro = nullptr;
    if (rbChave->Checked()) {
        condicao = emChave1;
        habilita(Edit1, true);
        primeiro = Edit1;
    } else if (rbNumeroCheque->Checked()) {
        condicao = emChave1;
        for (TWinControl* c : std::initializer_list<TWinControl*>{Edt_Banco, Edt_Agencia, Edt_Conta, Edt_Cheque})
            habilita(c, true);
        primeiro = Edt_Banco;
    } else if (rbCliente->Checked()) {
        flag = "0";
        condicao = "C.CODIGO_CLIENTE = :CODIGO_CLIENTE";
        habilita(Edt_Cliente, true);
        b_cliente->SetEnabled(true);
        View_ChequesFLAG->Visible = true;
        primeiro = Edt_Cliente;
    } else if (rbPeriodo->Checked()) {
        flag = "0";
        condicao = "C.DATA_VENCIMENTO BETWEEN :DATA_INICIAL AND :DATA_FINAL";
        habilita(Edt_DataInicio, true);
        habilita(Edt_DataFinal, true);
        // The server's date loses its time of day: 45000.73 days becomes 45000. Both ends of the
        // period start on that day.
        const DateTime hoje(std::floor(core::DataServidor().days()));
        Edt_DataInicio->SetDate(hoje);
        Edt_DataFinal->SetDate(hoje);
        View_ChequesFLAG->Visible = true;
        primeiro = Edt_DataInicio;
    } else if (rbCodigoBarras->Checked()) {
        condicao = "C.CODIGO_BARRA IN (SELECT K.CARACTER FROM TORVO.CLAUSULA_IN K WHERE K.CHAVE = 1)";
        habilita(Edit8, true);
        primeiro = Edit8;
    } else {
        return;
    }
    // False leaves out the cheques already chosen for this settlement, so the same cheque cannot
    // be listed for a second time.
    Q_ChequesTerceiro.SQL().SetText(SqlCheques(flag, false, condicao) +
                                    " ORDER BY C.SEQUENCIAL_CHEQUE_PRE, C.CODIGO_BANCO");
    if (primeiro->CanFocus()) primeiro->SetFocus();
}

// Opens the current mode's statement again. The caller must have bound the mode's own parameters,
// the customer or the two dates; the companies are bound here. The query is closed first because
// new values take effect at the next opening.
void TF_Pagamento_Titulo_Novo_Baixa_ChequePagamentoTerceiro::reabre() {
    Q_ChequesTerceiro.Close();
    Q_ChequesTerceiro.ParamByName("CODIGO_EMPRESA").SetAsFloat(codigo_empresa);
    Q_ChequesTerceiro.ParamByName("CODIGO_EMPRESA_LOCAL").SetAsFloat(codigo_empresa_local);
    Q_ChequesTerceiro.Open();
}

// Returns the keys of the cheques that meet Condicao, in ascending order, or an empty vector.
// Parametros must bind every name used in Condicao. The searches call it first for cheques still
// free and, if there are none, for those already chosen, which is how they decide between the two
// messages.
std::vector<double> TF_Pagamento_Titulo_Novo_Baixa_ChequePagamentoTerceiro::procura(
    const std::string& Condicao, bool Escolhidos, const std::function<void(db::TQuery&)>& Parametros) {
    db::TQuery q;
    q.SetDatabaseName("Data_Base");
    q.SQL().SetText("SELECT /*PRG# 3742*/ C.SEQUENCIAL_CHEQUE_PRE FROM TORVO_FIN.CHEQUE_PRE C\n WHERE " + Condicao +
                    "\n   AND " + condicaoEscolhidos(Escolhidos) + "\n   AND " + kCondicaoEmpresa +
                    "\n ORDER BY C.SEQUENCIAL_CHEQUE_PRE");
    q.ParamByName("CODIGO_EMPRESA").SetAsFloat(codigo_empresa);
    q.ParamByName("CODIGO_EMPRESA_LOCAL").SetAsFloat(codigo_empresa_local);
    Parametros(q);
    q.Open();
    std::vector<double> chaves;
    for (; !q.Eof(); q.Next()) chaves.push_back(q.FieldByName("SEQUENCIAL_CHEQUE_PRE")->AsFloat());
    return chaves;
}

void TF_Pagamento_Titulo_Novo_Baixa_ChequePagamentoTerceiro::Edit1Exit(TComponent*) {
    const std::string texto = core::Trim(Edit1->Text());
    std::int64_t chave = 0;
    // stoll throws on text without digits and on numbers out of range; both become 0 and end the
    // search quietly.
    try {
        chave = texto.empty() ? 0 : std::stoll(texto);
    } catch (const std::exception&) {
        chave = 0;
    }
    // The digit test is needed besides stoll, which reads "12a" as 12.
    if (chave == 0 || texto.find_first_not_of("0123456789") != std::string::npos) return;
    const auto parametros = [chave](db::TQuery& q) { q.ParamByName("CHAVE").SetAsFloat(static_cast<double>(chave)); };
    const std::string condicao = "C.SEQUENCIAL_CHEQUE_PRE = :CHAVE";
    if (!procura(condicao, false, parametros).empty()) {
        // Keys add up under key 1: after 10 and then 11 the list shows both. They are removed by a
        // change of mode or by the next showing.
        core::InsereClausulaIn(1, Value(chave));
        reabre();
    } else if (!procura(condicao, true, parametros).empty()) {
        MessageDlg("A Chave " + std::to_string(chave) + " já foi selecionado pra esta liquidação.!", mtInformation,
                   mbOK);
    } else {
        MessageDlg("A Chave " + std::to_string(chave) + " inexistente ou já foi liquidado.!", mtInformation, mbOK);
    }
    // Emptied and focused again for the next key. Leaving the field empty does nothing, so the
    // user can move on without a message.
    Edit1->SetText("");
    if (Edit1->CanFocus()) Edit1->SetFocus();
}

// The cheque number triggers the search, so bank, agency and account are expected to be filled in
// before it.
void TF_Pagamento_Titulo_Novo_Baixa_ChequePagamentoTerceiro::Edt_ChequeExit(TComponent*) {
    const std::string numero = core::Trim(Edt_Cheque->Text());
    if (numero.empty()) return;
    const std::string banco = core::Trim(Edt_Banco->Text());
    const std::string agencia = core::Trim(Edt_Agencia->Text());
    const std::string conta = core::Trim(Edt_Conta->Text());
    // An empty agency or account matches only cheques without one.
    const std::string condicao =
        "C.NUMERO_CHEQUE = :NUMERO_CHEQUE AND C.CODIGO_BANCO = :CODIGO_BANCO AND " +
        std::string(agencia.empty() ? "C.CODIGO_AGENCIA IS NULL" : "C.CODIGO_AGENCIA = :CODIGO_AGENCIA") + " AND " +
        (conta.empty() ? "C.NUMERO_CONTA IS NULL" : "C.NUMERO_CONTA = :NUMERO_CONTA") +
        " AND TORVO_FIN.PKG_CHEQUE_PRE.VALOR_ABERTO(C.SEQUENCIAL_CHEQUE_PRE, TRUNC(SYSDATE)) > 0";
    // Agency and account are bound only when the condition names them, which it does when they are
    // not empty.
    const auto parametros = [&](db::TQuery& q) {
        q.ParamByName("NUMERO_CHEQUE").SetAsString(numero);
        q.ParamByName("CODIGO_BANCO").SetAsString(banco);
        if (!agencia.empty()) q.ParamByName("CODIGO_AGENCIA").SetAsString(agencia);
        if (!conta.empty()) q.ParamByName("NUMERO_CONTA").SetAsString(conta);
    };
    const std::vector<double> chaves = procura(condicao, false, parametros);
    if (!chaves.empty()) {
        // Several cheques may share the same bank data; all those found are staged and listed.
        for (double k : chaves) core::InsereClausulaIn(1, Value(static_cast<std::int64_t>(k)));
        reabre();
        for (TEdit* e : {Edt_Cheque, Edt_Banco, Edt_Agencia, Edt_Conta}) e->SetText("");
        return;
    }
    if (!procura(condicao, true, parametros).empty())
        MessageDlg("Esse Cheque " + numero + " já foi selecionado pra esta liquidação.!", mtInformation, mbOK);
    else
        MessageDlg("Cheque " + numero + " inexistente ou já foi liquidado.!", mtInformation, mbOK);
    Edt_Cheque->SetText("");
    if (Edt_Cheque->CanFocus()) Edt_Cheque->SetFocus();
}

void TF_Pagamento_Titulo_Novo_Baixa_ChequePagamentoTerceiro::Edit8Exit(TComponent*) {
    if (core::Trim(Edit8->Text()).empty()) return;
    // Trimmed after cleaning, since removing a leading or trailing character can expose a space.
    const std::string codigo = core::Trim(LimpaCodigoBarras(Edit8->Text()));
    const auto parametros = [&](db::TQuery& q) { q.ParamByName("CODIGO_BARRA").SetAsString(codigo); };
    const std::string condicao = "C.CODIGO_BARRA = :CODIGO_BARRA";
    Edit8->SetText(codigo);
    if (procura(condicao, false, parametros).empty()) {
        if (!procura(condicao, true, parametros).empty())
            MessageDlg("Esse Código de Barras " + codigo + " já foi selecionado pra esta liquidação.!", mtInformation,
                       mbOK);
        else
            MessageDlg("Código de Barras " + codigo + " inexistente ou já foi liquidado.!", mtInformation, mbOK);
        // The code stays in the field to be corrected; after a successful search it is emptied
        // instead.
        if (Edit8->CanFocus()) Edit8->SetFocus();
        return;
    }
    // Staged as text, because the barcode mode compares with CARACTER and not with NUMERO as the
    // key modes do.
    core::InsereClausulaIn(1, Value(codigo));
    reabre();
    Edit8->SetText("");
    if (Edit8->CanFocus()) Edit8->SetFocus();
}

void TF_Pagamento_Titulo_Novo_Baixa_ChequePagamentoTerceiro::Edt_ClienteExit(TComponent*) {
    const std::string texto = core::Trim(Edt_Cliente->Text());
    double codigo = 0;
    // At most 15 digits are taken, which a double holds exactly. Longer or non-numeric text counts
    // as 0, which clears the name and searches nothing.
    if (!texto.empty() && texto.find_first_not_of("0123456789") == std::string::npos && texto.size() < 16)
        codigo = std::stod(texto);
    const Value nome = core::BuscaValor("TORVO_FIN.CLIENTE", "RAZAO_SOCIAL", "CODIGO_CLIENTE", Value(codigo));
    Lbl_Cliente->SetCaption(nome.isNull() ? std::string() : nome.toString());
    // Leaving the edit empty (as a change of mode does) searches nothing.
    if (codigo == 0) return;
    Q_ChequesTerceiro.Close();
    // Bound before reabre, which sets just the companies and opens the query.
    Q_ChequesTerceiro.ParamByName("CODIGO_CLIENTE").SetAsFloat(codigo);
    reabre();
    if (Q_ChequesTerceiro.IsEmpty())
        MessageDlg("Não foi encontrado cheque para o cliente " + inteiro(codigo) + "-" + Lbl_Cliente->Caption() +
                       " ou o cheque já foi liquidados.!",
                   mtInformation, mbOK);
}

void TF_Pagamento_Titulo_Novo_Baixa_ChequePagamentoTerceiro::Edt_ClienteKeyDown(TComponent*, std::uint16_t& Key,
                                                                                TShiftState) {
    if (Key == 114) b_cliente->Click();
}

void TF_Pagamento_Titulo_Novo_Baixa_ChequePagamentoTerceiro::b_clienteClick(TComponent*) {
    // The list shows "Razão Social", "Código" and "Fantasia"; the code is taken.
    const Value codigo = framework::F_PesquisaGlobal2->Open(
        "SELECT RAZAO_SOCIAL, CODIGO_CLIENTE, NOME_FANTASIA FROM TORVO_FIN.CLIENTE", 2, framework::pgWordSearch, 1, 1);
    if (codigo.isNull()) return;
    // Setting the text does not leave the field, so the exit handler is run here to fetch the name
    // and list the cheques.
    Edt_Cliente->SetText(codigo.toString());
    Edt_ClienteExit(Edt_Cliente);
}

void TF_Pagamento_Titulo_Novo_Baixa_ChequePagamentoTerceiro::Edt_DataFinalExit(TComponent*) {
    // Nothing is searched until both dates are present.
    if (core::Trim(Edt_DataInicio->Text()).empty() || core::Trim(Edt_DataFinal->Text()).empty()) return;
    const DateTime inicio = Edt_DataInicio->Date(), fim = Edt_DataFinal->Date();
    // The same day at both ends is allowed and searches that day. A reversed period is refused, as
    // BETWEEN would find nothing in it.
    if (inicio.days() > fim.days()) {
        MessageDlg("Data Inicial não pode ser maior que Data Final !", mtError, mbOK);
        if (Edt_DataInicio->CanFocus()) Edt_DataInicio->SetFocus();
        return;
    }
    Q_ChequesTerceiro.Close();
    Q_ChequesTerceiro.ParamByName("DATA_INICIAL").SetAsDateTime(inicio);
    Q_ChequesTerceiro.ParamByName("DATA_FINAL").SetAsDateTime(fim);
    reabre();
    if (Q_ChequesTerceiro.IsEmpty())
        MessageDlg("Não foi encontrado cheque no período selecionado ou já foram liquidados. Por favor verifique.",
                   mtInformation, mbOK);
}

void TF_Pagamento_Titulo_Novo_Baixa_ChequePagamentoTerceiro::View_ChequesFLAGPropertiesEditValueChanged(TComponent*) {
    if (!Q_ChequesTerceiro.Active() || Q_ChequesTerceiro.IsEmpty()) return;
    Q_ChequesTerceiro.Edit();
    db::TField& flag = *Q_ChequesTerceiro.FieldByName("FLAG");
    // Turns the tick over from the row's stored value, not from the editor's, so one call selects
    // the cheque and the next releases it.
    flag.SetAsInteger(flag.AsInteger() == 1 ? 0 : 1);
    Q_ChequesTerceiro.Post();
}

void TF_Pagamento_Titulo_Novo_Baixa_ChequePagamentoTerceiro::Q_ChequesTerceiroAfterOpen(db::TDataSet*) {
    Q_ChequesTerceiro.FieldByName("VALOR")->SetDisplayFormat("##,###,##0.00");
    // Runs at every opening, so the button follows the latest search: an empty result disables it
    // again.
    B_OK->SetEnabled(!Q_ChequesTerceiro.IsEmpty());
}

// Hands the ticked cheques over to the settlement and closes the dialog.
void TF_Pagamento_Titulo_Novo_Baixa_ChequePagamentoTerceiro::B_OKClick(TComponent* Sender) {
    int adicionados = 0;
    if (Q_ChequesTerceiro.Active()) {
        // The loop runs through all the rows, so the grid is detached to keep it from following
        // the cursor.
        Q_ChequesTerceiro.DisableControls();
        for (Q_ChequesTerceiro.First(); !Q_ChequesTerceiro.Eof(); Q_ChequesTerceiro.Next())
            if (Q_ChequesTerceiro.FieldByName("FLAG")->AsInteger() == 1) {
                // Key 9 is what condicaoEscolhidos reads, so from here on these cheques count as
                // chosen.
                core::InsereClausulaIn(9, Value(static_cast<std::int64_t>(
                                              Q_ChequesTerceiro.FieldByName("SEQUENCIAL_CHEQUE_PRE")->AsFloat())));
                ++adicionados;
            }
        Q_ChequesTerceiro.EnableControls();
    }
    if (adicionados == 0) {
        MessageDlg("ATENÇÃO! Nenhum cheque foi selecionado. Por favor verifique.", mtInformation, mbOK);
        // Returns before the modal result is set, which keeps the dialog open for another try.
        return;
    }
    // The owner's list is reopened after all the keys are staged and before the dialog closes. The
    // callback is optional.
    if (ReabreChequesSelecionados) ReabreChequesSelecionados();
    SetModalResult(mrOk);
    framework::TFilter::B_OKClick(Sender);
}

// ---- the reader ----

void TF_Pagamento_Titulo_Novo_Baixa_ChequePagamentoTerceiro::configuraLeitor() {
    try {
        // Closed before being configured, so a port left open from before is not opened twice. A
        // failure ends in a message only, and the cheques can still be typed in.
        leitor_->Fecha();
        leitor_->Configura(codigo_empresa, false);
    } catch (const std::exception&) {
        MessageDlg(
            "Problemas ao abrir conexão com o leitor de CodBar!\rVerifique as suas configurações no cadastro de "
            "parâmetros ou no botão \"Leitor\" desta Tela.!",
            mtError, mbOK);
    }
}

void TF_Pagamento_Titulo_Novo_Baixa_ChequePagamentoTerceiro::SB_LeitorClick(TComponent*) { leitor_->Ajusta(); }

void TF_Pagamento_Titulo_Novo_Baixa_ChequePagamentoTerceiro::ComDataPacket1Packet(const std::string& Packet) {
    // Packets that arrive while another window is active are dropped, so they do not change fields
    // behind it.
    if (!Active()) return;
    try {
        if (rbNumeroCheque->Checked()) {
            // The packet has fixed positions: bank in 1 to 3, agency in 4 to 7, cheque number in
            // 13 to 18 and account in 26 to 31. All four fields are filled before the search runs,
            // since it reads them together.
            Edt_Banco->SetText(CopiaPacote(Packet, 1, 3));
            Edt_Agencia->SetText(CopiaPacote(Packet, 4, 4));
            Edt_Conta->SetText(CopiaPacote(Packet, 26, 6));
            Edt_Cheque->SetText(CopiaPacote(Packet, 13, 6));
            Edt_ChequeExit(Edt_Cheque);
            if (Edt_Banco->Enabled() && Edt_Banco->CanFocus()) Edt_Banco->SetFocus();
        } else if (rbCodigoBarras->Checked()) {
            std::string codigo;
            // The frame characters < and > are removed here, and Edit8Exit cleans out the rest. In
            // the key, customer and period modes a packet has no effect.
            for (char c : Packet)
                if (c != '<' && c != '>') codigo += c;
            Edit8->SetText(codigo);
            if (Edit8->Enabled()) Edit8Exit(Edit8);
        }
    } catch (const std::exception&) {
        MessageDlg("Erro na leitura do cheque.!", mtError, mbOK);
    }
}

}  // namespace settlement
