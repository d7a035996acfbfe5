/*
 * Writes UTF-8 text to files in Windows-1252 and reads such files back. The writer gathers a
 * record in memory: Create opens the file, Write and WriteCodes append to the open record,
 * EndRecord adds CR LF and hands it to the stream, and Close completes the file. Until then the
 * file is provisional: after a failed write, or when the writer is destroyed while open, Discard
 * removes it if it is a regular file. Characters the writer must replace are logged and remembered
 * with their record and position. Reading splits the raw bytes into lines first and converts each
 * line afterwards.
 */
#include "platform/io/Cp1252File.h"

#include <fcntl.h>
#include <iconv.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <mutex>
#include <sstream>

#include "platform/base/Utf8.h"

namespace platform::io {

// The user reads the cause in Portuguese; other causes keep the system's text.
std::string ErrorText(int err) {
    switch (err) {
    case ENOSPC: return "não há espaço livre no disco";
    case EDQUOT: return "a cota de disco foi excedida";
    case EFBIG: return "o arquivo excede o tamanho permitido";
    case EACCES:
    case EPERM: return "acesso negado";
    case EROFS: return "o disco só permite leitura";
    case ENOENT: return "a pasta não existe";
    case ENOTDIR: return "o caminho não é uma pasta";
    case EISDIR: return "o caminho é uma pasta";
    case EIO: return "erro de entrada e saída no dispositivo";
    case ENAMETOOLONG: return "o nome do arquivo é longo demais";
    case ELOOP: return "o caminho tem vínculos demais";
    case ENODEV: return "o dispositivo não existe";
    default: return std::strerror(err);
    }
}

namespace {

// Fills from the last digit backwards, four bits at a time, keeping leading zeros: value 9 with 4
// digits gives "0009". Higher bits that do not fit are dropped.
std::string hexCode(unsigned value, int digits) {
    static const char* const hex = "0123456789ABCDEF";
    std::string s(static_cast<std::size_t>(digits), '0');
    for (int i = digits - 1; i >= 0; --i, value >>= 4) s[static_cast<std::size_t>(i)] = hex[value & 0xF];
    return s;
}

std::mutex sinkMutex;
// A static inside the function is built at first use, so logging works even while other globals
// are still being initialised. Callers hold sinkMutex.
LogSink& sink() {
    static LogSink s;
    return s;
}

iconv_t handle(void* p) { return static_cast<iconv_t>(p); }

// One character through the converter; false when the code page lacks it.
bool convertOne(iconv_t cd, const std::string& utf8Char, std::string& out) {
    char buf[8];
    char* in = const_cast<char*>(utf8Char.data());
    std::size_t inLeft = utf8Char.size();
    char* o = buf;
    std::size_t outLeft = sizeof buf;
    std::size_t r = ::iconv(cd, &in, &inLeft, &o, &outLeft);
    ::iconv(cd, nullptr, nullptr, nullptr, nullptr);
    // Success means the whole character was consumed and gave exactly one byte. Nothing is
    // appended otherwise, so the caller can add its own "?". The reset above leaves the converter
    // fresh for the next character either way.
    if (r == static_cast<std::size_t>(-1) || inLeft != 0 || o - buf != 1) return false;
    out.push_back(buf[0]);
    return true;
}

}  // namespace

// An empty sink sends the lines back to standard error.
void SetLogSink(LogSink s) {
    std::lock_guard<std::mutex> lock(sinkMutex);
    sink() = std::move(s);
}

void Log(const std::string& line) {
    // The lock is held while the sink runs, which keeps lines from different threads apart. A sink
    // must therefore not call Log or SetLogSink itself, because this mutex cannot be locked twice
    // by one thread.
    std::lock_guard<std::mutex> lock(sinkMutex);
    if (sink())
        sink()(line);
    else
        std::cerr << line << "\n";
}

Cp1252Writer::~Cp1252Writer() {
    // A file still open here was never closed by its user, so it counts as unfinished and is
    // removed.
    if (file_) Discard();
    if (iconv_) ::iconv_close(handle(iconv_));
}

// Unlike the writer, this neither logs nor throws when the converter is unavailable: each
// character outside ASCII then becomes "?".
std::string ToCp1252(const std::string& utf8) {
    std::string out;
    iconv_t cd = ::iconv_open("WINDOWS-1252", "UTF-8");
    std::size_t i = 0;
    while (i < utf8.size()) {
        unsigned char lead = static_cast<unsigned char>(utf8[i]);
        // The lead byte gives the length: 0xC3 starts two bytes, 0xE2 three. A stray continuation
        // byte counts as one and ends as "?". A sequence cut off by the end of the text is
        // shortened by substr and also fails to convert.
        std::size_t n = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        std::string ch = utf8.substr(i, n);
        i += n;
        if (n == 1 && lead < 0x80)
            out.push_back(static_cast<char>(lead));
        else if (cd == reinterpret_cast<iconv_t>(-1) || !convertOne(cd, ch, out))
            out.push_back('?');
    }
    if (cd != reinterpret_cast<iconv_t>(-1)) ::iconv_close(cd);
    return out;
}

void Cp1252Writer::Create(const std::string& path, CreateMode mode) {
    // Creating again while a file is open abandons that unfinished file.
    if (file_) Discard();
    // Cleared before anything can fail, so that a refused creation never leads Discard to remove a
    // file that was already there.
    made_ = false;
    // The converter is opened once and kept for later files; the destructor closes it.
    if (!iconv_) {
        iconv_t cd = ::iconv_open("WINDOWS-1252", "UTF-8");
        if (cd == reinterpret_cast<iconv_t>(-1))
            throw EFileWriteError("Não foi possível criar o arquivo " + path +
                                  ": conversão para Windows-1252 indisponível");
        iconv_ = cd;
    }
    path_ = path;
    record_.clear();
    records_ = 0;
    column_ = 0;
    replacements_.clear();
    if (mode == CreateMode::Replace) {
        file_ = std::fopen(path.c_str(), "wb");
    } else {
        // O_EXCL with O_CREAT also refuses a symbolic link of that name,
        // even one pointing nowhere, so the bytes never land elsewhere.
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd >= 0) {
            file_ = ::fdopen(fd, "wb");
            if (!file_) {
                // close and unlink may change errno, so the cause is kept for the message below.
                // Removing the path is right here because the exclusive open has just created it.
                const int err = errno;
                ::close(fd);
                ::unlink(path.c_str());
                errno = err;
            }
        }
    }
    if (!file_) {
        const int err = errno;
        throw EFileWriteError(
            "Não foi possível criar o arquivo " + path + ": " +
            (err == EEXIST ? std::string("já existe um arquivo ou vínculo com esse nome") : ErrorText(err)));
    }
    // From here on Discard may delete the path.
    made_ = true;
    // A buffer of some records' size before the first byte goes in.
    if (handover_ == RecordHandover::Buffered) std::setvbuf(file_, nullptr, _IOFBF, std::size_t{64} << 10);
}

