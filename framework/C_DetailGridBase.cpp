/*
 * Holds what the record editors share: menus and toolbar, translation, session flags, the
 * read-only display and saving inside a transaction. A descendant's entry method sets MainTable
 * and ends in mostraModal, and the events wired in the constructor lead to its overrides. If
 * updates are forbidden, AlteraRegistro raises SaveObjectsNow, the next activation stores and
 * disables the controls, and desfazSomenteLeitura restores them later. Saves and deletions both
 * run through emTransacao, which keeps the database and the query's cached updates in step.
 */
#include "framework/C_DetailGridBase.h"

#include "core/DataModule_Library.h"
#include "core/SharedDatabase.h"
#include "platform/db/DbCommon.h"
#include "platform/db/TDatabase.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"

namespace framework {

using namespace platform::ui;
using platform::db::dsEdit;
using platform::db::dsInsert;

namespace {

// The texts of the editors' translators; the button rows belong to the
// second generation only.
struct Traducao {
    // Serves both as the key of the text and as the name of the component whose caption it
    // replaces.
    const char* chave;
    const char* portugues;
    const char* espanhol;
    const char* ingles;
    bool botao;
};
constexpr Traducao kTraducoes[] = {
    {"Adiciona1", "&Adiciona", "&Añade", "&Adds", false},
    {"Exclui1", "&Exclui", "&Borra", "&Delete", false},
    {"Novo1", "&Novo", "&Nuevo", "&New", false},
    {"B_Novo", "&Novo", "&Nuevo", "&New", true},
    {"Sair1", "&Sair", "&Salir", "E&xit", false},
    {"B_Sair", "&Sair", "&Salir", "E&xit", true},
    {"IDS_0", "Deseja excluir registro?", "Desea borrar el registro?", "Do you delete record?", false},
    {"IDS_1", "Dados alterados. Deseja gravar o registro?", "Desea gravar el registro?", "Do you save record?", false},
};

bool emEdicao(const platform::db::TDataSet& t) { return t.State() == dsEdit || t.State() == dsInsert; }

}  // namespace

// Reads the session's three prohibitions in one query. NVL turns a null into 0, and a flag is set
// by exactly 1, not by other values.
SessionFlags LeFlagsSessao() {
    platform::db::TQuery q;
    q.SetDatabaseName(core::kDatabaseName);
    q.SQL().Add(
        "SELECT NVL(torvo.pkg_torvo.get_NO_INSERT,0) NO_INSERT, NVL(torvo.pkg_torvo.get_NO_UPDATE,0) NO_UPDATE, "
        "NVL(torvo.pkg_torvo.get_NO_DELETE,0) NO_DELETE from DUAL");
    q.Open();
    SessionFlags f;
    f.NO_Insert = q.FieldByName("NO_INSERT")->AsInteger() == 1;
    f.NO_Update = q.FieldByName("NO_UPDATE")->AsInteger() == 1;
    f.NO_Delete = q.FieldByName("NO_DELETE")->AsInteger() == 1;
    return f;
}

// Stands in as a do-nothing handler; the argument is the operation code, 0 for a save and 1 for a
// deletion.
void NadaAFazer(std::uint8_t) {}

CursorAmpulheta::CursorAmpulheta() { Application().SetCursor(crHourGlass); }

// Runs on exceptions too, so the hourglass does not stay behind. It sets the default cursor, not
// the one from before.
CursorAmpulheta::~CursorAmpulheta() { Application().SetCursor(crDefault); }

// Doubles inner quotes so that the name stays one quoted identifier: a"b becomes "a""b".
std::string NomeCampoEntreAspas(const std::string& nome) {
    std::string out = "\"";
    for (char c : nome) {
        if (c == '"') out += '"';
        out += c;
    }
    return out + "\"";
}

TDetailGridBase::TDetailGridBase(std::string className, Geracao geracao, const Dicas& dicas)
    : TForm(std::move(className)), geracao_(geracao) {
    SetKeyPreview(true);
    PopupMenu1 = Create<TPopupMenu>(this, "PopupMenu1");
    Novo1 = AddMenuEntry(*this, *PopupMenu1, "Novo1", "&Novo", "Ins");
    Grava1 = AddMenuEntry(*this, *PopupMenu1, "Grava1", "&Grava", "Ctrl+S");
    Sair1 = AddMenuEntry(*this, *PopupMenu1, "Sair1", "&Sair", "Esc");
    N1 = AddMenuEntry(*this, *PopupMenu1, "N1", "-");
    PopupMenu2 = Create<TPopupMenu>(this, "PopupMenu2");
    Adiciona1 = AddMenuEntry(*this, *PopupMenu2, "Adiciona1", "&Adiciona", "Ins");
    Modifica1 =
        AddMenuEntry(*this, *PopupMenu2, "Modifica1", "&Modifica", geracao == Geracao::Dois ? "Alt+Enter" : "Enter");
    Exclui1 = AddMenuEntry(*this, *PopupMenu2, "Exclui1", "&Exclui", "Ctrl+Del");
    // Fills the toolbar part of this object and must run before the separators and buttons, which
    // are placed on ToolBar1.
    static_cast<ToolBarFrame&>(*this) = BuildToolBarFrame(*this, 67, 26);
    auto separador = [this](const char* nome) {
        auto* s = Create<TToolButton>(this, nome);
        s->SetParent(ToolBar1);
        s->SetStyle(tbsSeparator);
        return s;
    };
    if (geracao == Geracao::Cinco) Template_Separator1 = separador("Template_Separator1");
    B_Novo = AddToolButton(*this, *ToolBar1, "B_Novo", "&Novo", dicas.novo);
    B_Grava = AddToolButton(*this, *ToolBar1, "B_Grava", "&Grava", dicas.grava);
    if (geracao == Geracao::Cinco) Template_Separator2 = separador("Template_Separator2");
    B_Sair = AddToolButton(*this, *ToolBar1, "B_Sair", "&Sair", dicas.sair);
    SetPopupMenu(PopupMenu1);

    // The handlers call virtual methods through this. They run after construction, so a
    // descendant's override is reached although that part does not exist yet here.
    OnCreate = [this](TComponent* s) { FormCreate(s); };
    OnShow = [this](TComponent* s) { FormShow(s); };
    OnClose = [this](TComponent* s, TCloseAction& a) { FormClose(s, a); };
    OnActivate = [this](TComponent* s) { FormActivate(s); };
    OnKeyPress = [this](TComponent* s, char32_t& k) { FormKeyPress(s, k); };
    B_Novo->OnClick = [this](TComponent* s) { B_NovoClick(s); };
    B_Grava->OnClick = [this](TComponent* s) { B_GravaClick(s); };
    B_Sair->OnClick = [this](TComponent* s) { B_SairClick(s); };
    Novo1->OnClick = [this](TComponent* s) { Novo1Click(s); };
    Grava1->OnClick = [this](TComponent* s) { Grava1Click(s); };
    Sair1->OnClick = [this](TComponent* s) { Sair1Click(s); };
}

TDetailGridBase::~TDetailGridBase() = default;

// Loads the texts, then the handler, and connects the dispatcher last, so that a language change
// finds both ready. The handler keeps a reference to the translator, which must therefore live as
// long as the handler can be called.
void TDetailGridBase::ligaTradutor(core::TsiLang& tradutor, bool traduzBotoes) {
    // Button rows are loaded when traduzBotoes is true, as the Cinco editor asks; HasText below
    // then skips the rows that were left out.
    for (const Traducao& t : kTraducoes)
        if (traduzBotoes || !t.botao) tradutor.AddText(t.chave, t.portugues, t.espanhol, t.ingles);
    tradutor.OnChangeLanguage = [this, &tradutor](int) {
        for (const Traducao& t : kTraducoes) {
            if (!tradutor.HasText(t.chave)) continue;
            // A key that names no component gives null, which fails both casts, so the row is
            // skipped.
            TComponent* c = FindComponent(t.chave);
            if (auto* item = dynamic_cast<TMenuItem*>(c))
                item->SetCaption(tradutor.Text(t.chave));
            else if (auto* control = dynamic_cast<TControl*>(c))
                control->SetCaption(tradutor.Text(t.chave));
        }
    };
    if (core::DataModule_Library) tradutor.SetLangDispatcher(&core::DataModule_Library->siLangDispatcher_Main);
}

void TDetailGridBase::leFlags() {
    const SessionFlags f = LeFlagsSessao();
    NO_Insert = f.NO_Insert;
    NO_Update = f.NO_Update;
    NO_Delete = f.NO_Delete;
}

// Entry 0 carries the form's OnShow and the later ones a component's state. The list is emptied at
// the end, so a second call changes nothing.
void TDetailGridBase::desfazSomenteLeitura() {
    for (int i = 0; i < SavedObjectsCount && i < static_cast<int>(SavedObjects.size()); ++i) {
        TSavedObject& s = SavedObjects[static_cast<std::size_t>(i)];
        if (i == 0) {
            OnShow = s.OnShow;
        } else if (s.SavedClass == "TSpeedButton" || s.SavedClass == "TDBGrid") {
            auto* control = static_cast<TControl*>(s.SavedObject);
            if (s.SavedClass == "TDBGrid")
                control->SetReadOnly(s.ReadOnly);
            else
                control->SetEnabled(s.Enabled);
        } else if (s.SavedClass == "TMenuItem") {
            static_cast<TMenuItem*>(s.SavedObject)->SetEnabled(s.Enabled);
        }
    }
    SavedObjectsCount = 0;
    SavedObjects.clear();
}

void TDetailGridBase::guardaSomenteLeitura() {
    Show();
    // A record shown read-only before, and not undone since, would leave the
    // disabled states as the ones to restore.
    if (SavedObjectsCount > 0) desfazSomenteLeitura();
    SavedObjects.clear();
    TSavedObject tela;
    tela.OnShow = std::move(OnShow);
    // A moved-from handler need not be empty, so it is cleared explicitly. While the record is
    // read-only, OnShow does not run.
    OnShow = nullptr;
    SavedObjects.push_back(std::move(tela));
    SavedObjectsCount = 1;
    // Only these three classes exactly: their descendants, data edits and
    // other grids stay as they are.
    for (int i = 0; i < ComponentCount(); ++i) {
        TComponent* c = Components(i);
        TSavedObject s;
        s.SavedObject = c;
        s.SavedClass = c->ClassName();
        // B_Sair and, below, Sair1 stay enabled, so the user can still leave the read-only screen.
        if (c->ClassNameIs("TSpeedButton") && c != B_Sair) {
            auto* b = static_cast<TControl*>(c);
            s.Enabled = b->Enabled();
            b->SetEnabled(false);
        } else if (c->ClassNameIs("TMenuItem") && c != Sair1) {
            auto* item = static_cast<TMenuItem*>(c);
            s.Enabled = item->Enabled();
            item->SetEnabled(false);
        } else if (c->ClassNameIs("TDBGrid")) {
            auto* grid = static_cast<TControl*>(c);
            s.ReadOnly = grid->ReadOnly();
            grid->SetReadOnly(true);
        } else {
            // Nothing was changed, so nothing is stored, and the list and its count stay equal.
            continue;
        }
        SavedObjects.push_back(std::move(s));
        ++SavedObjectsCount;
    }
    // Otherwise the next activation would store and disable everything again.
    SaveObjectsNow = false;
}

void TDetailGridBase::FormActivate(TComponent*) {
    if (SaveObjectsNow) guardaSomenteLeitura();
}

void TDetailGridBase::mostraModal() {
    ShowModal();
    // Whatever is still in edit or insert state after the window closes was not posted and is
    // dropped.
    if (MainTable && emEdicao(*MainTable)) MainTable->Cancel();
}

void TDetailGridBase::Altera() { MainTable->Edit(); }

void TDetailGridBase::Cancela() { MainTable->CancelUpdates(); }

// Gives callers a valid database or an exception that names the missing one, so they need no null
// check.
platform::db::TDatabase& TDetailGridBase::baseDaTabela() const {
    platform::db::TDatabase* db = MainTable->Database();
    if (!db) throw platform::db::EDatabaseError("Banco de dados " + MainTable->DatabaseName() + " não encontrado.");
    return *db;
}

// Applies a change and its cached updates as one unit. OnCommit runs before the commit, so an
// exception in it rolls the record back too. On failure naFalha puts the query into a usable
// state, and the exception still goes on to the caller.
void TDetailGridBase::emTransacao(const std::function<void()>& mudanca, std::uint8_t operacao,
                                  const std::function<void()>& naFalha) {
    platform::db::TDatabase& db = baseDaTabela();
    // Joins a transaction that is already open instead of starting a second one.
    if (!db.InTransaction()) db.StartTransaction();
    try {
        mudanca();
        MainTable->ApplyUpdates();
        if (OnCommit) OnCommit(operacao);
        // Also a transaction the host started: the save ends it.
        if (db.InTransaction()) db.Commit();
    } catch (...) {
        if (db.InTransaction()) db.Rollback();
        naFalha();
        throw;
    }
    // Comes after the commit, so the cached changes are given up once the database has accepted
    // them.
    MainTable->CommitUpdates();
}

void TDetailGridBase::gravaEmTransacao() {
    // After a failed save the row returns to edit state, so the user can correct it and try again.
    emTransacao([this] { MainTable->Post(); }, 0, [this] { Altera(); });
}

void TDetailGridBase::excluiEmTransacao() {
    // After a failed deletion the cached changes are cancelled, the deletion among them.
    emTransacao([this] { MainTable->Delete(); }, 1, [this] { Cancela(); });
}

void TDetailGridBase::AlteraRegistro(platform::db::TQuery& MTable) {
    MainTable = &MTable;
    leFlags();
    // A former read-only display may have left OnShow empty. The handler is copied from entry 0,
    // not moved, so the list can still be undone afterwards.
    if (!OnShow && !SavedObjects.empty()) OnShow = SavedObjects.front().OnShow;
    // With updates forbidden, FormActivate turns the screen read-only once it is shown.
    SaveObjectsNow = NO_Update;
    Altera();
    mostraModal();
}

// Makes the focused edit hand over its text and runs its exit handler, as leaving the field would.
// Saving by shortcut or menu need not move the focus, so the last typed text could otherwise be
// missed.
void TDetailGridBase::ExecutaOnExit() {
    TWinControl* ativo = ActiveControl();
    const bool edicao = ativo && ativo->InheritsFrom("TDBEdit");
    TNotifyEvent saida;
    if (edicao) {
        saida = std::move(ativo->OnExit);
        ativo->OnExit = nullptr;
    }
    // Runs on success and on failure, so the handler and the focus come back even when the exit
    // check throws. Dois refocuses just a TDBEdit, Cinco any control that was active.
    auto devolve = [&] {
        if (edicao) ativo->OnExit = saida;
        const bool refoca = geracao_ == Geracao::Cinco ? ativo != nullptr : edicao;
        if (refoca && ativo->CanFocus()) SetActiveControl(ativo);
    };
    try {
        // Without the focus the edit writes its text into the field, its
        // handler taken out so that it runs once, below.
        if (edicao || geracao_ == Geracao::Cinco) SetActiveControl(nullptr);
        if (saida) saida(ativo);
    } catch (...) {
        devolve();
        throw;
    }
    devolve();
}

void TDetailGridBase::perguntaAoFechar(TCloseAction& Action, const std::string& pergunta,
                                       const std::function<void()>& grava) {
    // Without a table, with updates forbidden or without cached updates there is nothing to ask
    // about, and the window closes.
    if (!MainTable || NO_Update || !MainTable->CachedUpdates()) return;
    // Cinco's Grava does not run the exit check, so it happens here, before looking for changes;
    // text still in the edit would otherwise not count as one.
    if (geracao_ == Geracao::Cinco && emEdicao(*MainTable)) ExecutaOnExit();
    if (!MainTable->UpdatesPending() && !core::RegistroAlterado(MainTable)) return;
    // Yes saves, No discards the cached changes, and any other answer sets caNone, which keeps the
    // window open.
    switch (MessageDlg(pergunta, mtConfirmation, mbYesNoCancel)) {
    case mrYes: grava(); break;
    case mrNo: Cancela(); break;
    default: Action = caNone; break;
    }
}

void TDetailGridBase::FormKeyPress(TComponent*, char32_t& Key) { HandleEnterKey(*this, Key, EnterStyle::MemoNewLine); }

void TDetailGridBase::B_SairClick(TComponent*) { Close(); }

// The menu entries click the buttons, so both ways share one handler and a descendant overrides it
// in one place.
void TDetailGridBase::Novo1Click(TComponent*) { B_Novo->Click(); }

void TDetailGridBase::Grava1Click(TComponent*) { B_Grava->Click(); }

void TDetailGridBase::Sair1Click(TComponent*) { B_Sair->Click(); }

}  // namespace framework
