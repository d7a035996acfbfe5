#pragma once
// Bradesco's detail records: A and B of credits and PIX, J and J-52 of
// boletos and PIX, O of utility bills and N of taxes. W is the shared
// segment W with "237".
#include "cnab240/Cnab240Record.h"

namespace cnab240::bradesco {

const Registro& SegmentoA();
const Registro& SegmentoAPix();
const Registro& SegmentoB();
const Registro& SegmentoBPixChave();
const Registro& SegmentoBPixQrCode();
const Registro& SegmentoJPix();
const Registro& SegmentoJ52PixChave();
const Registro& SegmentoJ52PixQrCode();
const Registro& SegmentoN21();
const Registro& SegmentoN22();

}  // namespace cnab240::bradesco