void Cp1252Writer::Write(const std::string& utf8) {
    if (!file_) fail("arquivo não está aberto");
    std::size_t i = 0;
    while (i < utf8.size()) {
        // Printable ASCII, most of every record, goes as it is.
        std::size_t plain = i;
        // Eight bytes at a time while all are printable ASCII: a byte below
        // 0x20 borrows into its high bit when 0x20 is taken from it, one from
        // 0x7F up has it set, or gets it when 1 is added. Borrows and carries
        // reach other bytes only past a byte that already answers.
        while (plain + 8 <= utf8.size()) {
            std::uint64_t w;
            std::memcpy(&w, utf8.data() + plain, 8);
            constexpr std::uint64_t kOnes = 0x0101010101010101ull, kHigh = 0x8080808080808080ull;
            // The line end 0x0A minus 0x20 gives 0xEA, whose high bit shows a byte that is too
            // low; the letter 0x41 gives 0x21 and stays clear. Above, 0x7F plus 1 gives 0x80 and
            // is caught, while 0x7E gives 0x7F and passes.
            const std::uint64_t below = (w - kOnes * 0x20) & ~w & kHigh;
            const std::uint64_t above = ((w + kOnes) | w) & kHigh;
            if (below | above) break;
            plain += 8;
        }
        // Finishes byte by byte: the tail shorter than eight bytes, or the printable bytes ahead
        // of the one that stopped the loop above.
        while (plain < utf8.size()) {
            const unsigned char c = static_cast<unsigned char>(utf8[plain]);
            if (c < 0x20 || c >= 0x7F) break;
            ++plain;
        }
        if (plain > i) {
            record_.append(utf8, i, plain - i);
            // Each of these bytes is one character, so the column grows by the byte count.
            column_ += static_cast<int>(plain - i);
            i = plain;
            continue;
        }
        const unsigned char lead = static_cast<unsigned char>(utf8[i]);
        if ((lead == 0xC2 || lead == 0xC3) && i + 1 < utf8.size()) {
            // U+00A0 to U+00FF, the accented letters of every name, have
            // the same number in Windows-1252.
            const unsigned char next = static_cast<unsigned char>(utf8[i + 1]);
            // For "é", bytes C3 A9, this is 0xC0 + 0x29 = 0xE9.
            const unsigned code = (lead == 0xC2 ? 0x80u : 0xC0u) + (next & 0x3Fu);
            // Codes 0x80 to 0x9F are left to the general path, because there Windows-1252 and
            // Unicode assign different characters to the same number.
            if ((next & 0xC0) == 0x80 && code >= 0xA0) {
                record_.push_back(static_cast<char>(code));
                ++column_;
                i += 2;
                continue;
            }
        }
        bool valid = false;
        const std::size_t n = platform::utf8::sequenceAt(utf8, i, &valid);
        std::string ch = utf8.substr(i, n);
        i += n;
        // One column per character, however many bytes it took. It is counted before any
        // replacement is noted, so positions start at 1.
        ++column_;
        // The order matters: broken UTF-8 must be caught before the converter sees it, and control
        // characters before the plain ASCII case, which would pass them through. With
        // ControlBytes::Replace a tab becomes a space; otherwise it is written unchanged.
        if (!valid) {
            record_.push_back('?');
            replaced("byte 0x" + hexCode(lead, 2), '?');
        } else if ((lead < 0x20 || lead == 0x7F) && controls_ == ControlBytes::Replace) {
            record_.push_back(' ');
            replaced("U+" + hexCode(lead, 4), ' ');
        } else if (lead < 0x80) {
            record_.push_back(static_cast<char>(lead));
        } else if (!convertOne(handle(iconv_), ch, record_)) {
            record_.push_back('?');
            replaced("\"" + ch + "\"", '?');
        }
    }
}

