#include "app/command_line_run.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QSlider>
#include <QToolButton>
#include <cstdio>

#include "core/drawing/lamp_colour.h"
#include "ui/dialogs/about_box.h"
#include "ui/windows/lines_window.h"
#include "ui/main_window/lower_panel.h"
#include "ui/main_window/main_window.h"
#include "ui/dialogs/options_dialog.h"
#include "ui/main_window/tool_bar.h"

namespace shell {
namespace {

// The stored settings, read as they are; the run's changes stay in memory.
class ReadOnlyStore : public platform::KeyValueStore {
public:
    explicit ReadOnlyStore(const platform::KeyValueStore& stored) : stored_(stored) {}
    bool SectionExists() const override { return stored_.SectionExists(); }
    std::optional<std::string> Value(const std::string& name) const override { return stored_.Value(name); }
    std::string Write(const std::vector<std::pair<std::string, std::string>>&) override { return {}; }

private:
    const platform::KeyValueStore& stored_;
};

// No box is shown: each message is kept for standard error and answered with OK.
class QuietDialogs : public platform::Dialogs {
public:
    void Beep() override {}
    platform::Answer MessageBox(const std::string& text, const std::string&, platform::Icon,
                                platform::Buttons buttons) override {
        Messages.push_back(text);
        return buttons == platform::Buttons::YesNo ? platform::Answer::Yes : platform::Answer::Ok;
    }
    std::vector<std::string> Messages;
};

// Thrown by the catalogue's fatal-failure exit, to end the run with its code.
struct CatalogueExit {
    int Code;
};

void PrintMessages(const std::vector<std::string>& messages) {
    for (const std::string& message : messages) std::fprintf(stderr, "%s\n", message.c_str());
}

}  // namespace

int RunCommandLine(const CommandLine& line, const StartupEnvironment& environment, platform::KeyValueStore& store) {
    ReadOnlyStore settings(store);
    QuietDialogs dialogs;
    MainWindow main(dialogs);
    main.setCataloguePath(environment.CatalogPath);
    main.setCataloguePlacesLooked(environment.CataloguePlacesLooked);
    main.setExitHandler([](int code) { throw CatalogueExit{code}; });
    OptionsDialog options(settings, dialogs);
    AboutBox about;
    main.attach(options, about);
    if (line.ScaleUnits) options.setScaleUnits(*line.ScaleUnits);
    if (line.ScaleType) {
        options.setLogScale(*line.ScaleType != 0);
        if (*line.ScaleType != 0) options.setLogType(*line.ScaleType == 1 ? 0 : 1);
    }
    if (line.Absorption) options.setAbsorptionView(true);
    // The window's own messages (the grey rainbow's remark) are no failures.
    dialogs.Messages.clear();
    try {
        main.scanCatalogue([] {});
        main.showInitialView();
        for (std::size_t stage = 0; stage < line.Stages.size(); ++stage)
            main.lowerPanel().stageBoxes()[stage]->setChecked(line.Stages[stage]);
        main.lowerPanel().atomicNumberEdit()->setText(QString::number(line.Z));
        const std::vector<std::string> catalogueMessages = dialogs.Messages;
        if (!catalogueMessages.empty()) {
            PrintMessages(catalogueMessages);
            return 1;
        }
        if (line.Job == CommandLine::Task::LampColour) {
            const std::optional<drawing::Rgb> colour = drawing::LampColourOfStages(main.lines(), line.Stages);
            std::printf("%s\n", colour ? drawing::HexColourText(*colour).c_str() : "none");
            return 0;
        }
        main.toolBar().exposureSlider()->setValue(line.Exposure);
        if (line.ColouringOff) main.toolBar().colouringSwitch()->setChecked(false);
        main.showVisibleSpectrum();
        if (line.From || line.To)
            main.showRange(line.From.value_or(main.state().ViewLeft), line.To.value_or(main.state().ViewRight));
        if (!(main.state().ViewRight > main.state().ViewLeft)) {
            std::fprintf(stderr, "%s\n", ToMustBeAboveFrom().c_str());
            return 2;
        }
        QString error;
        if (line.Job == CommandLine::Task::ExportPng) {
            error = main.savePicture(QString::fromStdString(line.File), 1.0);
        } else {
            main.fillLinesWindow();
            error = main.linesWindow().saveCsv(QString::fromStdString(line.File));
        }
        if (!error.isEmpty()) {
            std::fprintf(stderr, "%s: %s\n", line.File.c_str(), error.toLocal8Bit().constData());
            return 1;
        }
        return 0;
    } catch (const CatalogueExit& exit) {
        PrintMessages(dialogs.Messages);
        return exit.Code;
    }
}

}  // namespace shell
