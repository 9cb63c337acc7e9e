#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace catalogue {

// Which of the three readers met the failure: the texts differ by reader.
enum class ReaderKind { Scan, Range, Draw };

enum class FailureKind {
    System,     // open, positioning or read failed; Errno tells why
    NotRegularFile,  // the name is no regular file; Errno is EISDIR for a directory, else 0
    BadRecord,  // byte 58 of a record is not CR
    Empty,      // the catalogue holds no record at all
    Other,      // anything else during a pass (out of memory, ...)
};

struct Failure {
    FailureKind Kind = FailureKind::Other;
    ReaderKind Reader = ReaderKind::Scan;
    int Errno = 0;
    std::uint64_t RecordNumber = 0;  // the record being read, for BadRecord
};

enum class BoxIcon { Warning, Information };

// What the user is shown for a failure, in one language.
struct FailureMessage {
    std::string Text;
    std::string Caption;
    BoxIcon Icon = BoxIcon::Warning;
    bool OkCancel = false;      // OK and Cancel buttons (the answer is not looked at)
    bool OwnedByApp = true;     // false: no owner window, modal for the whole program
    bool ToStatusLine = false;  // the same text goes to the status line afterwards
    bool Fatal = true;          // the process ends with exit code 1 afterwards
};

// The message of a failure in the interface language (0 Polish, anything else English).
FailureMessage DescribeFailure(const Failure& failure, int language);

// The system's own text for an error number (strerror of the failing call).
std::string SystemErrorText(int errnum);

// What follows the system's text when no place held a catalogue: a paragraph
// naming each place looked, one a line; nothing when the list is empty.
std::string PlacesLookedText(const std::vector<std::string>& places, int language);

// What follows a failure's text to name the catalogue it happened in: a
// paragraph with the file's path.
std::string FileNamedText(const std::string& path, int language);

// Receives every failure of a reader. In the program it shows the message and,
// for a fatal one, ends the process with exit code 1 (never returning); a reader
// that gets control back stops its pass and keeps what it has gathered.
class FailureReporter {
public:
    virtual ~FailureReporter() = default;
    virtual void Report(const Failure& failure) = 0;
};

}  // namespace catalogue