// These bytes bypass both conversion and the control character rule, and each counts as one
// column.
void Cp1252Writer::WriteCodes(const std::string& bytes) {
    if (!file_) fail("arquivo não está aberto");
    record_ += bytes;
    column_ += static_cast<int>(bytes.size());
}

// Lists at most 100 replacements: with 103, the last line says that 3 more are in the log. A page
// above 0 selects page, line and column wording; otherwise record and position are shown. An empty
// list gives an empty text without the heading.
std::string ReplacementsWarning(const std::string& heading, const std::vector<Replacement>& all) {
    if (all.empty()) return {};
    constexpr std::size_t kListed = 100;
    std::string text = heading;
    for (std::size_t i = 0; i < all.size() && i < kListed; ++i) {
        const Replacement& r = all[i];
        const std::string where =
            r.page > 0 ? "Página " + std::to_string(r.page) + ", linha " + std::to_string(r.record) + ", coluna " +
                             std::to_string(r.position)
                       : "Registro " + std::to_string(r.record) + ", posição " + std::to_string(r.position);
        text += "\r" + where + ": " + r.shown + (r.written == ' ' ? " gravado como espaço" : " gravado como \"?\"");
    }
    if (all.size() > kListed)
        text += "\re mais " + std::to_string(all.size() - kListed) + " substituições (todas no log).";
    return text;
}

void Cp1252Writer::replaced(std::string shown, char written) {
    // records_ counts finished records, so the open one is that plus 1.
    Replacement r{records_ + 1, column_, std::move(shown), written};
    Log("Arquivo " + path_ + ": caractere " + r.shown + " no registro " + std::to_string(r.record) + ", posição " +
        std::to_string(r.position) + "; gravado \"" + std::string(1, written) + "\"");
    replacements_.push_back(std::move(r));
}

