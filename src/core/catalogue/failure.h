#pragma once

#include <cstdint>
#include <string>

namespace catalogue {

// Which of the three readers met the failure: the texts differ by reader.
enum class ReaderKind { Scan, Range, Draw };

enum class FailureKind {
    System,     // open, positioning or read failed; Errno tells why
    NotRegularFile,  // the name is no regular file; Errno is EISDIR for a directory, else 0
    BadRecord,  // byte 58 of a record is not CR
    Empty,      // the catalogue holds no byte at all
    NotCatalogue,  // less than a record, or records out of the order of the elements; RecordNumber says where
    Other,      // anything else during a pass (out of memory, ...)
};

struct Failure {
    FailureKind Kind = FailureKind::Other;
    ReaderKind Reader = ReaderKind::Scan;
    int Errno = 0;
    std::uint64_t RecordNumber = 0;  // the record being read, for BadRecord
};

enum class BoxIcon { Warning, Information };

// Which text and caption a failure's box shows; the application words them in
// the interface language.
enum class FailureText {
    SystemError,     // the system's own text for the error number (SystemErrorText)
    IsDirectory,     // worded as the system's texts, which stand in the same box
    NotRegularFile,  // for the other open failures
    BadRecord,
    Empty,
    NotCatalogue,  // with the record's number (RecordNumber, counted from 1)
    PassFailed,  // one of Open, Seek, Read, Close failed during a pass
    DrawFailed,  // one of Open, Seek, Close failed while drawing
};
enum class FailureCaption { OpenFailed, FileError, PassFailed, DrawFailed };

// What the user is shown for a failure.
struct FailureMessage {
    FailureText Text = FailureText::PassFailed;
    FailureCaption Caption = FailureCaption::PassFailed;
    int Errno = 0;  // for SystemError
    std::uint64_t RecordNumber = 0;  // for NotCatalogue
    BoxIcon Icon = BoxIcon::Warning;
    bool OkCancel = false;      // OK and Cancel buttons (the answer is not looked at)
    bool OwnedByApp = true;     // false: no owner window, modal for the whole program
    bool ToStatusLine = false;  // the same text goes to the status line afterwards
    bool Fatal = true;          // the process ends with exit code 1 afterwards
};

FailureMessage DescribeFailure(const Failure& failure);

// The system's own text for an error number (strerror of the failing call).
std::string SystemErrorText(int errnum);

// Receives every failure of a reader. In the program it shows the message and,
// for a fatal one, ends the process with exit code 1 (never returning); a reader
// that gets control back stops its pass and keeps what it has gathered.
class FailureReporter {
public:
    virtual ~FailureReporter() = default;
    virtual void Report(const Failure& failure) = 0;
};

}  // namespace catalogue
