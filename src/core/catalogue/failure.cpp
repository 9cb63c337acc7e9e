#include "core/catalogue/failure.h"

#include <cerrno>
#include <cstring>

namespace catalogue {

namespace {

struct TextPair {
    const char* Polish;
    const char* English;
    const char* Pick(int language) const { return language == 0 ? Polish : English; }
};

constexpr TextPair SystemCaption{"Błąd Pliku 'catalog.dat'", "Error reading file 'catalog.dat'"};
// Worded as the system's own texts, which stand in the same box for the other open failures.
constexpr TextPair DirectoryText{"Jest katalogiem", "Is a directory"};
constexpr TextPair NotRegularText{"Nie jest zwykłym plikiem", "Not a regular file"};
constexpr TextPair BadRecordText{"Błąd odczytu danych z pliku 'catalog.dat'",
                                 "Error reading data from file 'catalog.dat'"};
constexpr TextPair BadRecordCaption{"Błąd pliku!", "File error!"};
constexpr TextPair EmptyText{"Plik 'catalog.dat' jest pusty: nie zawiera żadnej linii spektralnej.",
                             "The file 'catalog.dat' is empty: it holds no spectral lines."};
constexpr TextPair PassText{
    "Nie powiodła się jedna z następujących operacji na pliku z danymi: Open, Seek, Read, Close.",
    "One of the following file operations was unsuccessful: Open, Seek, Read, Close."};
constexpr TextPair PassCaption{"File Error", "File Error"};
constexpr TextPair DrawText{
    "Błąd pliku 'catalog.dat'. Nie powiodła się jedna z następujących operacji na pliku: Open, Seek, Close.",
    "Error reading file 'catalog.dat'. One of the following file operations was unsuccessful: Open, Seek, Close."};
constexpr TextPair DrawCaption{"Błąd pliku", "File Error"};
constexpr TextPair PlacesLookedHeading{"Szukano pliku 'catalog.dat' w:", "Looked for 'catalog.dat' in:"};
constexpr TextPair FileHeading{"Plik:", "File:"};

}  // namespace

std::string SystemErrorText(int errnum) { return std::strerror(errnum); }

std::string PlacesLookedText(const std::vector<std::string>& places, int language) {
    if (places.empty()) return {};
    std::string text = std::string("\n\n") + PlacesLookedHeading.Pick(language);
    for (const std::string& place : places) text += "\n" + place;
    return text;
}

std::string FileNamedText(const std::string& path, int language) {
    return std::string("\n\n") + FileHeading.Pick(language) + " " + path;
}

FailureMessage DescribeFailure(const Failure& failure, int language) {
    FailureMessage m;
    switch (failure.Kind) {
        case FailureKind::System:
        case FailureKind::NotRegularFile:
            if (failure.Kind == FailureKind::System)
                m.Text = SystemErrorText(failure.Errno);
            else
                m.Text = (failure.Errno == EISDIR ? DirectoryText : NotRegularText).Pick(language);
            m.Caption = SystemCaption.Pick(language);
            m.OwnedByApp = false;
            m.ToStatusLine = true;
            break;
        case FailureKind::BadRecord:
            m.Text = BadRecordText.Pick(language);
            m.Caption = BadRecordCaption.Pick(language);
            break;
        case FailureKind::Empty:
            m.Text = EmptyText.Pick(language);
            m.Caption = BadRecordCaption.Pick(language);
            break;
        case FailureKind::Other:
            m.Icon = BoxIcon::Information;
            if (failure.Reader == ReaderKind::Draw) {
                m.Text = DrawText.Pick(language);
                m.Caption = DrawCaption.Pick(language);
                m.OkCancel = true;
            } else {
                m.Text = PassText.Pick(language);
                m.Caption = PassCaption.Pick(language);
                m.Fatal = false;
            }
            break;
    }
    return m;
}

}  // namespace catalogue