void Cp1252Writer::EndRecord() {
    if (!file_) fail("arquivo não está aberto");
    record_ += "\r\n";
    // With RecordHandover::EachRecord the flush brings a full disk to light at this record. When
    // buffered, the error may surface only at a later record or in Close.
    if (std::fwrite(record_.data(), 1, record_.size(), file_) != record_.size() ||
        (handover_ == RecordHandover::EachRecord && std::fflush(file_) != 0))
        fail(ErrorText(errno));
    record_.clear();
    column_ = 0;
    // Counted only after the record was handed over, so the numbers in replacements match the
    // file.
    ++records_;
}

void Cp1252Writer::Close(Durability durability) {
    // Closing twice, or without a file, does nothing.
    if (!file_) return;
    if (!record_.empty()) {
        // A record left open is still part of the file.
        if (std::fwrite(record_.data(), 1, record_.size(), file_) != record_.size()) fail(ErrorText(errno));
        record_.clear();
    }
    // fflush must come first: it moves the stream's buffer to the system, and fsync can only force
    // out what the system already has.
    if (durability == Durability::Synced && (std::fflush(file_) != 0 || ::fsync(::fileno(file_)) != 0))
        fail(ErrorText(errno));
    std::FILE* f = file_;
    // fclose ends the stream even when it fails, so the pointer is cleared first; otherwise
    // Discard would close it a second time.
    file_ = nullptr;
    if (std::fclose(f) != 0) {
        // Kept before Discard, whose own calls can change errno.
        int err = errno;
        Discard();
        throw EFileWriteError("Erro ao gravar o arquivo " + path_ + ": " + ErrorText(err));
    }
}

void Cp1252Writer::Discard() {
    if (file_) {
        std::fclose(file_);
        file_ = nullptr;
    }
    record_.clear();
    // Only a file this writer made goes; a device such as /dev/full stays,
    // and so does a file it failed to create.
    std::error_code ec;
    if (made_ && !path_.empty() && std::filesystem::is_regular_file(path_, ec)) std::remove(path_.c_str());
    made_ = false;
}

// The bytes form one open record that is never ended, so no CR LF is added; Close writes it out as
// it stands.
void WriteWholeFile(const std::string& path, const std::string& bytes) {
    Cp1252Writer file(ControlBytes::Keep);
    file.SetRecordHandover(RecordHandover::Buffered);
    file.Create(path);
    file.WriteCodes(bytes);
    file.Close();
}

// Callers build the text from errno before this runs, so the cleanup cannot disturb the cause. It
// always throws, and the writer has no open file afterwards.
void Cp1252Writer::fail(const std::string& what) {
    Discard();
    throw EFileWriteError("Erro ao gravar o arquivo " + path_ + ": " + what);
}

// The bytes come back unconverted, line ends included; an empty file gives an empty string.
std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("Não foi possível ler o arquivo " + path);
    std::ostringstream ss;
    ss << in.rdbuf();
    if (in.bad()) throw std::runtime_error("Não foi possível ler o arquivo " + path);
    return ss.str();
}

ByteLineReader::ByteLineReader(const std::string& path) : path_(path), block_(64 * 1024) {
    file_ = std::fopen(path.c_str(), "rb");
    if (!file_) throw std::runtime_error("Não foi possível ler o arquivo " + path);
}

ByteLineReader::~ByteLineReader() {
    if (file_) std::fclose(file_);
}

void ByteLineReader::fill() {
    // A new block is read only once the present one is used up, and the end of the file is
    // remembered so that no further read is tried.
    if (at_ < size_ || ended_) return;
    at_ = 0;
    size_ = std::fread(block_.data(), 1, block_.size(), file_);
    // Bytes that arrived before a read error are handed out first; the error is thrown at the next
    // read that brings nothing.
    if (size_ == 0) {
        if (std::ferror(file_)) throw std::runtime_error("Não foi possível ler o arquivo " + path_);
        ended_ = true;
    }
}

