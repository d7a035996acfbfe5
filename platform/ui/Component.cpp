/*
 * Keeps the table of class ancestry and the ownership tree of components. The table is built on
 * first use and answers "is a" questions by walking from a class name up through its parents, so a
 * class declared at run time counts like a built-in one. An owner holds its components in creation
 * order, and InsertComponent and RemoveComponent are where ownership changes hands and the
 * siblings are told. Freeing keeps one order: BeforeDestruction, removal from the owner with its
 * notification, then the delete.
 */
#include "platform/ui/Component.h"

#include <algorithm>
#include <map>

#include "platform/base/Strings.h"

namespace platform::ui {

void Abort() { throw EAbort(); }

namespace {

// The platform's kinds with their ancestry, the intermediate classes included
// where code tests them.
const char* const kStandardClasses[][2] = {
    {"TObject", ""},
    {"TPersistent", "TObject"},
    {"TComponent", "TPersistent"},
    {"TControl", "TComponent"},
    {"TWinControl", "TControl"},
    {"TGraphicControl", "TControl"},
    {"TCustomControl", "TWinControl"},
    // forms and the application
    {"TScrollingWinControl", "TWinControl"},
    {"TCustomForm", "TScrollingWinControl"},
    {"TForm", "TCustomForm"},
    {"TDataModule", "TComponent"},
    {"TApplication", "TComponent"},
    // edits
    {"TCustomEdit", "TWinControl"},
    {"TEdit", "TCustomEdit"},
    {"TCustomMaskEdit", "TCustomEdit"},
    {"TMaskEdit", "TCustomMaskEdit"},
    {"TDBEdit", "TCustomMaskEdit"},
    {"TCustomMemo", "TCustomEdit"},
    {"TMemo", "TCustomMemo"},
    {"TDBMemo", "TCustomMemo"},
    {"TNumEdit", "TCustomEdit"},
    {"TCustomComboEdit", "TCustomMaskEdit"},
    {"TCustomDateEdit", "TCustomComboEdit"},
    {"TDBDateEdit", "TCustomDateEdit"},
    // buttons and choices
    {"TButtonControl", "TWinControl"},
    {"TButton", "TButtonControl"},
    {"TCustomCheckBox", "TButtonControl"},
    {"TCheckBox", "TCustomCheckBox"},
    {"TDBCheckBox", "TCustomCheckBox"},
    {"TRadioButton", "TButtonControl"},
    {"TCustomGroupBox", "TCustomControl"},
    {"TGroupBox", "TCustomGroupBox"},
    {"TCustomRadioGroup", "TCustomGroupBox"},
    {"TRadioGroup", "TCustomRadioGroup"},
    {"TDBRadioGroup", "TCustomRadioGroup"},
    {"TCustomListBox", "TWinControl"},
    {"TListBox", "TCustomListBox"},
    {"TCustomCombo", "TWinControl"},
    {"TCustomComboBox", "TCustomCombo"},
    {"TComboBox", "TCustomComboBox"},
    {"TDBComboBox", "TCustomComboBox"},
    {"TDBLookupControl", "TCustomControl"},
    {"TDBLookupComboBox", "TDBLookupControl"},
    {"TSpeedButton", "TGraphicControl"},
    // containers and decoration
    {"TCustomPanel", "TCustomControl"},
    {"TPanel", "TCustomPanel"},
    {"TBevel", "TGraphicControl"},
    {"TComLed", "TGraphicControl"},
    {"TCustomLabel", "TGraphicControl"},
    {"TLabel", "TCustomLabel"},
    {"TToolWindow", "TWinControl"},
    {"TToolBar", "TToolWindow"},
    {"TToolButton", "TGraphicControl"},
    {"TCustomTabControl", "TWinControl"},
    {"TPageControl", "TCustomTabControl"},
    {"TTabSheet", "TWinControl"},
    // grids
    {"TCustomGrid", "TCustomControl"},
    {"TCustomDBGrid", "TCustomGrid"},
    {"TDBGrid", "TCustomDBGrid"},
    // menus
    {"TMenu", "TComponent"},
    {"TMainMenu", "TMenu"},
    {"TPopupMenu", "TMenu"},
    {"TMenuItem", "TComponent"},
    // standard dialogs
    {"TCommonDialog", "TComponent"},
    {"TOpenDialog", "TCommonDialog"},
    {"TSaveDialog", "TOpenDialog"},
    {"TPrintDialog", "TCommonDialog"},
    // the grid and editor pack
    {"TcxControl", "TCustomControl"},
    {"TcxCustomEdit", "TcxControl"},
    {"TcxCustomTextEdit", "TcxCustomEdit"},
    {"TcxCustomMaskEdit", "TcxCustomTextEdit"},
    {"TcxCustomDropDownEdit", "TcxCustomMaskEdit"},
    {"TcxCustomDateEdit", "TcxCustomDropDownEdit"},
    {"TcxDateEdit", "TcxCustomDateEdit"},
    {"TcxDBDateEdit", "TcxCustomDateEdit"},
    {"TcxCustomPopupEdit", "TcxCustomDropDownEdit"},
    {"TcxCustomCalcEdit", "TcxCustomPopupEdit"},
    {"TcxDBCalcEdit", "TcxCustomCalcEdit"},
    {"TcxCustomMemo", "TcxCustomEdit"},
    {"TcxDBMemo", "TcxCustomMemo"},
    {"TcxCustomCheckBox", "TcxCustomEdit"},
    {"TcxCheckBox", "TcxCustomCheckBox"},
    {"TcxDBCheckBox", "TcxCustomCheckBox"},
    {"TcxCustomButtonGroup", "TcxCustomEdit"},
    {"TcxCustomRadioGroup", "TcxCustomButtonGroup"},
    {"TcxRadioGroup", "TcxCustomRadioGroup"},
    {"TcxDBRadioGroup", "TcxCustomRadioGroup"},
    {"TcxGrid", "TcxControl"},
    {"TcxCustomGridView", "TComponent"},
    {"TcxCustomGridTableView", "TcxCustomGridView"},
    {"TcxGridTableView", "TcxCustomGridTableView"},
    {"TcxGridDBTableView", "TcxGridTableView"},
    {"TcxGridBandedTableView", "TcxGridTableView"},
    {"TcxGridDBBandedTableView", "TcxGridBandedTableView"},
    {"TcxCustomGridTableItem", "TComponent"},
    {"TcxGridColumn", "TcxCustomGridTableItem"},
    {"TcxGridDBColumn", "TcxGridColumn"},
    {"TcxGridBandedColumn", "TcxGridColumn"},
    {"TcxGridDBBandedColumn", "TcxGridBandedColumn"},
};

// The table lives inside the function so that it exists whenever it is first asked for, even while
// globals elsewhere are being initialised. The transparent std::less<> lets a std::string_view be
// looked up without building a string.
std::map<std::string, std::string, std::less<>>& registry() {
    static std::map<std::string, std::string, std::less<>> table = [] {
        std::map<std::string, std::string, std::less<>> t;
        for (const auto& row : kStandardClasses) t.emplace(row[0], row[1]);
        return t;
    }();
    return table;
}

}  // namespace

// The parent must already be in the table, so parents are declared before their children and no
// chain can loop.
void RegisterClass(std::string_view className, std::string_view parentName) {
    auto& t = registry();
    if (t.find(parentName) == t.end())
        throw std::logic_error("unknown parent class " + std::string(parentName) + " for " + std::string(className));
    auto it = t.find(className);
    if (it != t.end()) {
        // TEdit declared again below TCustomEdit returns quietly; TEdit below TControl raises,
        // since a changed parent would contradict answers already given.
        if (it->second != parentName)
            throw std::logic_error("class " + std::string(className) + " is already below " + it->second);
        return;
    }
    t.emplace(std::string(className), std::string(parentName));
}

bool IsClassRegistered(std::string_view className) { return registry().count(className) > 0; }

// A name counts as its own ancestor even when unregistered, because the comparison comes before
// the lookup. TEdit against TWinControl goes TEdit, TCustomEdit, TWinControl and answers true;
// against TButton it runs on to TObject, whose parent is empty, and answers false.
bool ClassInheritsFrom(std::string_view className, std::string_view ancestor) {
    const auto& t = registry();
    std::string_view cur = className;
    // The chain is short and acyclic: every entry names an earlier one.
    while (!cur.empty()) {
        if (cur == ancestor) return true;
        auto it = t.find(cur);
        if (it == t.end()) return false;
        // The view points into the table's own string, which stays put: std::map does not move its
        // nodes and no entry is erased.
        cur = it->second;
    }
    return false;
}

std::string ClassParent(std::string_view className) {
    const auto& t = registry();
    auto it = t.find(className);
    return it == t.end() ? std::string() : it->second;
}

// ---- FreeComponent ----

void FreeComponent::operator()(TComponent* c) const {
    if (!c) return;
    // Must come before the delete: once a derived destructor has run, a virtual call no longer
    // reaches that class's BeforeDestruction.
    c->beginDestruction();
    delete c;
}

// ---- TComponent ----

TComponent::TComponent(std::string className) : className_(std::move(className)) {}

// The derived parts are gone by now, so notifications raised here run TComponent's own version for
// this object. A derived class that needs its members while its components go must free them in
// its own destructor, as TWinControl does.
TComponent::~TComponent() { DestroyComponents(); }

void TComponent::beginDestruction() {
    // Free and DestroyComponents call this, and FreeComponent calls it again at the delete; the
    // flag, set before the hook, keeps BeforeDestruction to a single run.
    if (destroying_) return;
    destroying_ = true;
    BeforeDestruction();
}

bool TComponent::InheritsFrom(std::string_view ancestor) const { return ClassInheritsFrom(className_, ancestor); }

void TComponent::SetName(std::string name) {
    if (name == name_) return;
    // Clashes are looked for only under an owner; a component named before its insertion is
    // checked by InsertComponent. Empty names may repeat.
    if (owner_ && !name.empty()) {
        TComponent* other = owner_->FindComponent(name);
        // The search ignores case, so renaming Edit1 to EDIT1 finds the component itself, which is
        // no clash.
        if (other && other != this) throw EComponentError("A component named " + name + " already exists");
    }
    name_ = std::move(name);
}

// Searched for on each call, because the index drops by one whenever an earlier sibling leaves; -1
// without an owner.
int TComponent::ComponentIndex() const {
    if (!owner_) return -1;
    for (int i = 0; i < owner_->ComponentCount(); ++i)
        if (owner_->Components(i) == this) return i;
    return -1;
}

// With Main and Main_1 present, Main gives Main_2. Counting restarts at 1 on each call, so a
// number that became free is used again.
std::string TComponent::FreeName(const std::string& name) const {
    if (!FindComponent(name)) return name;
    for (int i = 1;; ++i) {
        std::string candidate = name + "_" + std::to_string(i);
        if (!FindComponent(candidate)) return candidate;
    }
}

TComponent* TComponent::FindComponent(std::string_view name) const {
    // Unnamed components carry an empty name, so without this the first of them would be returned.
    if (name.empty()) return nullptr;
    for (const auto& c : components_)
        if (sameText(c->name_, name)) return c.get();
    return nullptr;
}

// The checks come before any change, so a name clash leaves the owner as it was, and the rejected
// component, held by the parameter, is freed.
void TComponent::InsertComponent(Owned<TComponent> component) {
    if (!component) return;
    if (component->owner_) throw std::logic_error("component " + component->name_ + " already has an owner");
    if (!component->name_.empty() && FindComponent(component->name_))
        throw EComponentError("A component named " + component->name_ + " already exists");
    TComponent* raw = component.get();
    // Set before Notification, which passes the news on only when the component's owner is this
    // object.
    raw->owner_ = this;
    components_.push_back(std::move(component));
    Notification(raw, TOperation::opInsert);
}

Owned<TComponent> TComponent::RemoveComponent(TComponent* component) {
    auto it = std::find_if(components_.begin(), components_.end(),
                           [&](const Owned<TComponent>& c) { return c.get() == component; });
    if (it == components_.end()) return nullptr;
    // Moved out of its slot first, so that erasing the slot does not free the component.
    Owned<TComponent> out = std::move(*it);
    components_.erase(it);
    // The component has left the list but still has its owner link, which Notification needs to
    // reach the remaining siblings; clearing the link earlier would silence the news.
    Notification(component, TOperation::opRemove);
    out->owner_ = nullptr;
    return out;
}

void TComponent::DestroyComponents() {
    // The list is read anew on each pass, so components that the hooks add or free meanwhile are
    // accounted for.
    while (!components_.empty()) {
        TComponent* last = components_.back().get();
        // Told before it goes, while still in the list, as the platform does.
        last->beginDestruction();
        Owned<TComponent> gone = RemoveComponent(last);
        gone.reset();
    }
}

void TComponent::Free() {
    if (!owner_) throw std::logic_error("Free of a component without owner: its holder frees it");
    // Begun before the removal, so BeforeDestruction still sees the owner and the siblings.
    beginDestruction();
    Owned<TComponent> self = owner_->RemoveComponent(this);
    // Deletes the object this method runs on: no member may be touched after it, and the caller's
    // pointer is dead.
    self.reset();
}

// The news goes one level down: a sibling told here is not the component's owner, so its own call
// passes nothing on. The loop walks the live list, so an override must not insert or remove
// components of this owner.
void TComponent::Notification(TComponent* component, TOperation operation) {
    // The owner passes the news on to everything it owns.
    if (component->owner_ == this)
        for (const auto& c : components_)
            if (c.get() != component) c->Notification(component, operation);
}

}  // namespace platform::ui
