#pragma once
// Text and check-digit routines shared by the file writers, the return
// readers, the printing routines and the barcode screens. Texts are UTF-8;
// lengths and positions count characters, positions from 1. A "digit" is
// one of '0' to '9' only. None of them touches the database or keeps state.
#include <cstdint>
#include <string>

#include "platform/base/DateTime.h"

namespace core {

// The digits of Texto in their order.
std::string SomenteNumeros(const std::string& Texto);

// Blanks are the character 32 only.
std::string RetiraEspacosDireita(const std::string& Texto);
std::string RetiraEspacosEsquerda(const std::string& Texto);
std::string RetiraEspacos(const std::string& Texto);
// The platform's Trim: every character up to the blank (controls included)
// removed at both ends.
std::string Trim(const std::string& Texto);

// Empty when Quantidade is 0 or less.
std::string ReplicaCaractere(char32_t Caractere, int Quantidade);
std::string Espacos(int Quantidade);

// The fill counts against the text as given, then the text goes in trimmed:
// " 12" to 5 gives "0012". Neither ever cuts.
std::string PreencheZerosEsquerda(const std::string& Texto, int Tamanho);
std::string PreencheEspacosEsquerda(const std::string& Texto, int Tamanho);

// "Janeiro" ... "Dezembro"; empty text outside 1 to 12.
std::string NomeMes(int Mes);

// The bank files' accent table: accented letters to the plain letter of the
// same case, some symbols to a blank; every other character kept.
std::string RemoveAcentos(const std::string& Texto);

// The digits of Texto as one whole number with at least 15 (8) digits,
// zeros on the left; longer numbers are written whole.
std::string FormataNumero15(const std::string& Texto);
std::string FormataNumero8(const std::string& Texto);

std::string SubstituiCaractere(const std::string& Texto, char32_t Antigo, char32_t Novo);

struct TDataHoraDecodificada {
    std::uint16_t Ano, Mes, Dia, Hora, Minuto, Segundo, MiliSegundo;
};
TDataHoraDecodificada DecodificaDataHora(platform::DateTime DataHora);

// The general check digit (1 to 9) of a 44-position boleto barcode: the text
// trimmed, cut or filled with "0" to 44; a character that is not a digit
// counts as 0.
int DigitoCodigoBarras(const std::string& Texto);

// Whether position 5 holds the barcode's general check digit. Texts of fewer
// than 5 characters give false; positions past the text count as 0; at most
// 44 positions are read. A character that is not a digit raises the
// platform's conversion error (std::invalid_argument).
bool ValidaCodigoBarras(const std::string& CodigoBarras);

// Whether the three field check digits (positions 10, 21, 32) of a boleto's
// typed line are right; the general digit, due-date factor and value are not
// tested. Texts of fewer than 32 characters give false; otherwise as above
// with 47 positions.
bool ValidaLinhaDigitavel(const std::string& LinhaDigitavel);

// Bradesco's modulo-11 digit of an agency or account number (up to seven
// digits after filling with zeros); a non-digit raises the conversion error.
std::string DigitoContaBradesco(const std::string& Numero);

// The modulo-10 or modulo-11 check digit of the digits of Texto (other
// characters skipped); any other modulus gives 0.
int DigitoVerificador(const std::string& Texto, int Modulo);

}  // namespace core
