#include "core/catalogue/failure.h"

#include <cerrno>
#include <cstring>

namespace catalogue {

std::string SystemErrorText(int errnum) { return std::strerror(errnum); }

FailureMessage DescribeFailure(const Failure& failure) {
    FailureMessage m;
    switch (failure.Kind) {
        case FailureKind::System:
        case FailureKind::NotRegularFile:
            if (failure.Kind == FailureKind::System) {
                m.Text = FailureText::SystemError;
                m.Errno = failure.Errno;
            } else {
                m.Text = failure.Errno == EISDIR ? FailureText::IsDirectory : FailureText::NotRegularFile;
            }
            m.Caption = FailureCaption::OpenFailed;
            m.OwnedByApp = false;
            m.ToStatusLine = true;
            break;
        case FailureKind::BadRecord:
            m.Text = FailureText::BadRecord;
            m.Caption = FailureCaption::FileError;
            break;
        case FailureKind::Empty:
            m.Text = FailureText::Empty;
            m.Caption = FailureCaption::FileError;
            break;
        case FailureKind::NotCatalogue:
            m.Text = FailureText::NotCatalogue;
            m.Caption = FailureCaption::FileError;
            m.RecordNumber = failure.RecordNumber + 1;
            break;
        case FailureKind::Other:
            m.Icon = BoxIcon::Information;
            if (failure.Reader == ReaderKind::Draw) {
                m.Text = FailureText::DrawFailed;
                m.Caption = FailureCaption::DrawFailed;
                m.OkCancel = true;
            } else {
                m.Text = FailureText::PassFailed;
                m.Caption = FailureCaption::PassFailed;
                m.Fatal = false;
            }
            break;
    }
    return m;
}

}  // namespace catalogue
