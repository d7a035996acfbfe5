#pragma once
// The global variables (F_...) through which a screen's code reaches the
// screens it makes. Each points at the instance made last while it lives,
// and back at the one it pointed at before once that instance is gone: a
// second screen of one kind open at once (the settlement's read-only title
// over the title list the host has open) leaves the first one's screens
// reachable as they were.
#include <functional>
#include <vector>

namespace framework {

class GlobaisDaTela {
public:
    GlobaisDaTela() = default;
    GlobaisDaTela(const GlobaisDaTela&) = delete;
    GlobaisDaTela& operator=(const GlobaisDaTela&) = delete;
    ~GlobaisDaTela() { Restaura(); }

    // Global points at Nova from now on; returns Nova.
    template <class T>
    T* Aponta(T*& global, T* nova) {
        T* const anterior = global;
        global = nova;
        restauracoes_.push_back([&global, nova, anterior] {
            // Still this one's: freed here (its own destructor may empty
            // the global), then the global is the one of before again.
            if (global == nova) nova->Free();
            global = anterior;
        });
        return nova;
    }

    // Frees the instances still pointed at, the last made first, and gives
    // every global back its value of before.
    void Restaura() {
        std::vector<std::function<void()>> r;
        r.swap(restauracoes_);
        for (auto it = r.rbegin(); it != r.rend(); ++it) (*it)();
    }

private:
    std::vector<std::function<void()>> restauracoes_;
};

}  // namespace framework
