#include "session/catalogue_reporter.h"

#include <utility>

#include "platform/system.h"

namespace shell {

CatalogueReporter::CatalogueReporter(platform::Dialogs& dialogs, LanguageSource language,
                                     StatusSink statusLine, ExitHandler exitHandler)
    : dialogs_(dialogs),
      language_(std::move(language)),
      statusLine_(std::move(statusLine)),
      exit_(exitHandler ? std::move(exitHandler) : ExitHandler([](int code) { platform::ExitProcess(code); })) {}

std::string CatalogueFailureText(const catalogue::Failure& failure, int language,
                                 const std::vector<std::string>& placesLooked) {
    const std::string text = catalogue::DescribeFailure(failure, language).Text;
    return failure.Kind == catalogue::FailureKind::System ? text + catalogue::PlacesLookedText(placesLooked, language)
                                                          : text;
}

void CatalogueReporter::Report(const catalogue::Failure& failure) {
    const int language = language_();
    const catalogue::FailureMessage message = catalogue::DescribeFailure(failure, language);
    const std::string boxText = CatalogueFailureText(failure, language, placesLooked_);
    const platform::Icon icon = message.Icon == catalogue::BoxIcon::Warning ? platform::Icon::Warning
                                                                             : platform::Icon::Information;
    dialogs_.MessageBox(boxText, message.Caption, icon,
                        message.OkCancel ? platform::Buttons::OkCancel : platform::Buttons::Ok);
    if (message.ToStatusLine) statusLine_(message.Text);
    if (message.Fatal) exit_(1);
}

}  // namespace shell
