#pragma once
// An amount of the settlement's money that carries its currency: whole
// cents of one currency index, in one of the two roles a settlement row
// knows (the title's own currency, the paying one). Adding, subtracting or
// comparing two amounts of different roles does not compile, and of
// different indexes is refused when it runs; the only way from the title's
// currency into the paying one is Converte, by the row's factor. So an
// amount of the title is never taken as if it were in the paying currency
// (US$ 10 booked as R$ 10) by a slip of a caller.
#include <cstdint>
#include <stdexcept>
#include <string>

#include "platform/base/Rounding.h"

namespace settlement {

// The roles. The index code says which currency; the role says which side
// of the row's one conversion the amount is on.
struct MoedaDoTitulo {};
struct MoedaDoPagamento {};

template <class Papel>
class Quantia {
public:
    Quantia() = default;
    static Quantia EmCentavos(std::int64_t Centavos, int Indice) { return Quantia(Centavos, Indice); }
    // Money as the database keeps it: to the cent, halves away from zero.
    static Quantia DoValor(double Valor, int Indice) {
        return Quantia(platform::toCents(Valor, platform::Rounding::HalfAway), Indice);
    }

    std::int64_t Centavos() const { return centavos_; }
    int Indice() const { return indice_; }
    double Valor() const { return static_cast<double>(centavos_) / 100.0; }

    Quantia operator+(const Quantia& b) const { return Quantia(centavos_ + b.mesma(*this).centavos_, indice_); }
    Quantia operator-(const Quantia& b) const { return Quantia(centavos_ - b.mesma(*this).centavos_, indice_); }
    Quantia& operator+=(const Quantia& b) { return *this = *this + b; }
    Quantia& operator-=(const Quantia& b) { return *this = *this - b; }
    bool operator==(const Quantia& b) const { return centavos_ == b.mesma(*this).centavos_; }
    bool operator<(const Quantia& b) const { return centavos_ < b.mesma(*this).centavos_; }
    bool operator>(const Quantia& b) const { return b < *this; }
    bool operator<=(const Quantia& b) const { return !(b < *this); }
    bool operator>=(const Quantia& b) const { return !(*this < b); }

private:
    Quantia(std::int64_t Centavos, int Indice) : centavos_(Centavos), indice_(Indice) {}
    const Quantia& mesma(const Quantia& outra) const {
        if (indice_ != outra.indice_)
            throw std::logic_error("Valores de moedas diferentes (" + std::to_string(indice_) + " e " +
                                   std::to_string(outra.indice_) + ") somados ou comparados sem conversão.");
        return *this;
    }
    std::int64_t centavos_ = 0;
    int indice_ = 0;
};

// The factor of a row: what one unit of the title's currency De is worth in
// the paying currency Para (1 between equal currencies).
struct FatorDaLinha {
    int De = 0, Para = 0;
    double Valor = 1;
};

// An amount of the paying currency before it goes to the cent: a row's
// shares of one bucket are added exact and the bucket rounded once, so a
// title settled in one row takes the same cents as its components summed.
class ParcelaExata {
public:
    ParcelaExata() = default;
    explicit ParcelaExata(int Indice) : indice_(Indice) {}
    ParcelaExata(double Valor, int Indice) : valor_(Valor), indice_(Indice) {}
    double Valor() const { return valor_; }
    int Indice() const { return indice_; }
    ParcelaExata& operator+=(const ParcelaExata& b) {
        if (b.indice_ != indice_)
            throw std::logic_error("Parcelas de moedas diferentes (" + std::to_string(indice_) + " e " +
                                   std::to_string(b.indice_) + ") somadas sem conversão.");
        valor_ += b.valor_;
        return *this;
    }
    Quantia<MoedaDoPagamento> EmCentavos() const { return Quantia<MoedaDoPagamento>::DoValor(valor_, indice_); }

private:
    double valor_ = 0;
    int indice_ = 0;
};

// The one conversion of an amount of the title: its part Parte (the share a
// row takes, 1 for all of it) times the row's factor, in the paying
// currency. A factor of another currency than the amount's is refused.
inline ParcelaExata Converte(const Quantia<MoedaDoTitulo>& Valor, double Parte, const FatorDaLinha& Fator) {
    if (Valor.Indice() != Fator.De)
        throw std::logic_error("Fator de " + std::to_string(Fator.De) + " aplicado a um valor em " +
                               std::to_string(Valor.Indice()) + ".");
    // What the products add in the double's last digits is taken off, so a
    // half cent stays a half cent when the bucket goes to the cent.
    return ParcelaExata(platform::roundTo(Valor.Valor() * Parte * Fator.Valor, 9, platform::Rounding::HalfAway),
                        Fator.Para);
}

}  // namespace settlement
