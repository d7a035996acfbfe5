/*
 * Trims, fills and folds UTF-8 text and computes the modulo-10 and modulo-11 check digits of
 * barcodes, typed lines and account numbers. Routines that count or replace characters decode to
 * code points first; those that look only for ASCII digits or blanks work on bytes, which is sound
 * because every byte of a multi-byte UTF-8 character is 128 or more. The Valida routines and
 * DigitoContaBradesco read through readDigits, which throws on a non-digit, while
 * DigitoCodigoBarras counts one as 0 and DigitoVerificador skips it.
 */
#include "core/TextRoutines.h"

#include <array>
#include <stdexcept>
#include <vector>

#include "platform/base/Utf8.h"

namespace core {

namespace utf8 = platform::utf8;

namespace {

bool isDigit(char32_t c) { return c >= U'0' && c <= U'9'; }

// The platform's integer conversion of one character, as the check-digit
// routines read each position.
int digitValue(char32_t c) {
    if (!isDigit(c)) {
        // The character is encoded back to UTF-8 so that the message shows it as it stood in the
        // text.
        std::string text;
        utf8::append(text, c);
        throw std::invalid_argument("'" + text + "' is not a valid integer value");
    }
    return static_cast<int>(c - U'0');
}

// Positions 1..count of the text as digits; positions past its end count as 0.
std::vector<int> readDigits(const std::vector<char32_t>& chars, std::size_t count) {
    std::vector<int> digits(count + 1, 0);  // index 0 unused: positions count from 1
    // Only the first count characters are converted, so a non-digit after them raises nothing.
    for (std::size_t i = 0; i < count && i < chars.size(); ++i) digits[i + 1] = digitValue(chars[i]);
    return digits;
}

// The barcode's own modulo 11: position 5 left out, weights 2..9 from the right.
int barcodeDigit(const std::vector<int>& d) {
    int sum = 0;
    int weight = 2;
    for (int pos = 44; pos >= 1; --pos) {
        // Skipping does not advance the weight: position 6 weighs 8, position 4 takes the next
        // weight, 9, and position 1 ends with 4.
        if (pos == 5) continue;
        sum += d[static_cast<std::size_t>(pos)] * weight;
        weight = weight == 9 ? 2 : weight + 1;
    }
    int r = sum % 11;
    // Remainders 0 and 1 would give 11 and 10, so they become 1, which is also what 10 gives. The
    // result stays within 1 to 9 (r = 2 gives 9), so a barcode with 0 in position 5 never
    // validates.
    return (r == 0 || r == 1 || r == 10) ? 1 : 11 - r;
}

std::string fillLeft(const std::string& texto, int tamanho, char fill) {
    // The length is made an int before subtracting, so a text longer than tamanho gives a negative
    // number and no fill; unsigned arithmetic would wrap to a huge count.
    int missing = tamanho - static_cast<int>(utf8::length(texto));
    return std::string(missing > 0 ? static_cast<std::size_t>(missing) : 0, fill) + RetiraEspacos(texto);
}

std::string formataNumero(const std::string& texto, std::size_t width) {
    std::string digits = SomenteNumeros(texto);
    std::size_t first = digits.find_first_not_of('0');
    // Zeros already on the left are dropped before filling, so their number does not matter:
    // "000123" at width 8 gives "00000123". A text without digits, or with zeros only, ends as all
    // zeros. The digits stay text throughout, so no length can overflow.
    digits = first == std::string::npos ? std::string() : digits.substr(first);
    if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
    return digits;
}

// Gives exactly one character for each one taken, so a text keeps its length in characters
// although its bytes may shrink.
char32_t accentFree(char32_t c) {
    if (c >= 192 && c <= 198) return U'A';
    if (c >= 224 && c <= 230) return U'a';
    if (c >= 200 && c <= 203) return U'E';
    if (c >= 232 && c <= 235) return U'e';
    if (c >= 204 && c <= 207) return U'I';
    if (c >= 236 && c <= 239) return U'i';
    if (c >= 210 && c <= 214) return U'O';
    if (c >= 242 && c <= 246) return U'o';
    if (c >= 217 && c <= 219) return U'U';
    if (c >= 249 && c <= 251) return U'u';
    switch (c) {
    // The two ASCII quotes, 34 and 39, are the only codes below 128 changed here. The ASCII
    // shortcut in RemoveAcentos repeats them, so another ASCII code added here must be added there
    // too.
    case 34:
    case 39:
    case 163:
    case 164:
    case 169:
    case 172:
    case 177:
    case 182:
    case 188:
    case 189:
    case 190:
    case 191:
    case 222:
    case 247:
    case 254:
    case 8221:
    case 8224:
    case 8225: return U' ';
    case 166:
    case 170: return U'a';
    case 199: return U'C';
    case 231:
    case 162: return U'c';
    case 208: return U'D';
    case 161: return U'I';
    case 209: return U'N';
    case 241: return U'n';
    case 216: return U'O';
    case 248:
    case 167:
    case 176:
    case 186: return U'o';
    case 181: return U'u';
    case 221:
    case 376: return U'Y';
    case 253:
    case 255:
    case 165: return U'y';
    case 223: return U'b';
    case 338: return U'R';
    case 339:
    case 352: return U'S';
    case 381: return U'Z';
    case 382: return U'z';
    case 402: return U'f';
    case 178: return U'2';
    case 179: return U'3';
    default: return c;
    }
}

}  // namespace

std::string SomenteNumeros(const std::string& Texto) {
    std::string out;
    for (char c : Texto)
        if (c >= '0' && c <= '9') out += c;
    return out;
}

std::string RetiraEspacosDireita(const std::string& Texto) {
    std::size_t end = Texto.find_last_not_of(' ');
    return end == std::string::npos ? std::string() : Texto.substr(0, end + 1);
}

std::string RetiraEspacosEsquerda(const std::string& Texto) {
    std::size_t start = Texto.find_first_not_of(' ');
    // An empty or all-blank text must be caught first, because substr would throw
    // std::out_of_range when started at npos.
    return start == std::string::npos ? std::string() : Texto.substr(start);
}

std::string RetiraEspacos(const std::string& Texto) { return RetiraEspacosEsquerda(RetiraEspacosDireita(Texto)); }

// Bytes are compared as unsigned: with a signed char, the bytes of accented letters would be
// negative and would be cut off as if they were controls.
std::string Trim(const std::string& Texto) {
    std::size_t a = 0, b = Texto.size();
    while (a < b && static_cast<unsigned char>(Texto[a]) <= ' ') ++a;
    while (b > a && static_cast<unsigned char>(Texto[b - 1]) <= ' ') --b;
    return Texto.substr(a, b - a);
}

std::string ReplicaCaractere(char32_t Caractere, int Quantidade) {
    std::string out;
    for (int i = 0; i < Quantidade; ++i) utf8::append(out, Caractere);
    return out;
}

std::string Espacos(int Quantidade) { return ReplicaCaractere(U' ', Quantidade); }

std::string PreencheZerosEsquerda(const std::string& Texto, int Tamanho) { return fillLeft(Texto, Tamanho, '0'); }

std::string PreencheEspacosEsquerda(const std::string& Texto, int Tamanho) { return fillLeft(Texto, Tamanho, ' '); }

std::string NomeMes(int Mes) {
    static const std::array<const char*, 12> nomes = {"Janeiro",  "Fevereiro", "Março",    "Abril",
                                                      "Maio",     "Junho",     "Julho",    "Agosto",
                                                      "Setembro", "Outubro",   "Novembro", "Dezembro"};
    if (Mes < 1 || Mes > 12) return std::string();
    return nomes[static_cast<std::size_t>(Mes - 1)];
}

std::string RemoveAcentos(const std::string& Texto) {
    // Plain ASCII, most names and codes, only loses its quotes.
    const auto* bytes = reinterpret_cast<const unsigned char*>(Texto.data());
    // The bytes are OR-ed together, so the top bit of high is set when any byte has it. One test
    // after the loop then tells whether decoding can be skipped.
    unsigned char high = 0;
    for (std::size_t i = 0; i < Texto.size(); ++i) high |= bytes[i];
    if (high < 0x80) {
        std::string out = Texto;
        for (char& c : out)
            if (c == '"' || c == '\'') c = ' ';
        return out;
    }
    std::vector<char32_t> chars = utf8::decode(Texto);
    for (char32_t& c : chars) c = accentFree(c);
    return utf8::encode(chars);
}

std::string FormataNumero15(const std::string& Texto) { return formataNumero(Texto, 15); }

std::string FormataNumero8(const std::string& Texto) { return formataNumero(Texto, 8); }

std::string SubstituiCaractere(const std::string& Texto, char32_t Antigo, char32_t Novo) {
    // Decoding lets Antigo and Novo take different numbers of bytes in UTF-8.
    std::vector<char32_t> chars = utf8::decode(Texto);
    for (char32_t& c : chars)
        if (c == Antigo) c = Novo;
    return utf8::encode(chars);
}

TDataHoraDecodificada DecodificaDataHora(platform::DateTime DataHora) {
    platform::DateTime::Parts p = DataHora.parts();
    auto u = [](int v) { return static_cast<std::uint16_t>(v); };
    // The values go in by position and must follow the field order of TDataHoraDecodificada.
    // Braces reject an implicit narrowing from int, hence the casts.
    return {u(p.year), u(p.month), u(p.day), u(p.hour), u(p.minute), u(p.second), u(p.millisecond)};
}

int DigitoCodigoBarras(const std::string& Texto) {
    std::vector<char32_t> chars = utf8::decode(RetiraEspacos(Texto));
    std::vector<int> d(45, 0);
    // Whatever stands in position 5 has no effect on the result, but the place must be occupied:
    // without it, the digits after it would move one position to the left and take other weights.
    for (std::size_t i = 0; i < 44 && i < chars.size(); ++i) d[i + 1] = isDigit(chars[i]) ? int(chars[i] - U'0') : 0;
    return barcodeDigit(d);
}

bool ValidaCodigoBarras(const std::string& CodigoBarras) {
    std::vector<char32_t> chars = utf8::decode(CodigoBarras);
    // The text is not trimmed here, unlike in DigitoCodigoBarras, so a blank within the positions
    // read raises the conversion error.
    if (chars.size() < 5) return false;
    std::vector<int> d = readDigits(chars, 44);
    return barcodeDigit(d) == d[5];
}

bool ValidaLinhaDigitavel(const std::string& LinhaDigitavel) {
    std::vector<char32_t> chars = utf8::decode(LinhaDigitavel);
    if (chars.size() < 32) return false;
    // All 47 positions are converted before any field is compared, so a non-digit in the untested
    // positions 33 to 47 raises the error too.
    std::vector<int> d = readDigits(chars, 47);
    struct Field {
        int first, last, check;
    };
    // The rightmost digit of each field weighs 2, alternating with 1 to the left.
    for (Field f : {Field{1, 9, 10}, Field{11, 20, 21}, Field{22, 31, 32}}) {
        int sum = 0;
        int weight = 2;
        for (int pos = f.last; pos >= f.first; --pos) {
            int product = d[static_cast<std::size_t>(pos)] * weight;
            // A two-digit product adds its two digits. The field 123456789 gives, from the right,
            // 9+8+5+6+1+4+6+2+2 = 43, so its check digit is 10 - 3 = 7.
            sum += product / 10 + product % 10;
            weight = weight == 2 ? 1 : 2;
        }
        int expected = sum % 10 == 0 ? 0 : 10 - sum % 10;
        if (expected != d[static_cast<std::size_t>(f.check)]) return false;
    }
    return true;
}

std::string DigitoContaBradesco(const std::string& Numero) {
    std::vector<char32_t> chars = utf8::decode(PreencheZerosEsquerda(Numero, 7));
    std::vector<int> d = readDigits(chars, 7);
    static const int weights[7] = {2, 7, 6, 5, 4, 3, 2};
    int sum = 0;
    for (int i = 0; i < 7; ++i) sum += d[static_cast<std::size_t>(i + 1)] * weights[i];
    int r = sum % 11;
    // For "1234" the seven digits are 0001234 and the sum is 5+8+9+8 = 30; 30 % 11 = 8 gives "3".
    // Remainders 0 and 1 give "0", since 11 - r would have two digits.
    return std::to_string(r <= 1 ? 0 : 11 - r);
}

int DigitoVerificador(const std::string& Texto, int Modulo) {
    if (Modulo != 10 && Modulo != 11) return 0;
    int sum = 0;
    int weight = 2;
    for (auto it = Texto.rbegin(); it != Texto.rend(); ++it) {
        // A skipped character leaves the weight alone, so "12-3" and "123" give the same digit:
        // modulo 11 sums 6+6+4 = 16, remainder 5, digit 6.
        if (*it < '0' || *it > '9') continue;
        int product = (*it - '0') * weight;
        if (Modulo == 10) {
            sum += product / 10 + product % 10;
            weight = weight == 2 ? 1 : 2;
        } else {
            sum += product;
            weight = weight == 9 ? 2 : weight + 1;
        }
    }
    int r = sum % Modulo;
    if (r == 0) return 0;
    if (Modulo == 10) return 10 - r;
    // Remainder 1 would give 10, so it becomes 0 here, whereas barcodeDigit turns it into 1.
    return r == 1 ? 0 : 11 - r;
}

}  // namespace core
