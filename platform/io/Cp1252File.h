#pragma once
// Text files in the Windows-1252 code page, one byte per character, each
// record ended by CR LF: the form the banks read. Text comes in as UTF-8 and
// is converted character by character, so a record keeps its width in bytes.
// No record of a bank file holds a control byte (below 0x20, or 0x7F): a
// bank reader would take a CR or LF for the end of the record, so each
// becomes a space. A file for a printer replaces them too (an ESC or FF in
// a name would reset the printer or feed a page) and writes its own printer
// codes through WriteCodes. A
// character the code page lacks, and each byte of ill-formed UTF-8, becomes
// "?". Every replacement is reported to the log sink with its record and
// position, and kept for the writer to show. Every write and the close are
// checked.
#include <cstdio>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/base/Visibility.h"

namespace platform::io {

// A failed create, write or close. The message is in Portuguese and names
// the path; the writer has already closed and deleted its file.
class TORVO_VISIBLE EFileWriteError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Where reports of unconvertible characters go. The default writes to the
// standard error stream, which the host program keeps as its log.
using LogSink = std::function<void(const std::string& line)>;
void SetLogSink(LogSink sink);
void Log(const std::string& line);

// An errno value as the user reads it, in Portuguese where the cause is
// common (full disk, rights, missing folder...).
std::string ErrorText(int err);

// One character the file could not hold as it came.
struct Replacement {
    int record = 0;     // from 1; on a printed page, its line
    int position = 0;   // from 1, in characters; on a printed page, its column
    std::string shown;  // the character as the user reads it ("U+000D", "\"😀\"", "byte 0xFF")
    char written = '?';
    int page = 0;  // from 1 on a printed page; 0 in a file
};

// What a control byte in the text becomes: a space (every file the system
// writes); kept as it is.
enum class ControlBytes { Replace, Keep };

enum class CreateMode { Replace, Exclusive };
enum class Durability { Buffered, Synced };
// When an ended record reaches the file: at once, so that a printer or a
// device gets each line as it is written and a failure is raised at that
// record; or through the file's buffer, a block at a time, for a file read
// only once it is closed (a failure is then raised by a later record or by
// the close, and the file goes all the same).
enum class RecordHandover { EachRecord, Buffered };

// The warning that lists the replacements, as the user is shown it: the
// heading, then one line per replacement ("Registro 3, posição 12: U+000D
// gravado como espaço"; "Página 1, linha 9, coluna 7: ..." on a printed
// page), the first 100 only. Empty when there is none.
std::string ReplacementsWarning(const std::string& heading, const std::vector<Replacement>& all);

class Cp1252Writer {
public:
    Cp1252Writer() = default;
    explicit Cp1252Writer(ControlBytes controls) : controls_(controls) {}
    ~Cp1252Writer();  // closes without checking; a file left open is deleted
    Cp1252Writer(const Cp1252Writer&) = delete;
    Cp1252Writer& operator=(const Cp1252Writer&) = delete;

    // Creates the file, replacing one of that name; Exclusive refuses a
    // name that exists already, a symbolic link (dangling or not) included.
    void Create(const std::string& path, CreateMode mode = CreateMode::Replace);
    // How the next files created hand their records over (EachRecord unless set).
    void SetRecordHandover(RecordHandover handover) { handover_ = handover; }
    // Appends to the current record.
    void Write(const std::string& utf8);
    // Appends a printer's control codes (ESC SI...) as they are, whatever
    // the writer does with control bytes in the text.
    void WriteCodes(const std::string& bytes);
    // Ends the record with CR LF and hands it to the file.
    void EndRecord();
    // Checked close; on failure the file is deleted and EFileWriteError
    // raised. With Synced the bytes are on the disk when it returns.
    void Close(Durability durability = Durability::Buffered);
    // Closes and deletes the file, whatever happened; never raises.
    void Discard();

    bool IsOpen() const { return file_ != nullptr; }
    const std::string& Path() const { return path_; }
    // Records ended so far.
    int RecordCount() const { return records_; }
    // The replacements since the file was created, in the file's order.
    const std::vector<Replacement>& Replacements() const { return replacements_; }

private:
    [[noreturn]] void fail(const std::string& what);
    void replaced(std::string shown, char written);

    std::FILE* file_ = nullptr;
    void* iconv_ = nullptr;
    std::string path_;
    std::string record_;  // the current record, already converted
    int records_ = 0;
    int column_ = 0;  // characters in the current record
    std::vector<Replacement> replacements_;
    ControlBytes controls_ = ControlBytes::Replace;
    RecordHandover handover_ = RecordHandover::EachRecord;
    bool made_ = false;  // the file at path_ is this writer's to delete
};

// A file for a person that is bytes already (a report's PDF), written whole
// as the writer writes its files: created replacing one of that name, every
// write and the close checked, and deleted when any of them fails, so that
// no empty or partial file is left under its name. Raises EFileWriteError.
void WriteWholeFile(const std::string& path, const std::string& bytes);

// The text in Windows-1252, one byte per character; a character the code
// page lacks becomes "?".
std::string ToCp1252(const std::string& utf8);

// Reads a Windows-1252 file back as UTF-8 records, without their CR LF
// (a lone LF also ends a record). Raises std::runtime_error when the file
// cannot be read.
std::vector<std::string> ReadCp1252Records(const std::string& path);
// The file's lines as bytes, one byte per character, without their line ends:
// CR LF and LF both end a line, a last line without an end counts, and a
// file ending in a line end has no empty line after it. Raises
// std::runtime_error when the file cannot be read.
std::vector<std::string> ReadByteLines(const std::string& path);
// Reads a file line by line, holding one line and a block of the file at a
// time: the lines are those of ReadByteLines, in their order.
class ByteLineReader {
public:
    // Raises std::runtime_error when the file cannot be opened.
    explicit ByteLineReader(const std::string& path);
    ~ByteLineReader();
    ByteLineReader(const ByteLineReader&) = delete;
    ByteLineReader& operator=(const ByteLineReader&) = delete;
    // The next line, without its end; false after the last. Raises
    // std::runtime_error when the file cannot be read.
    bool Next(std::string& line);

private:
    // The next byte, or -1 at the end of the file.
    int take();
    int peek();
    void fill();

    std::string path_;
    std::FILE* file_ = nullptr;
    std::vector<char> block_;
    std::size_t at_ = 0, size_ = 0;
    bool ended_ = false;
};

// Windows-1252 bytes as UTF-8; the five bytes the code page leaves undefined
// become "?".
std::string Cp1252ToUtf8(const std::string& bytes);
// The same file's raw bytes, for tests that compare what the bank receives.
std::string ReadBytes(const std::string& path);

}  // namespace platform::io
