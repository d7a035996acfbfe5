// The settlement dialog's frame: layout, creation, showing, the title list,
// the totals and the compensation offer.
#include "settlement/dialog/U_Pagamento_Titulo_Novo_Baixa.h"

#include "core/SharedDatabase.h"
#include "core/TextRoutines.h"
#include "framework/C_Global_Form.h"
#include "platform/base/NumberFormat.h"
#include "platform/base/Utf8.h"
#include "platform/ui/Application.h"
#include "settlement/Cambio.h"
#include "settlement/U_Pagamento_Titulo_Novo_Interno.h"

namespace settlement {

using namespace platform::ui;
using platform::Value;

namespace {

// Holds the one set of makers that all dialogs share. Being a local static, it is constructed on
// first use, so a registration made early in the program's start-up finds it ready.
PaineisBaixa& paineis() {
    static PaineisBaixa p;
    return p;
}

const char* const kFormatoValor = "#,###,###,##0.00";

// Calling an empty std::function would throw, so an unset maker yields a null part instead. Code
// that uses a part must therefore test it, or rely on an earlier check such as the one
// parteAusente makes.
template <class T>
std::unique_ptr<T> faz(const FabricaPainel<T>& fabrica, TF_Pagamento_Titulo_Novo_Baixa& dialogo) {
    return fabrica ? fabrica(dialogo) : nullptr;
}

double numero(const Value& v) { return interno::Numero(v); }

}  // namespace

// The whole set is replaced, and a reference obtained earlier from PaineisDefinidos sees the new
// makers. Existing dialogs keep the parts they made in FormCreate, but look up the picker's maker
// again at each offer.
void DefinePaineisBaixa(PaineisBaixa Paineis) { paineis() = std::move(Paineis); }
const PaineisBaixa& PaineisDefinidos() { return paineis(); }

// The amount is rounded before it is stored, so later comparisons work on the figure the user
// sees. Halves go away from zero: 0.125 is kept and shown as 0.13, and -0.125 as -0.13.
void ValorMostrado::Define(double Valor) {
    valor_ = platform::roundTo(Valor, 2, platform::Rounding::HalfAway);
    rotulo_->SetCaption(platform::FormatFloat(kFormatoValor, valor_));
}

// Gives whole cents, so that two amounts can be compared exactly, without the small errors of
// doubles: 0.13 becomes 13.
std::int64_t ValorMostrado::Centavos() const { return platform::toCents(valor_, platform::Rounding::HalfAway); }

// ---- construction ----

TF_Pagamento_Titulo_Novo_Baixa::TF_Pagamento_Titulo_Novo_Baixa(TF_Pagamento_Titulo_Novo& Tela)
    : framework::TFilter("TF_Pagamento_Titulo_Novo_Baixa"), tela_(Tela) {
    RegisterClass("TF_Pagamento_Titulo_Novo_Baixa", "TFilter");
    SetCaption("Pagamento Título");
    Q_DescIndice.SetDatabaseName("Data_Base");
    Q_DescIndice.SQL().SetText("SELECT DESCRICAO FROM TORVO_FIN.INDICE WHERE CODIGO_INDICE = :CODIGO_INDICE");
    // The source points at the main screen's own transaction query. What the user types here
    // changes the screen's row directly, and the dialog keeps no copy of it.
    DS_TransacaoPag.SetDataSet(&tela_.Q_TransacaoPag);
    montaTela();
    // The lifecycle handlers are attached after montaTela, and the panel makers that FormCreate
    // runs depend on that: they take boxes and labels which must already exist.
    OnCreate = [this](TComponent* s) { FormCreate(s); };
    OnShow = [this](TComponent* s) { FormShow(s); };
    OnClose = [this](TComponent* s, TCloseAction& a) { FormClose(s, a); };
}

TF_Pagamento_Titulo_Novo_Baixa::~TF_Pagamento_Titulo_Novo_Baixa() = default;

// Builds the controls through small local makers. Each control is created with the dialog as owner
// and then given its visual parent, and the member pointers are only borrowed, so nothing here is
// deleted by hand. Events are attached last, when the controls they refer to exist.
void TF_Pagamento_Titulo_Novo_Baixa::montaTela() {
    auto no = [](TWinControl* parent, auto* control) {
        control->SetParent(parent);
        return control;
    };
    auto rotulo = [&](TWinControl* parent, const char* nome, const std::string& texto = "") {
        auto* l = no(parent, Create<TLabel>(this, nome));
        l->SetCaption(texto);
        return l;
    };
    auto botao = [&](TWinControl* parent, const char* nome, const std::string& texto = "") {
        auto* b = no(parent, Create<TSpeedButton>(this, nome));
        b->SetCaption(texto);
        return b;
    };
    // An amount (`montante` names it in the refusals): what the column cannot
    // hold as typed is refused on leaving the field.
    auto campo = [&](TWinControl* parent, const char* nome, const char* coluna, const char* montante = nullptr) {
        TDBEdit* e = nullptr;
        // Only dbValorLimite passes montante. The other fields made here are plain TDBEdit
        // controls, which get no amount rule on leaving them.
        if (montante) {
            auto* valor = Create<TDBNumberEdit>(this, nome);
            valor->SetRule(montante, platform::kTypedAmount);
            e = valor;
        } else {
            e = Create<TDBEdit>(this, nome);
        }
        no(parent, e);
        e->SetDataSource(&DS_TransacaoPag);
        e->SetDataField(coluna);
        e->SetColor(clWindow);
        return e;
    };
    auto data = [&](TWinControl* parent, const char* nome, const char* coluna) {
        auto* e = no(parent, Create<TDBDateEdit>(this, nome));
        e->SetDataSource(&DS_TransacaoPag);
        e->SetDataField(coluna);
        e->SetColor(clWindow);
        return e;
    };
    auto texto = [&](TWinControl* parent, const char* nome, const char* coluna) {
        auto* t = no(parent, Create<TDBText>(this, nome));
        t->SetDataSource(&DS_TransacaoPag);
        t->SetDataField(coluna);
        return t;
    };
    auto painel = [&](TWinControl* parent, const char* nome) { return no(parent, Create<TPanel>(this, nome)); };

    // ---- the transaction row ----
    TPanel* topo = painel(this, "pnlTransacao");
    lbConta = rotulo(topo, "lbConta", "Co&nta");
    dbNumeroConta = campo(topo, "dbNumeroConta", "NUMERO_CONTA");
    b_conta = botao(topo, "b_conta");
    dbNomeConta = texto(topo, "dbNomeConta", "NOME_CONTA_CORRENTE");
    lbCodigoBanco = rotulo(topo, "lbCodigoBanco");
    lbNomeBanco = rotulo(topo, "lbNomeBanco");
    lbCodigoAgencia = rotulo(topo, "lbCodigoAgencia");
    lbNomeAgencia = rotulo(topo, "lbNomeAgencia");
    rotulo(topo, "lbHistorico", "Histórico");
    dbHistBanc = campo(topo, "dbHistBanc", "CODIGO_HISTORICO_BANCARIO");
    b_historico = botao(topo, "b_historico");
    dbDescricaoHistorico = texto(topo, "dbDescricaoHistorico", "DESCRICAO_HISTORICO");
    rotulo(topo, "lbEspecie", "Espécie");
    dbEspMov = campo(topo, "dbEspMov", "CODIGO_ESPECIE_MOVIMENTO");
    b_especie = botao(topo, "b_especie");
    rotulo(topo, "lbDocumento", "Documento");
    dbDocumento = campo(topo, "dbDocumento", "DOCUMENTO");
    rotulo(topo, "lbData", "Data");
    dbDataBaixa = data(topo, "dbDataBaixa", "DATA_BAIXA");
    rotulo(topo, "lbNominal", "Nominal");
    dbNominal = campo(topo, "dbNominal", "NOMINAL");
    dbNominal->SetMaxLength(40);
    lbTcValor = rotulo(topo, "lbTcValor", "Valor Câmbio");
    dbTcValor = campo(topo, "dbTcValor", "TC_VALOR");
    pnlDtVencimento = painel(topo, "pnlDtVencimento");
    CbDtVencimento = no(pnlDtVencimento, Create<TCheckBox>(this, "CbDtVencimento"));
    CbDtVencimento->SetCaption("Cheque Pré-Datado Para");
    dbDataVencimento = data(pnlDtVencimento, "dbDataVencimento", "DATA_VENCIMENTO");
    pnlNumeroRecibo = painel(topo, "pnlNumeroRecibo");
    CheckNumRecibo = no(pnlNumeroRecibo, Create<TCheckBox>(this, "CheckNumRecibo"));
    CheckNumRecibo->SetCaption("Número Recibo");
    dbNumeroRecibo = campo(pnlNumeroRecibo, "dbNumeroRecibo", "NUMERO_RECIBO");
    cbLiqChequeFracionada = no(topo, Create<TCheckBox>(this, "cbLiqChequeFracionada"));
    cbLiqChequeFracionada->SetCaption("Liquidação Fracionada");
    lbValorLimite = rotulo(topo, "lbValorLimite", "Valor limite");
    dbValorLimite = campo(topo, "dbValorLimite", "VALOR_LIMITE_COBRANCA", "Valor limite");
    B_Porta = botao(topo, "B_Porta", "&Leitor");
    b_CodBarManual = botao(topo, "b_CodBarManual", "CodBar &Manual");
    ComLed1 = no(topo, Create<TComLed>(this, "ComLed1"));

    // ---- the titles ----
    gbTitulos = no(this, Create<TGroupBox>(this, "gbTitulos"));
    gbTitulos->SetCaption("&Títulos Selecionados");
    DBGrid1 = no(gbTitulos, Create<TDBGrid>(this, "DBGrid1"));
    DBGrid1->SetDataSource(&tela_.DS_Pagamento_Titulo);
    DBGrid1->SetReadOnly(true);
    struct Coluna {
        const char* campo;
        const char* titulo;
        bool visivel;
    };
    // The last two columns are in the grid but hidden from the user. Code that needs such a key,
    // as b_modificaClick does, reads it from the query and not from the grid.
    const Coluna colunas[] = {{"CODIGO_ESPECIE", "Espécie", true},        {"NUMERO_TITULO", "Título", true},
                              {"SEQUENCIAL_TITULO_PAGAR", "Chave", true}, {"NUMERO_TITULO_BANCO", "Título Banco", true},
                              {"DESCRICAO_TITULO", "Favorecido", true},   {"VALOR_BRUTO", "Bruto", true},
                              {"ACRESCIMOS", "Acréscimos", true},         {"DESCONTOS", "Descontos", true},
                              {"VALOR_LIQUIDO", "Líquido", true},         {"ID_TRANSACAO_PAGAMENTO", "", false},
                              {"ID_TRANSACAO_TITULO_PAGAR", "", false}};
    for (const Coluna& c : colunas) {
        TColumn* col = DBGrid1->AddColumn();
        col->FieldName = c.campo;
        col->Title.Caption = c.titulo;
        col->ReadOnly = true;
        col->Visible = c.visivel;
    }
    b_adiciona = botao(gbTitulos, "b_adiciona", "Adiciona");
    b_modifica = botao(gbTitulos, "b_modifica", "Modifica");
    b_exclui = botao(gbTitulos, "b_exclui", "Exclui");
    PopupMenu1 = Create<TPopupMenu>(this, "PopupMenu1");
    Modifica1 = framework::AddMenuEntry(*this, *PopupMenu1, "Modifica1", "&Modifica", "Enter");
    Exclui1 = framework::AddMenuEntry(*this, *PopupMenu1, "Exclui1", "&Exclui", "Ctrl+Del");
    DBGrid1->SetPopupMenu(PopupMenu1);

    // ---- totals ----
    TPanel* totais = painel(this, "pnlTotais");
    rotulo(totais, "lbTotal", "Total");
    Label9 = rotulo(totais, "Label9");
    rotulo(totais, "lbTotalComp", "Total a Compensar");
    lblTotalCompValor = rotulo(totais, "lblTotalCompValor");
    rotulo(totais, "lbLiquido", "Líquido");
    lblLiquidoValor = rotulo(totais, "lblLiquidoValor");
    lblDescIndice = rotulo(totais, "lblDescIndice");
    // Define writes a caption, so these calls have to come after the labels are made. The net
    // amount gets its first value in FormCreate, as a copy of Total.
    Total.Define(0);
    TotalACompensarMostrado.Define(0);

    // ---- the boxes of the other units ----
    pnlExisteAdiantamento = painel(this, "pnlExisteAdiantamento");
    lbExistemAdiantamento = rotulo(pnlExisteAdiantamento, "lbExistemAdiantamento", "Existem Adiantamentos...");
    lbExistemCredito = rotulo(this, "lbExistemCredito", "Existem Créditos...");
    pnlSaldoAdiantamento = painel(this, "pnlSaldoAdiantamento");
    pnlSaldoAdiantamento->SetCaption("Existem Adiantamentos para o(s) Fornecedor(es) ");
    mmSaldoAdiantamento = no(pnlSaldoAdiantamento, Create<TMemo>(this, "mmSaldoAdiantamento"));
    mmSaldoAdiantamento->SetReadOnly(true);
    gbAdiantamentos = no(this, Create<TGroupBox>(this, "gbAdiantamentos"));
    gbAdiantamentos->SetCaption("Adiantamentos");
    pnlChequesTerceiros = painel(this, "pnlChequesTerceiros");
    pnlCompensacao = painel(this, "pnlCompensacao");
    pnlCompensacaoBanda = painel(pnlCompensacao, "pnlCompensacaoBanda");
    pnlRetencao = painel(this, "pnlRetencao");
    // Hidden until FormShow finds a title with IVA retention.
    pnlRetencao->SetVisible(false);

    // ---- events ----
    dbNumeroConta->OnExit = [this](TComponent* s) { dbNumeroContaExit(s); };
    dbHistBanc->OnExit = [this](TComponent* s) { dbHistBancExit(s); };
    dbEspMov->OnExit = [this](TComponent* s) { dbEspMovExit(s); };
    dbDocumento->OnExit = [this](TComponent* s) { dbDocumentoExit(s); };
    dbTcValor->OnExit = [this](TComponent* s) { dbTcValorExit(s); };
    b_conta->OnClick = [this](TComponent* s) { b_contaClick(s); };
    b_historico->OnClick = [this](TComponent* s) { b_historicoClick(s); };
    b_especie->OnClick = [this](TComponent* s) { b_especieClick(s); };
    CbDtVencimento->OnClick = [this](TComponent* s) { CbDtVencimentoClick(s); };
    // Clicking and leaving the box run the same handler, so it runs more than once for one change
    // and must give the same result when repeated. The due date's OnChange and OnExit share a
    // handler in the same way.
    CbDtVencimento->OnExit = [this](TComponent* s) { CbDtVencimentoClick(s); };
    dbDataVencimento->OnChange = [this](TComponent* s) { dbDataVencimentoChange(s); };
    dbDataVencimento->OnExit = [this](TComponent* s) { dbDataVencimentoChange(s); };
    CheckNumRecibo->OnClick = [this](TComponent* s) { CheckNumReciboClick(s); };
    cbLiqChequeFracionada->OnClick = [this](TComponent* s) { cbLiqChequeFracionadaClick(s); };
    // The reader is tested at the moment of the click. These handlers are attached before
    // FormCreate makes the parts, and the part remains null when no maker was set.
    B_Porta->OnClick = [this](TComponent*) {
        if (leitor_) leitor_->B_PortaClick();
    };
    b_CodBarManual->OnClick = [this](TComponent*) {
        if (leitor_) leitor_->b_CodBarManualClick();
    };
    b_adiciona->OnClick = [this](TComponent* s) { b_adicionaClick(s); };
    b_modifica->OnClick = [this](TComponent* s) { b_modificaClick(s); };
    b_exclui->OnClick = [this](TComponent* s) { b_excluiClick(s); };
    DBGrid1->OnDblClick = [this](TComponent*) { b_modifica->Click(); };
    Modifica1->OnClick = [this](TComponent*) { b_modifica->Click(); };
    // Menu entry and button lead to the same handler. The test on the button is needed because the
    // entry has its own shortcut, Ctrl+Del, and FormShow disables only the button when the
    // operation is not "N".
    Exclui1->OnClick = [this](TComponent*) {
        if (b_exclui->Enabled()) b_exclui->Click();
    };
    lbExistemAdiantamento->OnClick = [this](TComponent*) {
        if (lbExistemAdiantamento->Visible() && pnlExisteAdiantamento->Visible() && adiantamentos_)
            adiantamentos_->MostraSeletor();
    };
    lbExistemCredito->OnClick = [this](TComponent*) {
        if (lbExistemCredito->Visible() && creditos_) creditos_->MostraLista();
    };
    // F3 opens a field's lookup while its button is enabled.
    auto f3 = [](TWinControl* campo, TSpeedButton* botaoPesquisa) {
        // The button is captured by value, as a pointer, so the handler keeps working after f3 and
        // its arguments have gone out of scope.
        campo->OnKeyDown = [botaoPesquisa](TComponent*, std::uint16_t& key, TShiftState) {
            if (key == 114 && botaoPesquisa->Enabled()) botaoPesquisa->Click();
        };
    };
    f3(dbNumeroConta, b_conta);
    f3(dbHistBanc, b_historico);
    f3(dbEspMov, b_especie);
}

// ---- lifecycle ----

void TF_Pagamento_Titulo_Novo_Baixa::FormCreate(TComponent*) {
    // Every part gets the finished dialog, and a part without a maker stays null. The receivables
    // picker is not made here, because it needs the titles' open total, which is known only when
    // the offer is accepted.
    const PaineisBaixa& p = paineis();
    impressao_ = faz(p.ImpressaoCheque, *this);
    chequesTerceiros_ = faz(p.ChequesTerceiros, *this);
    compensacao_ = faz(p.Compensacao, *this);
    leitor_ = faz(p.Leitor, *this);
    adiantamentos_ = faz(p.Adiantamentos, *this);
    creditos_ = faz(p.Creditos, *this);
    retencao_ = faz(p.RetencaoIVA, *this);
    rateio_ = faz(p.ChequesRateio, *this);
    detalhe_ = faz(p.Detalhe, *this);
    recibo_ = faz(p.Recibo, *this);
    // FormShow raises this flag to 1 and does not lower it, so its starting value has to come from
    // here.
    existe_retencao = 0;
    VerificaExcecao = true;
    Liquido.Copia(Total);
}

void TF_Pagamento_Titulo_Novo_Baixa::FormClose(TComponent*, TCloseAction&) {
    // The reader object lives as long as the dialog, so closing the window has to release the port
    // explicitly.
    if (leitor_) leitor_->FechaPorta();
}

// The type is trimmed because callers compare it with exact codes such as "A", "T" and "CD", which
// a padded value would not match. A closed or empty query gives an empty string, and that takes
// the branches of an ordinary settlement.
std::string TF_Pagamento_Titulo_Novo_Baixa::TipoBaixa() const {
    db::TQuery& tipo = tela_.Q_Tipo_Baixa;
    return tipo.Active() && !tipo.IsEmpty() ? core::Trim(tipo.FieldByName("TIPO")->AsString()) : std::string();
}

bool TF_Pagamento_Titulo_Novo_Baixa::ListaChequesVisivel() const { return rateio_ && rateio_->ListaVisivel(); }

void TF_Pagamento_Titulo_Novo_Baixa::AbreDescIndice(int CodigoIndice) {
    // The query is closed first so that it runs again with the new code. A code without a row
    // blanks the label, so the description of the previous currency does not stay on screen.
    Q_DescIndice.Close();
    Q_DescIndice.ParamByName("CODIGO_INDICE").SetAsInteger(CodigoIndice);
    Q_DescIndice.Open();
    lblDescIndice->SetCaption(Q_DescIndice.IsEmpty() ? std::string()
                                                     : Q_DescIndice.FieldByName("DESCRICAO")->AsString());
}

void TF_Pagamento_Titulo_Novo_Baixa::editaTransacao() {
    // Call this before writing to the transaction row. It leaves a row that is being edited or
    // inserted as it is, so pending values are kept, and opens any other for editing. Callers
    // repeat it because a handler run in between may have ended the edit.
    db::TQuery& t = transacao();
    if (t.State() != db::dsEdit && t.State() != db::dsInsert) t.Edit();
}

void TF_Pagamento_Titulo_Novo_Baixa::ArmazenaPropriedades() {
    // Remembers the account and the history for later use. An empty field, or a transaction query
    // that is not open, leaves the remembered value as it was instead of turning it into 0.
    db::TQuery& t = transacao();
    if (!t.Active()) return;
    if (!t.FieldByName("NUMERO_CONTA")->AsString().empty())
        NumeroConta = numero(t.FieldByName("NUMERO_CONTA")->Value());
    if (!t.FieldByName("CODIGO_HISTORICO_BANCARIO")->AsString().empty())
        Historico = numero(t.FieldByName("CODIGO_HISTORICO_BANCARIO")->Value());
}

namespace {

// A part this settlement type needs and this build lacks: the settlement
// cannot go on, so it is undone before anything else is written.
std::string parteAusente(const std::string& tipo, bool retencao, const TF_Pagamento_Titulo_Novo_Baixa& d) {
    // Returns the name of the first part that is missing, or an empty string when the settlement
    // can go on. FormShow depends on this check: further down it uses the cheque, compensation,
    // advances and retention parts without testing them for null, each under the same condition as
    // here.
    if (tipo == "T" && !d.ChequesTerceiros()) return "tela de cheques de terceiros";
    if (tipo == "CD" && !d.Compensacao()) return "tela de compensação de títulos";
    if (tipo == "A" && !d.Adiantamentos()) return "tela de adiantamentos";
    if (retencao && !d.RetencaoIVA()) return "tela de comprovantes de retenção";
    return {};
}

}  // namespace

// Prepares the dialog in an order that matters. Staged receivables are cleared first and a missing
// part ends the showing early. Rights, exchange rate and boxes follow, then the history and
// account exits run under the rules of the type, and the totals or the compensation offer come
// last. Where the settlement is refused, Abort leaves this method at once, so none of the later
// steps run.
void TF_Pagamento_Titulo_Novo_Baixa::FormShow(TComponent*) {
    const std::string tipo = TipoBaixa();
    const bool pais5860 = numero(core::LeConfiguracao("CODIGO_PAIS_EMPRESA")) == 5860;
    const double localEmpresa = numero(tela_.DBLookupComboBox1->KeyValue());
    // 1.
    core::LimpaClausulaIn(7);
    // 2. For this country DESCONTOS holds the title's IVA retention.
    if (pais5860) {
        // One title with a positive DESCONTOS is enough: amounts of 0, 0 and 12.50 set the flag.
        // Controls are disabled so that the grid does not follow the loop, and First puts the
        // cursor back on the first title.
        db::TQuery& q = titulos();
        q.DisableControls();
        for (q.First(); !q.Eof(); q.Next())
            if (q.FieldByName("DESCONTOS")->AsFloat() > 0) existe_retencao = 1;
        q.First();
        q.EnableControls();
        // Tested for null because this runs before the check for missing parts. That check refuses
        // the settlement only if a retention was found.
        if (retencao_) retencao_->AtualizaTotalRetencao();
    }
    const std::string ausente = parteAusente(tipo, pais5860 && existe_retencao == 1, *this);
    if (!ausente.empty()) {
        MessageDlg("A " + ausente + " ainda não está disponível nesta versão da biblioteca Torvo.", mtError, mbOK);
        // The settlement is cancelled before Abort, since the exception raised by Abort ends the
        // method and nothing after it would run.
        B_CancelaClick(this);
        Abort();
    }
    // 3.
    valor_retencao = 0;
    SetActiveControl(dbNumeroConta);
    // 4. A reader that cannot be set up leaves its buttons for a new try.
    utiliza_leitor_cheque = static_cast<int>(numero(core::LeConfiguracao("UTILIZA_LEITOR_CHEQUE")));
    codigo_fornecedor = tela_.codigo_fornecedor;
    const bool leitor = utiliza_leitor_cheque == 1 && tipo != "T" && leitor_;
    for (TControl* c :
         {static_cast<TControl*>(B_Porta), static_cast<TControl*>(b_CodBarManual), static_cast<TControl*>(ComLed1)})
        c->SetVisible(leitor);
    if (leitor) {
        try {
            leitor_->ConfiguraLeitor();
        } catch (const std::exception&) {}
    }
    // 5.
    const bool normal = operacao == "N";
    // operacao must be set before the dialog is shown, because this reads it once. A value other
    // than "N" locks the account, species, due date and title removal, whatever the
    // default-account rights read further down allow.
    dbNumeroConta->SetEnabled(normal);
    dbEspMov->SetEnabled(normal);
    b_especie->SetEnabled(normal);
    b_exclui->SetEnabled(normal);
    dbDataVencimento->SetEnabled(normal);
    // The settlement date needs both a normal operation and the setting. Its background turns grey
    // when locked, as the other locked fields' does.
    const bool alteraData = normal && numero(core::LeConfiguracao("PERMITE_ALTERAR_DATA_BAIXA")) == 1;
    dbDataBaixa->SetEnabled(alteraData);
    dbDataBaixa->SetColor(alteraData ? clWindow : clBtnFace);
    // 6. The type's default-account rights.
    auto direitos = interno::Abre(
        "SELECT TBCD.PERMITE_ALTERAR_CONTA, TBCD.PERMITE_ALTERAR_HISTORICO, CC.SEQUENCIAL_CONTA_CORRENTE, CC.NUMERO_CONTA\n"
        "  FROM TORVO_FIN.TIPO_BAIXA_CONTA_DEFAULT TBCD\n"
        "  LEFT JOIN TORVO_FIN.CONTA_CORRENTE CC ON CC.SEQUENCIAL_CONTA_CORRENTE = TBCD.SEQUENCIAL_CONTA_CORRENTE\n"
        " WHERE TBCD.CODIGO_TIPO_BAIXA = :TIPO AND (TBCD.CODIGO_EMPRESA IS NULL OR TBCD.CODIGO_EMPRESA = :EMPRESA)\n"
        " ORDER BY CASE WHEN TBCD.CODIGO_EMPRESA IS NULL THEN 1 ELSE 0 END",
        {{"TIPO", tela_.Q_Tipo_Baixa.FieldByName("CODIGO_TIPO_BAIXA")->Value()}, {"EMPRESA", Value(localEmpresa)}});
    // Only a 0 locks: a row that does not say (null) leaves the field as
    // free as no row does.
    auto permite = [&direitos](const char* coluna) {
        return direitos->IsEmpty() || direitos->FieldByName(coluna)->IsNull() ||
               numero(direitos->FieldByName(coluna)->Value()) != 0;
    };
    // Only the first row of direitos is read. The query sorts rows of this company ahead of the
    // general ones, whose company is null, so when both exist the company's row decides.
    const bool alteraConta = permite("PERMITE_ALTERAR_CONTA");
    const bool alteraHistorico = permite("PERMITE_ALTERAR_HISTORICO");
    dbNumeroConta->SetReadOnly(!alteraConta);
    dbNumeroConta->SetColor(alteraConta ? clWindow : clBtnFace);
    dbHistBanc->SetReadOnly(!alteraHistorico);
    dbHistBanc->SetColor(alteraHistorico ? clWindow : clBtnFace);
    b_historico->SetEnabled(alteraHistorico);
    b_conta->SetEnabled(normal && alteraConta);
    // A locked account implies that a row exists, since permite answers true on an empty result,
    // so reading the row here is valid. The account itself may still be null because of the outer
    // join, and then nothing is filled in later.
    const Value contaTravada = alteraConta ? Value() : direitos->FieldByName("NUMERO_CONTA")->Value();
    const Value chaveTravada = alteraConta ? Value() : direitos->FieldByName("SEQUENCIAL_CONTA_CORRENTE")->Value();
    // 7. The exchange rate.
    editaTransacao();
    db::TQuery& t = transacao();
    // No rate is needed in two cases: no first foreign currency is set and the international
    // account option is 0, or the default account is in the national currency. The rate is then 1
    // and its field is hidden, even if foreign currencies are configured in the second case.
    const bool semCambio = (core::LeConfiguracao("MOEDA_ESTRANGEIRA1").isNull() &&
                            numero(core::LeConfiguracao("CONTA_MOEDA_INTERNACIONAL")) == 0) ||
                           tela_.indice_conta_default == tela_.moeda_nacional;
    // The factor of the titles' currency into the account's on the base
    // date, as their rows were converted, the closing rate where it is that
    // pair's: the rate of another pair (the account currency's index in
    // reais for a euro title paid in dollars) is none of these titles'.
    if (semCambio) {
        mostraCambio(1, tela_.indice_conta_default);
    } else {
        const int moeda = moedaDoCambio(tela_.indice_conta_default);
        mostraCambio(tela_.ConversaoMoedas(moeda, tela_.indice_conta_default, tela_.DateEdit3->Date()), moeda);
    }
    dbTcValor->SetVisible(!semCambio);
    lbTcValor->SetVisible(!semCambio);
    // 8.
    pnlExisteAdiantamento->SetVisible(false);
    pnlNumeroRecibo->SetVisible(false);
    // Type "A" skips this query, so both panels stay hidden for it.
    if (tipo != "A") {
        auto regras = interno::Abre(
            "SELECT NVL(EXIBIR_ALERTA_ADIANTAMENTO, 0) EXIBIR_ALERTA_ADIANTAMENTO,\n"
            "       NVL(INFORMAR_NUMERO_RECIBO, 0) INFORMAR_NUMERO_RECIBO\n"
            "  FROM TORVO_FIN.TIPO_BAIXA WHERE CODIGO_TIPO_BAIXA = :TIPO",
            {{"TIPO", tela_.Q_Tipo_Baixa.FieldByName("CODIGO_TIPO_BAIXA")->Value()}});
        if (!regras->IsEmpty()) {
            // AbreAlerta stands last in the condition because it reopens the picker's titles. That
            // work is done only when the type asks for the alert and the part exists.
            if (numero(regras->FieldByName("EXIBIR_ALERTA_ADIANTAMENTO")->Value()) == 1 && adiantamentos_ &&
                adiantamentos_->AbreAlerta())
                pnlExisteAdiantamento->SetVisible(true);
            if (numero(regras->FieldByName("INFORMAR_NUMERO_RECIBO")->Value()) == 1) pnlNumeroRecibo->SetVisible(true);
        }
    }
    // 9.
    CheckNumReciboClick(CheckNumRecibo);
    // The call does two jobs: it reopens the list that a click on the label will show, and its
    // answer decides whether the label appears.
    lbExistemCredito->SetVisible(creditos_ && creditos_->Abre());
    // 10. Fractional settlement.
    valor_limite_cobranca = 0;
    // The values are cleared first because a company without a PARAMETROS row assigns none of them
    // below, and those of an earlier showing would remain.
    liquida_varios_cheques = 0;
    liquidacao_cheque_fracionada = false;
    cbLiqChequeFracionada->SetChecked(false);
    auto parametros = interno::Abre(
        "SELECT VALOR_LIMITE_COBRANCA, LIQUIDA_VARIOS_CHEQUES FROM TORVO_FIN.PARAMETROS WHERE CODIGO_EMPRESA = :EMPRESA",
        {{"EMPRESA", Value(localEmpresa)}});
    if (!parametros->IsEmpty()) {
        valor_limite_cobranca = numero(parametros->FieldByName("VALOR_LIMITE_COBRANCA")->Value());
        liquida_varios_cheques = numero(parametros->FieldByName("LIQUIDA_VARIOS_CHEQUES")->Value());
    }
    // A limit of 250 turns fractional settlement on. A limit of 0, or no row for the company,
    // leaves it off.
    liquidacao_cheque_fracionada = valor_limite_cobranca != 0;
    AtualizaLiquidacaoFracionada();
    // 11.
    editaTransacao();
    // A document that is empty or holds only blanks becomes "-", while one already filled in is
    // kept.
    if (core::Trim(t.FieldByName("DOCUMENTO")->AsString()).empty()) t.FieldByName("DOCUMENTO")->SetAsString("-");
    // 12.
    atualizaRateio();
    // 13.
    gbAdiantamentos->SetVisible(tipo == "A");
    if (tipo == "A") {
        // The key of the advance rows is reset before the part lays out the screen, so that it
        // starts with no rows of an earlier payment.
        idPagamentoAdiantamento = 0;
        adiantamentos_->AjustaTelaAdiantamento();
    }
    // The history exit of the default-account rights, now that the
    // advances box follows the type, so its rules are the type's. A history
    // the type refuses is told and left for the user to change: the
    // prepared settlement still shows.
    try {
        // Only EAbort is swallowed here. Any other exception, such as a database error, still
        // leaves FormShow.
        dbHistBancExit(nullptr);
    } catch (const EAbort&) {}
    // A default account the user may not change is the settlement's account,
    // filled as if typed (the type's rules now in place): otherwise the type
    // could never be settled. A refusal of it was told, and leaves OK
    // disabled.
    if (!contaTravada.isNull()) {
        // The history exit has run since the last call, so the row is put back into editing if
        // that ended it.
        editaTransacao();
        transacao().FieldByName("NUMERO_CONTA")->SetValue(contaTravada);
        // Both values are set before the exit handler is called, so they already describe the
        // locked account when it runs.
        new_value = transacao().FieldByName("NUMERO_CONTA")->AsString();
        v_sequencialConta = chaveTravada;
        try {
            dbNumeroContaExit(nullptr);
        } catch (const EAbort&) {}
    }
    // 14.
    if (pais5860 && existe_retencao == 1) {
        // The retention part is known to exist here, because the check for missing parts used this
        // same condition.
        pnlRetencao->SetVisible(true);
        retencao_->AbreComprovante();
    }
    // 15.
    mmSaldoAdiantamento->Lines().Clear();
    // Without the advances part the list is empty and the balance panel stays hidden, just as when
    // no supplier has a balance.
    const std::vector<SaldoAdiantamento> saldos =
        adiantamentos_ ? adiantamentos_->SaldosFornecedores() : std::vector<SaldoAdiantamento>{};
    pnlSaldoAdiantamento->SetVisible(!saldos.empty());
    // The names are padded to 60 so that the balances start at the same column on each line.
    for (const SaldoAdiantamento& s : saldos)
        mmSaldoAdiantamento->Lines().Add("     " + platform::utf8::padRight(core::Trim(s.RazaoSocial), 60) + "Saldo: " +
                                         s.Cifra + " " + platform::FormatFloat(kFormatoValor, s.ValorAberto));
    // 16.
    pnlChequesTerceiros->SetVisible(tipo == "T");
    if (tipo == "T") {
        pnlExisteAdiantamento->SetVisible(false);
        // The compensation panel of type "CD" gets this same rectangle. The two can share it
        // because a settlement has one type, and the panel not in use is reduced to height 0.
        pnlChequesTerceiros->SetBounds(0, 265, 950, 278);
        chequesTerceiros_->Reabre();
    } else {
        pnlChequesTerceiros->SetHeight(0);
    }
    // 17.
    if (tipo == "CD") {
        // The panel has to be visible before AtualizaTotais, which takes its visibility as the
        // sign to subtract the compensation. Key 7 was emptied at the start, so with titles of
        // 500.00 and nothing staged the net is 500.00 and OK is disabled until receivables cover
        // it.
        pnlExisteAdiantamento->SetVisible(false);
        pnlCompensacao->SetVisible(true);
        pnlCompensacao->SetBounds(0, 265, 950, 278);
        pnlCompensacaoBanda->SetWidth(850);
        compensacao_->Reabre();
        // 18.
        AtualizaTotais();
    } else {
        // The panel starts hidden, and the offer shows it again if the user accepts.
        pnlCompensacao->SetVisible(false);
        pnlCompensacao->SetHeight(0);
        // A false answer means the settlement has already been cancelled, so the showing is
        // aborted too.
        if (!ofereceCompensacao()) Abort();
    }
}

// ---- the compensation offer ----

bool TF_Pagamento_Titulo_Novo_Baixa::ofereceCompensacao() {
    // Looks for a title whose supplier also owes money, asks the user, and then lets receivables
    // be picked. True means the dialog goes on, with or without compensation. False means the
    // titles did not fit together and the settlement was cancelled. The ways out without
    // compensation copy Total into Liquido, so that the two amounts agree.
    const PaineisBaixa& p = paineis();
    // Without the compensation parts of this build there is nothing to offer.
    if (!compensacao_ || !p.SeletorCompensacao) {
        Liquido.Copia(Total);
        return true;
    }
    db::TQuery& q = titulos();
    // Holds the supplier's code and title description for the question. The first match ends the
    // loop, so at most one supplier is offered even if several titles qualify.
    std::optional<std::pair<std::string, std::string>> oferta;
    // Each DisableControls needs its EnableControls on both ways out. Without the catch block, a
    // failing query would leave the grid no longer following its data.
    q.DisableControls();
    try {
        for (q.First(); !q.Eof() && !oferta; q.Next()) {
            // Each title may cost a query, so pending messages are handled between them and the
            // window can still repaint.
            Application().ProcessMessages();
            if (q.FieldByName("UTILIZA_COMPENSACAO_FINANCEIRA")->AsFloat() != 1) continue;
            // The receivables of the customer whose entity carries the
            // title's supplier code.
            auto aberto = interno::Abre(
                "SELECT NVL(SUM(TORVO_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO(TR.SEQUENCIAL_TITULO_RECEBER)), 0) VALOR\n"
                "  FROM TORVO_FIN.TITULO_RECEBER TR\n"
                "  JOIN TORVO_FIN.CLIENTE C ON C.CODIGO_CLIENTE = TR.CODIGO_CLIENTE\n"
                " WHERE C.ID_ENTIDADE = :CODIGO\n"
                "   AND TORVO_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO(TR.SEQUENCIAL_TITULO_RECEBER) > 0",
                {{"CODIGO", q.FieldByName("CODIGO")->Value()}});
            // The sum has no grouping and goes through NVL, so the query returns one row even for
            // a supplier with no receivables, and the value is then 0.
            if (aberto->FieldByName("VALOR")->AsFloat() > 0)
                oferta.emplace(platform::FormatFloat("0", q.FieldByName("CODIGO")->AsFloat()),
                               q.FieldByName("DESCRICAO_TITULO")->AsString());
        }
        q.First();
    } catch (...) {
        q.EnableControls();
        throw;
    }
    q.EnableControls();
    if (!oferta) {
        Liquido.Copia(Total);
        return true;
    }
    // Any answer but Yes, closing the message included, means no compensation.
    if (MessageDlg("Identificamos que o Fornecedor " + oferta->first + " - " + oferta->second +
                       " possui Títulos a Receber abertos. Deseja compensá-los?",
                   mtConfirmation, mbYesNo) != mrYes) {
        Liquido.Copia(Total);
        return true;
    }
    // 1. One supplier, company and currency.
    q.First();
    // The first title is the reference for the others. Its values are taken out now because the
    // loop moves the cursor away from it.
    const Value codigo = q.FieldByName("CODIGO")->Value(), empresaTitulo = q.FieldByName("CODIGO_EMPRESA")->Value(),
                indice = q.FieldByName("CODIGO_INDICE")->Value();
    double totalAberto = 0;
    std::string recusa;
    for (; !q.Eof() && recusa.empty(); q.Next()) {
        // Checking stops at the first difference: with suppliers 10, 10 and 12 the third title
        // sets the refusal. The sum may then be incomplete, but a refusal returns before it is
        // used.
        if (numero(q.FieldByName("CODIGO")->Value()) != numero(codigo))
            recusa = "Operação não permitida! Os Títulos selecionados não são do mesmo Fornecedor!";
        else if (numero(q.FieldByName("CODIGO_EMPRESA")->Value()) != numero(empresaTitulo))
            recusa = "Operação não permitida! Os Títulos selecionados não são da mesma Empresa!";
        else if (numero(q.FieldByName("CODIGO_INDICE")->Value()) != numero(indice))
            recusa = "Operação não permitida! Os Títulos selecionados não são da mesma Moeda!";
        totalAberto += q.FieldByName("VALOR_ABERTO")->AsFloat();
    }
    q.First();
    if (!recusa.empty()) {
        MessageDlg(recusa, mtWarning, mbOK);
        B_CancelaClick(this);
        return false;
    }
    // 2.
    pnlExisteAdiantamento->SetVisible(false);
    // The list is shown ahead of the picker and hidden again below if nothing was added.
    pnlCompensacao->SetVisible(true);
    pnlCompensacao->SetBounds(349, 265, 600, 245);
    pnlCompensacaoBanda->SetWidth(500);
    // 3. The picker looks at the open-title row the screen stands on.
    db::TQuery& aberto = tela_.Q_Titulo_Aberto;
    std::unique_ptr<ISeletorCompensacao> seletor = p.SeletorCompensacao(*this, totalAberto);
    // The picker opens only when its query has rows. Its modal result is ignored, because what
    // counts is whether receivables were added.
    if (seletor->Abre(numero(aberto.FieldByName("CODIGO_FORNECEDOR")->Value()),
                      numero(aberto.FieldByName("CODIGO_EMPRESA")->Value()),
                      numero(aberto.FieldByName("CODIGO_INDICE")->Value())))
        seletor->ShowModal();
    // The answer is read before the reset, which destroys the picker and its form.
    const bool adicionou = seletor->AdicionouTitulos();
    seletor.reset();
    // 4.
    if (adicionou) {
        compensacao_->Reabre();
    } else {
        // With the panel hidden, AtualizaTotais takes the net as equal to the total.
        pnlCompensacao->SetVisible(false);
        pnlCompensacao->SetHeight(0);
    }
    AtualizaTotais();
    return true;
}

// ---- totals ----

double TF_Pagamento_Titulo_Novo_Baixa::TotalACompensar() {
    // Each receivable's open value is in its own currency; it compensates
    // what that is worth in the titles' paying currency.
    auto q = interno::Abre(
        "SELECT NVL(TR.CODIGO_INDICE, CFG.MOEDA_NACIONAL) INDICE,\n"
        "       NVL(SUM(TORVO_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO(TR.SEQUENCIAL_TITULO_RECEBER)), 0) VALOR\n"
        "  FROM TORVO_FIN.TITULO_RECEBER TR\n"
        "  JOIN TORVO.CONFIG_TORVO CFG ON 1 = 1\n"
        "  LEFT JOIN TORVO_FIN.CLIENTE C ON C.CODIGO_CLIENTE = TR.CODIGO_CLIENTE\n"
        " WHERE TR.SEQUENCIAL_TITULO_RECEBER IN (SELECT CI.NUMERO FROM TORVO.CLAUSULA_IN CI WHERE CI.CHAVE = 7)\n"
        " GROUP BY NVL(TR.CODIGO_INDICE, CFG.MOEDA_NACIONAL)");
    // Amounts are added as whole cents, after each currency's sum is converted and rounded. For
    // example, 100.00 in the paying currency and 50.00 at a factor of 5.25 give 10000 + 26250 =
    // 36250 cents, that is 362.50.
    std::int64_t centavos = 0;
    for (q->First(); !q->Eof(); q->Next()) {
        const int moeda = static_cast<int>(numero(q->FieldByName("INDICE")->Value()));
        const double valor = q->FieldByName("VALOR")->AsFloat();
        if (valor <= 0) continue;
        const double fator = moeda == tela_.indice_conta_default
                                 ? 1.0
                                 : FatorDaBaixa(moeda, tela_.indice_conta_default, FechamentoDoTitulo(titulos()));
        centavos += platform::toCents(valor * fator, platform::Rounding::HalfAway);
    }
    const double aberto = static_cast<double>(centavos) / 100.0;
    // No more can be compensated than the titles are worth: receivables of 362.50 against a Total
    // of 300.00 give 300.00. Total must therefore be up to date before this method is called.
    const double resultado = aberto > 0 ? std::min(aberto, Total.Valor()) : 0;
    // The label changes with every call, also when the caller wants only the number.
    TotalACompensarMostrado.Define(resultado);
    return resultado;
}

double TF_Pagamento_Titulo_Novo_Baixa::TotalLiquidoTitulos() {
    db::TQuery& q = titulos();
    if (!q.Active()) return 0;
    // The loop below moves the cursor, so the row the user stood on is marked and restored
    // afterwards. The bookmark is tested first, because an empty list may give none.
    const db::TDataSet::TBookmark atual = q.GetBookmark();
    double soma = 0;
    q.DisableControls();
    // Each title to the cent, as its settlement row is written: the total
    // is what the movement and the cheques carry.
    std::int64_t centavos = 0;
    // Rounding comes before adding. Two titles of 10.125 count as 1013 cents each and give 20.26,
    // where the unrounded sum would be 20.25.
    for (q.First(); !q.Eof(); q.Next())
        centavos += platform::toCents(q.FieldByName("VALOR_LIQUIDO")->AsFloat(), platform::Rounding::HalfAway);
    soma = static_cast<double>(centavos) / 100.0;
    if (atual && q.BookmarkValid(atual)) q.GotoBookmark(atual);
    q.EnableControls();
    return soma;
}

void TF_Pagamento_Titulo_Novo_Baixa::habilitaOKCompensacao() {
    // A pure compensation pays no money, so it can be confirmed only when the receivables cover
    // the titles to the cent. For other types OK keeps the state it had.
    if (TipoBaixa() == "CD") B_OK->SetEnabled(Liquido.Centavos() == 0);
}

void TF_Pagamento_Titulo_Novo_Baixa::AtualizaTotais() {
    // Total comes first because TotalACompensar limits its result to it. Liquido then follows from
    // both, and the OK button from Liquido, so the order of these steps must be kept.
    Total.Define(TotalLiquidoTitulos());
    if (!pnlCompensacao->Visible()) {
        Liquido.Copia(Total);
    } else {
        // With a Total of 300.00 and receivables of 120.50 the net is 179.50. With receivables of
        // 362.50 the limit makes this 300.00, and the net is 0.
        const double compensar = TotalACompensar();
        // Compared in cents, as shown.
        Liquido.Define(Total.Centavos() <= platform::toCents(compensar, platform::Rounding::HalfAway)
                           ? 0
                           : Total.Valor() - compensar);
    }
    habilitaOKCompensacao();
}

// ---- the title list ----

void TF_Pagamento_Titulo_Novo_Baixa::reabreTitulos() {
    // Closing and opening rereads the titles and loses the current row, so a caller that needs its
    // row must locate it again.
    db::TQuery& q = titulos();
    q.Close();
    q.Open();
}

// Passes a currency for each title to the main screen: the title's own when DoTitulo is true, in
// which case Moeda is ignored, otherwise Moeda for all of them. The cursor ends on the first
// title, not on the one that was current before.
void TF_Pagamento_Titulo_Novo_Baixa::registraMoedas(double Moeda, bool DoTitulo) {
    db::TQuery& q = titulos();
    q.DisableControls();
    try {
        for (q.First(); !q.Eof(); q.Next())
            tela_.AtualizaMoeda(q.FieldByName("SEQUENCIAL_TITULO_PAGAR")->AsFloat(),
                                DoTitulo ? q.FieldByName("CODIGO_INDICE")->AsFloat() : Moeda);
        q.First();
    } catch (...) {
        // Controls are enabled again before the exception goes on, since the call for any title
        // may fail halfway through the list.
        q.EnableControls();
        throw;
    }
    q.EnableControls();
}

namespace {

// Abort throws, so this never returns. The button handlers rely on that and use detalhe_ right
// after their test.
[[noreturn]] void detalheAusente() {
    MessageDlg("A tela de detalhes do título ainda não está disponível nesta versão da biblioteca Torvo.", mtError,
               mbOK);
    Abort();
}

}  // namespace

void TF_Pagamento_Titulo_Novo_Baixa::b_modificaClick(TComponent*) {
    if (!detalhe_) detalheAusente();
    db::TQuery& q = titulos();
    if (!q.Active() || q.IsEmpty()) return;
    // The row's key and its earlier net are read before the detail opens, because the steps below
    // reread the titles and move the cursor. The key then finds the same row again.
    const Value linha = q.FieldByName("ID_TRANSACAO_TITULO_PAGAR")->Value();
    const Value liquidoAntigo = q.FieldByName("VALOR_LIQUIDO_OLD")->Value();
    detalhe_->Altera();
    // The 0 has no effect here, because true makes each title use its own currency.
    registraMoedas(0, true);
    reabreTitulos();
    // The calculated net the saving check compares with stays the one read
    // before the change, for the edited title only.
    if (q.Locate("ID_TRANSACAO_TITULO_PAGAR", linha)) {
        q.Edit();
        q.FieldByName("VALOR_LIQUIDO_OLD")->SetValue(liquidoAntigo);
        q.Post();
    }
    AtualizaTotais();
    if (RetencaoVisivel() || numero(core::LeConfiguracao("CODIGO_PAIS_EMPRESA")) == 5860)
        if (retencao_) retencao_->AtualizaTotalRetencao();
}

void TF_Pagamento_Titulo_Novo_Baixa::b_excluiClick(TComponent*) {
    // Unlike a change, a removal does not reopen the list here. The totals are summed again
    // whatever the user answers, and a declined removal leaves the titles, and so the sums,
    // unchanged.
    if (!detalhe_) detalheAusente();
    detalhe_->Exclui();
    AtualizaTotais();
    if (numero(core::LeConfiguracao("CODIGO_PAIS_EMPRESA")) == 5860 && retencao_) retencao_->AtualizaTotalRetencao();
}

void TF_Pagamento_Titulo_Novo_Baixa::b_adicionaClick(TComponent*) {
    if (!detalhe_) detalheAusente();
    db::TQuery& q = titulos();
    // An empty list passes these defaults on: zeros and empty strings, so the new title is tied to
    // no earlier currency or supplier.
    IDetalheBaixa::Inclusao d;
    if (q.Active() && !q.IsEmpty()) {
        // Currency and supplier come from the current row, so they are read before the loop below
        // moves the cursor.
        d.v_Indice_titulo = static_cast<int>(q.FieldByName("CODIGO_INDICE")->AsFloat());
        d.v_codigo_indice = q.FieldByName("CODIGO_INDICE")->AsFloat();
        d.v_cgc_fornecedor = q.FieldByName("CGC_FORNECEDOR")->AsString();
        d.v_codigoFornecedorAnterior = q.FieldByName("CODIGO")->AsFloat();
        const db::TDataSet::TBookmark atual = q.GetBookmark();
        q.DisableControls();
        // Titles 101 and 102 give "101,102,". The "0" format writes each key as a whole number,
        // although it is held as a double.
        for (q.First(); !q.Eof(); q.Next())
            d.v_filtro_titulo_pagar +=
                platform::FormatFloat("0", q.FieldByName("SEQUENCIAL_TITULO_PAGAR")->AsFloat()) + ",";
        if (atual && q.BookmarkValid(atual)) q.GotoBookmark(atual);
        q.EnableControls();
    }
    detalhe_->Inclui(d);
    AtualizaTotais();
}

// ---- how the settlement start opens the dialog ----

namespace {

// Gives the code that starts a settlement a narrow handle on the form. The total and the operation
// are to be set before ShowModal, because FormShow reads both while it prepares the screen.
class DialogoBaixa : public IDialogoBaixa {
public:
    explicit DialogoBaixa(TF_Pagamento_Titulo_Novo& tela)
        : form_(Create<TF_Pagamento_Titulo_Novo_Baixa>(&Application(), "F_Pagamento_Titulo_Novo_Baixa", tela)) {}
    // The application owns the form, so without this call it would stay in memory after the
    // settlement ended.
    ~DialogoBaixa() override { form_->Free(); }
    void DefineTotalLiquido(const std::string& Texto) override {
        // The start formats the amount it summed; the amount itself is the
        // titles' net total, which the dialog sums again.
        (void)Texto;
        // The net is copied from Total, so the two labels agree before any compensation is
        // subtracted.
        form_->Total.Define(form_->TotalLiquidoTitulos());
        form_->Liquido.Copia(form_->Total);
    }
    void AbreDescIndice(int CodigoIndice) override { form_->AbreDescIndice(CodigoIndice); }
    void DefineOperacao(const std::string& Operacao) override { form_->operacao = Operacao; }
    TModalResult ShowModal() override { return form_->ShowModal(); }

private:
    TF_Pagamento_Titulo_Novo_Baixa* form_;
};

}  // namespace

std::unique_ptr<IDialogoBaixa> CriaDialogoBaixa(TF_Pagamento_Titulo_Novo& Tela) {
    return std::make_unique<DialogoBaixa>(Tela);
}

void InstalaDialogoBaixa() {
    // The current set is read, changed in one place and written back, so screens registered by
    // other units are kept.
    TelasDaBaixa t = TelasDefinidas();
    t.Dialogo = CriaDialogoBaixa;
    DefineTelasDaBaixa(std::move(t));
}

}  // namespace settlement
