/*
 * Exercises the component tree that screens are built from: class names and ancestry, ownership,
 * parents, focus, tab order and memo texts. Components are made with Create, which gives them an
 * owner, or Place, which also puts them on a parent. The owner decides who frees a component and
 * the parent where it sits, and several tests rely on the two being different objects. Questions
 * about ancestry are answered from registered class names, so a class can exist by name without a
 * C++ type of its own.
 */
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "platform/ui/CxEditors.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/FreeOnExit.h"
#include "platform/ui/Grids.h"
#include "platform/ui/Menus.h"

namespace platform::ui::testing {
namespace {

using Maker = std::function<TComponent*(TComponent*)>;

// Gives every kind one common signature so that a table can hold them. The empty name lets many
// components share one owner, since unnamed ones do not clash.
template <class T>
Maker make() {
    return [](TComponent* owner) { return Create<T>(owner, ""); };
}

// One row of the table of kinds: the exact class name expected, how to make one, and whether
// Windowed() should be true.
struct Kind {
    const char* name;
    Maker maker;
    bool windowed;
};

class ComponentTest : public UiTest {};

TEST_F(ComponentTest, EveryKindCarriesItsExactClassName) {
    const std::vector<Kind> kinds = {
        // clang-format off
        {"TEdit", make<TEdit>(), true}, {"TMaskEdit", make<TMaskEdit>(), true}, {"TDBEdit", make<TDBEdit>(), true},
        {"TMemo", make<TMemo>(), true}, {"TDBMemo", make<TDBMemo>(), true},
        {"TDBDateEdit", make<TDBDateEdit>(), true}, {"TcxDateEdit", make<TcxDateEdit>(), true},
        {"TcxDBDateEdit", make<TcxDBDateEdit>(), true}, {"TcxDBCalcEdit", make<TcxDBCalcEdit>(), true},
        {"TcxDBMemo", make<TcxDBMemo>(), true}, {"TcxDBCheckBox", make<TcxDBCheckBox>(), true},
        {"TcxRadioGroup", make<TcxRadioGroup>(), true}, {"TcxDBRadioGroup", make<TcxDBRadioGroup>(), true},
        {"TDBLookupComboBox", make<TDBLookupComboBox>(), true}, {"TComboBox", make<TComboBox>(), true},
        {"TDBComboBox", make<TDBComboBox>(), true}, {"TListBox", make<TListBox>(), true},
        {"TCheckBox", make<TCheckBox>(), true}, {"TDBCheckBox", make<TDBCheckBox>(), true},
        {"TRadioGroup", make<TRadioGroup>(), true}, {"TDBRadioGroup", make<TDBRadioGroup>(), true},
        {"TRadioButton", make<TRadioButton>(), true}, {"TButton", make<TButton>(), true},
        {"TSpeedButton", make<TSpeedButton>(), false}, {"TToolButton", make<TToolButton>(), false},
        {"TToolBar", make<TToolBar>(), true}, {"TPanel", make<TPanel>(), true}, {"TLabel", make<TLabel>(), false},
        {"TBevel", make<TBevel>(), false}, {"TPageControl", make<TPageControl>(), true},
        {"TTabSheet", make<TTabSheet>(), true}, {"TDBGrid", make<TDBGrid>(), true},
        {"TcxGrid", make<TcxGrid>(), true}, {"TForm", make<TForm>(), true},
        // clang-format on
    };
    TForm* form = NewForm();
    for (const Kind& k : kinds) {
        TComponent* c = k.maker(form);
        EXPECT_EQ(c->ClassName(), k.name);
        EXPECT_TRUE(IsClassRegistered(k.name)) << k.name;
        EXPECT_TRUE(c->InheritsFrom(k.name) && c->InheritsFrom("TControl")) << k.name;
        // The cast is unchecked, so only kinds derived from TControl may be listed above. The
        // non-visual classes are tested by name below for that reason.
        EXPECT_EQ(static_cast<TControl*>(c)->Windowed(), k.windowed) << k.name;
    }
    // These are asked about by name alone and no instance is made. They can be owned as components
    // but are not controls.
    for (const char* nonVisual : {"TcxGridDBTableView", "TcxGridDBBandedTableView", "TMainMenu", "TPopupMenu",
                                  "TMenuItem", "TOpenDialog", "TSaveDialog", "TPrintDialog"}) {
        EXPECT_TRUE(ClassInheritsFrom(nonVisual, "TComponent")) << nonVisual;
        EXPECT_FALSE(ClassInheritsFrom(nonVisual, "TControl")) << nonVisual;
    }
}

TEST_F(ComponentTest, AncestryDecidesIsAWhileTheNameDecidesExactly) {
    struct Case {
        const char* cls;
        const char* ancestor;
        bool isA;
    };
    // The data-bound kinds are siblings of the plain ones, not descendants: TDBEdit is a
    // TCustomEdit but not a TEdit. The Tcx editors share none of the standard TCustom ancestors
    // tested here, so code that asks for TCustomEdit will not catch a TcxDateEdit.
    const Case cases[] = {
        // clang-format off
        {"TEdit", "TCustomEdit", true},          {"TDBEdit", "TCustomMaskEdit", true},
        {"TDBEdit", "TCustomEdit", true},        {"TDBEdit", "TEdit", false},
        {"TMaskEdit", "TEdit", false},           {"TMemo", "TCustomEdit", true},
        {"TDBMemo", "TCustomMemo", true},        {"TDBMemo", "TMemo", false},
        {"TNumEdit", "TCustomEdit", true},       {"TNumEdit", "TEdit", false},
        {"TDBDateEdit", "TCustomEdit", true},    {"TcxDateEdit", "TCustomEdit", false},
        {"TcxDBDateEdit", "TcxDateEdit", false}, {"TcxDBCalcEdit", "TCustomEdit", false},
        {"TcxDBMemo", "TCustomMemo", false},     {"TcxDBCheckBox", "TCustomCheckBox", false},
        {"TcxRadioGroup", "TCustomRadioGroup", false}, {"TcxDBRadioGroup", "TcxRadioGroup", false},
        {"TDBLookupComboBox", "TCustomComboBox", false}, {"TDBLookupComboBox", "TCustomEdit", false},
        {"TComboBox", "TCustomComboBox", true},  {"TDBComboBox", "TCustomComboBox", true},
        {"TDBComboBox", "TComboBox", false},     {"TListBox", "TCustomEdit", false},
        {"TDBCheckBox", "TCustomCheckBox", true}, {"TDBCheckBox", "TCheckBox", false},
        {"TDBRadioGroup", "TCustomRadioGroup", true}, {"TDBRadioGroup", "TRadioGroup", false},
        {"TSpeedButton", "TWinControl", false},  {"TButton", "TWinControl", true},
        {"TcxGrid", "TWinControl", true},        {"TDBGrid", "TCustomDBGrid", true},
        {"TMenuItem", "TControl", false},        {"TForm", "TCustomForm", true},
        // clang-format on
    };
    for (const Case& c : cases) EXPECT_EQ(ClassInheritsFrom(c.cls, c.ancestor), c.isA) << c.cls << " / " << c.ancestor;
}

TEST_F(ComponentTest, AClassDeclaredAtRunTimeTakesPartInIsA) {
    RegisterClass("TMyEdit", "TEdit");
    TForm* form = NewForm();
    // The C++ type is TEdit while the class name is given at run time. InheritsFrom follows the
    // registered parents and says yes to TEdit, but ClassNameIs compares the name alone and says
    // no.
    TEdit* mine = Create<TEdit>(form, "E_Meu", "TMyEdit");
    EXPECT_EQ(mine->ClassName(), "TMyEdit");
    EXPECT_TRUE(mine->InheritsFrom("TEdit"));
    EXPECT_TRUE(mine->InheritsFrom("TCustomEdit"));
    EXPECT_FALSE(mine->ClassNameIs("TEdit"));
    EXPECT_EQ(ClassParent("TMyEdit"), "TEdit");
    // Repeating a registration with the same parent is harmless. Giving a known class another
    // parent, or naming a parent that is not registered, throws.
    EXPECT_NO_THROW(RegisterClass("TMyEdit", "TEdit"));
    EXPECT_THROW(RegisterClass("TMyEdit", "TMemo"), std::logic_error);
    EXPECT_THROW(RegisterClass("TOutro", "TNaoExiste"), std::logic_error);
}

// Logs its own end.
struct Tracked : TComponent {
    // Not owned. The vector has to outlive each Tracked, as the destructor writes to it.
    std::vector<std::string>* log;
    explicit Tracked(std::vector<std::string>* l) : TComponent("TComponent"), log(l) {}
    ~Tracked() override { log->push_back(Name()); }
};

TEST_F(ComponentTest, AnOwnerFreesWhatItOwnsLastCreatedFirst) {
    // Declared outside the owner's block, so it is still there when the owner's end frees the
    // remaining components and they log themselves.
    std::vector<std::string> log;
    {
        auto owner = Make<TComponent>("Dono");
        for (const char* n : {"A", "B", "C"}) Create<Tracked>(owner.get(), n, &log);
        EXPECT_EQ(owner->ComponentCount(), 3);
        EXPECT_EQ(owner->Components(1)->Name(), "B");
        // The lookup ignores case, so "b" finds "B". Free also takes the component off its owner's
        // list; otherwise the owner would free it a second time at its own end.
        owner->FindComponent("b")->Free();
        EXPECT_EQ(log, std::vector<std::string>{"B"});
        EXPECT_EQ(owner->ComponentCount(), 2);
        // Names ignore case; the rejected component is freed at once.
        EXPECT_THROW(Create<Tracked>(owner.get(), "a", &log), EComponentError);
        EXPECT_EQ(owner->ComponentCount(), 2);
    }
    // B was freed by hand and "a" when its name was refused. The owner's end then frees what is
    // left, C before A, the reverse of their creation.
    EXPECT_EQ(log, (std::vector<std::string>{"B", "a", "C", "A"}));
}

// Two screens of one kind open at once: the second form takes a free name,
// as one read from its resource does, while any other component's clash is
// still refused.
TEST_F(ComponentTest, AFormMadeAgainUnderItsOwnerTakesTheNextFreeName) {
    auto owner = Make<TComponent>("Aplicacao");
    std::vector<std::string> nomes;
    // The first form keeps the plain name; the next two find it taken and get the suffixes _1 and
    // _2.
    for (int i = 0; i < 3; ++i) nomes.push_back(Create<TForm>(owner.get(), "F_Lista")->Name());
    EXPECT_EQ(nomes, (std::vector<std::string>{"F_Lista", "F_Lista_1", "F_Lista_2"}));
    // The first name free again is the one taken.
    owner->FindComponent("F_Lista_1")->Free();
    // The clash is found without regard to case, but the new name keeps the spelling asked for:
    // "f_lista" collides with "F_Lista" and takes the freed number 1.
    EXPECT_EQ(Create<TForm>(owner.get(), "f_lista")->Name(), "f_lista_1");
    // An empty name is never a clash, so it gets no suffix.
    EXPECT_EQ(Create<TForm>(owner.get(), "")->Name(), "");
    Create<TEdit>(owner.get(), "Campo");
    EXPECT_THROW(Create<TEdit>(owner.get(), "Campo"), EComponentError);
}

TEST_F(ComponentTest, AComponentMadeForOneUseIsFreedWhenItsScopeEndsHoweverItEnds) {
    std::vector<std::string> log;
    auto owner = Make<TComponent>("Dono");
    {
        // The owner outlives this block, so the component's end at the closing brace comes from
        // the guard and not from the owner.
        FreeOnExit libera(Create<Tracked>(owner.get(), "Normal", &log));
        EXPECT_EQ(owner->ComponentCount(), 1);
    }
    // Unwinding destroys the guard before the exception reaches the handler, so "Excecao" is
    // already logged when the check below runs.
    EXPECT_THROW(
        {
            FreeOnExit libera(Create<Tracked>(owner.get(), "Excecao", &log));
            throw std::runtime_error("falha na tela");
        },
        std::runtime_error);
    EXPECT_EQ(log, (std::vector<std::string>{"Normal", "Excecao"}));
    EXPECT_EQ(owner->ComponentCount(), 0);
}

TEST_F(ComponentTest, FreeingAControlTakesItOutOfItsParentAndTheFocus) {
    TForm* form = NewForm();
    auto* panel = Place<TPanel>(form, "Panel1");
    // Owned by the form but placed on the panel, so freeing the panel later must not free the
    // label.
    auto* label = Place<TLabel>(form, "Label1", panel);
    auto* edit = Place<TEdit>(form, "Edit1", panel);
    auto* speed = Place<TSpeedButton>(form, "SpeedButton1", panel);
    // Container order: the non-windowed ones first.
    ASSERT_EQ(panel->ControlCount(), 3);
    EXPECT_EQ(panel->Controls(0), label);
    // Created after the edit and still listed before it: controls without a window come first,
    // each group in order of creation.
    EXPECT_EQ(panel->Controls(1), speed);
    EXPECT_EQ(panel->Controls(2), edit);
    form->Show();
    ASSERT_EQ(form->ActiveControl(), edit);
    edit->Free();
    EXPECT_EQ(panel->ControlCount(), 2);
    // The form has to drop its reference when the focused control is freed, or it would keep
    // pointing at a freed object.
    EXPECT_EQ(form->ActiveControl(), nullptr);
    panel->Free();
    EXPECT_EQ(label->Parent(), nullptr) << "children owned by the form stay, without parent";
    // The label and the speed button remain; the edit and the panel have left the form's list.
    EXPECT_EQ(form->ComponentCount(), 2);
}

TEST_F(ComponentTest, TabOrderIsThePositionAmongTheParentsWindowedChildren) {
    TForm* form = NewForm();
    auto* a = Place<TEdit>(form, "A");
    auto* b = Place<TEdit>(form, "B");
    auto* c = Place<TEdit>(form, "C");
    // Moving C from position 2 to 0 pushes A and B down by one, so the positions stay 0, 1, 2
    // without gaps or repeats.
    c->SetTabOrder(0);
    EXPECT_EQ(c->TabOrder(), 0);
    EXPECT_EQ(a->TabOrder(), 1);
    EXPECT_EQ(b->TabOrder(), 2);
    form->Show();
    // On showing, the focus goes to the control first in tab order, not to the one created first.
    EXPECT_EQ(form->ActiveControl(), c);
}

TEST_F(ComponentTest, MultiLineTextsUseCrLf) {
    TForm* form = NewForm();
    auto* memo = Place<TMemo>(form, "Memo1");
    memo->Lines().Add("um");
    memo->Lines().Add("dois");
    // Each line added through Lines() ends in CR LF, the last one included. SetText instead turns
    // a lone LF into CR LF and adds nothing at the end, hence "a\r\nb" further down.
    EXPECT_EQ(memo->Text(), "um\r\ndois\r\n");
    memo->SetText("a\nb");
    EXPECT_EQ(memo->Lines().Count(), 2);
    EXPECT_EQ(memo->Text(), "a\r\nb");
    form->Show();
    // The key goes to the memo, the form's only control, and is typed at the start of the text, so
    // the copied text begins with CR LF. It has to come before SelectAll, as typing over a
    // selection would replace it.
    form->PressKey(VK_RETURN);
    memo->SelectAll();
    memo->CopyToClipboard();
    EXPECT_EQ(Application().Clipboard().AsText(), "\r\na\r\nb");
}

}  // namespace
}  // namespace platform::ui::testing
