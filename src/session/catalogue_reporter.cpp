#include "session/catalogue_reporter.h"

#include <QCoreApplication>
#include <filesystem>
#include <system_error>
#include <utility>

#include "platform/system.h"

namespace shell {

namespace {

QString FailureTextOf(const catalogue::FailureMessage& message) {
    using catalogue::FailureText;
    switch (message.Text) {
        case FailureText::SystemError:
            return QString::fromLocal8Bit(catalogue::SystemErrorText(message.Errno));
        case FailureText::IsDirectory:
            //: Worded as the system's own error texts, which the same box shows for the other open failures.
            return QCoreApplication::translate("CatalogueFailure", "Is a directory");
        case FailureText::NotRegularFile:
            //: Worded as the system's own error texts, which the same box shows for the other open failures.
            return QCoreApplication::translate("CatalogueFailure", "Not a regular file");
        case FailureText::BadRecord:
            return QCoreApplication::translate("CatalogueFailure", "Error reading data from file 'catalog.dat'");
        case FailureText::Empty:
            return QCoreApplication::translate("CatalogueFailure", "The file 'catalog.dat' is empty: it holds no spectral lines.");
        case FailureText::NotCatalogue:
            return QCoreApplication::translate("CatalogueFailure",
                                               "The file 'catalog.dat' is not a catalogue of spectral lines: record %1 "
                                               "is not a line in the order of the elements.")
                .arg(message.RecordNumber);
        case FailureText::PassFailed:
            //: Open, Seek, Read and Close are the names of the operations and stay as they are.
            return QCoreApplication::translate("CatalogueFailure", "One of the following file operations was unsuccessful: Open, Seek, Read, Close.");
        case FailureText::DrawFailed:
            //: Open, Seek and Close are the names of the operations and stay as they are.
            return QCoreApplication::translate("CatalogueFailure",
                                                "Error reading file 'catalog.dat'. One of the following file "
                                                "operations was unsuccessful: Open, Seek, Close.");
    }
    return {};
}

QString FailureCaptionOf(catalogue::FailureCaption caption) {
    using catalogue::FailureCaption;
    switch (caption) {
        case FailureCaption::OpenFailed:
            return QCoreApplication::translate("CatalogueFailure", "Error reading file 'catalog.dat'");
        case FailureCaption::FileError:
            return QCoreApplication::translate("CatalogueFailure", "File error!");
        case FailureCaption::PassFailed:
            //: The caption of the box after a failed pass over the file.
            return QCoreApplication::translate("CatalogueFailure", "File Error", "pass");
        case FailureCaption::DrawFailed:
            //: The caption of the box after a failure while drawing.
            return QCoreApplication::translate("CatalogueFailure", "File Error", "drawing");
    }
    return {};
}

// What follows the system's text when no place held a catalogue: each place looked, one a line.
QString PlacesLookedText(const std::vector<std::string>& places) {
    if (places.empty()) return {};
    QString text = QStringLiteral("\n\n") + QCoreApplication::translate("CatalogueFailure", "Looked for 'catalog.dat' in:");
    for (const std::string& place : places) text += QLatin1Char('\n') + QString::fromStdString(place);
    return text;
}

// Only a failed open of a catalogue that no place held has places to name.
bool NamesPlacesLooked(const catalogue::Failure& failure, const std::vector<std::string>& placesLooked) {
    return failure.Kind == catalogue::FailureKind::System && !placesLooked.empty();
}

// The path as the user can find it, whatever folder the run started in.
QString FullPath(const std::string& path) {
    std::error_code error;
    const std::filesystem::path full = std::filesystem::absolute(path, error);
    return QString::fromStdString(error ? path : full.lexically_normal().string());
}

// What follows a failure's text to name the catalogue it happened in.
QString FileNamedText(const std::string& path) {
    return QStringLiteral("\n\n") + QCoreApplication::translate("CatalogueFailure", "File: %1").arg(FullPath(path));
}

}  // namespace

CatalogueReporter::CatalogueReporter(shell::Dialogs& dialogs, StatusSink statusLine, ExitHandler exitHandler)
    : dialogs_(dialogs),
      statusLine_(std::move(statusLine)),
      exit_(exitHandler ? std::move(exitHandler) : ExitHandler([](int code) { platform::ExitProcess(code); })) {}

QString CatalogueFailureText(const catalogue::Failure& failure, const std::string& path,
                             const std::vector<std::string>& placesLooked) {
    const QString text = FailureTextOf(catalogue::DescribeFailure(failure));
    return NamesPlacesLooked(failure, placesLooked) ? text + PlacesLookedText(placesLooked) : text + FileNamedText(path);
}

QString CatalogueFailureLine(const catalogue::Failure& failure, const std::string& path,
                             const std::vector<std::string>& placesLooked) {
    const QString text = FullPath(path) + QStringLiteral(": ") + FailureTextOf(catalogue::DescribeFailure(failure));
    return NamesPlacesLooked(failure, placesLooked) ? text + PlacesLookedText(placesLooked) : text;
}

void CatalogueReporter::Report(const catalogue::Failure& failure) {
    const catalogue::FailureMessage message = catalogue::DescribeFailure(failure);
    const QString text = FailureTextOf(message);
    const QString boxText = CatalogueFailureText(failure, path_, placesLooked_);
    const shell::Icon icon =
        message.Icon == catalogue::BoxIcon::Warning ? shell::Icon::Warning : shell::Icon::Information;
    dialogs_.MessageBox(boxText.toStdString(), FailureCaptionOf(message.Caption).toStdString(), icon,
                        message.OkCancel ? shell::Buttons::OkCancel : shell::Buttons::Ok);
    if (message.ToStatusLine) statusLine_(text.toStdString());
    if (message.Fatal) exit_(1);
}

}  // namespace shell
