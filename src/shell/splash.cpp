#include "shell/splash.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QScreen>
#include <algorithm>
#include <iostream>
#include <string>
#include <utility>

#include "platform/artwork.h"
#include "platform/jpeg_image.h"
#include "platform/qt_canvas.h"
#include "shell/Main.h"
#include "shell/Opcje.h"
#include "shell/texts.h"

namespace shell {
namespace {

constexpr int SplashWidth = 320;
constexpr int SplashHeight = 200;
constexpr int ProgressMaximum = 100;
constexpr int ProgressStep = ProgressMaximum / 20;

QLabel* OverlayLabel(QWidget* parent, QRect geometry, const QColor& colour) {
    auto* label = new QLabel(parent);
    label->setGeometry(geometry);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    label->setAttribute(Qt::WA_TranslucentBackground);
    return label;
}

// The style's progress bar costs about half a millisecond a repaint, and the
// scan repaints it twenty times before the main window can show: a flat bar
// painted in one pass keeps start-up quick.
class FlatProgressBar : public QProgressBar {
public:
    explicit FlatProgressBar(QWidget* parent) : QProgressBar(parent) {
        setAttribute(Qt::WA_OpaquePaintEvent);
        setTextVisible(false);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const QRect frame = rect();
        painter.fillRect(frame, palette().color(QPalette::Base));
        const int span = maximum() - minimum();
        const int filled = span > 0 ? (frame.width() - 4) * (value() - minimum()) / span : 0;
        painter.fillRect(QRect(2, 2, filled, frame.height() - 4), palette().color(QPalette::Highlight));
        painter.setPen(palette().color(QPalette::Dark));
        painter.drawLine(frame.topLeft(), frame.topRight());
        painter.drawLine(frame.topLeft(), frame.bottomLeft());
        painter.setPen(palette().color(QPalette::Light));
        painter.drawLine(frame.bottomLeft(), frame.bottomRight());
        painter.drawLine(frame.topRight(), frame.bottomRight());
    }
};

}  // namespace

TSplashForm::TSplashForm(TGlownaForma& main, TOpcjeForm& options, platform::Dialogs& dialogs,
                         SplashEnvironment environment)
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      environment_(std::move(environment)) {
    setFont(platform::WindowFont());
    setFixedSize(SplashWidth, SplashHeight);
    Image1 = new QLabel(this);
    Image1->setGeometry(0, 0, SplashWidth + 1, SplashHeight + 1);
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QString error;
    const QImage picture = platform::LoadJpeg(platform::SplashPicturePath(), &error);
    if (picture.isNull())
        std::cerr << "Iridane: splash picture not shown: " << error.toStdString() << '\n';
    else
        Image1->setPixmap(QPixmap::fromImage(picture));
    Label1 = OverlayLabel(this, {96, 164, 273, 20}, Qt::cyan);
    Label2 = OverlayLabel(this, {100, 82, 200, 14}, Qt::red);
    Label2->setAlignment(Qt::AlignRight | Qt::AlignTop);
    ProgressBar1 = new FlatProgressBar(this);
    ProgressBar1->setGeometry(96, 136, 201, 17);
    ProgressBar1->setRange(0, ProgressMaximum);
    ProgressBar1->setValue(0);
    main.AttachSplash(*this);
    Run(main, options, dialogs);
}

void TSplashForm::Run(TGlownaForma& main, TOpcjeForm& options, platform::Dialogs& dialogs) {
    const int language = std::stoi(options.ReadStoredLanguage());
    if (environment_.ScreenDepth < MinimumTrueColourDepth) {
        const platform::Answer answer =
            dialogs.MessageBox(std::string(Tr(Text::PaletteWarning, language)),
                               std::string(Tr(Text::WarningCaption, language)), platform::Icon::Warning,
                               platform::Buttons::YesNo);
        if (answer != platform::Answer::Yes) {
            environment_.Exit(1);
            return;
        }
    }
    SetLanguage(language);
    Label2->setText(QTr(Text::BuildLabel, language));
    main.SetStatusText(QTr(Text::Scanning, language));

    if (QScreen* display = main.screen()) move(display->geometry().center() - rect().center());
    show();
    raise();
    // The message loop is not running yet: paint now, so the scan has a window to step.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    repaint();

    main.ScanCatalog([this] { StepProgress(); });
    main.SetStatusText(QTr(Text::StatusOk, language));
    StepProgress();
    hide();

    main.setEnabled(true);
    main.show();
    main.raise();
    main.activateWindow();
}

void TSplashForm::SetLanguage(int language) {
    setWindowTitle(QTr(Text::SplashCaption, language));
    Label1->setText(QTr(Text::Scanning, language));
}

void TSplashForm::StepProgress() {
    ++progressSteps_;
    ProgressBar1->setValue(std::min(ProgressBar1->value() + ProgressStep, ProgressMaximum));
    ProgressBar1->repaint();
}

}  // namespace shell
