#include "session/catalogue_reporter.h"

#include <filesystem>
#include <system_error>
#include <utility>

#include "platform/system.h"

namespace shell {

CatalogueReporter::CatalogueReporter(platform::Dialogs& dialogs, LanguageSource language,
                                     StatusSink statusLine, ExitHandler exitHandler)
    : dialogs_(dialogs),
      language_(std::move(language)),
      statusLine_(std::move(statusLine)),
      exit_(exitHandler ? std::move(exitHandler) : ExitHandler([](int code) { platform::ExitProcess(code); })) {}

namespace {

// Only a failed open of a catalogue that no place held has places to name.
bool NamesPlacesLooked(const catalogue::Failure& failure, const std::vector<std::string>& placesLooked) {
    return failure.Kind == catalogue::FailureKind::System && !placesLooked.empty();
}

// The path as the user can find it, whatever folder the run started in.
std::string FullPath(const std::string& path) {
    std::error_code error;
    const std::filesystem::path full = std::filesystem::absolute(path, error);
    return error ? path : full.lexically_normal().string();
}

}  // namespace

std::string CatalogueFailureText(const catalogue::Failure& failure, int language, const std::string& path,
                                 const std::vector<std::string>& placesLooked) {
    const std::string text = catalogue::DescribeFailure(failure, language).Text;
    return NamesPlacesLooked(failure, placesLooked) ? text + catalogue::PlacesLookedText(placesLooked, language)
                                                    : text + catalogue::FileNamedText(FullPath(path), language);
}

std::string CatalogueFailureLine(const catalogue::Failure& failure, int language, const std::string& path,
                                 const std::vector<std::string>& placesLooked) {
    const std::string text = FullPath(path) + ": " + catalogue::DescribeFailure(failure, language).Text;
    return NamesPlacesLooked(failure, placesLooked) ? text + catalogue::PlacesLookedText(placesLooked, language)
                                                    : text;
}

void CatalogueReporter::Report(const catalogue::Failure& failure) {
    const int language = language_();
    const catalogue::FailureMessage message = catalogue::DescribeFailure(failure, language);
    const std::string boxText = CatalogueFailureText(failure, language, path_, placesLooked_);
    const platform::Icon icon = message.Icon == catalogue::BoxIcon::Warning ? platform::Icon::Warning
                                                                             : platform::Icon::Information;
    dialogs_.MessageBox(boxText, message.Caption, icon,
                        message.OkCancel ? platform::Buttons::OkCancel : platform::Buttons::Ok);
    if (message.ToStatusLine) statusLine_(message.Text);
    if (message.Fatal) exit_(1);
}

}  // namespace shell
