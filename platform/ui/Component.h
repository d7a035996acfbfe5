#pragma once
// Components as the platform has them: a name, an exact class name whose
// ancestry is kept as data (so a class declared at run time takes part in
// "is a" tests), an owner that frees what it owns, and a tag.
#include "platform/base/Visibility.h"
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace platform::ui {

class TComponent;

using TNotifyEvent = std::function<void(TComponent* Sender)>;

// The silent abort: it ends an operation, and the application's handler drops
// it without showing anything.
class TORVO_VISIBLE EAbort : public std::exception {
public:
    const char* what() const noexcept override { return "Operation aborted"; }
};
[[noreturn]] void Abort();

class EComponentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class EInvalidOperation : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Ancestry table: class name -> parent name. The platform's kinds are there
// from the start; screens and tests add their own.
// Raises std::logic_error when the parent is unknown or the class is already
// known with another parent; declaring the same pair again is harmless.
void RegisterClass(std::string_view className, std::string_view parentName);
bool IsClassRegistered(std::string_view className);
// "is a": the class itself or any descendant of Ancestor.
bool ClassInheritsFrom(std::string_view className, std::string_view ancestor);
// "" for the root or an unknown class.
std::string ClassParent(std::string_view className);

// Deletes a component the way the platform frees it: its destruction
// notifications run while the object is still whole.
struct FreeComponent {
    void operator()(TComponent* c) const;
};
template <class T>
using Owned = std::unique_ptr<T, FreeComponent>;

enum class TOperation { opInsert, opRemove };

class TComponent {
public:
    explicit TComponent(std::string className = "TComponent");
    virtual ~TComponent();
    TComponent(const TComponent&) = delete;
    TComponent& operator=(const TComponent&) = delete;

    const std::string& ClassName() const { return className_; }
    // "is a", descendants included.
    bool InheritsFrom(std::string_view ancestor) const;
    // Exactly this class.
    bool ClassNameIs(std::string_view name) const { return className_ == name; }

    const std::string& Name() const { return name_; }
    // Raises EComponentError when another component of the same owner has it.
    void SetName(std::string name);
    int Tag() const { return tag_; }
    void SetTag(int tag) { tag_ = tag; }

    TComponent* Owner() const { return owner_; }
    int ComponentCount() const { return static_cast<int>(components_.size()); }
    TComponent* Components(int index) const { return components_.at(static_cast<std::size_t>(index)).get(); }
    int ComponentIndex() const;
    // By name, without regard to case; nullptr when absent.
    TComponent* FindComponent(std::string_view name) const;
    // An owned component of kind T; raises std::logic_error when there is none.
    template <class T>
    T& Find(std::string_view name) const;

    // Takes ownership; the component goes last in creation order.
    void InsertComponent(Owned<TComponent> component);
    // Gives ownership back to the caller.
    Owned<TComponent> RemoveComponent(TComponent* component);
    // Frees the owned components, the last created first.
    void DestroyComponents();
    // Frees an owned component now (removing it from its owner first).
    void Free();
    bool Destroying() const { return destroying_; }

    // Runs once the object is built and placed with its owner (forms run
    // their creation event here).
    virtual void AfterConstruction() {}
    // A form made again under the same owner takes its name with "_1",
    // "_2"... as a form read from its resource does; any other component
    // keeps the name it is given, and a clash is an error.
    virtual bool TakesAFreeName() const { return false; }
    // Name itself when no component of this one has it, else the first of
    // Name_1, Name_2... that none has.
    std::string FreeName(const std::string& name) const;
    // Runs before the object is freed, while it is still whole.
    virtual void BeforeDestruction() {}

    // Told, through the owner, about every component inserted into or removed
    // from the same owner, so references to it can be dropped.
    virtual void Notification(TComponent* component, TOperation operation);

private:
    friend struct FreeComponent;
    void beginDestruction();

    std::string className_;
    std::string name_;
    int tag_ = 0;
    TComponent* owner_ = nullptr;
    std::vector<Owned<TComponent>> components_;
    bool destroying_ = false;
};

template <class T>
T& TComponent::Find(std::string_view name) const {
    TComponent* c = FindComponent(name);
    T* t = dynamic_cast<T*>(c);
    if (!t)
        throw std::logic_error(std::string(c ? "component of another kind: " : "no component named ") +
                               std::string(name) + " in " + name_);
    return *t;
}

// Builds a T owned by Owner, named Name, then runs its AfterConstruction.
// Errors while building reach the caller and leave nothing behind.
template <class T, class... Args>
T* Create(TComponent* owner, std::string name, Args&&... args) {
    static_assert(std::is_base_of_v<TComponent, T>);
    if (!owner) throw std::logic_error("Create needs an owner; use Make for a component of its own");
    Owned<T> obj(new T(std::forward<Args>(args)...));
    obj->SetName(obj->TakesAFreeName() ? owner->FreeName(name) : std::move(name));
    T* raw = obj.get();
    owner->InsertComponent(Owned<TComponent>(obj.release()));
    raw->AfterConstruction();
    return raw;
}

// Builds a T without owner, held by the caller.
template <class T, class... Args>
Owned<T> Make(std::string name, Args&&... args) {
    static_assert(std::is_base_of_v<TComponent, T>);
    Owned<T> obj(new T(std::forward<Args>(args)...));
    obj->SetName(std::move(name));
    obj->AfterConstruction();
    return obj;
}

}  // namespace platform::ui
