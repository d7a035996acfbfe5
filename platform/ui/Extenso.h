#pragma once
// The amount-in-words component that screens drop on a form: a value in,
// its words out. Screens that print the words read Texto() after setting
// the value; a test may put a double of its own in its place.
#include <string>

#include "platform/base/Extenso.h"

namespace platform::ui {

class TExtenso {
public:
    virtual ~TExtenso() = default;
    void SetValor(double valor) { valor_ = valor; }
    double Valor() const { return valor_; }
    virtual std::string Texto() const { return platform::ValorPorExtenso(valor_); }

private:
    double valor_ = 0;
};

}  // namespace platform::ui
