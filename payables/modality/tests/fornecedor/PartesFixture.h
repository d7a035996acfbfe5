#pragma once
// The modality screen for the supplier-bank, tax-bill and PIX parts: leaving
// a control as the user does, and collection barcodes built digit by digit.
#include <string>

#include "payables/modality/tests/screen/ModalityScreenFixture.h"

namespace payables::testing {

class PartesFixture : public ModalityScreenFixture {
protected:
    // Runs the control's exit; true when it refused (silent abort).
    static bool sai(Tela& t, const std::string& nome) {
        ui::TWinControl& c = t.C<ui::TWinControl>(nome);
        EXPECT_TRUE(static_cast<bool>(c.OnExit)) << nome << " has no exit";
        try {
            c.OnExit(&c);
        } catch (const ui::EAbort&) {
            return true;
        }
        return false;
    }
    void poe(const std::string& coluna, const Value& v) {
        if (v.isNull())
            q_.FieldByName(coluna)->Clear();
        else
            q_.FieldByName(coluna)->SetValue(v);
    }
};

// FEBRABAN check digits, worked out here apart from the library's own.
inline int modulo10(const std::string& s) {
    int soma = 0, peso = 2;
    for (auto it = s.rbegin(); it != s.rend(); ++it) {
        const int p = (*it - '0') * peso;
        soma += p / 10 + p % 10;
        peso = peso == 2 ? 1 : 2;
    }
    return soma % 10 == 0 ? 0 : 10 - soma % 10;
}
inline int resto11(const std::string& s) {
    int soma = 0, peso = 2;
    for (auto it = s.rbegin(); it != s.rend(); ++it) {
        soma += (*it - '0') * peso;
        peso = peso == 9 ? 2 : peso + 1;
    }
    return soma % 11;
}
inline int modulo11(const std::string& s) {
    const int r = resto11(s);
    return r == 0 || r == 1 ? 0 : 11 - r;
}
inline int dvFebraban(const std::string& s, char identificador) {
    return identificador == '6' || identificador == '7' ? modulo10(s) : modulo11(s);
}

// A 44-digit collection barcode: product 8, the segment, the value
// identifier, the general check digit, 11 digits of cents, then positions
// 16 to 44 as given (29 digits).
inline std::string codBarTributo(char segmento, char identificador, const std::string& centavos,
                                 const std::string& de16a44) {
    const std::string sem = std::string("8") + segmento + identificador + centavos + de16a44;
    return sem.substr(0, 3) + std::to_string(dvFebraban(sem, identificador)) + sem.substr(3);
}
// Block N (1 to 4) of its typed line.
inline std::string blocoTributo(const std::string& codigo, int n) {
    const std::string b = codigo.substr(static_cast<std::size_t>(n - 1) * 11, 11);
    return b + std::to_string(dvFebraban(b, codigo[2]));
}

}  // namespace payables::testing