// The cast keeps byte 0xFF at 255, distinct from the -1 that marks the end.
int ByteLineReader::peek() {
    fill();
    return at_ < size_ ? static_cast<unsigned char>(block_[at_]) : -1;
}

int ByteLineReader::take() {
    const int c = peek();
    if (c >= 0) ++at_;
    return c;
}

// Lines end at LF or CR LF, and a CR without LF stays in the line as data: "A\rB\nC" gives "A\rB"
// and "C". The result is false only when nothing was left, so a final line end adds no empty line,
// while an unfinished last line is still returned.
bool ByteLineReader::Next(std::string& line) {
    line.clear();
    // Tells an unfinished line at the end of the file from no line at all.
    bool open = false;
    for (;;) {
        // The rest of the block up to a line end goes in at once.
        fill();
        if (at_ < size_) {
            const char* from = block_.data() + at_;
            const char* end = block_.data() + size_;
            // The first CR or LF: the LF found by memchr, then a CR before it.
            const char* lf = static_cast<const char*>(std::memchr(from, '\n', static_cast<std::size_t>(end - from)));
            const char* upTo = lf ? lf : end;
            const char* cr = static_cast<const char*>(std::memchr(from, '\r', static_cast<std::size_t>(upTo - from)));
            const char* stop = cr ? cr : upTo;
            if (stop > from) {
                line.append(from, static_cast<std::size_t>(stop - from));
                at_ += static_cast<std::size_t>(stop - from);
                open = true;
                // Goes round again because the run may have stopped at the end of the block and
                // not at a line end.
                continue;
            }
        }
        const int c = take();
        if (c < 0) return open;
        if (c == '\n') return true;
        // peek loads the next block if the CR was the last byte of this one, so a CR LF split
        // between blocks still ends one line.
        if (c == '\r' && peek() == '\n') {
            take();
            return true;
        }
        line.push_back(static_cast<char>(c));
        open = true;
    }
}

std::vector<std::string> ReadByteLines(const std::string& path) {
    ByteLineReader reader(path);
    std::vector<std::string> lines;
    std::string line;
    while (reader.Next(line)) lines.push_back(line);
    return lines;
}

std::string Cp1252ToUtf8(const std::string& bytes) {
    // ASCII, the whole of most records, is the same in both.
    std::size_t ascii = 0;
    while (ascii < bytes.size() && static_cast<unsigned char>(bytes[ascii]) < 0x80) ++ascii;
    // Pure ASCII text returns here and never needs the converter.
    if (ascii == bytes.size()) return bytes;
    std::string out;
    out.reserve(bytes.size() + 8);
    out.append(bytes, 0, ascii);
    iconv_t cd = reinterpret_cast<iconv_t>(-1);
    for (char c : std::string_view(bytes).substr(ascii)) {
        if (static_cast<unsigned char>(c) < 0x80) {
            out.push_back(c);
            continue;
        }
        // Opened at the first byte that needs it and reused for the rest of the text.
        if (cd == reinterpret_cast<iconv_t>(-1)) {
            cd = ::iconv_open("UTF-8", "WINDOWS-1252");
            if (cd == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error("conversão de Windows-1252 indisponível");
        }
        char buf[8];
        // c is a copy, so the converter works on it and not on the caller's bytes. One byte may
        // become several: 0x80, the euro sign, becomes E2 82 AC.
        char* in = &c;
        std::size_t inLeft = 1, outLeft = sizeof buf;
        char* o = buf;
        if (::iconv(cd, &in, &inLeft, &o, &outLeft) == static_cast<std::size_t>(-1))
            out.push_back('?');  // one of the five bytes the code page leaves undefined
        else
            out.append(buf, static_cast<std::size_t>(o - buf));
        ::iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
    if (cd != reinterpret_cast<iconv_t>(-1)) ::iconv_close(cd);
    return out;
}

std::vector<std::string> ReadCp1252Records(const std::string& path) {
    std::vector<std::string> records = ReadByteLines(path);
    // Each record is converted after splitting. Fixed positions counted in file bytes no longer
    // hold afterwards, since an accented letter takes two bytes in UTF-8.
    for (std::string& r : records) r = Cp1252ToUtf8(r);
    return records;
}

}  // namespace platform::io
