#pragma once
// Itaú's payment segments: A (credit, transfer, PIX), B (the favoured
// party's address, or its PIX key), J (boleto, or the PIX payment's amounts),
// J-52 (payer, beneficiary and guarantor, or the QR code) and O (bills and
// taxes with a barcode). Each is a table of 240 positions; where a part of a
// record changes with the batch modality or the favoured bank, the record has
// one table per form.
#include "cnab240/Cnab240Record.h"

namespace cnab240::itau {

// Positions 21-43 of segment A: none for a PIX transfer by key ("45"), the
// Itaú account form when the favoured bank read as a number is 341, another
// bank's otherwise.
const Registro& SegmentoA(const Contexto& c);
const Registro& SegmentoAPix();
const Registro& SegmentoAItau();
const Registro& SegmentoAOutroBanco();

const Registro& SegmentoB();
// Writes segment B of the current item.
void GravaSegmentoBItau(const Contexto& c);

// The barcode for boletos ("30", "31"), 44 zeros for a PIX payment ("47").
const Registro& SegmentoJ(const Contexto& c);
const Registro& SegmentoJBoleto();
const Registro& SegmentoJPix();

// The guarantor for boletos, the QR code and key for a PIX payment.
const Registro& SegmentoJ52(const Contexto& c);
const Registro& SegmentoJ52Boleto();
const Registro& SegmentoJ52Pix();

const Registro& SegmentoO();

// Digits 42-43 of another bank's account: the trimmed digit's first two
// characters; a blank before a single one; two blanks for none.
std::string DigitoContaOutroBanco(const std::string& digito);

}  // namespace cnab240::itau
